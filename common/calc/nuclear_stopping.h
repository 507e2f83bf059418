// Universal nuclear stopping of an ion in one element.
#ifndef TOVRIN_COMMON_CALC_NUCLEAR_STOPPING_H_
#define TOVRIN_COMMON_CALC_NUCLEAR_STOPPING_H_

#include "common/calc/ion.h"

// The ion in the element (z2, molar mass m2 in g/mol) at
// kinetic energy t (keV), in MeV cm2/mg. Zero for t <= 0, for a zero mass
// and for an atomic number that is not positive.
double NuclearStopping(const Ion& ion, int z2, double m2, double t);

#endif  // TOVRIN_COMMON_CALC_NUCLEAR_STOPPING_H_
