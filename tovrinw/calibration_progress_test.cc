#include "tovrinw/calibration_progress.h"

#include <gtest/gtest.h>

#include "tovrinw/beam_monitoring.h"

namespace {

ScalerCounts Counts(int corner, int csc) {
  ScalerCounts c;
  c.CLKC = 60;
  c.TLC = c.TRC = c.BLC = c.BRC = corner;
  c.CSC = csc;
  return c;
}

// Runs one calibration tick as the timer does: the monitoring first.
bool Tick(const ScalerCounts& counts, MonitorValues& m, RunAccumulators& sums,
          CalibrationMeasurement& cal, double k = 10, double background = 0) {
  DeriveMonitorValues(counts, 30000, false, m);
  return AdvanceCalibration(counts, k, background, m, sums, cal);
}

TEST(ExpectedErrorTest, Table) {
  EXPECT_EQ(ExpectedCalibrationError(40000, 40000), 1);  // 100 sqrt(0.00005) + 1
  EXPECT_EQ(ExpectedCalibrationError(10000, 10000), 2);
  EXPECT_EQ(ExpectedCalibrationError(1, 1), 142);
  EXPECT_EQ(ExpectedCalibrationError(0, 40000), std::nullopt);
  EXPECT_EQ(ExpectedCalibrationError(40000, 0), std::nullopt);
}

TEST(CalibrationProgressTest, SumsCountsTimesAndRates) {
  MonitorValues m;
  m.RefreshCornerSum = 777;  // replaced by the measurement's sums
  RunAccumulators sums;
  CalibrationMeasurement cal;
  EXPECT_FALSE(Tick(Counts(250, 500), m, sums, cal));
  EXPECT_FALSE(Tick(Counts(250, 500), m, sums, cal));
  EXPECT_EQ(cal.CalibrationClock, 120);
  EXPECT_EQ(sums.CountSums[kTopLeft], 500);
  EXPECT_EQ(sums.CountSums[kCentre], 1000);
  EXPECT_EQ(m.RefreshCornerSum, 2000);
  EXPECT_EQ(m.RefreshCentralSum, 1000);
  EXPECT_EQ(sums.TotalTime, 2);
  EXPECT_EQ(sums.LiveTime, 2);
  EXPECT_EQ(sums.RateSums[kCentre], 1000);
  EXPECT_EQ(cal.OverallUniformity, 100);
  EXPECT_EQ(cal.OverallCentralShift, 0);
  EXPECT_EQ(cal.CentralFlux, 1000 * 600 / 120.0);
  EXPECT_EQ(cal.CalibrationAxialGain, 4 * 1000 / 2000.0);
  EXPECT_EQ(cal.ExpectedError, 4);  // 100 sqrt(1/2000 + 1/1000) + 1
  EXPECT_EQ(CalibrationStatusText(sums, cal), "Calibrating: time = 2 s,  expected error = 4 %.");
}

TEST(CalibrationProgressTest, LiveTimeOnlyAboveTheBackground) {
  MonitorValues m;
  RunAccumulators sums;
  CalibrationMeasurement cal;
  // Raw flux 250, so |K| x flux = 2500 with K 10.
  Tick(Counts(250, 500), m, sums, cal, 10, 2500);
  EXPECT_EQ(sums.LiveTime, 0);
  EXPECT_EQ(sums.DeadTime, 1);
  Tick(Counts(250, 500), m, sums, cal, -10, 2499);  // the factor's magnitude counts
  EXPECT_EQ(sums.LiveTime, 1);
  EXPECT_EQ(sums.DeadTime, 1);
}

TEST(CalibrationProgressTest, RateSumsStopOnceACornerReachesTheLimit) {
  MonitorValues m;
  RunAccumulators sums;
  sums.RateSums = {1e9 - 1, 0, 0, 0, 0};
  CalibrationMeasurement cal;
  Tick(Counts(250, 500), m, sums, cal);
  EXPECT_EQ(sums.RateSums[kTopLeft], 1e9 - 1 + 250);
  EXPECT_EQ(sums.RateSums[kCentre], 500);
  Tick(Counts(250, 500), m, sums, cal);
  EXPECT_EQ(sums.RateSums[kTopLeft], 1e9 - 1 + 250);
  EXPECT_EQ(sums.RateSums[kCentre], 500);
}

// 40000 corner and central counts give an expected error of 1 %; the
// measurement ends in the first such tick with 10 s of live time (9.5 s
// rounds up).
TEST(CalibrationProgressTest, EndsWhenAccurateAfterTenSeconds) {
  MonitorValues m;
  RunAccumulators sums;
  CalibrationMeasurement cal;
  ScalerCounts big = Counts(10000, 40000);
  big.CLKC = 30;  // half a second per tick
  for (int tick = 1; tick <= 18; ++tick) ASSERT_FALSE(Tick(big, m, sums, cal)) << tick;
  EXPECT_EQ(cal.ExpectedError, 1);
  EXPECT_TRUE(Tick(big, m, sums, cal));  // 9.5 s
}

// Without counts in one of the sums there is no error estimate, and the
// measurement goes on however long it runs.
TEST(CalibrationProgressTest, NeverEndsWithoutCounts) {
  MonitorValues m;
  RunAccumulators sums;
  CalibrationMeasurement cal;
  for (int tick = 0; tick < 30; ++tick)
    ASSERT_FALSE(Tick(Counts(10000, 0), m, sums, cal, 10, -1)) << tick;
  EXPECT_EQ(sums.LiveTime, 30);
  EXPECT_EQ(cal.ExpectedError, std::nullopt);
  EXPECT_EQ(cal.CalibrationAxialGain, 0);
  EXPECT_EQ(CalibrationStatusText(sums, cal), "Calibrating: time = 30 s,  expected error = 100 %.");
  MonitorValues none;
  RunAccumulators noSums;
  CalibrationMeasurement noCounts;
  Tick(Counts(0, 0), none, noSums, noCounts);
  EXPECT_EQ(noCounts.CalibrationAxialGain, 1.0);
  EXPECT_EQ(noCounts.CentralFlux, 0);
}

}  // namespace
