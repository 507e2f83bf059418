// Precomputed electronic stopping of the common beam isotopes in aluminium,
// silicon and eight compounds: files such as "40ArSi.inp" in the working
// folder, 235 pairs of ln(kinetic energy in eV) and ln(stopping in
// MeV cm2/mg), the energies rising.
#ifndef TOVRIN_COMMON_CALC_STOPPING_TABLE_H_
#define TOVRIN_COMMON_CALC_STOPPING_TABLE_H_

#include <array>
#include <string>

#include "common/calc/ion.h"

constexpr int kStoppingTablePairs = 235;

using StoppingTableColumn = std::array<double, kStoppingTablePairs>;

struct StoppingTable {
  StoppingTableColumn lnE{};
  StoppingTableColumn lnS{};
};

// The table's file name for the ion (its mass number the integer part of
// its mass + 0.3) in a layer of elementCount
// elements, the first of atomic number firstZ, with compound index
// icompound (1-8, 0 for none). A layer of aluminium or silicon alone takes
// the element's table, any other the compound's. Empty when the ion or the
// layer has no table.
std::string StoppingTableName(const Ion& ion, int elementCount, int firstZ, int icompound);

// The stopping-table index of a compound (1-8), by its exact name; 0 for
// any other layer.
int CompoundIndex(const std::string& name);

// Reads the file's first 235 pairs. False when the file cannot be opened,
// holds fewer pairs, or its energies do not rise from pair to pair: such a
// table cannot give a stopping power anywhere.
bool ReadStoppingTable(const std::string& name, StoppingTable& table);

// Electronic stopping (MeV cm2/mg) at kinetic energy t (keV), log-log
// interpolated between the two pairs around it; beyond either end the end
// interval is extended. Zero for t = 0, and over an interval whose energy
// does not rise.
double InterpolateStoppingTable(double t, const StoppingTableColumn& lnE,
                                const StoppingTableColumn& lnS);

#endif  // TOVRIN_COMMON_CALC_STOPPING_TABLE_H_
