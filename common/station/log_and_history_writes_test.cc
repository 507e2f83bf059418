// The user log's line and the beam history's writes on a full disk: each is
// reported as its file failing to open and ends the program, and leaves no
// cut or empty file where a whole one stood.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "common/frame/frame_reset.h"
#include "common/station/beam_history.h"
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

}  // namespace
