// CTallymanDlg, Tallyman's one dialog (template 102): choosing a log of the
// working folder builds its run summary table after a question and shows
// it; choosing a table shows it. Nothing is looked for below the user
// folder: Tallyman works in the folder it runs in. A file that cannot be
// opened is reported and Tallyman stays open.
#ifndef TOVRIN_TALLYMAN_MAIN_DIALOG_H_
#define TOVRIN_TALLYMAN_MAIN_DIALOG_H_

#include <string>

#include "platform/dialog.h"

class CTallymanDlg : public platform::Dialog {
 public:
  CTallymanDlg();

  // List 1000: shows the log first when the preview is on, asks, and on
  // Yes builds its table and refreshes both lists; on No clears the status.
  void OnLbnSelchangeLogFiles();
  // List 1001: asks, and on Yes shows the table.
  void OnLbnSelchangeReportFiles();
  void OnBnClickedClear();
  // Fills list 1000 with the files without an extension (the logs) and
  // list 1001 with the "*.rep" files (the tables).
  void OnBnClickedRefresh();
  void OnBnClickedPreviewLogFile();

  // The texts of the entries last chosen; empty until then.
  std::string SelectedLogName;
  std::string SelectedReportName;

  // Value members, exchanged with their controls by DoDataExchange.
  std::string m_strStatus;         // 1002
  bool m_bPreviewLogFile = false;  // 1008

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::DataExchange& dx) override;
  // OK, Esc and the close box only close the dialog; nothing is started.
  void OnOK() override { EndDialog(platform::kIdOk); }
  void OnCancel() override { EndDialog(platform::kIdCancel); }
  void OnSysCommand(int command) override;

 private:
  // Writes the log's table and shows it; a table that cannot be written
  // has been reported and is not shown.
  void BuildReport(const std::string& logName);
  // Sets the status text and shows it at once.
  void ShowStatus(const std::string& text);
  bool Asked(const std::string& question);
};

#endif  // TOVRIN_TALLYMAN_MAIN_DIALOG_H_
