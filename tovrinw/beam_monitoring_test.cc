/*
 * Table and trace tests of the per-tick beam arithmetic on hand-made ScalerCounts, covering the
 * rounding, zero-count and overflow edges and the gates and threshold of the calibration refresh.
 */
#include "tovrinw/beam_monitoring.h"

#include <gtest/gtest.h>

namespace {

// clkc defaults to 60, one second of clock, so the rates equal the counts given.
ScalerCounts Counts(int tl, int tr, int bl, int br, int csc, int clkc = 60) {
  ScalerCounts c;
  c.CLKC = clkc;
  c.TLC = tl;
  c.TRC = tr;
  c.BLC = bl;
  c.BRC = br;
  c.CSC = csc;
  return c;
}

TEST(UniformityTest, Table) {
  struct Case {
    double a, b, c, d;
    int expected;
  };
  const Case cases[] = {
      {500, 500, 500, 500, 100},  // equal corners
      {100, 0, 0, 0, 33},         // m 25, s 50: 2500 / 75 + 0.5
      {0, 0, 0, 0, 0},            // no mean
      {-1, 1, -1, 1, 0},          // a zero mean too
      {110, 90, 100, 100, 92},    // m 100, s 8.16: 92.45 + 0.5
  };
  for (const Case& c : cases)
    EXPECT_EQ(ComputeUniformity(c.a, c.b, c.c, c.d), c.expected) << c.a << " " << c.b;
}

TEST(CentralShiftTest, Table) {
  struct Case {
    double tl, tr, bl, br;
    int expected;
  };
  const Case cases[] = {
      {100, 0, 0, 0, 100},                    // x -1, y 1
      {5, 5, 5, 5, 0},      {0, 0, 0, 0, 0},  // no counts
      {0, 100, 0, 100, 71},                   // x 1, y 0: 1 / sqrt 2
      {45, 55, 45, 55, 7},                    // x 0.1: 7.07
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CentralShiftPercent(ComputeShiftComponents(c.tl, c.tr, c.bl, c.br)), c.expected)
        << c.tl << " " << c.tr;
  }
  ShiftComponents shift = ComputeShiftComponents(100, 0, 0, 0);
  EXPECT_EQ(shift.x, -1);
  EXPECT_EQ(shift.y, 1);
}

// The expectations at 30 pin kHiRateLimit to 30.
TEST(HiRateCounterTest, CountsUpAndDownWithinItsLimits) {
  EXPECT_EQ(StepHiRateCounter(0, true), 1);
  EXPECT_EQ(StepHiRateCounter(29, true), 30);
  EXPECT_EQ(StepHiRateCounter(30, true), 30);
  EXPECT_EQ(StepHiRateCounter(30, false), 29);
  EXPECT_EQ(StepHiRateCounter(0, false), 0);
}

TEST(DeriveMonitorValuesTest, RatesFluxAndProtectionCounters) {
  MonitorValues m;
  // Half a second's counts: the rates are twice the counts.
  DeriveMonitorValues(Counts(1000, 2000, 3000, 4000, 15000, 30), 30000, true, m);
  // A central count of 15000 at a clock of 30 gives 30000 per second, the peak; the axial gain is
  // 4 * 15000 / 10000 = 6.
  EXPECT_EQ(m.Rate[kTopLeft], 2000);
  EXPECT_EQ(m.Rate[kCentre], 30000);
  EXPECT_EQ(m.PeakRate, 30000);
  // A peak equal to the saving rate is not above it.
  EXPECT_EQ(m.HiRateCounts[0], 0);
  EXPECT_EQ(m.CornerSum, 10000);
  EXPECT_EQ(m.RawFlux, 10000 * 60 * 0.25 / 30);
  EXPECT_EQ(m.AxialGain, 6.0);
  EXPECT_EQ(m.ArmedTicks, 1);

  // One more central count makes the peak 30002, above the saving rate, so counter 0 rises; 3e6 is
  // not reached.
  DeriveMonitorValues(Counts(1000, 2000, 3000, 4000, 15001, 30), 30000, true, m);
  EXPECT_EQ(m.HiRateCounts[0], 1);
  EXPECT_EQ(m.HiRateCounts[1], 0);
  // A full-second clock with 3000001 central counts passes the damaging rate, so both counters
  // rise.
  DeriveMonitorValues(Counts(0, 0, 0, 0, 3000001), 30000, false, m);
  EXPECT_EQ(m.HiRateCounts, (std::array<int, 2>{2, 1}));
  // Unarmed: no axial gain, no armed tick.
  EXPECT_EQ(m.AxialGain, 0);
  EXPECT_EQ(m.ArmedTicks, 2);
  // CornerSum 0 with central counts: no gain, no shift.
  EXPECT_EQ(m.CentralShift, 0);
  DeriveMonitorValues(Counts(0, 0, 0, 0, 50), 30000, true, m);
  EXPECT_EQ(m.AxialGain, 0);
}

TEST(DeriveMonitorValuesTest, NoClockNoRates) {
  MonitorValues m;
  // A zero clock gives zero rates and flux, and zero corners give zero uniformity and shift;
  // although armed, the gain stays 0 for lack of corner counts.
  DeriveMonitorValues(Counts(0, 0, 0, 0, 0, 0), 30000, true, m);
  EXPECT_EQ(m.PeakRate, 0);
  EXPECT_EQ(m.RawFlux, 0);
  EXPECT_EQ(m.Uniformity, 0);
  EXPECT_EQ(m.CentralShift, 0);
  EXPECT_EQ(m.AxialGain, 0);
}

TEST(DeriveMonitorValuesTest, CornerSumsPastTheIntRange) {
  MonitorValues m;
  // 4 * INT_MAX fits only in the long long CornerSum; equal corners give 100, and the gain is 4 *
  // INT_MAX / (4 * INT_MAX) = 1.
  DeriveMonitorValues(Counts(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX), 30000, true, m);
  EXPECT_EQ(m.CornerSum, 4LL * INT_MAX);
  EXPECT_EQ(m.Uniformity, 100);
  EXPECT_DOUBLE_EQ(m.AxialGain, 1.0);
}

TEST(HiRateTextTest, ShowsTheLargerCounter) {
  MonitorValues m;
  EXPECT_EQ(HiRateText(m), "");
  // Only the larger of the two counters is shown, padded to four places.
  m.HiRateCounts = {3, 17};
  EXPECT_EQ(HiRateText(m), "Hi-rate cnt =    17");
}

// The refresh counts only while armed, unlocked and with flux 14 and a
// central rate of 56 or more.
TEST(CalibrationRefreshTest, CountsOnlyWhenItMay) {
  struct Case {
    const char* name;
    ScalerCounts counts;
    bool armed;
    bool locked;
    bool counted;
  };
  // Corners of 14 at a clock of 60 give a flux of exactly 14, and a central count of 56 gives a
  // rate of 56, both at their gates; one count less in a corner or in the centre falls below.
  const Case cases[] = {
      {"strong enough", Counts(14, 14, 14, 14, 56), true, false, true},
      {"flux below 14", Counts(13, 14, 14, 14, 56), true, false, false},
      {"central rate below 56", Counts(14, 14, 14, 14, 55), true, false, false},
      {"locked", Counts(14, 14, 14, 14, 56), true, true, false},
      {"measuring", Counts(14, 14, 14, 14, 56), false, false, false},
  };
  for (const Case& c : cases) {
    MonitorValues m;
    DeriveMonitorValues(c.counts, 30000, c.armed, m);
    double k = 10;
    RefreshStep step = StepCalibrationRefresh(c.counts, c.armed, c.locked, m, k);
    EXPECT_EQ(step.counted, c.counted) << c.name;
    EXPECT_EQ(m.RefreshCornerSum, c.counted ? 56 : 0) << c.name;
    // No case gets near 10000, so the factor is never replaced.
    EXPECT_EQ(k, 10) << c.name;
  }
}

TEST(CalibrationRefreshTest, RefreshesOnceBothSumsReachTenThousand) {
  MonitorValues m;
  m.RefreshCornerSum = 8000;
  m.RefreshCentralSum = 9000;
  ScalerCounts counts = Counts(1000, 1000, 1000, 1000, 1000);
  DeriveMonitorValues(counts, 30000, true, m);
  double k = 10;
  // S4 12000, Sc 10000: the countdown says 7000 (a quarter of S4 counts),
  // yet S4 itself is compared, so the factor is refreshed.
  RefreshStep step = StepCalibrationRefresh(counts, true, false, m, k);
  EXPECT_EQ(step.remaining, 7000);
  EXPECT_EQ(RefreshCountdownText(step.remaining), "Refresh in 7000 cnts");
  EXPECT_TRUE(step.refreshed);
  EXPECT_DOUBLE_EQ(k, 40.0 * 10000 / 12000);
  EXPECT_EQ(m.RefreshCornerSum, 0);
  EXPECT_EQ(m.RefreshCentralSum, 0);

  // After the refresh the corner sum is back at 0, so this tick leaves 4000 in the corners and
  // 9000 in the centre; a quarter of 4000 means only 1000 reached, and there is no refresh.
  m.RefreshCentralSum = 8000;
  step = StepCalibrationRefresh(counts, true, false, m, k);
  EXPECT_EQ(step.remaining, 10000 - 1000);
  EXPECT_FALSE(step.refreshed);
}

}  // namespace
