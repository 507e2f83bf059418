/*
 * Tests ElectronicStopping on the loaded coefficients: smooth positive curves with one maximum,
 * zero at zero energy, helium's square-root scaling, and the slow heavy-ion powers. It also tests
 * where the gas coefficients apply and the zero result for atomic numbers without coefficients.
 * ScreeningLength and TargetFactor are checked on small hand-built grids whose rows are squares of
 * the column offset. The local Ion adds a name for messages.
 */
#include "common/calc/electronic_stopping.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/calc/stopping_coefficients.h"
#include "testing/working_folder.h"

namespace {

struct Ion {
  const char* name;
  int z;
  double mass;
};

const Ion kProton{"H", 1, 1.008};
const Ion kHelium{"He", 2, 4.0026};
const Ion kArgon{"Ar", 18, 39.962};
const Ion kSilicon{"Si", 14, 28.086};
const Ion kGold{"Au", 79, 196.97};
const Ion kNitrogen{"N", 7, 14.007};
const Ion kCarbon{"C", 6, 12.011};

// Electronic stopping of the ion in the target at e keV/u.
double Stopping(const Ion& ion, const Ion& target, double e, int gas = 0) {
  // t is e keV/u times the ion's mass, so ElectronicStopping's division by the mass gives back e.
  return ElectronicStopping({ion.z, ion.mass}, target.z, target.mass, e * ion.mass, gas);
}

class PublishedCoefficientsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WorkingFolder folder;
    folder.CopyStationData();
    LoadStoppingCoefficients();
  }
};

TEST_F(PublishedCoefficientsTest, StoppingIsSmoothAndPositiveWithOneMaximum) {
  for (const Ion& target : {kSilicon, kGold}) {
    for (const Ion& ion : {kProton, kHelium, kArgon}) {
      SCOPED_TRACE(std::string(ion.name) + " in " + target.name);
      double previous = 0;
      int turns = 0;
      bool falling = false;
      // Energies from 10 keV/u to 100 MeV/u in 5% steps; each neighbour ratio must stay within 8%.
      for (double e = 10; e <= 100000; e *= 1.05) {
        double s = Stopping(ion, target, e);
        ASSERT_GT(s, 0) << "at " << e << " keV/u";
        if (previous > 0) {
          EXPECT_NEAR(s / previous, 1, 0.08) << "at " << e << " keV/u";
          // A turn is counted at each change of direction, starting from rising.
          if (falling != (s < previous)) ++turns;
          falling = s < previous;
        }
        previous = s;
      }
      EXPECT_EQ(turns, 1) << "rises to one maximum, then falls";
    }
  }
}

TEST_F(PublishedCoefficientsTest, GivesZeroAtZeroEnergy) {
  for (const Ion& ion : {kProton, kHelium, kArgon}) EXPECT_EQ(Stopping(ion, kSilicon, 0), 0);
}

TEST_F(PublishedCoefficientsTest, HeliumBelowOneKeVScalesWithTheVelocity) {
  // The proton stopping is taken at 1 keV/u and multiplied by sqrt(E).
  EXPECT_DOUBLE_EQ(Stopping(kHelium, kSilicon, 0.25), 0.5 * Stopping(kHelium, kSilicon, 1));
  EXPECT_DOUBLE_EQ(Stopping(kHelium, kGold, 0.04), 0.2 * Stopping(kHelium, kGold, 1));
}

TEST_F(PublishedCoefficientsTest, SlowHeavyIonsFollowAPowerOfTheEnergy) {
  // At low velocity only (E / E0)^p still depends on the energy, so doubling
  // the energy multiplies the stopping by 2^p.
  struct Case {
    Ion ion;
    Ion target;
    double power;
  } cases[] = {{{"Li", 3, 7.016}, kSilicon, 0.55},
               {{"Li", 3, 7.016}, kGold, 0.55},
               {{"O", 8, 15.995}, kSilicon, 0.375},
               {{"O", 8, 15.995}, {"Ge", 32, 72.63}, 0.375},
               {{"O", 8, 15.995}, kNitrogen, 0.375},
               {{"Kr", 36, 83.91}, kCarbon, 0.375},
               {{"O", 8, 15.995}, kGold, 0.47},
               {kArgon, kSilicon, 0.47},
               {{"Kr", 36, 83.91}, {"Ge", 32, 72.63}, 0.47}};
  for (const Case& c : cases) {
    double ratio = Stopping(c.ion, c.target, 2) / Stopping(c.ion, c.target, 1);
    EXPECT_NEAR(std::log2(ratio), c.power, 1e-9) << c.ion.name << " in " << c.target.name;
  }
}

TEST_F(PublishedCoefficientsTest, GasCoefficientsApplyOnlyToGasElementsBelow10MeV) {
  for (const Ion& ion : {kProton, kHelium, kArgon}) {
    SCOPED_TRACE(ion.name);
    // Nitrogen's gas coefficients must change the value at 1000 keV/u but not at 20000, carbon
    // must be unaffected, and gas 2 must act like 0.
    EXPECT_NE(Stopping(ion, kNitrogen, 1000, 1), Stopping(ion, kNitrogen, 1000, 0));
    EXPECT_EQ(Stopping(ion, kNitrogen, 20000, 1), Stopping(ion, kNitrogen, 20000, 0));
    EXPECT_EQ(Stopping(ion, kCarbon, 1000, 1), Stopping(ion, kCarbon, 1000, 0));
    EXPECT_EQ(Stopping(ion, kNitrogen, 1000, 2), Stopping(ion, kNitrogen, 1000, 0))
        << "only 1 asks for the gas coefficients";
  }
}

TEST_F(PublishedCoefficientsTest, AtomicNumbersWithoutCoefficientsGiveZero) {
  const Ion beyond{"Fm", 100, 257};
  // Atomic numbers 0, negative, 93 and 100 must give zero whether they belong to the ion or the
  // target.
  const Ion gridRow{"grid", 93, 237};
  EXPECT_EQ(Stopping(kArgon, beyond, 1000), 0);
  EXPECT_EQ(Stopping(kArgon, gridRow, 1000), 0);
  EXPECT_EQ(Stopping(beyond, kSilicon, 1000), 0);
  EXPECT_EQ(Stopping(gridRow, kSilicon, 1000), 0);
  EXPECT_EQ(Stopping({"none", 0, 1}, kSilicon, 1000), 0);
  EXPECT_EQ(Stopping(kArgon, {"none", 0, 1}, 1000), 0);
  EXPECT_EQ(Stopping(kArgon, {"negative", -14, 28}, 1000), 0);
}

TEST(ElectronicStoppingTest, TablesNotLoadedGiveZeroRatherThanNoNumber) {
  // This clears the global tables; the fixtures that need them reload the tables in SetUp. With
  // nothing loaded, the stopping must come out as 0 rather than a non-finite value.
  ElementCoefficientTable = {};
  GasCoefficientTable = {};
  for (const Ion& ion : {kProton, kHelium, kArgon})
    EXPECT_EQ(Stopping(ion, kSilicon, 1000), 0) << ion.name;
  EXPECT_EQ(Stopping(kProton, kNitrogen, 1000, 1), 0);
}

// Grids of the heavy-ion factors with rows that bend at every grid point,
// so that the interval chosen shows in the value.
class HeavyIonFactorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ElementCoefficientTable = {};
    auto& grid = ElementCoefficientTable[kGridRow];
    for (int k = 22; k <= 39; ++k) {
      // Grid 0.1 to 0.95 in steps of 0.05, and row 8 holds (k − 22)², so a wrongly chosen interval
      // shows in the value.
      grid[k] = 0.1 + (k - 22) * 0.05;  // 0.1 to 0.95
      ElementCoefficientTable[8][k] = (k - 22) * (k - 22);
    }
    for (int k = 41; k <= 54; ++k) {
      // Energy grid 0 to 6500 keV/u in steps of 500, and row 14 holds (k − 41)².
      grid[k] = (k - 41) * 500.0;  // 0 to 6500 keV/u
      ElementCoefficientTable[14][k] = (k - 41) * (k - 41);
    }
  }
  // ScreeningLength divides by z1^0.33333; the tests multiply it back by this.
  double z8Root = std::pow(8, 0.33333);
};

TEST_F(HeavyIonFactorsTest, ScreeningLengthInterpolatesBetweenGridColumns) {
  // 0.175 lies between 0.15 (column 23, value 1) and 0.2 (column 24, value 4).
  EXPECT_NEAR(ScreeningLength(8, 0.175) * z8Root, 2.5, 1e-12);
  EXPECT_NEAR(ScreeningLength(8, 0.2) * z8Root, 4, 1e-12);
}

TEST_F(HeavyIonFactorsTest, ScreeningLengthExtrapolatesBeyondTheGrid) {
  // Below the first grid value: along columns 22-23 (0 at 0.1, 1 at 0.15).
  EXPECT_NEAR(ScreeningLength(8, 0) * z8Root, -2, 1e-12);
  // Above every grid value: along columns 38-39 (256 at 0.9, 289 at 0.95).
  EXPECT_NEAR(ScreeningLength(8, 1) * z8Root, 289 + 33, 1e-9);
}

TEST_F(HeavyIonFactorsTest, TargetFactorInterpolatesAgainstTheEnergyGrid) {
  // 1250 lies midway between 4 and 9, giving 6.5; 3000 lands on column 47, giving 6² = 36.
  EXPECT_DOUBLE_EQ(TargetFactor(14, 1250), 6.5);  // between 1000 (4) and 1500 (9)
  EXPECT_DOUBLE_EQ(TargetFactor(14, 3000), 36);
  // Above the last grid value: along columns 53-54 (144 at 6000, 169 at 6500).
  EXPECT_DOUBLE_EQ(TargetFactor(14, 8000), 169 + 3 * 25);
}

TEST_F(HeavyIonFactorsTest, TargetFactorLooksUpEnergiesAbove9999At9999) {
  // 9999 − 6500 = 3499 along the slope of 25 per 500.
  EXPECT_DOUBLE_EQ(TargetFactor(14, 9999), 169 + 3499.0 / 500 * 25);
  EXPECT_EQ(TargetFactor(14, 20000), TargetFactor(14, 9999));
  // Any energy above 9999, even 1e9, must be looked up at 9999.
  EXPECT_EQ(TargetFactor(14, 1e9), TargetFactor(14, 9999));
}

}  // namespace
