// Proton stopping from the fitted coefficients, in eV per 10^15 atoms/cm2.
// Only the electronic stopping of any ion uses it (effective-charge
// scaling); energies are in keV/u.
#ifndef TOVRIN_COMMON_CALC_PROTON_STOPPING_H_
#define TOVRIN_COMMON_CALC_PROTON_STOPPING_H_

// From the element's own coefficients (columns 9-16, above 10000 keV/u
// columns 17-20 of row z2).
double ProtonStoppingSolid(int z2, double e);

// From the gas row gasIndex (1-8) of the block chosen by the ion: hydrogen
// (z1 <= 1), helium (z1 = 2) or heavier; above 10000 keV/u from the
// element's own columns 17-20, as for a solid.
double ProtonStoppingGas(int z1, int z2, double e, int gasIndex);

#endif  // TOVRIN_COMMON_CALC_PROTON_STOPPING_H_
