/*
 * Tests the order in which a user-defined beam's values are refused, and its energy conversion,
 * against fixed cases.
 */
#include "ionforge/user_defined_beam.h"

#include <gtest/gtest.h>

#include "common/text_io.h"

namespace {

TEST(UserDefinedBeamTest, RefusesEachValueOutsideItsRangeInTurn) {
  const std::string kZ = "Please specify projectile atomic number from 1 to 92.";
  const std::string kPositive = "Please specifiy a positive projectile energy.";
  const std::string kLimit = "Please select projectile energy less than 300000 MeV.";
  const std::string kMass = "Please specify a positive projectile atomic mass.";
  struct Case {
    int z;
    double energy;
    double mass;
    std::string refusal;
  };
  // A case with several bad values expects only the message of the first check that fails: atomic
  // number, then energy, then mass.
  const Case cases[] = {
      {20, 15, 39.963, ""},       {1, 300000, 1.008, ""},  // the limit itself is accepted
      {92, 0.001, 238.05, ""},    {0, 15, 40, kZ},
      {93, 15, 40, kZ},           {-1, -5, -1, kZ},         // the atomic number first
      {20, 0, 40, kPositive},     {20, -15, 0, kPositive},  // then the energy
      {20, 300000.1, 40, kLimit}, {20, 300000.1, 0, kLimit},
      {20, 15, 0, kMass},         {20, 15, -40, kMass},
  };
  // The streamed values name the failing case.
  for (const Case& c : cases)
    EXPECT_EQ(UserDefinedBeamRefusal(c.z, c.energy, c.mass), c.refusal)
        << c.z << " " << c.energy << " " << c.mass;
}

TEST(UserDefinedBeamTest, TheEnergyCountsPerNucleonOrInTotalByItsUnit) {
  BeamEnergy perAmu = EnergyInBothUnits(15, 39.9626, kMevPerAmuUnit);
  // 15 MeV/u times 39.9626 u gives 599.439 MeV, compared as formatted text rather than as an exact
  // double.
  EXPECT_EQ(FormatDefault(perAmu.total), "599.439");
  EXPECT_EQ(perAmu.perNucleon, 15);
  BeamEnergy total = EnergyInBothUnits(600, 40, kMevUnit);
  EXPECT_EQ(total.total, 600);
  EXPECT_EQ(total.perNucleon, 15);
}

}  // namespace
