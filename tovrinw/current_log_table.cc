// TovrinW's side of the run summary table: the table of the current log,
// built for the reports list and before Diarypicker takes over, with its
// progress in the status line.
#include <optional>
#include <string>

#include "common/station/run_summary_table.h"
#include "common/station/user_log.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"

std::optional<std::string> CTovrinWDlg::BuildRunSummaryTable() {
  // The name is kept for the "Log file:" edit, which shows it at the next
  // exchange with the controls.
  m_strLogFileName = ReadLogFileNameOrExit(this);
  // Nothing else is painted while the walk runs.
  return WriteRunSummaryTable(this, m_strLogFileName, UserFolderRule::kApplied,
                              [this](const std::string& text) {
                                ShowStatus(text);
                                RepaintNow(kStatusEditId);
                              });
}

void CTovrinWDlg::OnBnClickedDiarypicker() {
  // The log being left gets its table first; a table that cannot be
  // written keeps TovrinW and the log as they are.
  if (BuildRunSummaryTable()) HandOver("Clicked Diarypicker.", "Diarypicker.exe");
}
