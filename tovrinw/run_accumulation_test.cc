#include "tovrinw/run_accumulation.h"

#include <gtest/gtest.h>

#include "tovrinw/beam_monitoring.h"

namespace {

ScalerCounts Counts(int corner, int clkc = 60) {
  ScalerCounts c;
  c.CLKC = clkc;
  c.TLC = c.TRC = c.BLC = c.BRC = corner;
  c.EventCount = 2;
  return c;
}

// A run as the timer advances it, tick by tick.
struct RunFixture {
  RunAccumulators sums;
  RunSettings run;
  MonitorValues monitor;
  double k = 10;
  double tilt = 0;
  double background = 0;

  RunTick Tick(const ScalerCounts& counts) {
    DeriveMonitorValues(counts, 30000, false, monitor);
    return AdvanceRun(counts, monitor, k, tilt, background, sums, run.BeamOnFlag);
  }
  // Ticks until a preset is reached; the number of ticks, or 0 after 100.
  int TicksToPreset(const ScalerCounts& counts) {
    for (int tick = 1; tick <= 100; ++tick) {
      Tick(counts);
      if (ReachedPreset(run, sums) != Preset::kNone) return tick;
    }
    return 0;
  }
};

TEST(RunTickTest, FluenceFluxAndTimes) {
  RunFixture f;
  RunTick tick = f.Tick(Counts(100));  // corner sum 400, raw flux 100
  EXPECT_TRUE(tick.hasBeam);
  EXPECT_DOUBLE_EQ(tick.flux, 10 * 400 * 0.25);
  EXPECT_EQ(f.sums.RunClock, 60);
  EXPECT_EQ(f.sums.RawFluence, 1000);
  EXPECT_EQ(f.sums.EffectiveFluence, 1000);
  EXPECT_EQ(f.sums.ProjectedEffectiveFluence, 1500);
  EXPECT_DOUBLE_EQ(f.sums.ProjectedRawFluence, 1000 + 1000 * 0.5);
  EXPECT_EQ(f.sums.LiveTime, 1);
  EXPECT_EQ(f.sums.ProjectedLiveTime, 1.5);
  EXPECT_DOUBLE_EQ(f.sums.PeakFlux, 1000);
  EXPECT_EQ(f.sums.RunTicks, 1);
  EXPECT_EQ(f.sums.EventSum, 2);
  EXPECT_EQ(f.sums.CountSums[kBottomRight], 100);
  EXPECT_EQ(f.sums.RateSums[kTopLeft], 100);
  EXPECT_EQ(f.sums.RateSums[kCentre], 0);  // the run sums the corners only
  f.Tick(Counts(50));
  EXPECT_DOUBLE_EQ(f.sums.PeakFlux, 1000);
}

TEST(RunTickTest, FirstTickWithoutBeamLogsBeamOff) {
  RunFixture f;  // the flag starts at 1, as after program start
  RunTick tick = f.Tick(Counts(0));
  EXPECT_TRUE(tick.beamOff);
  EXPECT_FALSE(tick.hasBeam);
  EXPECT_EQ(BeamOffLogText(f.sums),
            "Beam off: LiveTime = 0.000E+00 s, efluence = 0.000E+00 ions/cm\xB2.");
  // No live time, a second of dead time, no row.
  EXPECT_EQ(f.sums.LiveTime, 0);
  EXPECT_EQ(f.sums.DeadTime, 1);
  EXPECT_EQ(f.sums.RunClock, 0);
  EXPECT_FALSE(f.Tick(Counts(0)).beamOff);  // said once
  tick = f.Tick(Counts(1));
  EXPECT_TRUE(tick.beamOn);
  EXPECT_EQ(f.run.BeamOnFlag, 1);
}

TEST(RunTickTest, BackgroundLevelDecidesBeamOn) {
  RunFixture f;
  f.background = 10;  // |K| x raw flux must be above it
  f.Tick(Counts(1));  // 10 x 1
  EXPECT_EQ(f.sums.LiveTime, 0);
  EXPECT_EQ(f.run.BeamOnFlag, 0);
  f.k = -10;  // its magnitude counts
  f.background = 9.99;
  f.Tick(Counts(1));
  EXPECT_EQ(f.sums.LiveTime, 1);
  EXPECT_EQ(f.run.BeamOnFlag, 1);
}

TEST(RunTickTest, TiltHalvesTheEffectiveIncrementNotTheDose) {
  RunFixture straight;
  RunFixture tilted;
  tilted.tilt = 60;
  straight.Tick(Counts(100));
  tilted.Tick(Counts(100));
  EXPECT_NEAR(tilted.sums.EffectiveFluence, straight.sums.EffectiveFluence / 2, 1e-6);
  EXPECT_EQ(RunDose(20, tilted.sums.RawFluence), RunDose(20, straight.sums.RawFluence));
  EXPECT_DOUBLE_EQ(RunDose(20, 1e7), 1.602E-05 * 20 * 1e7);
}

TEST(RunTickTest, RateSumsStopAtTheirLimit) {
  RunFixture f;
  f.sums.RateSums = {0, 0, 0, 1e9, 0};
  f.Tick(Counts(100));
  EXPECT_EQ(f.sums.RateSums[kTopLeft], 0);
  EXPECT_EQ(f.sums.CountSums[kTopLeft], 100);
}

TEST(RunStatusTest, EventsOnlyWithAnEventsPreset) {
  RunSettings run;
  run.RunNumber = 42;
  RunAccumulators sums;
  sums.LiveTime = 9.5;
  sums.EventSum = 6;
  EXPECT_EQ(RunStatusText(run, sums), "Run #42: live time = 10 second(s)");
  run.EventsPreset = 5;
  EXPECT_EQ(RunStatusText(run, sums), "Run #42: live time = 10 second(s), 6 event(s)");
}

// Each preset stops the run in the tick whose end lies nearest to it.
TEST(PresetTest, StopsInTheNearestTick) {
  struct Case {
    const char* name;
    double fluence;
    double time;
    int events;
    int ticks;
  };
  // Each tick adds 1000 to the fluence, 1 s of live time and 2 events.
  const Case cases[] = {
      {"fluence 0.4 P a tick", 2500, 0, 0, 2},  // 0.8 P, projected 1.0 P
      {"fluence just past", 2501, 0, 0, 3},
      {"time 10 s", 0, 10, 0, 10},  // projected 9.5, then 10.5
      {"events 5", 0, 0, 5, 3},     // 6 >= 5
      {"none set", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    RunFixture f;
    f.run.FluencePreset = c.fluence;
    f.run.TimePreset = c.time;
    f.run.EventsPreset = c.events;
    EXPECT_EQ(f.TicksToPreset(Counts(100)), c.ticks) << c.name;
    if (c.time != 0) {
      EXPECT_EQ(f.sums.LiveTime, 10) << c.name;
    }
  }
}

TEST(PresetTest, FluenceFirstThenTimeThenEvents) {
  RunSettings run{.FluencePreset = 1, .TimePreset = 1, .EventsPreset = 1};
  RunAccumulators sums{.ProjectedLiveTime = 1, .ProjectedEffectiveFluence = 1, .EventSum = 1};
  EXPECT_EQ(ReachedPreset(run, sums), Preset::kFluence);
  sums.ProjectedEffectiveFluence = 0.5;
  EXPECT_EQ(ReachedPreset(run, sums), Preset::kTime);
  sums.ProjectedLiveTime = 0.5;
  EXPECT_EQ(ReachedPreset(run, sums), Preset::kEvents);
  sums.EventSum = 0.49;
  EXPECT_EQ(ReachedPreset(run, sums), Preset::kNone);
}

}  // namespace
