/*
 * Tests reading Options.dat. The returned options carry every field of the file, but only the six
 * levels reach CurrentStationOptions. A file that cannot be opened shows its error box and ends
 * the program by throwing ProgramExit.
 */
#include "tovrinw/operation_options.h"

#include <gtest/gtest.h>

#include "platform/program_exit.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using OperationOptionsTest = TovrinWTest;

TEST_F(OperationOptionsTest, OnlyTheLevelsOutliveTheReading) {
  folder.Write("Options.dat", "YYNNNYN 80 10 3.0 15 1.0 2 5.0 6 4.0 4 2.0 3 0.05 0.2 0.3\n");
  // These two fields lie outside the levels and are given values that differ from the file's, so
  // the later checks can show that the reading left them alone.
  CurrentStationOptions.CountsInRunFile = 'N';
  CurrentStationOptions.DegraderOffsetLevel = 9;
  StationOptions read = ReadOperationOptions(nullptr);
  EXPECT_EQ(read.CountsInRunFile, 'Y');
  EXPECT_EQ(read.CalibrationDeviationLevel, 15);
  EXPECT_EQ(read.DegraderOffsetLevel, 0.05);
  // In the file the flux and rate levels are mantissa-exponent pairs: 2.0 3 gives 2000 here, and
  // 1.0 2, 5.0 6 and 4.0 4 give 100, 5e6 and 40000 below.
  EXPECT_EQ(read.LowStatisticsFluxLevel, 2000);
  EXPECT_EQ(CurrentStationOptions.LowUniformityLevel, 80);
  EXPECT_EQ(CurrentStationOptions.HighCentralShiftLevel, 10);
  EXPECT_EQ(CurrentStationOptions.AxialGainRangeFactor, 3.0);
  EXPECT_EQ(CurrentStationOptions.BackgroundFluxLevel, 100);
  EXPECT_EQ(CurrentStationOptions.HighFluxLevel, 5e6);
  EXPECT_EQ(CurrentStationOptions.DetectorSavingRate, 40000);
  // The other fields stay as the program had them.
  EXPECT_EQ(CurrentStationOptions.CountsInRunFile, 'N');
  EXPECT_EQ(CurrentStationOptions.DegraderOffsetLevel, 9);
}

TEST_F(OperationOptionsTest, AMissingFileEndsTheProgram) {
  backend.ExpectBox({.text = "Error opening file Options.dat - please fix the problem and "
                             "restart the program",
                     .icon = platform::Icon::Error});
  // The box is expected before the call, which shows it and then leaves by throwing instead of
  // returning.
  EXPECT_THROW(ReadOperationOptions(nullptr), platform::ProgramExit);
}

}  // namespace
