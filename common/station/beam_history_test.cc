#include "common/station/beam_history.h"

#include <gtest/gtest.h>

#include "common/frame/frame_reset.h"
#include "common/frame/messages.h"
#include "common/station/station_reset.h"
#include "platform/headless_backend.h"
#include "platform/program_exit.h"
#include "testing/working_folder.h"

namespace {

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

TEST_F(BeamHistoryTest, CurrentHistoryListsTheDatesOfThisBeam) {
  folder.Write("HistoryOfAllBeams.dat",
               " 55  24/05/01  13:45:10\r\n"
               " 61  24/05/02  08:00:00\n"
               " 55  24/05/03  10:11:12\n"
               "garbage line\n"
               " 55  24/05/04  10:11:12\n");
  WriteCurrentBeamHistory(nullptr, "Kr 15 MeV @ K150", 55);
  EXPECT_EQ(folder.Read("HistoryOfCurrentBeam.dat"),
            "Kr 15 MeV @ K150 \nhas been selected on \n \n"
            "  24/05/01  13:45:10\n"
            "  24/05/03  10:11:12\n");
}

TEST_F(BeamHistoryTest, AnEmptyHistoryGivesOnlyTheHeading) {
  folder.Write("HistoryOfAllBeams.dat", "");
  WriteCurrentBeamHistory(nullptr, "Ionforge", 0);
  EXPECT_EQ(folder.Read("HistoryOfCurrentBeam.dat"), "Ionforge \nhas been selected on \n \n");
}

TEST_F(BeamHistoryTest, AMissingHistoryEndsTheProgram) {
  backend.ExpectBox({.text = "Error opening file HistoryOfAllBeams.dat - please fix the "
                             "problem and restart the program.",
                     .caption = "Ionpicker",
                     .icon = platform::Icon::Error});
  EXPECT_THROW(WriteCurrentBeamHistory(nullptr, "Ionforge", 0), platform::ProgramExit);
}

TEST_F(BeamHistoryTest, HistoryFlagIsOneNumberAndALineEnd) {
  WriteHistoryFlag(nullptr, 0);
  EXPECT_EQ(folder.Read("UpdateHistory.dat"), "0\n");
}

}  // namespace
