/*
 * Tests the station file readers against files written into a temporary working folder, with a
 * headless dialog backend that checks each expected message box. Case tables trace each reader's
 * rules through concrete contents, including short files, files without numbers and folders where
 * files belong. ExpectFatal checks that its body shows exactly the opening error for a given name
 * and exits with code 1.
 */
#include "common/station/station_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/frame/frame_reset.h"
#include "common/frame/messages.h"
#include "common/station/station_mode.h"
#include "common/station/station_reset.h"
#include "platform/headless_backend.h"
#include "testing/exit_code.h"
#include "testing/file_size_limit.h"
#include "testing/working_folder.h"

namespace {

using platform::Icon;

// A setup file whose axis i (0 to 7) has offset offsets[i] and scale
// scales[i]; the unused numbers are set so that a misplaced read shows.
std::string SetupFile(const std::array<double, kAxisCount>& offsets,
                      const std::array<double, kAxisCount>& scales) {
  // Every unused number is distinct (901 to 905), so a read that lands on the wrong field shows up
  // as a wrong value.
  std::string text = "Xmm Ymm Zmm Tdeg Umm Vmm Rdeg Sfoil\n";
  for (int i = 0; i < kAxisCount; ++i)
    text += "901 902 903 " + std::to_string(offsets[i]) + " " + std::to_string(scales[i]) + "\n";
  for (int i = 0; i < kAxisCount; ++i) text += "904 905\n";
  return text;
}

class StationFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFrameState("Tovrin");
    ResetStationState();
  }

  // Runs body, which must show the opening error of name and end the
  // program with exit code 1.
  void ExpectOpeningError(const std::string& name) {
    // The caption "Tovrin" comes from the ResetFrameState("Tovrin") call in SetUp.
    backend.ExpectBox({.text = "Error opening file " + name +
                               " - please fix the problem and restart the program.",
                       .caption = "Tovrin",
                       .buttons = platform::Buttons::Ok,
                       .icon = Icon::Error});
  }
  void ExpectFatal(const std::string& name, const std::function<void()>& body) {
    ExpectOpeningError(name);
    EXPECT_EQ(ExitCodeOf(body), 1) << name;
    // No pending boxes means the one expected box was actually shown before the exit.
    EXPECT_EQ(backend.PendingBoxes(), 0u);
  }

  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

// "999\n150" gives 500 because only the first integer counts. "K150" and empty files keep the
// value held before, and a kept 0 still turns into 500.
TEST_F(StationFilesTest, AnyCyclotronOtherThan150Is500) {
  struct Case {
    const char* content;
    int before;
    int cyclotron;
  } cases[] = {
      {"150", 0, 150},
      {"150\r\n", 500, 150},
      {"500", 0, 500},
      {"0", 150, 500},
      {"999\n150", 0, 500},
      {"-150", 0, 500},
      // Without a number the value held stays, under the same rule.
      {"", 150, 150},
      {"K150", 150, 150},
      {"", 0, 500},
      {"", 500, 500},
  };
  for (const Case& c : cases) {
    folder.Write("CyclotronInUse.dat", c.content);
    int cyclotron = c.before;
    EXPECT_TRUE(ReadCyclotronInUse(cyclotron));
    EXPECT_EQ(cyclotron, c.cyclotron) << "'" << c.content << "' from " << c.before;
  }
  EXPECT_EQ(DegraderFoilCountFor(150), 6);
  EXPECT_EQ(DegraderFoilCountFor(500), 10);
}

TEST_F(StationFilesTest, SetupFileIsChosenByLocationAndCyclotron) {
  struct Case {
    int location;
    int cyclotron;
    const char* name;
  } cases[] = {
      {1, 150, "VacK150.dat"},
      {1, 500, "VacK500.dat"},
      {0, 150, "AirK150.dat"},
      {0, 500, "AirK500.dat"},
      {0, 0, "AirK500.dat"},
      {1, 999, "VacK500.dat"},
      {2, 150, ""},
      {-1, 500, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SetupFileName(c.location, c.cyclotron), c.name) << c.location << " " << c.cyclotron;
  EXPECT_EQ(TargetLocationText(1), "Vacuum chamber");
  EXPECT_EQ(TargetLocationText(0), "In-air");
  EXPECT_EQ(TargetLocationText(2), "In-air");
}

TEST_F(StationFilesTest, TheChosenSetupFileIsRead) {
  folder.Write("CyclotronInUse.dat", "150\n");
  folder.Write("TargetLocation.dat", "0\n");
  folder.Write("AirK150.dat",
               SetupFile({1, 2, 3, 4, 5, 6, 7, 8}, {10, 20, 30, 40, 50, 60, 70, 80}));
  // This file is written with all zeros, so reading it by mistake would show as zero offsets and
  // scales.
  folder.Write("VacK500.dat", SetupFile({}, {}));
  // The location starts at 7, so a failed read would give no setup file name at all.
  int cyclotron = 0, location = 7;
  ASSERT_TRUE(ReadCyclotronInUse(cyclotron));
  ASSERT_TRUE(ReadTargetLocation(location));
  SetupAxes axes;
  // Location 0 with cyclotron 150 chooses AirK150.dat.
  ASSERT_TRUE(ReadSetupFile(SetupFileName(location, cyclotron), axes));
  EXPECT_EQ(axes.AxisLabel[kAxisX], "Xmm");
  EXPECT_EQ(axes.AxisLabel[kAxisR], "Rdeg");
  EXPECT_EQ(axes.AxisLabel[kAxisS], "Sfoil");
  // T is axis index 3, so it carries the fourth offset (4) and the fourth scale (40).
  EXPECT_EQ(axes.AxisOffset[kAxisT], 4);
  EXPECT_EQ(axes.AxisScale[kAxisT], 40);
  EXPECT_EQ(axes.AxisOffset[kAxisS], 8);
  EXPECT_EQ(axes.AxisScale[kAxisS], 80);
  EXPECT_EQ(axes.AxisParamA[kAxisS], 901);
  EXPECT_EQ(axes.AxisParamC[kAxisX], 903);
  EXPECT_EQ(axes.AxisParamD[kAxisX], 904);
  EXPECT_EQ(axes.AxisParamE[kAxisS], 905);
}

TEST_F(StationFilesTest, AShortSetupFileLeavesTheRest) {
  // The file holds 16 values: eight labels, X's five (1.5 offset, 100 scale) and Y's first three.
  // Y's offset and scale lie past the end, so they keep -1 and 7.
  folder.Write("VacK500.dat", "A B C D E F G H 0 0 0 1.5 100 0 0 0");
  SetupAxes axes;
  axes.AxisScale[kAxisY] = 7;
  axes.AxisOffset[kAxisY] = -1;
  ASSERT_TRUE(ReadSetupFile("VacK500.dat", axes));
  EXPECT_EQ(axes.AxisLabel[kAxisS], "H");
  EXPECT_EQ(axes.AxisScale[kAxisX], 100);
  EXPECT_EQ(axes.AxisOffset[kAxisX], 1.5);
  EXPECT_EQ(axes.AxisOffset[kAxisY], -1);
  EXPECT_EQ(axes.AxisScale[kAxisY], 7);
}

TEST_F(StationFilesTest, AxisPositionIsCountOverScalePlusOffset) {
  struct Case {
    int count;
    double scale;
    double offset;
    const char* text;
  } cases[] = {
      {12345, 1000, -2.5, "9.845"}, {12345, 0, -2.5, "0.000"}, {0, 0, 7, "0.000"},
      {-500, 100, 0, "-5.000"},     {3, 1, 0, "3.000"},        {1, 3, 0, "0.333"},
      {302, 100, 0, "3.020"},
  };
  // Here 12345/1000 - 2.5 gives 9.845, 1/3 prints as 0.333, and any scale of 0 prints 0.000
  // whatever the offset.
  for (const Case& c : cases)
    EXPECT_EQ(FormatAxisPosition(AxisPosition(c.count, c.scale, c.offset)), c.text)
        << c.count << "/" << c.scale << "+" << c.offset;
}

TEST_F(StationFilesTest, StatusCountsGiveThePositionsInAxisOrder) {
  // The first line keeps its two trailing blanks but loses its "\r\n". The 42 is the positioner's
  // own integer, and the last line is never read.
  folder.Write("StagehandStatus.dat",
               "Beam centre, row 2  \r\n"
               "42\n"
               "100 200 300 400 500 600 700 800\n"
               "1 2 3 4 5 6 7 8\n");
  PositionerStatus status;
  ASSERT_TRUE(ReadPositionerStatus(status));
  EXPECT_EQ(status.PositionName, "Beam centre, row 2  ");
  EXPECT_EQ(status.MotorCounts,
            (std::array<int, kAxisCount>{100, 200, 300, 400, 500, 600, 700, 800}));

  SetupAxes axes;
  axes.AxisScale = {100, 100, 100, 100, 0, 100, 100, 100};
  axes.AxisOffset = {0, 1, 2, 3, 4, 5, 6, -7};
  // The expected values are X 100/100+0=1, Y 200/100+1=3, Z 5, T 7, U 0 (scale 0), V 600/100+5=11,
  // R 13, and S 800/100-7=1.
  EXPECT_EQ(ComputeAxisPositions(axes, status), (AxisPositions{1, 3, 5, 7, 0, 11, 13, 1}));
}

TEST_F(StationFilesTest, AShortStatusFileLeavesTheRest) {
  struct Case {
    const char* content;
    const char* name;
    int countX;
    int countS;
  } cases[] = {
      {"", "old", -1, -1},
      {"Home\n", "Home", -1, -1},
      {"Home\n0 5 6", "Home", 5, -1},
      {"Home\n0 5 6 7 8 9 10 11 12", "Home", 5, 12},
  };
  // In "Home\n0 5 6", the 0 is skipped as the positioner's own integer, 5 becomes X's count and 6
  // becomes Y's, so S stays -1. An empty file keeps the name "old".
  for (const Case& c : cases) {
    folder.Write("StagehandStatus.dat", c.content);
    PositionerStatus status;
    status.PositionName = "old";
    status.MotorCounts.fill(-1);
    ASSERT_TRUE(ReadPositionerStatus(status));
    EXPECT_EQ(status.PositionName, c.name) << c.content;
    EXPECT_EQ(status.MotorCounts[kAxisX], c.countX) << c.content;
    EXPECT_EQ(status.MotorCounts[kAxisS], c.countS) << c.content;
  }
}

TEST_F(StationFilesTest, FilesThatOnlyHaveToExistMayBeEmpty) {
  // No files exist yet, so both readers return false; the files written empty afterwards make both
  // return true, and the factor is 1.0.
  EXPECT_FALSE(ReadSkipInfoMessages());
  double factor = 0;
  EXPECT_FALSE(ReadDacGainCorrectionFactor(factor));
  folder.Write("SkipInfoMessages.dat", "");
  folder.Write("DACgainCorrectionFactor.dat", "");
  EXPECT_TRUE(ReadSkipInfoMessages());
  EXPECT_TRUE(ReadDacGainCorrectionFactor(factor));
  EXPECT_EQ(factor, 1.0);
  folder.Write("DACgainCorrectionFactor.dat", "0.97\n");
  EXPECT_TRUE(ReadDacGainCorrectionFactor(factor));
  EXPECT_EQ(factor, 0.97);
}

TEST_F(StationFilesTest, AFolderInPlaceOfAStateFileCannotBeRead) {
  int value = 0;
  double factor = 0;
  SetupAxes axes;
  PositionerStatus status;
  // A folder under each name cannot be opened as a file, so every reader, the station mode reader
  // included, returns false.
  for (const char* name :
       {"CyclotronInUse.dat", "TargetLocation.dat", "VacK150.dat", "StagehandStatus.dat",
        "SkipInfoMessages.dat", "DACgainCorrectionFactor.dat", "DemoStatus.dat"})
    std::filesystem::create_directory(name);
  EXPECT_FALSE(ReadCyclotronInUse(value));
  EXPECT_FALSE(ReadTargetLocation(value));
  EXPECT_FALSE(ReadSetupFile("VacK150.dat", axes));
  EXPECT_FALSE(ReadPositionerStatus(status));
  EXPECT_FALSE(ReadSkipInfoMessages());
  EXPECT_FALSE(ReadDacGainCorrectionFactor(factor));
  EXPECT_FALSE(ReadStationMode(value));
}

TEST_F(StationFilesTest, PositionerLogGetsTheHeadingAppended) {
  ASSERT_TRUE(AppendPositionerLogHeading());
  // The first call creates the log. The second appends after content ending in "\r\n", adding its
  // own leading line end.
  EXPECT_EQ(folder.Read("StagehandLog.dat"), "\nThe following entries are by TovrinW:\n\n");
  folder.Write("StagehandLog.dat", "moved X\r\n");
  ASSERT_TRUE(AppendPositionerLogHeading());
  EXPECT_EQ(folder.Read("StagehandLog.dat"),
            "moved X\r\n\nThe following entries are by TovrinW:\n\n");
}

// A heading the disk cannot take is the positioner log's failure, reported
// before the start-up goes on to blame a later file.
TEST_F(StationFilesTest, APositionerLogHeadingTheDiskCannotTakeEndsTheProgram) {
  // The log already holds 8 bytes, the size limit given below, so none of the heading fits.
  folder.Write("StagehandLog.dat", "moved X\n");
  ExpectOpeningError("StagehandLog.dat");
  EXPECT_EQ(
      ExitCodeUnderFileSizeLimit(backend, 8, [] { AppendPositionerLogHeadingOrExit(nullptr); }), 1);
}

TEST_F(StationFilesTest, StationStateReaderTakesTheStationMode) {
  folder.Write("DACgainCorrectionFactor.dat", "1\n");
  folder.Write("DemoStatus.dat", "1");
  // StationMode starts at 3, so ending at 1 shows it was read from DemoStatus.dat.
  StationMode = 3;
  ReadStationState(nullptr);
  EXPECT_EQ(StationMode, 1);
  StationMode = 3;
}

TEST_F(StationFilesTest, MissingFilesEndTheProgramWithTheirMessages) {
  int value = 0;
  SetupAxes axes;
  PositionerStatus status;
  ExpectFatal("CyclotronInUse.dat", [&] { ReadCyclotronInUseOrExit(nullptr, value); });
  ExpectFatal("TargetLocation.dat", [&] { ReadTargetLocationOrExit(nullptr, value); });
  ExpectFatal("AirK500.dat", [&] { ReadSetupFileOrExit(nullptr, "AirK500.dat", axes); });
  // An unknown location: nothing between the two texts but their blanks.
  ExpectFatal("", [&] { ReadSetupFileOrExit(nullptr, SetupFileName(2, 150), axes); });
  ExpectFatal("StagehandStatus.dat", [&] { ReadPositionerStatusOrExit(nullptr, status); });
  ExpectFatal("SkipInfoMessagse.dat", [&] { ReadSkipInfoMessagesOrExit(nullptr); });
  // With no DAC gain file its error comes first; once the file is written, DemoStatus.dat's error
  // is reported instead.
  ExpectFatal("DACgainCorrectionFactor.dat", [&] { ReadStationState(nullptr); });
  folder.Write("DACgainCorrectionFactor.dat", "1\n");
  ExpectFatal("DemoStatus.dat", [&] { ReadStationState(nullptr); });
  // Writing a file inside StagehandLog.dat makes a folder of that name.
  folder.Write("StagehandLog.dat/.keep", "");  // a folder where the log belongs
  ExpectFatal("StagehandLog.dat", [&] { AppendPositionerLogHeadingOrExit(nullptr); });
}

TEST_F(StationFilesTest, FileLineIsLineNOrEmptyAndAFolderEndsTheProgram) {
  // The lines mix line ends: "\r\n" is dropped from the first line, and the last line is read
  // although it has no line end.
  folder.Write("Lines.dat", "first\r\nsecond\nthird");
  EXPECT_EQ(FileLineOrExit(nullptr, "Lines.dat", 1), "first");
  EXPECT_EQ(FileLineOrExit(nullptr, "Lines.dat", 3), "third");
  EXPECT_EQ(FileLineOrExit(nullptr, "Lines.dat", 4), "");
  folder.Write("Folder.dat/.keep", "");
  ExpectFatal("Folder.dat", [] { FileLineOrExit(nullptr, "Folder.dat", 1); });
  ExpectFatal("Missing.dat", [] { FileLineOrExit(nullptr, "Missing.dat", 1); });
}

}  // namespace
