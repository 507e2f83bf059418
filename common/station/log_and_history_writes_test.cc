// The user log's line and the beam history's writes on a full disk: each is
// reported as its file failing to open and ends the program, and leaves no
// cut or empty file where a whole one stood. Once space is freed, a line
// appended after one that the disk cut starts a line of its own.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "common/frame/frame_reset.h"
#include "common/station/beam_history.h"
#include "common/station/station_files.h"
#include "common/station/station_reset.h"
#include "common/station/user_log.h"
#include "platform/headless_backend.h"
#include "testing/file_size_limit.h"
#include "testing/working_folder.h"

namespace {

using platform::LocalTime;

constexpr const char* kOldLog = "24/03/05   09:00:00   Clicked Ionpicker.\n";
constexpr const char* kOldEntries = " 54  24/01/01  10:00:00\n 61  24/02/01  11:00:00\n";
constexpr const char* kOldCurrentHistory =
    "40Ar 9.40 MeV/u @ K150 \nhas been selected on \n \n  24/01/01  10:00:00\n";

class LogAndHistoryWritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFrameState("Ionpicker");
    ResetStationState();
    backend.SetNow(LocalTime(2024, 3, 5, 9, 7, 3));
  }
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

TEST_F(LogAndHistoryWritesTest, AWriteTheDiskCannotTakeIsReportedAsItsFileFailingToOpen) {
  struct Case {
    const char* what;
    long bytes;  // the files' size limit
    std::function<void()> step;
    const char* text;
    const char* emptied = nullptr;  // the one file left empty, if any
  } cases[] = {
      // The old log and history stand at the limit: they cannot grow.
      {"log line", static_cast<long>(std::string(kOldLog).size()),
       [] { AppendLogLine(nullptr, "New beam: 40Ar 15 MeV/u @ K150"); },
       "Error opening file run2024 - please fix the problem and restart the program."},
      {"history entry", static_cast<long>(std::string(kOldEntries).size()),
       [] { AppendBeamHistoryEntry(nullptr, 54); },
       "Error opening file HistoryOfAllBeams.dat - please fix the problem and restart the "
       "program."},
      // Room for the heading, not for the dates: a cut file would be seen.
      {"current beam's history", 50,
       [] { WriteCurrentBeamHistory(nullptr, "40Ar 15 MeV/u @ K150", 54); },
       "Error opening file HistoryOfCurrentBeam.dat - please fix the problem and restart the "
       "program."},
      {"history flag", 0, [] { WriteHistoryFlag(nullptr, 1); },
       "Error opening file UpdateHistory.dat - please fix the problem and restart the program",
       "UpdateHistory.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorkingFolder folder;
    folder.Write("CurrentLogFileName.dat", "run2024\n");
    folder.Write("run2024", kOldLog);
    folder.Write("HistoryOfAllBeams.dat", kOldEntries);
    folder.Write("HistoryOfCurrentBeam.dat", kOldCurrentHistory);
    folder.Write("UpdateHistory.dat", "0\n");
    std::map<std::string, std::string> left = folder.Contents();
    if (c.emptied) left[c.emptied] = "";
    backend.ExpectBox({.text = c.text,
                       .caption = "Ionpicker",
                       .buttons = platform::Buttons::Ok,
                       .icon = platform::Icon::Error});
    EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, c.bytes, c.step), 1);
    // Every file as it was (no line added, no staging file left); the flag
    // written anew is left empty, which asks for the entry, the default.
    EXPECT_EQ(folder.Contents(), left);
  }
}

// Every file the station only appends to, in every state a full disk and
// a freed one can leave it: the appended line is never read as the rest of
// a cut one, a heading that begins with its own line end keeps exactly its
// bytes, and a file that ends with its line end gets the same bytes as
// always.
TEST_F(LogAndHistoryWritesTest, AnAppendedLineNeverContinuesALineTheDiskCut) {
  struct Appender {
    const char* file;
    std::function<void()> append;
    const char* appended;
    const char* afterCut;  // what comes between a cut line and the text
  } appenders[] = {
      {"run2024", [] { AppendLogLine(nullptr, "Comment: Shift change"); },
       "24/03/05   09:07:03   Comment: Shift change\n", "\n"},
      {"HistoryOfAllBeams.dat", [] { AppendBeamHistoryEntry(nullptr, 65); },
       " 65  24/03/05  09:07:03\n", "\n"},
      {"StagehandLog.dat", [] { ASSERT_TRUE(AppendPositionerLogHeading()); },
       "\nThe following entries are by TovrinW:\n\n", ""},
  };
  struct State {
    const char* what;
    std::optional<std::string> before;  // none: no file
    bool cut;                           // whether it ends inside a line
  } states[] = {
      {"ends inside a line", " 54  24/01/01  10:00:00\n 12  24/05/0", true},
      {"ends with its line end", " 54  24/01/01  10:00:00\n", false},
      {"empty", "", false},
      {"missing", std::nullopt, false},
  };
  for (const Appender& a : appenders) {
    for (const State& s : states) {
      SCOPED_TRACE(std::string(a.file) + ", " + s.what);
      WorkingFolder folder;
      folder.Write("CurrentLogFileName.dat", "run2024\n");
      if (s.before) folder.Write(a.file, *s.before);
      a.append();
      EXPECT_EQ(folder.Read(a.file),
                s.before.value_or("") + (s.cut ? a.afterCut : "") + a.appended);
    }
  }
}

}  // namespace
