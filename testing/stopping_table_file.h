// Stopping table files for tests and benchmarks: 235 pairs of ln E (eV) and
// ln S, the energies from 10 eV to 14 GeV.
#ifndef TOVRIN_TESTING_STOPPING_TABLE_FILE_H_
#define TOVRIN_TESTING_STOPPING_TABLE_FILE_H_

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "common/calc/stopping_table.h"

// lnS gives ln S for ln E.
inline std::string StoppingTableText(const std::function<double(double)>& lnS) {
  std::string text;
  char line[64];
  for (int i = 0; i < kStoppingTablePairs; ++i) {
    double lnE = 2.3 + i * 0.09;
    std::snprintf(line, sizeof line, "%.17g %.17g\n", lnE, lnS(lnE));
    text += line;
  }
  return text;
}

inline std::string ConstantStoppingTableText(double stopping) {
  return StoppingTableText([stopping](double) { return std::log(stopping); });
}

#endif  // TOVRIN_TESTING_STOPPING_TABLE_FILE_H_
