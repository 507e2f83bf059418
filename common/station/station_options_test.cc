/*
 * Writes Options.dat into a scratch WorkingFolder and checks how the options reader parses it: any
 * mix of white space, pairs kept as one value, short or malformed files counted as broken with the
 * options left as they were, and single-character preferences. With a headless backend that
 * expects message boxes, it checks the fatal box and exit code, then which fields
 * ReadOperationOptions carries into CurrentStationOptions. The last test covers how
 * UpdateAxialGainBounds turns the factor into bounds.
 */
#include "common/station/station_options.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/frame/frame_reset.h"
#include "common/frame/messages.h"
#include "common/station/station_reset.h"
#include "platform/headless_backend.h"
#include "platform/program_exit.h"
#include "testing/exit_code.h"
#include "testing/station_options_checks.h"
#include "testing/working_folder.h"

namespace {

// Every token differs from the initial values, so a field that was not read
// shows.
constexpr const char* kFullFile =
    "Y\nN\nY\nN\nY\nN\nY\n"
    "75\n10\n1.5\n20\n"
    "2.5 2\n3.0 -1\n1.0 7\n4 3\n"
    "0.05\n0.1\n0.2\n";

// What kFullFile holds; each pair is its mantissa times ten to its
// exponent.
StationOptions AllTokens() {
  // The pairs give 250, 0.3, 1e7 and 4000; the gain bounds keep their initial values because the
  // file never holds them.
  return {.CountsInRunFile = 'Y',
          .ShowRunFileAtEnd = 'N',
          .SuppressInfoPopups = 'Y',
          .SuppressWarningPopups = 'N',
          .ReportDetectedHardware = 'Y',
          .PrintRunFileAtEnd = 'N',
          .ExcludeDiagnostics = 'Y',
          .LowUniformityLevel = 75,
          .HighCentralShiftLevel = 10,
          .AxialGainRangeFactor = 1.5,
          .CalibrationDeviationLevel = 20,
          .BackgroundFluxLevel = 2.5 * 1e2,
          .HighFluxLevel = 3.0 * 1e-1,
          .DetectorSavingRate = 1.0 * 1e7,
          .LowStatisticsFluxLevel = 4 * 1e3,
          .DegraderOffsetLevel = 0.05,
          .NarrowHorizontalSlitLevel = 0.1,
          .NarrowVerticalSlitLevel = 0.2};
}

TEST(StationOptionsTest, InitialValuesHoldBeforeAnyRead) {
  StationOptions o;
  EXPECT_EQ(o.CountsInRunFile, '\0');
  EXPECT_EQ(o.ExcludeDiagnostics, '\0');
  EXPECT_EQ(o.LowUniformityLevel, 70);
  EXPECT_EQ(o.HighCentralShiftLevel, 13);
  EXPECT_EQ(o.AxialGainRangeFactor, 2.0);
  EXPECT_EQ(o.BackgroundFluxLevel, 0);
  EXPECT_EQ(o.HighFluxLevel, 1.0e7);
  EXPECT_EQ(o.DetectorSavingRate, 30000);
  EXPECT_EQ(o.AxialGainLow, 0.5);
  EXPECT_EQ(o.AxialGainHigh, 2.0);
}

TEST(StationOptionsTest, ReadsTheTokensWhateverTheWhiteSpace) {
  WorkingFolder folder;
  // Tokens run together, tabs, CRLF ends and blank lines, forms such as "2.5e0" and ".05", and
  // text after the 22nd token are all accepted.
  std::string layouts[] = {
      kFullFile,
      "Y N Y N Y N Y 75 10 1.5 20 2.5 2 3.0 -1 1.0 7 4 3 0.05 0.1 0.2",
      "YNYNYNY75\t10\r\n1.5 20\r\n2.5\t2 3.0 -1\n\n1.0 7 4 3\n0.05 0.1 0.2",
      "  YN\nYN YNY  75 10 1.5 20 2.5e0 2 3 -1 1 7 4 3 .05 0.1 0.2 and more",
  };
  for (const std::string& layout : layouts) {
    folder.Write("Options.dat", layout);
    StationOptions o;
    ASSERT_TRUE(ReadStationOptions(o));
    EXPECT_EQ(o, AllTokens());
  }
}

TEST(StationOptionsTest, PairsKeepOnlyTheirValue) {
  WorkingFolder folder;
  struct Case {
    const char* pair;
    double value;
  } cases[] = {{"1.0 7", 1.0e7}, {"3.0 -1", 0.3}, {"0 12", 0}, {"-2 0", -2}, {"7.5 -3", 0.0075}};
  for (const Case& c : cases) {
    // Seven preferences and four levels come first, so the pair lands in BackgroundFluxLevel; the
    // tokens after it complete the file.
    folder.Write("Options.dat",
                 std::string("NNNNNNN 70 13 2.0 10 ") + c.pair + " 1 7 3 4 1 3 0.05 0.1 0.2");
    StationOptions o;
    ASSERT_TRUE(ReadStationOptions(o));
    EXPECT_DOUBLE_EQ(o.BackgroundFluxLevel, c.value) << c.pair;
  }
}

// A short file or a token that cannot be read as its type: the file is
// broken, and nothing is taken from it.
TEST(StationOptionsTest, AShortOrMalformedFileIsBroken) {
  WorkingFolder folder;
  // Cases: nothing at all, a file that stops inside the preferences or after one level, letters
  // where a number belongs, a missing last slit level or two, and "nan" as the degrader offset.
  const char* contents[] = {
      "",
      "YNYN",
      "YNYNYNN80",
      "YNYNYNN 80 x 1.5 20 0 0 1 6 3 4 1 3 0.1 1 1",
      "YNYNYNN 80 12 1.5 20 0 0 1 six 3 4 1 3 0.1 1 1",
      "YNYNYNN 80 12 1.5 20 0 0 1 6 3 4 1 3 0.1",  // no slit levels
      "YNYNYNN 80 12 1.5 20 0 0 1 6 3 4 1 3 0.1 1",
      "YNYNYNN 80 12 1.5 20 0 0 1 6 3 4 1 3 nan 1 1",
  };
  for (const char* content : contents) {
    folder.Write("Options.dat", content);
    StationOptions o;
    // A value other than the default shows whether a failed read wrote part of the file into o.
    o.DegraderOffsetLevel = 0.5;  // as an earlier reader left it
    const StationOptions before = o;
    EXPECT_FALSE(ReadStationOptions(o)) << content;
    EXPECT_EQ(o, before) << content;
  }
  std::filesystem::remove("Options.dat");
  // A folder standing under the file's name cannot be read as the options file.
  std::filesystem::create_directory("Options.dat");
  StationOptions o;
  EXPECT_FALSE(ReadStationOptions(o)) << "a folder in its place";
}

TEST(StationOptionsTest, PreferencesAreSingleCharacters) {
  WorkingFolder folder;
  folder.Write("Options.dat", "yesNNNN 70 13 2.0 10 0 0 1 7 3 4 1 3 0.05 0.1 0.2");
  StationOptions o;
  ASSERT_TRUE(ReadStationOptions(o));
  EXPECT_EQ(o.CountsInRunFile, 'y');
  EXPECT_EQ(o.ShowRunFileAtEnd, 'e');
  EXPECT_EQ(o.SuppressInfoPopups, 's');
  EXPECT_EQ(o.SuppressWarningPopups, 'N');
  EXPECT_EQ(o.LowUniformityLevel, 70);
}

TEST(StationOptionsTest, AMissingOrBrokenFileIsReported) {
  WorkingFolder folder;
  StationOptions o;
  o.LowUniformityLevel = 55;
  const StationOptions before = o;
  EXPECT_FALSE(ReadStationOptions(o));
  EXPECT_EQ(o, before);

  platform::HeadlessBackend backend;
  platform::ScopedBackend installed(backend);
  MessageCaption = "Tovrin";
  for (bool broken : {false, true}) {
    // The broken case stops after four levels, so it fails as a missing file does.
    if (broken) folder.Write("Options.dat", "YNYNYNN 80 12 1.5");
    backend.ExpectBox({.text = "Error opening file Options.dat - please fix the problem "
                               "and restart the program",
                       .caption = "Tovrin",
                       .buttons = platform::Buttons::Ok,
                       .icon = platform::Icon::Error});
    // The program's exit is caught and its code returned; no pending boxes means the expected box
    // was shown.
    EXPECT_EQ(ExitCodeOf([&] { ReadStationOptionsOrExit(nullptr, o); }), 1) << broken;
    EXPECT_EQ(backend.PendingBoxes(), 0u);
  }
}

class OperationOptionsTest : public ::testing::Test {
 protected:
  // Both resets run so CurrentStationOptions and the frame's caption start from their start-up
  // values in every test.
  void SetUp() override {
    ResetFrameState("Tovrin");
    ResetStationState();
  }
  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

TEST_F(OperationOptionsTest, OnlyTheLevelsOutliveTheReading) {
  // The pairs here give 100 background flux, 5e6 high flux, 40000 saving rate and 2000
  // low-statistics flux.
  folder.Write("Options.dat", "YYNNNYN 80 10 3.0 15 1.0 2 5.0 6 4.0 4 2.0 3 0.05 0.2 0.3\n");
  // Fields outside the six levels are given values of their own to show they survive the reading.
  CurrentStationOptions.CountsInRunFile = 'N';
  CurrentStationOptions.DegraderOffsetLevel = 9;
  const StationOptions kept = CurrentStationOptions;
  StationOptions read = ReadOperationOptions(nullptr);
  EXPECT_EQ(read.CountsInRunFile, 'Y');
  EXPECT_EQ(read.CalibrationDeviationLevel, 15);
  EXPECT_EQ(read.DegraderOffsetLevel, 0.05);
  EXPECT_EQ(read.LowStatisticsFluxLevel, 2000);
  // The levels take the file's values; the other fields stay as the program
  // had them.
  EXPECT_EQ(CurrentStationOptions, WithLevels(kept, {80, 10, 3.0, 100, 5e6, 40000}));
}

TEST_F(OperationOptionsTest, AMissingFileEndsTheProgram) {
  // No Options.dat is written, so the read cannot open it.
  backend.ExpectBox({.text = "Error opening file Options.dat - please fix the problem and "
                             "restart the program",
                     .icon = platform::Icon::Error});
  // Unlike ExitCodeOf, nothing catches the exit here, so it leaves as ProgramExit.
  EXPECT_THROW(ReadOperationOptions(nullptr), platform::ProgramExit);
}

TEST(StationOptionsTest, AxialGainBoundsAreTheFactorAndItsInverse) {
  struct Case {
    double factor;
    double low;
    double high;
    double factorAfter;
  } cases[] = {
      {2.0, 0.5, 2.0, 2.0}, {0.5, 0.5, 2.0, 0.5},  {1.0, 1.0, 1.0, 1.0},
      {0.0, 1.0, 1.0, 1.0}, {4.0, 0.25, 4.0, 4.0},
  };
  for (const Case& c : cases) {
    StationOptions o;
    o.AxialGainRangeFactor = c.factor;
    UpdateAxialGainBounds(o);
    EXPECT_EQ(o.AxialGainLow, c.low) << c.factor;
    EXPECT_EQ(o.AxialGainHigh, c.high) << c.factor;
    EXPECT_EQ(o.AxialGainRangeFactor, c.factorAfter) << c.factor;
  }
}

}  // namespace
