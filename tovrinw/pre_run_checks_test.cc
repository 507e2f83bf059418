/*
 * Tests the twelve pre-run checks against fixed options and a beam that passes them all. Each case
 * changes one or two values to find which checks fire at and around each bound. Warned runs every
 * check number in order and lists the ones that warn, so each case states the full set of checks
 * its change trips. Further tests pin the exact question texts, icons and log lines, including
 * both forms of the ratio question.
 */
#include "tovrinw/pre_run_checks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Options: uniformity 70, shift 13, gain factor 2 (0.5 .. 2.0), deviation
// 10 %, background 0, high flux 1E7, low statistics 1E3, degrader 0.05,
// slits 0.1.
StationOptions Options() {
  StationOptions o;
  o.CalibrationDeviationLevel = 10;
  o.LowStatisticsFluxLevel = 1e3;
  o.DegraderOffsetLevel = 0.05;
  o.NarrowHorizontalSlitLevel = 0.1;
  o.NarrowVerticalSlitLevel = 0.1;
  // The gain and factor checks read the derived bounds, not the range factor, so this call must
  // follow any change to the factor.
  UpdateAxialGainBounds(o);
  return o;
}

// A beam that passes every check.
PreRunValues GoodBeam() {
  // Gain 1.0 against factor 10 gives a ratio of exactly 1, and slits of 1 in the vacuum chamber
  // lie well above 0.1. The fields not named keep their zero defaults, so S is 0 and no damaging
  // counts are present.
  return {.uniformity = 95,
          .centralShift = 3,
          .axialGain = 1.0,
          .calibrationFactor = 10,
          .displayedFlux = 1e5,
          .inVacuumChamber = true,
          .u = 1,
          .v = 1};
}

// The numbers of the checks that warn.
std::vector<int> Warned(const PreRunValues& values, const StationOptions& options = Options()) {
  std::vector<int> warned;
  for (int n = 1; n <= kPreRunCheckCount; ++n)
    if (PreRunCheck(n, values, options, false)) warned.push_back(n);
  return warned;
}

TEST(PreRunChecksTest, AGoodBeamPassesEveryCheck) {
  EXPECT_EQ(Warned(GoodBeam()), std::vector<int>{});
}

// The bounds are warned, although the beam display shows some of them as
// within tolerance.
TEST(PreRunChecksTest, BoundsAreWarned) {
  struct Case {
    const char* name;
    PreRunValues values;
    std::vector<int> warned;
  };
  // Each case starts from the good beam and applies only its own change, so its expected list
  // names every check that change trips and no others.
  auto with = [](auto change) {
    PreRunValues v = GoodBeam();
    change(v);
    return v;
  };
  // Gain 1.09 against 1.0 stays under the 1.1 threshold, while 1.1 reaches it. A zero gain trips
  // only the bound check, because the ratio comes out as 0. A flux of 0 trips both the statistics
  // check (below 1000) and the flux range (not above background 0). S values of 0.03 and 1.96 lie
  // within 0.05 of an integer, while 2.1 does not.
  const Case cases[] = {
      {"uniformity at its level", with([](auto& v) { v.uniformity = 70; }), {1}},
      {"shift at its level", with([](auto& v) { v.centralShift = 13; }), {2}},
      // A gain on a bound is also 10 % off a factor of 1.
      {"gain at the upper bound", with([](auto& v) { v.axialGain = 2.0; }), {3, 7}},
      {"gain at the lower bound", with([](auto& v) { v.axialGain = 0.5; }), {3, 7}},
      {"factor at the lower bound",
       with([](auto& v) {
         // Gain 0.5 against factor 5 keeps the ratio at 1 (0.5 against 5/10), so only the two
         // bound checks fire.
         v.calibrationFactor = 5;
         v.axialGain = 0.5;
       }),
       {3, 4}},
      {"gain and factor 9 % apart", with([](auto& v) { v.axialGain = 1.09; }), {}},
      {"gain and factor 10 % apart", with([](auto& v) { v.axialGain = 1.1; }), {7}},
      {"zero gain never triggers the ratio", with([](auto& v) { v.axialGain = 0; }), {3}},
      {"flux below the statistics level", with([](auto& v) { v.displayedFlux = 999; }), {6}},
      {"no flux", with([](auto& v) { v.displayedFlux = 0; }), {6, 8}},
      {"flux above the high level", with([](auto& v) { v.displayedFlux = 1.1e7; }), {8}},
      {"rate above 3E6 counted", with([](auto& v) { v.damagingRateCount = 1; }), {9}},
      {"S 0.03", with([](auto& v) { v.s = 0.03; }), {}},
      {"S 2.1", with([](auto& v) { v.s = 2.1; }), {10}},
      {"S 1.96", with([](auto& v) { v.s = 1.96; }), {}},
      {"narrow slits", with([](auto& v) { v.u = v.v = 0.09; }), {11, 12}},
      {"narrow slits in air",
       with([](auto& v) {
         v.u = v.v = 0.09;
         // Outside the vacuum chamber the slit checks are skipped, so the narrow slits pass.
         v.inVacuumChamber = false;
       }),
       {}},
      {"shield in at K150",
       with([](auto& v) {
         // With the shield in, checks 3, 4 and 7 stay silent even for a far-off gain and factor,
         // while uniformity and shift still warn.
         v.shieldInAtK150 = true;
         v.uniformity = 50;
         v.centralShift = 20;
         v.axialGain = 0.1;
         v.calibrationFactor = 100;
       }),
       {1, 2}},
  };
  // The case name is streamed with each failure so the report says which case broke.
  for (const Case& c : cases) EXPECT_EQ(Warned(c.values), c.warned) << c.name;
}

TEST(PreRunChecksTest, AnyBackgroundLevelIsQuestioned) {
  // A negative level, a tiny one and an ordinary one all warn, since the check asks only whether
  // the level is nonzero.
  for (double level : {-1.0, 1e-3, 50.0}) {
    StationOptions o = Options();
    o.BackgroundFluxLevel = level;
    EXPECT_TRUE(PreRunCheck(5, GoodBeam(), o, false)) << level;
  }
  StationOptions o = Options();
  o.BackgroundFluxLevel = 50;
  auto warning = PreRunCheck(5, GoodBeam(), o, false);
  // The question ends with a comma and a blank, and the log lines carry the same %.2E text as the
  // question.
  EXPECT_EQ(warning->question, "Background flux level is set to 5.00E+01 ions/(cm\xB2s), ");
  EXPECT_EQ(warning->abortLog, "Background flux 5.00E+01 warning - run aborted.");
  EXPECT_EQ(warning->acknowledgeLog, "Background flux 5.00E+01 warning - acknowleged.");
}

TEST(PreRunChecksTest, TextsAndLogLines) {
  PreRunValues v = GoodBeam();
  // One set of values trips checks 1, 6, 9 and 10, and check 11 once U is cleared below, so every
  // text is read from the same beam.
  v.uniformity = 0;
  v.displayedFlux = 10;
  v.damagingRateCount = 3;
  v.s = 2.5;
  auto uniformity = PreRunCheck(1, v, Options(), false);
  EXPECT_EQ(uniformity->question, "Beam uniformity is not within specified tolerance.");
  EXPECT_EQ(uniformity->icon, platform::Icon::Exclamation);
  EXPECT_EQ(uniformity->abortLog,
            "Beam uniformity is not within specified tolerance - run aborted.");
  EXPECT_EQ(uniformity->acknowledgeLog,
            "Beam uniformity is not within specified tolerance - acknowleged.");
  // The statistics level of 1000 appears in the question as 1.00E+03.
  auto lowFlux = PreRunCheck(6, v, Options(), false);
  EXPECT_EQ(lowFlux->question,
            "Due to low flux (< 1.00E+03 ions/(cm\xB2s), statistical fluctuations of the beam "
            "characteristics will be significant.");
  EXPECT_EQ(lowFlux->abortLog, "Low statistics flux level warning - run aborted.");
  auto rate = PreRunCheck(9, v, Options(), false);
  EXPECT_EQ(rate->question,
            "Peak detector counting rate exceeds 3.E6 ions/s.  At this rate the ion flux may be "
            "significantly underestimated, and ion detectors may get permanently damaged.");
  EXPECT_EQ(rate->acknowledgeLog, "Ion flux may be significantly underestimated - acknowleged.");
  auto degrader = PreRunCheck(10, v, Options(), false);
  EXPECT_EQ(degrader->abortLog, "Degrader misaligned - run aborted.");
  v.u = 0;
  EXPECT_EQ(PreRunCheck(11, v, Options(), false)->acknowledgeLog,
            "Horizontal slit aperture is below the specified tolerance - acknowleged.");
}

// After the low-flux warning was acknowledged the ratio question is the
// bare sentence with its line feed; otherwise it asks for a fresh
// calibration, with the error icon.
TEST(PreRunChecksTest, RatioQuestionHasTwoForms) {
  PreRunValues v = GoodBeam();
  // Gain 3 against a factor of 1.0 gives a ratio of 3, far past 1.1.
  v.axialGain = 3;
  // Passing true means check 6 was acknowledged in the same command, so the bare sentence with its
  // line feed is expected.
  auto plain = PreRunCheck(7, v, Options(), true);
  EXPECT_EQ(plain->question,
            "Ratio of axial gain to calibration factor is not within specified tolerance.\n");
  EXPECT_EQ(plain->icon, platform::Icon::Exclamation);
  auto fresh = PreRunCheck(7, v, Options(), false);
  EXPECT_EQ(fresh->question,
            "Ratio of axial gain to calibration factor is not within specified tolerance.\n"
            " Fresh measurement of the calibration factor (by clicking the Measure button) may "
            "be necessary.");
  EXPECT_EQ(fresh->icon, platform::Icon::Error);
  // The abort log keeps the plain subject whichever form the question takes.
  EXPECT_EQ(fresh->abortLog,
            "Ratio of axial gain to calibration factor is not within specified tolerance - run "
            "aborted.");
}

}  // namespace
