/*
 * Checks NuclearStopping against the formula worked by hand for hydrogen in hydrogen, with every
 * mass and atomic number 1, at the branch point and in the zero cases.
 */
#include "common/calc/nuclear_stopping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// For a hydrogen ion in hydrogen of unit masses: s = 2, so the result is
// 8.462 * sn / 4 * 0.6022 and the reduced energy is 32.53 * t / 4.
double HydrogenInHydrogen(double sn) { return 8.462 * sn / 4 * 10 * 0.06022; }

TEST(NuclearStoppingTest, MatchesTheUniversalFormByHand) {
  // Reduced energy 1: sn = 0.5 ln(2.1383) / (1 + 0.01321 + 0.19593).
  double t = 4 / 32.53;
  EXPECT_NEAR(NuclearStopping({1, 1}, 1, 1, t),
              HydrogenInHydrogen(0.5 * std::log(2.1383) / 1.20914), 1e-12);
}

TEST(NuclearStoppingTest, TheHighEnergyFormStartsAtReducedEnergyThirty) {
  double t = 120 / 32.53;
  // t = 120 / 32.53 must multiply back to exactly 120, or the test would not sit on the branch
  // point.
  ASSERT_EQ(32.53 * t, 120) << "the reduced energy must come out as exactly 30";
  EXPECT_DOUBLE_EQ(NuclearStopping({1, 1}, 1, 1, t), HydrogenInHydrogen(std::log(30.0) / 60));
  // The next double below t falls just under 30 and so takes the low-energy form.
  double below = std::nextafter(t, 0.0);
  double epsilon = 32.53 * below / 4;
  double low = 0.5 * std::log(1 + 1.1383 * epsilon) /
               (epsilon + 0.01321 * std::pow(epsilon, 0.21226) + 0.19593 * std::sqrt(epsilon));
  EXPECT_NEAR(NuclearStopping({1, 1}, 1, 1, below), HydrogenInHydrogen(low), 1e-12);
}

TEST(NuclearStoppingTest, GivesZeroWithoutEnergyMassOrCharge) {
  struct Case {
    int z1;
    double m1;
    int z2;
    double m2;
    double t;
  } cases[] = {{18, 40, 14, 28, 0},    {18, 40, 14, 28, -5},  {18, 40, 14, 0, 100},
               {0, 40, 14, 28, 100},   {18, 40, 0, 28, 100},  {18, -28, 14, 28, 100},
               {-18, 40, 14, 28, 100}, {18, 40, -14, 28, 100}};
  // Mass -28 against 28 makes the sum of masses zero, which the guard on z1 × z2 × (m1 + m2)
  // catches.
  for (const Case& c : cases)
    EXPECT_EQ(NuclearStopping({c.z1, c.m1}, c.z2, c.m2, c.t), 0)
        << c.z1 << " " << c.m1 << " " << c.z2 << " " << c.m2 << " " << c.t;
}

TEST(NuclearStoppingTest, NeedsNoTableSoAnyPositiveChargeWorks) {
  double s = NuclearStopping({18, 40}, 100, 257, 1000);
  EXPECT_GT(s, 0);
  EXPECT_TRUE(std::isfinite(s));
}

}  // namespace
