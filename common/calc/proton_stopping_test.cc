#include "common/calc/proton_stopping.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/calc/stopping_coefficients.h"

namespace {

// Coefficients A1-A8 that give, at b = 100 keV/u, S_low = 1 + s and
// S_high = 2 ln(e) = 2: stopping 2 (1 + s) / (3 + s).
void SetFit(double* a, double s) {
  const double fit[8] = {1, 0, s, 0, 2, 0, 100 * std::exp(1.0), 0};
  for (int i = 0; i < 8; ++i) a[i] = fit[i];
}

class ProtonStoppingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ElementCoefficientTable = {};
    GasCoefficientTable = {};
    for (int z : {6, 7}) {
      SetFit(&ElementCoefficientTable[z][9], 1);
      ElementCoefficientTable[z][17] = 7;  // above 10000 keV/u: 7
    }
  }
};

TEST_F(ProtonStoppingTest, LowAndMediumFitsCombineByHand) {
  EXPECT_DOUBLE_EQ(ProtonStoppingSolid(7, 100), 1);
  // At 10000 keV/u: S_high = 2 ln(100 e / 10000) = 2 (1 - ln 100).
  double high = 2 * (1 - std::log(100.0));
  EXPECT_DOUBLE_EQ(ProtonStoppingSolid(7, 10000), 2 * high / (2 + high));
}

TEST_F(ProtonStoppingTest, TheHighEnergyFitStartsAbove10000) {
  EXPECT_NE(ProtonStoppingSolid(7, 10000), 7);
  EXPECT_DOUBLE_EQ(ProtonStoppingSolid(7, 10000.001), 7);
  ElementCoefficientTable[7][18] = 1;  // + A10 ln(E)/E
  ElementCoefficientTable[7][20] = 2;  // + A12 E/ln(E)
  double x = std::log(20000.0) / 20000;
  EXPECT_DOUBLE_EQ(ProtonStoppingSolid(7, 20000), 7 + x + 2 / x);
}

TEST_F(ProtonStoppingTest, BelowTenKeVTheStoppingFallsWithAPowerByTarget) {
  // Nitrogen and heavier targets: 0.45; carbon and lighter: 0.35.
  double at10 = ProtonStoppingSolid(7, 10);
  EXPECT_DOUBLE_EQ(ProtonStoppingSolid(7, 5), at10 * std::pow(0.5, 0.45));
  EXPECT_DOUBLE_EQ(ProtonStoppingSolid(6, 5), at10 * std::pow(0.5, 0.35));
  EXPECT_DOUBLE_EQ(ProtonStoppingSolid(6, 10), at10);
}

TEST_F(ProtonStoppingTest, GivesZeroWithoutEnergyOrCoefficients) {
  EXPECT_EQ(ProtonStoppingSolid(7, 0), 0);
  EXPECT_EQ(ProtonStoppingSolid(7, -3), 0);
  EXPECT_EQ(ProtonStoppingSolid(0, 100), 0);
  EXPECT_EQ(ProtonStoppingSolid(93, 100), 0) << "row 93 is the grid";
  EXPECT_EQ(ProtonStoppingGas(1, 7, 100, 0), 0);
  EXPECT_EQ(ProtonStoppingGas(1, 7, 100, 9), 0);
}

TEST_F(ProtonStoppingTest, TheIonChoosesTheBlockOfGasRows) {
  // Row r gets S_low = 1 + r, so its stopping is 2 (1 + r) / (3 + r).
  for (int row = 1; row <= kGasRows; ++row) SetFit(&GasCoefficientTable[row][4], row);
  auto stopping = [](double r) { return 2 * (1 + r) / (3 + r); };
  struct Case {
    int z1;
    int gasIndex;
    int row;
  } cases[] = {{1, 3, 3}, {0, 3, 3}, {2, 3, 11}, {3, 3, 19}, {54, 8, 24}, {2, 1, 9}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(ProtonStoppingGas(c.z1, 7, 100, c.gasIndex), stopping(c.row))
        << "Z1 " << c.z1 << " gas index " << c.gasIndex;
  // Above 10000 keV/u the element's own fit, as for a solid.
  EXPECT_DOUBLE_EQ(ProtonStoppingGas(2, 7, 20000, 3), 7);
  // Below 10 keV/u the power of the target element.
  EXPECT_DOUBLE_EQ(ProtonStoppingGas(1, 7, 5, 3),
                   ProtonStoppingGas(1, 7, 10, 3) * std::pow(0.5, 0.45));
}

}  // namespace
