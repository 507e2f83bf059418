// The operator's comment: to the user log, to the latest run's file, or only
// kept for the screen. Every way keeps it in "LastComment.dat", which the
// next start shows again.
#include <fstream>

#include "common/appended_lines.h"
#include "common/frame/file_viewer.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/replace_file.h"
#include "common/station/run_file_names.h"
#include "common/station/station_mode.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/run_files.h"

void CTovrinWDlg::WriteLastComment() {
  // Replaced whole, so a full disk keeps the previous comment.
  if (!ReplaceFileContent(kLastCommentFile, m_strComment + "\n"))
    FailFatally(this, OpeningErrorText(kLastCommentFile));
}

void CTovrinWDlg::OnBnClickedCommentToScreen() {
  UpdateData(true);
  WriteLastComment();
  SetItemText(kCommentEditId, m_strComment);
}

void CTovrinWDlg::OnBnClickedCommentToLog() {
  UpdateData(true);
  AppendLogLine(this, "Comment: " + m_strComment);
  // The log's path, as the log line left it in WorkString.
  const std::string logPath = WorkString;
  WriteLastComment();
  SetItemText(kCommentEditId, m_strComment);
  ViewFileCopyOf(this, logPath);
}

void CTovrinWDlg::OnBnClickedCommentToRunFile() {
  UpdateData(true);
  const std::string runFile = ThroughNameBuffer(ReadRunFileNameOrExit(this));
  if (runFile.size() < 2) {
    ShowWarning(this,
                "No runs were done since the current log file was last opened - operation "
                "aborted.");
    return;
  }
  // A name that would place the comment outside the user's run files, a
  // link at that name, or a comment that cannot be written whole (a full
  // disk), is reported as a run file that cannot be opened.
  std::ofstream out;
  if (AcceptableRunFilePath(UserFolderPrefix(), runFile))
    out = OpenForAppendingLines(runFile, "\nComment: " + m_strComment + '\n');
  if (!out.is_open() || !CloseWrittenFile(out)) {
    AppendLogLine(this, OpeningErrorText(runFile, " - program terminated."));
    FailFatally(this, OpeningErrorText(runFile, kRestartEndingNoStop));
  }
  WriteLastComment();
  SetItemText(kCommentEditId, m_strComment);
  ViewFileCopyOf(this, runFile);
}
