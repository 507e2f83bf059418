// The beam the operator defines in Ionforge: the checks of the entered
// values and the total energy and energy per nucleon they give.
#ifndef TOVRIN_IONFORGE_USER_DEFINED_BEAM_H_
#define TOVRIN_IONFORGE_USER_DEFINED_BEAM_H_

#include <string>

// The unit radio buttons' index: the energy field holds MeV per nucleon
// (per u of the mass) or the ion's total MeV.
constexpr int kMevPerAmuUnit = 0;
constexpr int kMevUnit = 1;

// The highest energy accepted, as entered in either unit.
constexpr double kEnergyLimit = 300000;

// Why the values make no beam, checked in this order: the atomic number
// (1 to 92), the energy (positive, at most kEnergyLimit), the mass
// (positive). Empty when they make one.
std::string UserDefinedBeamRefusal(int z, double energy, double mass);

struct BeamEnergy {
  double total = 0;       // MeV
  double perNucleon = 0;  // MeV/u
};

// The energy as entered in the unit (kMevUnit: total; any other index: per
// nucleon), for a positive mass in u.
BeamEnergy EnergyInBothUnits(double energy, double mass, int unitIndex);

#endif  // TOVRIN_IONFORGE_USER_DEFINED_BEAM_H_
