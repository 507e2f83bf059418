/*
 * Tests the copy-name rules and the view and print paths in a temporary working folder with a
 * headless backend. The frame state is reset to the Plypicker caption before each test. The path
 * tests check the copy's content, the viewer or printer call the backend records, and the text
 * left in WorkString and CommandBuffer. They also check the boxes raised for a missing source, a
 * copy that cannot be created, a full disk and a viewer that will not start.
 */
#include "common/frame/file_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/frame/frame_reset.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "platform/headless_backend.h"
#include "platform/program_exit.h"
#include "testing/file_size_limit.h"
#include "testing/working_folder.h"

namespace {

using platform::Icon;
using platform::ProcessCall;

// Only the fourth character from the end is checked. "Run_Data.json" has a 'j' there and keeps its
// dot, ".dat" is one character too short, and "a.b.c" has its first dot there, giving "a(b.c)". A
// name ending in '/' leaves an empty base.
TEST(FileCopyNameTest, FollowsTheCopyNameRules) {
  struct Case {
    const char* source;
    const char* copy;
  } cases[] = {
      {"users/LayerSummary.dat", "Copy of LayerSummary(dat).txt"},
      {"LayerSummary.dat", "Copy of LayerSummary(dat).txt"},
      {"RangeTable.txt", "Copy of RangeTable(txt).txt"},
      {"users/run7.#0a", "Copy of run7(#0a).txt"},
      {"Run_Data.json", "Copy of Run_Data.json.txt"},
      {"mylog", "Copy of mylog.txt"},
      {"x.dat", "Copy of x(dat).txt"},
      {".dat", "Copy of .dat.txt"},
      {"a.b.c", "Copy of a(b.c).txt"},
      {"a/b/c/deep.lay", "Copy of deep(lay).txt"},
      {"users/", "Copy of .txt"},
      {"", "Copy of .txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileCopyName(c.source), c.copy) << c.source;
}

class FileViewerTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFrameState("Plypicker"); }

  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

// The copy is expected with the carriage return of the first line end dropped.
TEST_F(FileViewerTest, ViewCopiesIntoTheWorkingFolderAndOpensTheCopy) {
  folder.Write("users/mylog", "first\r\nsecond\n");
  WorkString = "users/mylog";
  ViewFileCopy(nullptr);
  EXPECT_EQ(folder.Read("Copy of mylog.txt"), "first\nsecond\n");
  ASSERT_EQ(backend.ProcessCalls().size(), 1u);
  EXPECT_EQ(backend.ProcessCalls()[0].kind, ProcessCall::Kind::ViewText);
  EXPECT_EQ(backend.ProcessCalls()[0].argv, (std::vector<std::string>{"Copy of mylog.txt"}));
  // CommandBuffer is expected to equal WorkString here, since this command is short enough to pass
  // the name buffer uncut.
  EXPECT_EQ(WorkString, "notepad Copy of mylog.txt");
  EXPECT_EQ(std::string(CommandBuffer), "notepad Copy of mylog.txt");
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

TEST_F(FileViewerTest, PrintingLeavesOutALastLineWithoutALineEnd) {
  struct Case {
    const char* source;
    const char* viewed;
    const char* printed;
  } cases[] = {
      {"one\ntwo\nlast", "one\ntwo\nlast", "one\ntwo\n"},
      {"one\ntwo\n", "one\ntwo\n", "one\ntwo\n"},
      {"one\r\n\r\nlast\r\n", "one\n\nlast\n", "one\n\nlast\n"},
      {"only", "only", ""},
      {"", "", ""},
      {"\n", "\n", "\n"},
  };
  // Viewing and then printing the same source rewrites one copy, so each read checks the latest
  // call: the view keeps an unended last line, and the print drops it.
  for (const Case& c : cases) {
    folder.Write("run7.#0a", c.source);
    WorkString = "run7.#0a";
    ViewFileCopy(nullptr);
    EXPECT_EQ(folder.Read("Copy of run7(#0a).txt"), c.viewed) << c.source;
    WorkString = "run7.#0a";
    PrintFileCopy(nullptr);
    EXPECT_EQ(folder.Read("Copy of run7(#0a).txt"), c.printed) << c.source;
  }
  const ProcessCall& print = backend.ProcessCalls().back();
  EXPECT_EQ(print.kind, ProcessCall::Kind::PrintText);
  EXPECT_EQ(print.argv, (std::vector<std::string>{"Copy of run7(#0a).txt"}));
  EXPECT_EQ(WorkString, "notepad /p Copy of run7(#0a).txt");
  // Six cases with a view and a print each make 12 process calls.
  EXPECT_EQ(backend.ProcessCalls().size(), 12u) << "an empty source is still shown";
}

TEST_F(FileViewerTest, AMissingSourceIsReportedAndNothingIsCreated) {
  // A folder in the source's place cannot be opened either.
  std::filesystem::create_directories("users/folder.log");
  for (const char* source : {"users/nolog", "users/folder.log"}) {
    // The backend matches each expected box as it is shown; PendingBoxes of zero means it came.
    backend.ExpectBox({.text = std::string("Error opening file ") + source,
                       .caption = "Plypicker",
                       .buttons = platform::Buttons::Ok,
                       .icon = Icon::Error});
    // Trailing blanks are added to the name, and the error text is expected without them.
    WorkString = std::string(source) + "   ";
    ViewFileCopy(nullptr);
    EXPECT_EQ(backend.PendingBoxes(), 0u);
  }
  EXPECT_FALSE(folder.Exists("Copy of nolog.txt"));
  EXPECT_FALSE(folder.Exists("Copy of folder(log).txt"));
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

TEST_F(FileViewerTest, ACopyThatCannotBeCreatedIsReported) {
  folder.Write("x.dat", "data\n");
  folder.Write("Copy of x(dat).txt/.keep", "");  // a folder in the copy's place
  backend.ExpectBox({.text = "Error opening file Copy of x(dat).txt", .icon = Icon::Error});
  WorkString = "x.dat";
  // Printing goes through the same copy step, so this failure is checked through the print call.
  PrintFileCopy(nullptr);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_TRUE(backend.ProcessCalls().empty());
  EXPECT_EQ(folder.Read("x.dat"), "data\n");
}

// A copy cut by a full disk is reported as one that cannot be created and
// is neither shown nor printed, however much of it reached the disk.
TEST_F(FileViewerTest, ACopyTheDiskCannotTakeWholeIsNeitherShownNorPrinted) {
  // The source is 5600 bytes, more than either allowed size of 2048 or 0 bytes, so the copy cannot
  // be written whole in any pass.
  folder.Write("big.dat", std::string(5599, 'x') + "\n");
  for (long room : {2048L, 0L}) {
    for (auto show : {&ViewFileCopy, &PrintFileCopy}) {
      // Each pass installs its own backend, so its expected box and process calls stay apart from
      // the fixture's.
      platform::HeadlessBackend desk;
      platform::ScopedBackend use(desk);
      desk.ExpectBox({.text = "Error opening file Copy of big(dat).txt", .icon = Icon::Error});
      EXPECT_EQ(ExitCodeUnderFileSizeLimit(desk, room,
                                           [&] {
                                             WorkString = "big.dat";
                                             show(nullptr);
                                             // Any started viewer or printer makes the body exit
                                             // with 7, so the expected exit code 0 shows that
                                             // nothing was shown or printed.
                                             if (!desk.ProcessCalls().empty())
                                               platform::FatalExit(7);
                                           }),
                0)
          << room;
    }
  }
}

TEST_F(FileViewerTest, AViewerThatCannotStartIsReportedAndTheCopyStays) {
  // The viewer fails only after the copy is written, so the copy stays and a warning, not an
  // error, is shown.
  backend.MarkViewerMissing(true);
  backend.ExpectBox({.text = "Unable to start Pageturner",
                     .caption = "Plypicker",
                     .buttons = platform::Buttons::Ok,
                     .icon = Icon::Exclamation});
  folder.Write("HistoryOfCurrentBeam.dat", "beam\n");
  WorkString = "HistoryOfCurrentBeam.dat";
  ViewFileCopy(nullptr);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_EQ(folder.Read("Copy of HistoryOfCurrentBeam(dat).txt"), "beam\n");
}

TEST_F(FileViewerTest, ASecondViewOverwritesTheCopy) {
  folder.Write("a/LayerSummary.dat", "a long first version\n");
  folder.Write("b/LayerSummary.dat", "short\n");
  // Both sources share the base name LayerSummary, so the second, shorter one replaces the whole
  // copy and leaves no tail of the first.
  for (const char* source : {"a/LayerSummary.dat", "b/LayerSummary.dat"}) {
    WorkString = source;
    ViewFileCopy(nullptr);
  }
  EXPECT_EQ(folder.Read("Copy of LayerSummary(dat).txt"), "short\n");
}

}  // namespace
