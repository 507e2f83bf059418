/*
 * Implements Tallyman's dialog, which lists the files without an extension as logs and the .rep
 * files as report tables. The constructor binds the two list selections and three buttons to
 * handlers, and OnInitDialog fills both lists through OnBnClickedRefresh. Choosing a log asks
 * first, then writes its run-summary table with WriteRunSummaryTable, which reports progress
 * through ShowStatus. It then shows a copy of the table and refreshes the lists so the new .rep
 * appears. Choosing a report asks before showing a copy of it, and the status text and preview
 * flag live in members that UpdateData(false) pushes to the controls.
 */
#include "tallyman/main_dialog.h"

#include <optional>

#include "common/frame/dialog_frame.h"
#include "common/frame/file_viewer.h"
#include "common/frame/messages.h"
#include "common/station/folder_files.h"
#include "common/station/run_summary_table.h"
#include "tallyman/main_dialog_template.h"

CTallymanDlg::CTallymanDlg() : platform::Dialog(TallymanDialogTemplate()) {
  OnSelChange(kLogListId, [this] { OnLbnSelchangeLogFiles(); });
  OnSelChange(kReportListId, [this] { OnLbnSelchangeReportFiles(); });
  OnClicked(kClearButtonId, [this] { OnBnClickedClear(); });
  OnClicked(kRefreshButtonId, [this] { OnBnClickedRefresh(); });
  // A click on the preview box goes to the handler that flips m_bPreviewLogFile itself.
  OnClicked(kPreviewCheckId, [this] { OnBnClickedPreviewLogFile(); });
}

bool CTallymanDlg::OnInitDialog() {
  UpdateData(false);
  SetUpDialogFrame(*this, kTallymanAbout);
  OnBnClickedRefresh();
  return true;
}

void CTallymanDlg::DoDataExchange(platform::DataExchange& dx) {
  dx.Text(kStatusEditId, m_strStatus);
  dx.Check(kPreviewCheckId, m_bPreviewLogFile);
}

void CTallymanDlg::OnSysCommand(int command) {
  // The desktop handles its own commands (move, minimise, close) itself.
  HandleAboutCommand(command, kTallymanAbout);
}

void CTallymanDlg::OnBnClickedRefresh() {
  // Each list is cleared before it is filled, so refreshing again, as every finished report does,
  // never lists a name twice.
  ListClear(kLogListId);
  for (const std::string& name : FileNamesIn("", HasNoExtension)) ListAdd(kLogListId, name);
  ListClear(kReportListId);
  auto isTable = [](const std::string& name) { return HasExtension(name, ".rep"); };
  for (const std::string& name : FileNamesIn("", isTable)) ListAdd(kReportListId, name);
}

void CTallymanDlg::OnBnClickedClear() {
  m_strStatus.clear();
  UpdateData(false);
}

void CTallymanDlg::OnBnClickedPreviewLogFile() {
  // The member is flipped by hand and pushed back to the box, rather than read from it with
  // UpdateData(true).
  m_bPreviewLogFile = !m_bPreviewLogFile;
  UpdateData(false);
}

void CTallymanDlg::ShowStatus(const std::string& text) {
  m_strStatus = text;
  UpdateData(false);
  // The edit is repainted at once so that each status shows during the long table building that
  // follows, not only when it ends.
  RepaintNow(kStatusEditId);
}

bool CTallymanDlg::Asked(const std::string& question) {
  return ShowMessage(this, question, platform::Buttons::YesNo, platform::Icon::Question) ==
         platform::Answer::Yes;
}

void CTallymanDlg::OnLbnSelchangeLogFiles() {
  int index = ListCurSel(kLogListId);
  // A negative index means nothing is selected; the handler reports it and returns without asking
  // anything.
  if (index < 0) return ShowError(this, "Error selecting log file from the list");
  SelectedLogName = ListText(kLogListId, index);
  // With preview on, the log itself is shown before the question is put.
  if (m_bPreviewLogFile) ViewFileCopyOf(this, SelectedLogName);
  // The status is set before the question, so it stands while the operator answers; a No clears it
  // through OnBnClickedClear.
  ShowStatus("Creating report - please wait...");
  if (!Asked("Create report for file " + SelectedLogName + "? ")) return OnBnClickedClear();
  BuildReport(SelectedLogName);
  // Refreshing afterwards puts a newly written .rep into the report list.
  OnBnClickedRefresh();
}

void CTallymanDlg::BuildReport(const std::string& logName) {
  std::optional<std::string> table =
      WriteRunSummaryTable(this, logName, UserFolderRule::kNotApplied,
                           [this](const std::string& text) { ShowStatus(text); });
  // An empty result means no table was written, so nothing is shown.
  if (table) ViewFileCopyOf(this, *table);
}

void CTallymanDlg::OnLbnSelchangeReportFiles() {
  int index = ListCurSel(kReportListId);
  if (index < 0) return ShowError(this, "Error selecting report file from the list");
  SelectedReportName = ListText(kReportListId, index);
  // Only a Yes opens the copy viewer; a No leaves the selection as it is.
  if (Asked("View report file " + SelectedReportName + "? "))
    ViewFileCopyOf(this, SelectedReportName);
}
