// Electronic stopping of an ion in one element: proton stopping for
// hydrogen, scaled by effective charge for helium and heavier ions.
#ifndef TOVRIN_COMMON_CALC_ELECTRONIC_STOPPING_H_
#define TOVRIN_COMMON_CALC_ELECTRONIC_STOPPING_H_

#include "common/calc/ion.h"

// The ion in the element (z2, molar mass m2 in g/mol) at
// kinetic energy t (keV), in MeV cm2/mg. gas = 1 takes the gas coefficients
// where the element has them. Zero for t = 0, for an atomic number without
// coefficients (outside 1-92), and wherever the coefficients give no finite
// value (a table not loaded, a zero molar mass).
double ElectronicStopping(const Ion& ion, int z2, double m2, double t, int gas);

// The ion's screening length at ionisation fraction q, from row z1 against
// the grid of columns 22-39 (extrapolated beyond its ends), divided by
// z1^0.33333.
double ScreeningLength(int z1, double q);

// The target's heavy-ion factor at e keV/u, from row z2 against the energy
// grid of columns 41-54; energies above 9999 keV/u are looked up at 9999.
double TargetFactor(int z2, double e);

#endif  // TOVRIN_COMMON_CALC_ELECTRONIC_STOPPING_H_
