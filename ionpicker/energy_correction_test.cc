#include "ionpicker/energy_correction.h"

#include <gtest/gtest.h>

namespace {

TEST(EnergyIncrementTest, TakesTheLeadingDecimalNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"0.5", 0.5},
      {"  0.5", 0.5},
      {"\t-1", -1},
      {"+.25", 0.25},
      {"1.01 MeV", 1.01},
      {"2e-1x", 0.2},
      {"3.", 3},
      {"-0", 0},
      // Decimal only: a hexadecimal form is its leading 0.
      {"0x10", 0},
      {" 0X1p4", 0},
      {"+0x10", 0},
      {"+-1", 0},
      // Not a number: no correction.
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"x1", 0},
      {"-", 0},
      {".", 0},
      // Nor is anything no energy can be.
      {"nan", 0},
      {"inf", 0},
      {"-infinity", 0},
      {"1e999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(EnergyIncrement(c.text), c.value) << c.text;
}

TEST(EnergyIncrementTest, OnlyMoreThanOneMevPerNucleonIsLarge) {
  for (double small : {0.0, 1.0, -1.0, 0.999}) EXPECT_FALSE(IsLargeIncrement(small)) << small;
  for (double large : {1.01, -1.01, 20.0}) EXPECT_TRUE(IsLargeIncrement(large)) << large;
}

TEST(CorrectListedEnergyTest, RaisesTheEnergyAndWritesItInFrontOfTheName) {
  ListedBeamRecord beam{18, 40, 600};
  std::string name = "15.0 MeV/u 40Ar @ K150";
  CorrectListedEnergy(0.5, beam, name);
  EXPECT_EQ(beam.energy, 620);
  EXPECT_EQ(beam.mass, 40);
  EXPECT_EQ(name, "15.50 MeV/u 40Ar @ K150");

  // Nothing stops an energy at or below zero here: the computation reports it.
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
