/*
 * Checks that the station mode survives a write and a read in a scratch WorkingFolder, that a
 * write that cannot finish keeps the stored mode and leaves no staging file behind, which odd file
 * contents a read accepts, and which modes put user files in the users folder. The last test sets
 * the program-wide StationMode and puts it back to 3 afterwards.
 */
#include "common/station/station_mode.h"

#include <gtest/gtest.h>

#include "common/replace_file.h"
#include "testing/working_folder.h"

namespace {

TEST(StationModeTest, WritesOneDigitWithoutALineEnd) {
  WorkingFolder folder;
  for (int mode : {0, 1, 2, 3}) {
    ASSERT_TRUE(WriteStationMode(mode));
    EXPECT_EQ(folder.Read("DemoStatus.dat"), std::to_string(mode));
    // After a successful write the staging file has been renamed away, so none is left next to the
    // mode file.
    EXPECT_FALSE(folder.Exists(StagingFileName("DemoStatus.dat")));
    int read = -1;
    ASSERT_TRUE(ReadStationMode(read));
    EXPECT_EQ(read, mode);
  }
}

TEST(StationModeTest, AWriteThatFailsLeavesTheStoredModeAsItWas) {
  WorkingFolder folder;
  folder.Write("DemoStatus.dat", "2");
  // No staging file can be created where a folder of its name stands.
  folder.Write(StagingFileName("DemoStatus.dat") + "/keep", "");
  EXPECT_FALSE(WriteStationMode(0));
  EXPECT_EQ(folder.Read("DemoStatus.dat"), "2");
}

TEST(StationModeTest, AModeThatCannotTakeTheFilesPlaceLeavesNoStagingFile) {
  WorkingFolder folder;
  // The rename cannot put a file over a folder, so this write fails at its last step.
  folder.Write("DemoStatus.dat/keep", "");  // a folder that a file cannot replace
  EXPECT_FALSE(WriteStationMode(0));
  EXPECT_FALSE(folder.Exists(StagingFileName("DemoStatus.dat")));
}

TEST(StationModeTest, ReadingToleratesOddFiles) {
  WorkingFolder folder;
  struct Case {
    const char* content;
    int expected;
  } cases[] = {{"2\r\n", 2}, {"  7 9", 7}, {"", 3}, {"x", 3}, {"-1", -1}};
  for (const Case& c : cases) {
    folder.Write("DemoStatus.dat", c.content);
    int mode = 3;
    EXPECT_TRUE(ReadStationMode(mode));
    EXPECT_EQ(mode, c.expected) << "'" << c.content << "'";
  }
}

TEST(StationModeTest, AMissingFileIsReported) {
  WorkingFolder folder;
  int mode = 3;
  EXPECT_FALSE(ReadStationMode(mode));
  EXPECT_EQ(mode, 3);
}

TEST(StationModeTest, UserFilesLieInTheUsersFolderOnlyInModesZeroAndOne) {
  EXPECT_TRUE(SignalHardwarePresent(0));
  EXPECT_TRUE(SignalHardwarePresent(1));
  EXPECT_FALSE(SignalHardwarePresent(2));
  EXPECT_FALSE(SignalHardwarePresent(7));
  StationMode = 1;
  EXPECT_EQ(UserFolderPrefix(), "users/");
  StationMode = 2;
  EXPECT_EQ(UserFolderPrefix(), "");
  // StationMode is program-wide, so its start-up value goes back for later tests.
  StationMode = 3;
}

}  // namespace
