/*
 * Exercises the dialog's three comment buttons end to end: to screen, to the log and to the run
 * file. Send types into the comment edit and clicks, as a user would. Viewed then finds which file
 * copy, if any, went to the viewer through the backend's recorded process calls. Each test
 * prepares files in the fixture's folder and then checks LastComment.dat, the log file run2024,
 * the run file and the viewed copy. A file that cannot be opened or written ends the program with
 * exit code 1 after exactly the expected error box.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless_backend.h"
#include "testing/exit_code.h"
#include "testing/file_size_limit.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::ProcessCall;

// The run file named in RunFileName.dat. Its viewed copy moves the extension into brackets:
// run2024.#00 becomes "Copy of run2024(#00).txt".
constexpr const char* kRunFile = "run2024.#00";

class CommentsTest : public TovrinWTest {
 protected:
  // The text is set before the click because the button's handler reads the comment from the edit
  // control, not from an argument.
  void Send(int button, const std::string& comment) {
    dialog.UserSetText(kCommentEditId, comment);
    dialog.UserClick(button);
  }
  // The copy the viewer was asked to show, or "" when none was.
  std::string Viewed() const {
    // Only the first ViewText call counts; its last argument is the path handed to the viewer.
    for (const ProcessCall& call : backend.ProcessCalls())
      if (call.kind == ProcessCall::Kind::ViewText) return call.argv.back();
    return "";
  }
  CTovrinWDlg dialog;
};

// The screen button only stores the comment, with a line end, and leaves it in the edit; it writes
// no log line and starts no viewer.
TEST_F(CommentsTest, ToScreenOnlyKeepsTheComment) {
  UseLog();
  Send(kCommentToScreenButtonId, "Tuning done");
  EXPECT_EQ(folder.Read("LastComment.dat"), "Tuning done\n");
  EXPECT_EQ(dialog.GetItemText(kCommentEditId), "Tuning done");
  EXPECT_FALSE(AnythingLogged()) << "nothing logged";
  EXPECT_EQ(Viewed(), "");
}

// An empty comment still makes a "Comment: " log line, and LastComment.dat then holds just a line
// end.
TEST_F(CommentsTest, ToLogFileLogsEvenAnEmptyCommentAndShowsTheLog) {
  UseLog();
  Send(kCommentToLogButtonId, "");
  EXPECT_EQ(LogMessages(), std::vector<std::string>{"Comment: "});
  EXPECT_EQ(folder.Read("LastComment.dat"), "\n");
  // The viewer gets a copy of the log, not the log itself, and the copy must match it byte for
  // byte.
  EXPECT_EQ(Viewed(), "Copy of run2024.txt");
  EXPECT_EQ(folder.Read("Copy of run2024.txt"), folder.Read("run2024"));
}

// A log whose last line a full disk cut: once space is freed, the comment's
// line still begins with its time stamp.
TEST_F(CommentsTest, ACommentToTheLogAfterALineTheDiskCutStartsItsOwnLine) {
  UseLog();
  // The cut line has no line end, so the appended entry must supply one before its time stamp.
  folder.Write("run2024", "24/03/05   09:00:00   A line the disk c");
  Send(kCommentToLogButtonId, "Shift change");
  EXPECT_EQ(
      folder.Read("run2024"),
      "24/03/05   09:00:00   A line the disk c\n24/03/05   09:07:03   Comment: Shift change\n");
}

// Each run-file comment adds a blank line and then "Comment: " plus the text. No log line is
// written, so run2024 never comes into being.
TEST_F(CommentsTest, ToRunFileAppendsBehindTheRunAndShowsTheRunFile) {
  UseLog();
  folder.Write("RunFileName.dat", std::string(kRunFile) + "\n");
  folder.Write(kRunFile, "summary block\n");
  Send(kCommentToRunFileButtonId, "First");
  Send(kCommentToRunFileButtonId, "Second");
  // Traced: "summary block\n" + "\nComment: First\n" + "\nComment: Second\n"; LastComment.dat
  // keeps only the latest comment.
  EXPECT_EQ(folder.Read(kRunFile), "summary block\n\nComment: First\n\nComment: Second\n");
  EXPECT_EQ(folder.Read("LastComment.dat"), "Second\n");
  EXPECT_EQ(dialog.GetItemText(kCommentEditId), "Second");
  EXPECT_EQ(Viewed(), "Copy of run2024(#00).txt");
  EXPECT_FALSE(folder.Exists("run2024")) << "nothing logged";
}

// The comment's own line end ends a row that a full disk cut; no empty
// line comes between them.
TEST_F(CommentsTest, ACommentToTheRunFileAfterARowTheDiskCutKeepsItsBytes) {
  UseLog();
  folder.Write("RunFileName.dat", std::string(kRunFile) + "\n");
  folder.Write(kRunFile, "header\n24/03/05   09:00:00   12   3");
  Send(kCommentToRunFileButtonId, "Shift change");
  // The same leading line end that makes the blank line after a complete file here closes the cut
  // row instead.
  EXPECT_EQ(folder.Read(kRunFile), "header\n24/03/05   09:00:00   12   3\nComment: Shift change\n");
}

TEST_F(CommentsTest, ADeletedRunFileIsCreatedWithTheCommentOnly) {
  folder.Write("RunFileName.dat", std::string(kRunFile) + "\n");
  Send(kCommentToRunFileButtonId, "Late");
  // With no run file on disk, the file is created, and its content is just the leading line end
  // and the comment line.
  EXPECT_EQ(folder.Read(kRunFile), "\nComment: Late\n");
}

TEST_F(CommentsTest, WithoutARunFileNameNothingChanges) {
  // With "x" as the run file name the handler shows the exclamation box and returns:
  // LastComment.dat keeps "kept", no file x appears and no expected box is left pending.
  folder.Write("RunFileName.dat", "x\n");
  folder.Write("LastComment.dat", "kept\n");
  ExpectOkBox(
      "No runs were done since the current log file was last opened - operation "
      "aborted.",
      platform::Icon::Exclamation);
  Send(kCommentToRunFileButtonId, "Lost");
  EXPECT_EQ(folder.Read("LastComment.dat"), "kept\n");
  EXPECT_FALSE(folder.Exists("x"));
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(CommentsTest, FileFailuresEndTheProgram) {
  ExpectError(
      "Error opening file runfilename.dat - please fix the problem and restart the "
      "program.");
  // RunFileName.dat does not exist yet, which is the first failure; its message spells the name in
  // lower case.
  EXPECT_EQ(ExitCodeOf([&] { Send(kCommentToRunFileButtonId, "c"); }), 1);

  UseLog();
  folder.Write("RunFileName.dat", std::string(kRunFile) + "\n");
  // A directory at the run file's name makes opening it fail. That failure also appends a "program
  // terminated" line to the log before the exit.
  fs::create_directory(kRunFile);
  ExpectError("Error opening file run2024.#00 - please fix the problem and restart the program");
  EXPECT_EQ(ExitCodeOf([&] { Send(kCommentToRunFileButtonId, "c"); }), 1);
  EXPECT_EQ(LogMessages(),
            std::vector<std::string>{"Error opening file run2024.#00 - program terminated."});

  // A directory at LastComment.dat makes even the screen button end the program.
  fs::create_directory("LastComment.dat");
  ExpectError(
      "Error opening file LastComment.dat - please fix the problem and restart the "
      "program.");
  EXPECT_EQ(ExitCodeOf([&] { Send(kCommentToScreenButtonId, "c"); }), 1);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

// A run file's name must name a file where run files are made: the user
// folder in station modes 0 and 1, none in 2 and 3, then a plain name. Any
// other is refused as a run file that cannot be opened; nothing is written
// outside and the last comment stays.
TEST_F(CommentsTest, ARunFileNameOutsideTheRunFilesIsRefused) {
  const std::string outside = (folder.path() / "outside" / "x.#00").string();
  struct Case {
    int mode;
    std::string name;
  };
  // Mode 3 refuses an absolute path, any folder part written with / or \, ".." and a users/
  // prefix. Mode 0 refuses a plain name and a folder below users, and mode 1 refuses ".." inside
  // users.
  for (const Case& c : {Case{3, outside}, Case{3, "outside/x.#00"}, Case{3, "outside\\x.#00"},
                        Case{3, ".."}, Case{3, "users/run2024.#00"}, Case{0, "run2024.#00"},
                        Case{1, "users/../x.#00"}, Case{0, "users/outside/x.#00"}}) {
    SCOPED_TRACE(c.name);
    StationMode = c.mode;
    UseLog();
    // Both folders exist, so a refusal cannot come from a missing directory.
    folder.Write("outside/.keep", "");
    folder.Write("users/outside/.keep", "");
    folder.Write("RunFileName.dat", c.name + "\n");
    folder.Write("LastComment.dat", "kept\n");
    ExpectError("Error opening file " + c.name +
                " - please fix the problem and restart the program");
    EXPECT_EQ(ExitCodeOf([&] { Send(kCommentToRunFileButtonId, "c"); }), 1);
    // The comment is not stored, which shows the refusal comes before LastComment.dat is written.
    EXPECT_EQ(folder.Read("LastComment.dat"), "kept\n");
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_FALSE(folder.Exists("x.#00"));
    EXPECT_FALSE(folder.Exists("users/outside/x.#00"));
    EXPECT_FALSE(folder.Exists("outside\\x.#00"));
    EXPECT_FALSE(folder.Exists("users/run2024.#00"));
    EXPECT_FALSE(folder.Exists("run2024.#00"));
  }
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(CommentsTest, InStationModes0And1TheRunFileLiesInTheUserFolder) {
  StationMode = 1;
  folder.Write("CurrentLogFileName.dat", "run2024\n");
  // Station mode 1 accepts the users/ prefix, and the comment is appended inside the user folder.
  folder.Write("RunFileName.dat", "users/run2024.#00\n");
  folder.Write("users/run2024.#00", "summary block\n");
  Send(kCommentToRunFileButtonId, "Kept");
  EXPECT_EQ(folder.Read("users/run2024.#00"), "summary block\n\nComment: Kept\n");
}

TEST_F(CommentsTest, AFullDiskIsReportedLikeALastCommentThatCannotBeOpened) {
  folder.Write("LastComment.dat", "kept\n");
  ExpectError(
      "Error opening file LastComment.dat - please fix the problem and restart the "
      "program.");
  // Under a file size limit of 0 bytes, LastComment.dat cannot be written. This is reported as an
  // opening error, and the old content survives.
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, 0, [&] { Send(kCommentToScreenButtonId, "lost"); }),
            1);
  EXPECT_EQ(folder.Read("LastComment.dat"), "kept\n");
}

TEST_F(CommentsTest, ACommentTheDiskCannotTakeIsReportedWithItsLogLine) {
  folder.Write("RunFileName.dat", std::string(kRunFile) + "\n");
  folder.Write(kRunFile, "summary block\n");
  ExpectError("Error opening file run2024.#00 - please fix the problem and restart the program");
  // Room for the log line, not for the comment behind the run.
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, 100,
                                       [&] {
                                         UseLog();
                                         folder.Write(kRunFile, std::string(99, 'r'));
                                         Send(kCommentToRunFileButtonId, "lost");
                                       }),
            1);
  EXPECT_EQ(LogMessages(),
            std::vector<std::string>{"Error opening file run2024.#00 - program terminated."});
}

// When the log cannot take that line either, the log's failure ends the
// program with its one box.
TEST_F(CommentsTest, ACommentWhoseLogLineTheDiskCannotTakeEndsWithTheLogsBox) {
  UseLog();
  // The log already has 100 bytes, the limit, so it cannot take the run file's error line. Its own
  // failure box ends the program, and both files keep their bytes.
  const std::string log(100, 'l');
  folder.Write("run2024", log);
  folder.Write("RunFileName.dat", std::string(kRunFile) + "\n");
  folder.Write(kRunFile, std::string(100, 'r'));
  ExpectError("Error opening file run2024 - please fix the problem and restart the program.");
  EXPECT_EQ(
      ExitCodeUnderFileSizeLimit(backend, 100, [&] { Send(kCommentToRunFileButtonId, "lost"); }),
      1);
  EXPECT_EQ(folder.Read("run2024"), log);
  EXPECT_EQ(folder.Read(kRunFile), std::string(100, 'r'));
}

TEST_F(CommentsTest, ACommentOf128CharactersIsSentInFull) {
  UseLog();
  // The final 'd' differs from the rest, so a comment cut to 127 characters would fail this test.
  std::string comment = std::string(127, 'c') + "d";
  Send(kCommentToLogButtonId, comment);
  EXPECT_EQ(LogMessages(), std::vector<std::string>{"Comment: " + comment});
  EXPECT_EQ(folder.Read("LastComment.dat"), comment + "\n");
}

}  // namespace
