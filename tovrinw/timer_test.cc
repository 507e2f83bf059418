#include <gtest/gtest.h>

#include "common/station/station_options.h"
#include "platform/program_exit.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/scaler_simulation.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using platform::Icon;

// The draw that lands on the mean, and the one 3.5 sigma below it.
constexpr int kMeanDraw = 16384;
constexpr int kLowDraw = 0;

// A station idling with its timer running: transmission 1E-4, so every
// detector counts 7800 a tick for the mean draw, and 7491 for the low one.
class TimerTest : public TovrinWTest {
 protected:
  TimerTest() {
    UseSimulatedStation();
    backend.SetRandomSequence({kMeanDraw});
    dialog.SetTimer(kMeasurementTimerId, 1000);
  }
  std::string Shown(int id) const { return dialog.GetItemText(id); }
  bool Marked(int id) const { return !dialog.State(id).readOnlyLook; }

  CTovrinWDlg dialog;
};

TEST_F(TimerTest, ATickShowsTheSimulatedBeam) {
  backend.Tick();
  EXPECT_EQ(Scaler.TLC, 7800);
  EXPECT_EQ(folder.Read(kScalerReadoutsFile), "60  7800  7800  7800  7800  7800  0  2\n");
  for (int id : {kCountTopLeftEditId, kCountTopRightEditId, kCountBottomLeftEditId,
                 kCountBottomRightEditId, kCountCentreEditId})
    EXPECT_EQ(Shown(id), "7800") << id;
  EXPECT_EQ(Shown(kUniformityEditId), "100");
  EXPECT_EQ(Shown(kCentralShiftEditId), "0");
  EXPECT_EQ(Shown(kFluxEditId), "7.80E+04");  // |K| x raw flux, K 10
  EXPECT_EQ(Shown(kAxialGainEditId), "1.00E+00");
  EXPECT_EQ(Shown(kCalibrationDisplayEditId), "1.00E+00");
  for (int id : {kUniformityEditId, kFluxEditId, kCentralShiftEditId, kAxialGainEditId,
                 kCalibrationDisplayEditId})
    EXPECT_FALSE(Marked(id)) << id;
  // The display follows the beam from tick to tick.
  folder.Write("DemoTransmissionFactor.dat", "3\t-4\n");
  backend.Tick();
  EXPECT_EQ(Shown(kCountTopLeftEditId), "23400");
  EXPECT_EQ(Shown(kFluxEditId), "2.34E+05");
}

// Top left 7800, the other corners 7491: uniformity 98, shift 1, gain
// 1.03, flux 7.57E+04, each just outside the levels set here.
TEST_F(TimerTest, OutOfToleranceValuesTakeTheWritableLook) {
  backend.SetRandomSequence({kMeanDraw, kLowDraw, kLowDraw, kLowDraw, kMeanDraw});
  CurrentStationOptions.LowUniformityLevel = 99;
  CurrentStationOptions.HighCentralShiftLevel = 0;
  CurrentStationOptions.HighFluxLevel = 7.5e4;
  CurrentStationOptions.AxialGainRangeFactor = 1;
  backend.Tick();
  EXPECT_EQ(Shown(kUniformityEditId), "98");
  EXPECT_EQ(Shown(kCentralShiftEditId), "1");
  EXPECT_EQ(Shown(kFluxEditId), "7.57E+04");
  EXPECT_EQ(Shown(kAxialGainEditId), "1.03E+00");
  for (int id : {kUniformityEditId, kFluxEditId, kCentralShiftEditId, kAxialGainEditId})
    EXPECT_TRUE(Marked(id)) << id;
  EXPECT_FALSE(Marked(kCalibrationDisplayEditId));  // K 10 on both bounds
  // Without beam nothing is judged but the gain (0 is outside 1 .. 1).
  folder.Write("DemoTransmissionFactor.dat", "0\t0\n");
  backend.Tick();
  for (int id : {kUniformityEditId, kFluxEditId, kCentralShiftEditId})
    EXPECT_FALSE(Marked(id)) << id;
  EXPECT_TRUE(Marked(kAxialGainEditId));
}

TEST_F(TimerTest, StationModesWithRealCountsNeverSimulate) {
  for (int mode : {0, 1}) {
    StationMode = mode;
    backend.Tick(3);
    EXPECT_FALSE(folder.Exists(kScalerReadoutsFile)) << mode;
    EXPECT_EQ(Scaler.CLKC, 0);
    EXPECT_EQ(Shown(kCountTopLeftEditId), "0");
    EXPECT_EQ(Shown(kFluxEditId), "0.00E+00");
    EXPECT_EQ(Shown(kAxialGainEditId), "0.00E+00");
  }
}

TEST_F(TimerTest, ClosedS1ZeroesTheCountsButNotTheFile) {
  BeamLine.S1Closed = 1;
  backend.Tick();
  EXPECT_EQ(folder.Read(kScalerReadoutsFile), "60  0  0  0  0  0  0  2\n");
}

TEST_F(TimerTest, ShieldInAtK150) {
  folder.Write("CyclotronInUse.dat", "150\n");
  folder.Write("ShieldStatus.dat", "1\n");
  backend.Tick();
  EXPECT_EQ(Scaler.TLC, 780);
  EXPECT_EQ(Scaler.CSC, 7800);  // unlocked: the central count stays
  dialog.m_bCalibrationLocked = true;
  backend.Tick();
  EXPECT_EQ(Scaler.TLC, 780);
  EXPECT_EQ(Scaler.CSC, 0);
}

TEST_F(TimerTest, OpenS2ZeroesTheCentralCount) {
  BeamLine.S2Closed = 0;
  backend.Tick();
  EXPECT_EQ(Scaler.TLC, 7800);
  EXPECT_EQ(Scaler.CSC, 0);
}

// The factor refreshes itself from 10000 corner and central counts while
// it is unlocked, counting down in the note beside it.
TEST_F(TimerTest, AutomaticRefreshOfTheCalibrationFactor) {
  backend.SetRandomSequence({kMeanDraw, kMeanDraw, kMeanDraw, kMeanDraw, kLowDraw});
  backend.Tick();
  EXPECT_EQ(Shown(kCalibrationNoteTextId), "Refresh in 2509 cnts");
  EXPECT_FALSE(folder.Exists("CalibrationFactor.dat"));
  backend.Tick();
  EXPECT_DOUBLE_EQ(CurrentCalibrationFactor, 40.0 * 2 * 7491 / (2 * 31200));
  EXPECT_EQ(folder.Read("CalibrationFactor.dat"), "9.60385");
  EXPECT_EQ(Shown(kCalibrationNoteTextId), "");
  EXPECT_EQ(Shown(kCalibrationDisplayEditId), "9.60E-01");
}

TEST_F(TimerTest, ARefreshThatCannotBeSavedIsShownOnceAndKept) {
  backend.SetRandomSequence({kMeanDraw, kMeanDraw, kMeanDraw, kMeanDraw, kLowDraw});
  std::filesystem::create_directory(folder.path() / "CalibrationFactor.dat");
  ExpectError(
      "Error opening file calibrationfactor.dat - please fix the problem and restart the program");
  backend.Tick(3);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_DOUBLE_EQ(CurrentCalibrationFactor, 40.0 * 2 * 7491 / (2 * 31200));
  EXPECT_EQ(Monitor.RefreshCornerSum, 31200);  // counting afresh
}

// Detector saving rate 1000: every detector is above it. The thirtieth
// tick closes S1, and the simulated counts fall to 0.
TEST_F(TimerTest, ProtectionClosesS1AtThirtyTicks) {
  CurrentStationOptions.DetectorSavingRate = 1000;
  dialog.m_bCalibrationLocked = true;  // no refresh countdown in the note
  backend.Tick(29);
  EXPECT_EQ(Shown(kCalibrationNoteTextId), "Hi-rate cnt =    29");
  EXPECT_EQ(BeamLine.S1Closed, 0);
  backend.Tick();
  EXPECT_EQ(Shown(kStatusEditId), "Detector cnt rate exceeding 1.00E+03 ions/s --- S1 closed.");
  EXPECT_EQ(BeamLine.S1Closed, 1);
  EXPECT_FALSE(dialog.State(kCloseS1ButtonId).enabled);
  backend.Tick();
  EXPECT_EQ(Scaler.TLC, 0);
  EXPECT_EQ(Monitor.HiRateCounts[0], 29);
  EXPECT_EQ(Shown(kCalibrationNoteTextId), "Hi-rate cnt =    29");
}

// Where S1 is not simulated (mode 2) the rate stays up, and the message
// and the closing come again in every tick in which a counter stands at 30.
TEST_F(TimerTest, ProtectionRepeatsWhileACounterStandsAtThirty) {
  StationMode = 2;
  backend.SetRandomSequence({kMeanDraw});
  folder.Write("DemoTransmissionFactor.dat", "1\t-1\n");  // 7.8E6: above 3E6 too
  backend.Tick(30);
  EXPECT_EQ(Monitor.HiRateCounts, (std::array<int, 2>{30, 30}));
  EXPECT_EQ(Shown(kStatusEditId), "Detector cnt rate exceeding 3.00E+04 ions/s --- S1 closed.");
  for (int tick = 0; tick < 3; ++tick) {
    dialog.ShowStatus("");
    backend.Tick();
    EXPECT_EQ(Shown(kStatusEditId), "Detector cnt rate exceeding 3.00E+04 ions/s --- S1 closed.");
  }
  // The smaller of the saving rate and 3E6 is named.
  CurrentStationOptions.DetectorSavingRate = 5e6;
  backend.Tick();
  EXPECT_EQ(Shown(kStatusEditId), "Detector cnt rate exceeding 3.00E+06 ions/s --- S1 closed.");
}

TEST_F(TimerTest, NoProtectionDuringAMeasurement) {
  CurrentStationOptions.DetectorSavingRate = 1000;
  Flags.ProtectionArmed = 0;
  Flags.RunInProgress = 1;
  backend.Tick(31);
  EXPECT_EQ(BeamLine.S1Closed, 0);
  EXPECT_EQ(Monitor.HiRateCounts[0], 30);
  EXPECT_EQ(dialog.Focus(), kStopKeyEditId);
}

// A fatal box in a tick stops the timer before it opens: the ticks that
// arrive while it is open do not raise it again.
TEST_F(TimerTest, AMissingTransmissionFileEndsTheProgramOnce) {
  std::filesystem::remove(folder.path() / "DemoTransmissionFactor.dat");
  backend.ExpectBox({.text = "Error opening file DemoTransmissionFactor.dat - please fix the "
                             "problem and restart the program.",
                     .icon = Icon::Error,
                     .ticksWhileOpen = 5});
  EXPECT_THROW(backend.Tick(), platform::ProgramExit);
  EXPECT_FALSE(backend.TimerRunning(dialog, kMeasurementTimerId));
}

}  // namespace
