/*
 * Maps an ion and target to the name of a tabulated stopping file, reads that file's pairs of ln E
 * and ln S, and interpolates stopping from them. StoppingTableName needs the ion's element and
 * rounded mass number, plus either pure Al or Si or compound index 1-8. CompoundIndex yields those
 * indices in the same order as kCompoundParts.
 */
#include "common/calc/stopping_table.h"

#include <cmath>
#include <fstream>

#include "common/text_io.h"

namespace {

struct TabulatedIon {
  int z;
  const char* symbol;
  int massNumber;
};

constexpr TabulatedIon kTabulatedIons[] = {
    {1, "H", 1},     {2, "He", 4},    {7, "N", 14},    {8, "O", 16},    {10, "Ne", 20},
    {10, "Ne", 22},  {18, "Ar", 36},  {18, "Ar", 40},  {23, "V", 51},   {29, "Cu", 63},
    {36, "Kr", 78},  {36, "Kr", 84},  {40, "Zr", 90},  {42, "Mo", 92},  {47, "Ag", 107},
    {47, "Ag", 109}, {54, "Xe", 124}, {54, "Xe", 129}, {59, "Pr", 141}, {67, "Ho", 165},
    {73, "Ta", 181}, {79, "Au", 197}};

// By compound index 1-8.
constexpr const char* kCompoundParts[] = {"Air",  "Aramica", "GaAs", "GaN",
                                          "SiGe", "SiC",     "InP",  "NaI"};

// Adding 0.3 before truncating rounds masses such as 3.6-4.69 to 4; 3.9 gives 4 and matches He,
// while 3.6 gives 3 and matches nothing.
const TabulatedIon* FindTabulatedIon(const Ion& ion) {
  // Kept in floating point: an absurd mass must not overflow an int.
  double massNumber = std::trunc(ion.mass + 0.3);
  for (const TabulatedIon& tabulated : kTabulatedIons)
    if (tabulated.z == ion.z && tabulated.massNumber == massNumber) return &tabulated;
  return nullptr;
}

// Pure Al or Si takes precedence over icompound.
const char* MaterialPart(int elementCount, int firstZ, int icompound) {
  if (elementCount == 1 && firstZ == 13) return "Al";
  if (elementCount == 1 && firstZ == 14) return "Si";
  if (icompound >= 1 && icompound <= 8) return kCompoundParts[icompound - 1];
  return nullptr;
}

}  // namespace

// Example: He of mass 4.0026 on pure Si gives "4HeSi.inp"; an unmatched ion or target gives "".
std::string StoppingTableName(const Ion& ion, int elementCount, int firstZ, int icompound) {
  const TabulatedIon* tabulated = FindTabulatedIon(ion);
  const char* material = MaterialPart(elementCount, firstZ, icompound);
  if (!tabulated || !material) return "";
  return std::to_string(tabulated->massNumber) + tabulated->symbol + material + ".inp";
}

bool ReadStoppingTable(const std::string& name, StoppingTable& table) {
  std::ifstream in = OpenInputFile(name);
  if (!in) return false;
  for (int i = 0; i < kStoppingTablePairs; ++i) {
    if (!ReadValue(in, table.lnE[i]) || !ReadValue(in, table.lnS[i])) return false;
    // Entries read before a failure stay in table. The strict rise guarantees a positive width for
    // the interpolation.
    if (i > 0 && !(table.lnE[i] > table.lnE[i - 1])) return false;
  }
  return true;
}

double InterpolateStoppingTable(double t, const StoppingTableColumn& lnE,
                                const StoppingTableColumn& lnS) {
  if (t == 0) return 0;
  // Energy t is scaled by 1000 before its log is compared with lnE.
  double a = std::log(t * 1000);
  int lo = 0;
  int hi = kStoppingTablePairs - 1;
  // Ends with lnE[lo] <= a < lnE[hi] inside the grid; outside it, the end interval extrapolates.
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    if (lnE[mid] > a)
      hi = mid;
    else
      lo = mid;
  }
  double width = lnE[hi] - lnE[lo];
  if (width <= 0) return 0;
  // Linear in log-log space: halfway between two points gives the geometric mean of their
  // stoppings.
  return std::exp(((a - lnE[lo]) * lnS[hi] + (lnE[hi] - a) * lnS[lo]) / width);
}

int CompoundIndex(const std::string& name) {
  static const char* const kCompounds[] = {
      "air gas",           "aramica",         "gallium arsenide", "gallium nitride",
      "silicon germanium", "silicon carbide", "indium phosphide", "sodium iodide"};
  for (int i = 0; i < 8; ++i)
    if (name == kCompounds[i]) return i + 1;
  return 0;
}
