// The operator's correction of a listed beam's energy, typed in MeV per
// nucleon into the increment edit.
#ifndef TOVRIN_IONPICKER_ENERGY_CORRECTION_H_
#define TOVRIN_IONPICKER_ENERGY_CORRECTION_H_

#include <string>

#include "ionpicker/listed_beam.h"

constexpr const char* kLargeCorrectionQuestion =
    "Specified energy per nucleon correction seem large. Are you sure?";

// Corrections beyond one MeV per nucleon either way are asked about first.
inline bool IsLargeIncrement(double increment) { return increment > 1 || increment < -1; }

// Raises the energy by increment per nucleon and puts the new energy per
// nucleon ("%.2f") in place of the name's first four characters, where the
// listed names carry it; without a mass only those characters go.
void CorrectListedEnergy(double increment, ListedBeamRecord& record, std::string& name);

#endif  // TOVRIN_IONPICKER_ENERGY_CORRECTION_H_
