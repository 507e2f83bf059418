/*
 * Tests ComposeMonitorDisplay with levels built from a default StationOptions plus a background
 * flux of 100. It covers the rounding of the channels, the marking rules on and just past each
 * bound, the empty gain while protection is disarmed, and the values that replace the live ones
 * during a calibration.
 */
#include "tovrinw/monitor_display.h"

#include <gtest/gtest.h>

namespace {

// Levels: uniformity 70, shift 13, gain 0.5 .. 2.0, background 100, high
// flux 1E7.
StationOptions Levels() {
  StationOptions levels;
  levels.BackgroundFluxLevel = 100;
  // ComposeMonitorDisplay does not derive the gain bounds itself, so the levels need them before
  // use.
  UpdateAxialGainBounds(levels);
  return levels;
}

MonitorDisplay Idle(const MonitorValues& m, double k = 10) {
  // The gain tests expect an axial gain from these default flags, while the run and calibration
  // tests clear ProtectionArmed on their own; the calibration and sums stay empty.
  return ComposeMonitorDisplay(m, {}, {}, MeasurementFlags{}, k, Levels());
}

TEST(MonitorDisplayTest, ChannelsShowRoundedRates) {
  MonitorValues m;
  // 0.49 rounds down and 0.5 up; 3e10 exceeds int and shows as its maximum.
  m.Rate = {0.49, 0.5, 1234.5, 3e10, 7};
  MonitorDisplay d = Idle(m);
  EXPECT_EQ(d.channels, (std::array<std::string, 5>{"0", "1", "1235", "2147483647", "7"}));
}

TEST(MonitorDisplayTest, UniformityShiftAndFluxMarking) {
  struct Case {
    int uniformity;
    int shift;
    double flux;
    bool uniformityMarked, shiftMarked, fluxMarked;
  };
  const Case cases[] = {
      {70, 13, 1e7, false, false, false},  // on the bounds: within
      {69, 14, 1.01e7, true, true, true},
      {0, 0, 0, false, false, false},     // no beam: nothing marked
      {100, 0, 100, false, false, true},  // flux at the background
      {100, 0, 101, false, false, false},
  };
  for (const Case& c : cases) {
    MonitorValues m;
    m.Uniformity = c.uniformity;
    m.CentralShift = c.shift;
    m.DisplayedFlux = c.flux;
    MonitorDisplay d = Idle(m);
    EXPECT_EQ(d.uniformity.highlighted, c.uniformityMarked) << c.uniformity;
    EXPECT_EQ(d.centralShift.highlighted, c.shiftMarked) << c.shift;
    EXPECT_EQ(d.flux.highlighted, c.fluxMarked) << c.flux;
  }
  MonitorValues m;
  m.Uniformity = 93;
  m.CentralShift = 4;
  m.DisplayedFlux = 12345.6;
  MonitorDisplay d = Idle(m);
  EXPECT_EQ(d.uniformity.text, "93");
  EXPECT_EQ(d.centralShift.text, "4");
  // %.2E keeps three digits: 12345.6 becomes 1.23E+04.
  EXPECT_EQ(d.flux.text, "1.23E+04");
}

// Factor 2: gains of exactly 0.5 and 2.0 are within tolerance here (the
// run's check treats the bounds otherwise); the shown calibration factor
// likewise, and a factor of 0 is never marked.
TEST(MonitorDisplayTest, AxialGainAndFactorBounds) {
  struct Case {
    double gain;
    double k;
    bool gainMarked, factorMarked;
  };
  const Case cases[] = {
      {0.5, 5, false, false},   {2.0, 20, false, false}, {0.49, 4.9, true, true},
      {2.01, 20.1, true, true}, {0, 0, true, false},
  };
  for (const Case& c : cases) {
    MonitorValues m;
    m.AxialGain = c.gain;
    // k becomes the calibration factor, checked against ten times the gain bounds, 5 to 20.
    MonitorDisplay d = Idle(m, c.k);
    ASSERT_TRUE(d.axialGain);
    EXPECT_EQ(d.axialGain->highlighted, c.gainMarked) << c.gain;
    EXPECT_EQ(d.calibrationFactor.highlighted, c.factorMarked) << c.k;
  }
  MonitorValues m;
  m.AxialGain = 1.25;
  MonitorDisplay d = Idle(m, 24.1);
  EXPECT_EQ(d.axialGain->text, "1.25E+00");
  // The factor 24.1 comes out as 2.41E+00 through FormatShownCalibrationFactor.
  EXPECT_EQ(d.calibrationFactor.text, "2.41E+00");
}

TEST(MonitorDisplayTest, DuringARunTheGainEditIsLeftAlone) {
  MonitorValues m;
  // Only ProtectionArmed 0 empties axialGain; the composer does not read RunInProgress.
  MeasurementFlags running{.RunInProgress = 1, .ProtectionArmed = 0};
  MonitorDisplay d = ComposeMonitorDisplay(m, {}, {}, running, 10, Levels());
  EXPECT_FALSE(d.axialGain);
  // Factor 10 shows as 1.00E+00, within 5 to 20 and unmarked.
  EXPECT_EQ(d.calibrationFactor.text, "1.00E+00");
}

TEST(MonitorDisplayTest, DuringACalibrationTheMeasurementsValuesShow) {
  MonitorValues m;
  m.Uniformity = 10;
  m.CentralShift = 90;
  m.DisplayedFlux = 5;
  m.AxialGain = 9;
  m.Rate = {1, 2, 3, 4, 5};
  CalibrationMeasurement cal;
  cal.OverallUniformity = 95;
  cal.OverallCentralShift = 2;
  cal.CentralFlux = 5000;
  cal.CalibrationAxialGain = 3;
  RunAccumulators sums;
  sums.RateSums = {100.4, 200.5, 300, 400, 500};
  // A calibration fills the gain even with protection disarmed, taking it from the measurement.
  MeasurementFlags calibrating{.CalibrationInProgress = 1, .ProtectionArmed = 0};
  MonitorDisplay d = ComposeMonitorDisplay(m, cal, sums, calibrating, 300, Levels());
  // The rate sums replace the live rates, and 200.5 rounds to 201.
  EXPECT_EQ(d.channels, (std::array<std::string, 5>{"100", "201", "300", "400", "500"}));
  EXPECT_EQ(d.uniformity, (DisplayedValue{"95", false}));
  EXPECT_EQ(d.centralShift, (DisplayedValue{"2", false}));
  // 5000 lies above the background of 100, so the flux is not marked.
  EXPECT_EQ(d.flux, (DisplayedValue{"5.00E+03", false}));
  // The calibration gain 3 exceeds 2.0 and is marked even during a calibration.
  EXPECT_EQ(d.axialGain, (DisplayedValue{"3.00E+00", true}));
  // The factor in parentheses, never marked however far off.
  EXPECT_EQ(d.calibrationFactor, (DisplayedValue{"(3.00E+01)", false}));
}

}  // namespace
