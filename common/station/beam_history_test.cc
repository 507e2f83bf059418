#include "common/station/beam_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/frame/frame_reset.h"
#include "common/frame/messages.h"
#include "common/station/station_reset.h"
#include "platform/headless_backend.h"
#include "testing/ordinary_user.h"
#include "testing/working_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::LocalTime;

class BeamHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFrameState("Ionpicker");
    ResetStationState();
  }
  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

TEST_F(BeamHistoryTest, EntriesAreNumberAndLocalDate) {
  EXPECT_EQ(BeamHistoryEntry(55, LocalTime(2024, 5, 1, 13, 45, 10)), " 55  24/05/01  13:45:10");
  EXPECT_EQ(BeamHistoryEntry(0, LocalTime(2024, 12, 31, 23, 59, 59)), "  0  24/12/31  23:59:59");
  backend.SetNow(LocalTime(2024, 3, 5, 9, 7, 3));
  AppendBeamHistoryEntry(nullptr, 61);
  AppendBeamHistoryEntry(nullptr, 0);
  EXPECT_EQ(folder.Read("HistoryOfAllBeams.dat"),
            " 61  24/03/05  09:07:03\n  0  24/03/05  09:07:03\n");
}

// Every line the scan reads as an entry of the selected beam (a number,
// then more than 3 characters) is listed, in file order, wherever it
// stands; a line that is no entry is passed over and the scan goes on, so
// a cut entry, a line typed by hand or an editor's byte order mark never
// hides the selections after it.
TEST_F(BeamHistoryTest, TheCurrentHistoryListsEveryEntryOfTheBeamInTheWholeFile) {
  struct Case {
    std::string what;
    std::string all;     // "HistoryOfAllBeams.dat"
    std::string listed;  // after the heading
  };
  std::vector<Case> cases = {
      {"several beams, CR LF and LF",
       " 65  24/05/01  13:45:10\r\n 61  24/05/02  08:00:00\n 65  24/05/03  10:11:12\n"
       "  0  24/05/03  11:00:00\n 65  24/05/04  10:11:12",
       "  24/05/01  13:45:10\n  24/05/03  10:11:12\n  24/05/04  10:11:12\n"},
      {"empty", "", ""},
      {"a line of words between two entries",
       " 65  24/05/01  13:45:10\nbeam tuned by hand\n\n 65  24/05/03  10:11:12\n",
       "  24/05/01  13:45:10\n  24/05/03  10:11:12\n"},
      {"a byte order mark at the start",
       "\xEF\xBB\xBF 65  24/05/01  13:45:10\n 65  24/05/03  10:11:12\n",
       "  24/05/01  13:45:10\n  24/05/03  10:11:12\n"},
  };
  // An entry that a full disk cut after 1 to 6 bytes, alone on its line as
  // the next append leaves it, is no entry; cut after 7 its rest is 4
  // characters long and listed.
  const std::string cutEntry = " 65  24/05/02  08:00:00";
  for (size_t bytes = 1; bytes <= 7; ++bytes)
    cases.push_back(
        {"an entry cut after " + std::to_string(bytes) + " bytes",
         " 66  24/05/01  13:45:10\n" + cutEntry.substr(0, bytes) + "\n 65  24/05/03  10:11:12\n",
         (bytes == 7 ? "  24\n" : "") + std::string("  24/05/03  10:11:12\n")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("HistoryOfAllBeams.dat", c.all);
    WriteCurrentBeamHistory(nullptr, "20Ne 15 MeV/u @ K150", 65);
    EXPECT_EQ(folder.Read("HistoryOfCurrentBeam.dat"),
              "20Ne 15 MeV/u @ K150 \nhas been selected on \n \n" + c.listed);
  }
}

// A rest of 3 characters or fewer, as a full disk may cut an entry, is
// not listed, and the scan goes on past it; a rest of 4 is listed.
TEST_F(BeamHistoryTest, ARestOfThreeCharactersOrFewerIsPassedOver) {
  struct Case {
    const char* cut;
    const char* listed;  // between the first date and the last
  } cases[] = {
      {" 55  24\n", "  24\n"},
      {" 55  2\n", ""},
      {" 55\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cut);
    folder.Write("HistoryOfAllBeams.dat",
                 std::string(" 55  24/05/01  13:45:10\n") + c.cut + " 55  24/05/03  10:11:12\n");
    WriteCurrentBeamHistory(nullptr, "Kr 15 MeV @ K150", 55);
    EXPECT_EQ(folder.Read("HistoryOfCurrentBeam.dat"),
              std::string("Kr 15 MeV @ K150 \nhas been selected on \n \n  24/05/01  13:45:10\n") +
                  c.listed + "  24/05/03  10:11:12\n");
  }
}

// The current beam's history is refused first when it cannot be replaced,
// then when all entries cannot be read; either way the previous one stays
// whole and nothing is left beside it.
TEST_F(BeamHistoryTest, ACurrentHistoryThatCannotBeWrittenKeepsTheOldOne) {
  const std::string old = "Ionforge \nhas been selected on \n \n  24/01/01  10:00:00\n";
  struct Case {
    const char* what;
    std::function<void(WorkingFolder&)> prepare;
    const char* failed;
  } cases[] = {
      {"history missing", [](WorkingFolder&) {}, "HistoryOfAllBeams.dat"},
      {"history a folder",
       [](WorkingFolder& here) { here.Write("HistoryOfAllBeams.dat/.keep", ""); },
       "HistoryOfAllBeams.dat"},
      {"read-only, history missing",
       [](WorkingFolder&) {
         fs::permissions("HistoryOfCurrentBeam.dat", fs::perms::owner_read | fs::perms::group_read);
       },
       "HistoryOfCurrentBeam.dat"},
      {"a folder, history missing",
       [](WorkingFolder& here) {
         fs::remove("HistoryOfCurrentBeam.dat");
         here.Write("HistoryOfCurrentBeam.dat/.keep", "");
       },
       "HistoryOfCurrentBeam.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorkingFolder here;
    here.Write("HistoryOfCurrentBeam.dat", old);
    c.prepare(here);
    const std::map<std::string, std::string> before = here.Contents();
    backend.ExpectBox({.text = std::string("Error opening file ") + c.failed +
                               " - please fix the problem and restart the program.",
                       .caption = "Ionpicker",
                       .icon = platform::Icon::Error});
    // As an ordinary user, whom a read-only file refuses.
    EXPECT_EQ(ExitCodeAsOrdinaryUser(backend, here.path(),
                                     [] { WriteCurrentBeamHistory(nullptr, "Ionforge", 0); }),
              1);
    EXPECT_EQ(here.Contents(), before);
  }
}

TEST_F(BeamHistoryTest, HistoryFlagIsOneNumberAndALineEnd) {
  WriteHistoryFlag(nullptr, 0);
  EXPECT_EQ(folder.Read("UpdateHistory.dat"), "0\n");
}

}  // namespace
