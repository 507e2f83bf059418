#include "tovrinw/scaler_simulation.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/program_exit.h"
#include "testing/child_step.h"
#include "testing/file_size_limit.h"
#include "testing/outside_file.h"
#include "testing/working_folder.h"

namespace {

// Draws the given numbers in turn.
struct Draws {
  std::vector<int> values;
  size_t next = 0;
  int operator()() { return values[next++ % values.size()]; }
};

ScalerCounts Simulate(double mean, const std::vector<int>& draws,
                      const CountConditions& conditions) {
  ScalerCounts counts;
  Draws source{draws};
  DrawScalerCounts(mean, std::ref(source), conditions, counts);
  return counts;
}

TEST(NormalCdfTest, FollowsTheStandardNormalDistribution) {
  struct Case {
    double x;
    double expected;
  };
  for (const Case& c : {Case{0, 0.5}, Case{1, 0.8413447}, Case{-1, 0.1586553},
                        Case{1.96, 0.9750021}, Case{3.5, 0.9997674}, Case{-14, 0}}) {
    EXPECT_NEAR(NormalCdf(c.x), c.expected, 7.5e-8) << c.x;
  }
}

// The bisection must find exactly the step the literal search finds: over
// every draw for small beams, and over a spread of draws (the extremes
// included) for the full beam and beams far above it.
TEST(TailStepTest, FindsTheSameStepAsTheLiteralSearch) {
  for (double mean : {0.01, 0.09, 0.5, 3.0, 12.25, 100.0, 7800.0}) {
    double sigma = std::sqrt(mean);
    for (int r = 0; r <= 32767; ++r) {
      double u = r / 32767.0;
      double p = u >= 0.5 ? u : 1 - u;
      ASSERT_EQ(TailStep(sigma, p), TailStepLiteral(sigma, p)) << mean << " " << r;
    }
  }
  for (double factor : {1e-2, 1.0, 3e2}) {
    double mean = SimulatedMeanCount(1, 0) * factor;
    double sigma = std::sqrt(mean);
    int stride = factor > 1 ? 2048 : 97;
    for (int r = 0; r <= 32767; r += stride) {
      for (int draw : {r, 32767 - r}) {
        double u = draw / 32767.0;
        double p = u >= 0.5 ? u : 1 - u;
        ASSERT_EQ(TailStep(sigma, p), TailStepLiteral(sigma, p)) << factor << " " << draw;
      }
    }
  }
}

TEST(TailStepTest, EdgesOfTheSearch) {
  // p = 0.5: the first step qualifies.
  EXPECT_EQ(TailStep(8832, 0.5), 1);
  // p = 1 is never reached: the first integer above 3.5 sigma.
  EXPECT_EQ(TailStep(10, 1.0), 36);
  // 3.5 sigma below 1 (and a sigma that is not a number): nothing to test.
  EXPECT_EQ(TailStep(0.2, 0.9), 1);
  EXPECT_EQ(TailStep(std::nan(""), 0.9), 1);
}

TEST(SimulatedCountTest, DrawsAroundTheMean) {
  double mean = SimulatedMeanCount(1, -2);  // 780000, sigma about 883
  int reach = static_cast<int>(3.5 * std::sqrt(mean));
  EXPECT_EQ(SimulatedCount(mean, 32767), 780000 + reach);  // p = 1: the far tail
  EXPECT_EQ(SimulatedCount(mean, 0), 780000 - reach);
  int above = SimulatedCount(mean, 30000);
  int below = SimulatedCount(mean, 2767);  // the same p below the mean
  EXPECT_GT(above, 780000);
  EXPECT_EQ(above - 780000, 780000 - below);
}

TEST(SimulatedCountTest, FactorZeroAndTinyMeans) {
  EXPECT_EQ(SimulatedMeanCount(0, 5), 0);
  for (int r : {0, 16384, 32767}) {
    EXPECT_EQ(SimulatedCount(0, r), 0);
    EXPECT_EQ(SimulatedCount(0.078, r), 0);  // 3.5 sigma < 1: trunc(mean)
  }
}

TEST(SimulatedCountTest, CountsBeyondTheIntRangeSaturate) {
  double mean = SimulatedMeanCount(3, 2);  // 2.34e10
  EXPECT_EQ(SimulatedCount(mean, 32767), INT_MAX);
  EXPECT_EQ(SimulatedCount(mean, 0), INT_MAX);
  EXPECT_EQ(SimulatedCount(-mean, 0), INT_MIN);  // a negative mantissa in the file
}

TEST(DrawScalerCountsTest, ConditionsZeroWhatTheyBlock) {
  const double mean = 1000;                // sigma 31.6
  const std::vector<int> draws = {32767};  // every channel mean + 110
  struct Case {
    const char* name;
    CountConditions conditions;
    int corner;
    int central;
  };
  const Case cases[] = {
      {"S2 closed", {}, 1110, 1110},
      {"S1 closed", {.s1Closed = true}, 0, 0},
      {"S2 open", {.s2Closed = false}, 1110, 0},
      {"run", {.runInProgress = true}, 1110, 0},
      {"shield in, unlocked", {.shieldInAtK150 = true}, 111, 1110},
      {"shield in, locked", {.shieldInAtK150 = true, .calibrationLocked = true}, 111, 0},
  };
  for (const Case& c : cases) {
    ScalerCounts counts;
    counts.SpectrumCount = 7;
    Draws source{draws};
    DrawScalerCounts(mean, std::ref(source), c.conditions, counts);
    EXPECT_EQ(counts.TLC, c.corner) << c.name;
    EXPECT_EQ(counts.BRC, c.corner) << c.name;
    EXPECT_EQ(counts.CSC, c.central) << c.name;
    EXPECT_EQ(counts.CLKC, 60) << c.name;
    EXPECT_EQ(counts.EventCount, 2) << c.name;
    EXPECT_EQ(counts.SpectrumCount, 7) << c.name;
    EXPECT_EQ(source.next, 5u) << c.name;  // one draw per channel, always
  }
}

TEST(DrawScalerCountsTest, EachChannelDrawsItsOwnNumberInOrder) {
  // TLC, TRC, BLC, BRC, CSC: below, above, at, above, below the mean.
  ScalerCounts counts = Simulate(100, {0, 32767, 16384, 32767, 0}, {});
  EXPECT_EQ(counts.TLC, 100 - 35);
  EXPECT_EQ(counts.TRC, 100 + 35);
  EXPECT_EQ(counts.BLC, 100);
  EXPECT_EQ(counts.BRC, 135);
  EXPECT_EQ(counts.CSC, 65);
}

TEST(ScalerReadoutsTest, EightValuesTwoBlanksApartAndALineFeed) {
  ScalerCounts closedS1 = Simulate(1000, {1}, {.s1Closed = true});
  EXPECT_EQ(FormatScalerReadouts(closedS1), "60  0  0  0  0  0  0  2\n");
  EXPECT_EQ(ClosedScalerReadouts(), "-1  -1  -1  -1  -1  -1  -1  -1\n");

  WorkingFolder folder;
  folder.Write(kScalerReadoutsFile, "a much longer line that must go away\n");
  ASSERT_TRUE(WriteScalerReadouts(ClosedScalerReadouts()));
  EXPECT_EQ(folder.Read(kScalerReadoutsFile), ClosedScalerReadouts());
}

// A line the disk does not take whole leaves what the file held, never zero
// bytes nor a cut line: under a limit of nothing the line is not written at
// all, at the old line's size it covers that line and stops, a few bytes
// further it leaves a part of itself that must be cut away again.
TEST(ScalerReadoutsTest, ALineNotWrittenWholeLeavesWhatTheFileHeld) {
  const std::string shorter = "60  0  0  0  0  0  0  2\n";
  struct Case {
    const char* what;
    std::optional<std::string> held;  // none: no file
    long bytes;                       // the files' size limit
  } cases[] = {
      {"missing, nothing written", std::nullopt, 0},
      {"a shorter line, nothing written", shorter, 0},
      {"a shorter line, covered and cut", shorter, static_cast<long>(shorter.size())},
      {"missing, a few bytes written", std::nullopt, 5},
      {"a shorter line, a few bytes past it written", shorter,
       static_cast<long>(shorter.size()) + 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorkingFolder folder;
    if (c.held) folder.Write(kScalerReadoutsFile, *c.held);
    platform::HeadlessBackend backend;
    EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, c.bytes,
                                         [] {
                                           if (!WriteScalerReadouts(ClosedScalerReadouts()))
                                             platform::FatalExit(1);
                                         }),
              1);
    EXPECT_EQ(folder.Read(kScalerReadoutsFile), c.held.value_or(""));
  }
}

// A file the program cannot open (no descriptor left) is not touched: its
// line is not cut away either.
TEST(ScalerReadoutsTest, AFileThatCannotBeOpenedKeepsItsLine) {
  WorkingFolder folder;
  const std::string held = "60  0  0  0  0  0  0  2\n";
  folder.Write(kScalerReadoutsFile, held);
  platform::HeadlessBackend backend;
  auto noDescriptorLeft = [] {
    rlimit none{0, 0};
    return setrlimit(RLIMIT_NOFILE, &none) == 0;
  };
  EXPECT_EQ(ExitCodeInChild(backend, noDescriptorLeft,
                            [] {
                              if (!WriteScalerReadouts(ClosedScalerReadouts()))
                                platform::FatalExit(1);
                            }),
            1);
  EXPECT_EQ(folder.Read(kScalerReadoutsFile), held);
}

TEST(ScalerReadoutsTest, ALinkAtTheNameIsNotWrittenThrough) {
  WorkingFolder folder;
  OutsideFile outside;
  outside.LinkAt(kScalerReadoutsFile);
  EXPECT_FALSE(WriteScalerReadouts(ClosedScalerReadouts()));
  EXPECT_TRUE(outside.Untouched());
}

}  // namespace
