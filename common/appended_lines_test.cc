#include "common/appended_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/text_io.h"
#include "platform/headless_backend.h"
#include "platform/program_exit.h"
#include "testing/file_size_limit.h"
#include "testing/outside_file.h"
#include "testing/working_folder.h"

namespace {

bool AppendLine(const std::string& name, const std::string& line) {
  std::ofstream out = OpenForAppendingLines(name, line);
  return CloseWrittenFile(out);
}

// The appended line starts a line of its own, whatever the file ended with;
// nothing before it is removed.
TEST(OpenForAppendingLinesTest, TheLineNeverContinuesACutOne) {
  struct Case {
    const char* what;
    std::optional<std::string> before;  // none: no file
    std::string after;
  } cases[] = {
      {"ends inside a line", " 54  24/01/01  10:00:00\n 12  24/05/0",
       " 54  24/01/01  10:00:00\n 12  24/05/0\n 65  26/12/14  10:59:21\n"},
      {"ends with its line end", " 12  24/05/01  08:00:00\n",
       " 12  24/05/01  08:00:00\n 65  26/12/14  10:59:21\n"},
      {"ends between CR and LF", " 12  24/05/01  08:00:00\r",
       " 12  24/05/01  08:00:00\r\n 65  26/12/14  10:59:21\n"},
      {"ends with CR LF", " 12  24/05/01  08:00:00\r\n",
       " 12  24/05/01  08:00:00\r\n 65  26/12/14  10:59:21\n"},
      {"empty", "", " 65  26/12/14  10:59:21\n"},
      {"missing", std::nullopt, " 65  26/12/14  10:59:21\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorkingFolder folder;
    if (c.before) folder.Write("History.dat", *c.before);
    ASSERT_TRUE(AppendLine("History.dat", " 65  26/12/14  10:59:21\n"));
    EXPECT_EQ(folder.Read("History.dat"), c.after);
  }
}

// A text that begins with its own line end is written as it stands: it
// already ends a line left open, and a line end before it would add an
// empty line.
TEST(OpenForAppendingLinesTest, ATextThatBeginsWithItsOwnLineEndGetsNothingBeforeIt) {
  constexpr const char* kHeading = "\nThe following entries are by TovrinW:\n\n";
  // Inside a line, after its line end, empty, missing.
  const std::optional<std::string> befores[] = {"Stagehand: done", "done\n", "", std::nullopt};
  for (const std::optional<std::string>& before : befores) {
    SCOPED_TRACE(before.value_or("missing"));
    WorkingFolder folder;
    if (before) folder.Write("StagehandLog.dat", *before);
    std::ofstream out = OpenForAppendingLines("StagehandLog.dat", kHeading);
    out << "next";
    ASSERT_TRUE(CloseWrittenFile(out));
    EXPECT_EQ(folder.Read("StagehandLog.dat"), before.value_or("") + kHeading + "next");
  }
}

// A line end the disk cannot take is told at the close, as the line's own
// failure would be.
TEST(OpenForAppendingLinesTest, ALineEndTheDiskCannotTakeFailsTheClose) {
  WorkingFolder folder;
  folder.Write("History.dat", " 12  24/05/0");
  platform::HeadlessBackend backend;
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, 12,
                                       [] {
                                         std::ofstream out = OpenForAppendingLines("History.dat");
                                         if (!CloseWrittenFile(out)) platform::FatalExit(1);
                                       }),
            1);
  EXPECT_EQ(folder.Read("History.dat"), " 12  24/05/0");
}

TEST(OpenForAppendingLinesTest, ALinkOrAFolderAtTheNameIsNotOpened) {
  WorkingFolder folder;
  OutsideFile outside;
  outside.LinkAt("Linked.log");
  outside.DanglingLinkAt("Dangling.log");
  folder.Write("Folder.log/inside", "kept");
  for (const char* name : {"Linked.log", "Dangling.log", "Folder.log"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(OpenForAppendingLines(name));
    EXPECT_FALSE(AppendLine(name, "a line\n"));
  }
  EXPECT_TRUE(outside.Untouched());
  EXPECT_EQ(folder.Read("Folder.log/inside"), "kept");
}

// A block is cut back to the size measured before it; a file that is no
// longer than that keeps its bytes and is never padded.
TEST(CutBackToTest, OnlyWhatFollowsTheSizeBeforeGoes) {
  struct Case {
    const char* what;
    std::optional<std::string> before;  // none: no file
    std::string appended;
  } cases[] = {
      {"a cut block", "rows\n", "\nRun num"},
      {"nothing appended", "rows\n", ""},
      {"a file that was missing", std::nullopt, "\nRun"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorkingFolder folder;
    if (c.before) folder.Write("run.#00", *c.before);
    const std::uintmax_t size = SizeBeforeAppend("run.#00");
    folder.Write("run.#00", c.before.value_or("") + c.appended);
    EXPECT_TRUE(CutBackTo("run.#00", size));
    EXPECT_EQ(folder.Read("run.#00"), c.before.value_or(""));
  }
  WorkingFolder folder;
  folder.Write("short.#00", "ro");
  EXPECT_TRUE(CutBackTo("short.#00", 5));
  EXPECT_EQ(folder.Read("short.#00"), "ro");
}

TEST(CutBackToTest, ALinkOrAMissingFileIsNotCut) {
  WorkingFolder folder;
  OutsideFile outside;
  outside.LinkAt("Linked.#00");
  EXPECT_FALSE(CutBackTo("Linked.#00", 0));
  EXPECT_TRUE(outside.Untouched());
  EXPECT_FALSE(CutBackTo("Missing.#00", 0));
  EXPECT_FALSE(folder.Exists("Missing.#00"));
}

}  // namespace
