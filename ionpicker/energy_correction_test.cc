/*
 * Checks the energy correction helpers: which per-nucleon increments count as large, and how
 * CorrectListedEnergy raises a listed beam's total energy by the increment times its mass and
 * rewrites the name's leading per-nucleon figure.
 */
#include "ionpicker/energy_correction.h"

#include <gtest/gtest.h>

namespace {

TEST(EnergyIncrementTest, OnlyMoreThanOneMevPerNucleonIsLarge) {
  for (double small : {0.0, 1.0, -1.0, 0.999}) EXPECT_FALSE(IsLargeIncrement(small)) << small;
  for (double large : {1.01, -1.01, 20.0}) EXPECT_TRUE(IsLargeIncrement(large)) << large;
}

TEST(CorrectListedEnergyTest, RaisesTheEnergyAndWritesItInFrontOfTheName) {
  ListedBeamRecord beam{18, 40, 600};
  std::string name = "15.0 MeV/u 40Ar @ K150";
  // 0.5 MeV/u on 40 u adds 20 MeV, so 600 becomes 620, and 620 / 40 = 15.50 goes in front of the
  // name with two decimals.
  CorrectListedEnergy(0.5, beam, name);
  EXPECT_EQ(beam.energy, 620);
  EXPECT_EQ(beam.mass, 40);
  EXPECT_EQ(name, "15.50 MeV/u 40Ar @ K150");

  // Nothing stops an energy at or below zero here: Ionpicker's OK refuses it
  // afterwards, before anything is written.
  beam = {18, 40, 600};
  name = "15.0 MeV/u 40Ar @ K150";
  CorrectListedEnergy(-15, beam, name);
  EXPECT_EQ(beam.energy, 0);
  EXPECT_EQ(name, "0.00 MeV/u 40Ar @ K150");
}

TEST(CorrectListedEnergyTest, WithoutAMassOnlyTheEnergyFieldGoes) {
  ListedBeamRecord beam{0, 0, 0};
  std::string name = "N/A @ K150";
  CorrectListedEnergy(0.5, beam, name);
  EXPECT_EQ(beam.energy, 0);
  EXPECT_EQ(name, "@ K150");
}

}  // namespace
