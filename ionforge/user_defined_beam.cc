/*
 * Checks a user-defined projectile's values in a fixed order, and converts its energy between
 * total MeV and MeV per nucleon by the mass.
 */
#include "ionforge/user_defined_beam.h"

#include "ionforge/element_files.h"

std::string UserDefinedBeamRefusal(int z, double energy, double mass) {
  if (z < 1 || z > kElementCount) return "Please specify projectile atomic number from 1 to 92.";
  if (energy <= 0) return "Please specifiy a positive projectile energy.";
  if (energy > kEnergyLimit) return "Please select projectile energy less than 300000 MeV.";
  if (mass <= 0) return "Please specify a positive projectile atomic mass.";
  return "";
}

BeamEnergy EnergyInBothUnits(double energy, double mass, int unitIndex) {
  // For example, 600 MeV total with mass 40 gives 15 MeV/u.
  if (unitIndex == kMevUnit) return {energy, energy / mass};
  return {energy * mass, energy};
}
