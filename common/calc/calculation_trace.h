// The layer passage calculator's step-by-step trace, "atempt.txt": opened
// for appending by every pass, one line per step. Numbers are in the default
// format.
#ifndef TOVRIN_COMMON_CALC_CALCULATION_TRACE_H_
#define TOVRIN_COMMON_CALC_CALCULATION_TRACE_H_

#include <fstream>
#include <string>

#include "common/calc/ion.h"

constexpr const char* kCalculationTraceFile = "atempt.txt";

class CalculationTrace {
 public:
  // A trace that cannot be opened loses its lines and nothing else.
  CalculationTrace();

  // The pass's inputs, first of all.
  void WriteCall(int match, int z2, double energy, double goal, int elementCount);
  // Only when a stopping table is used.
  void WriteTableUse(int icompound, const Ion& ion);
  // Depth, energy per nucleon and total stopping at one step.
  void WriteStep(double depth, double energy, double stopping);

 private:
  void EndLine();

  std::ofstream out_;
  std::string line_;
};

#endif  // TOVRIN_COMMON_CALC_CALCULATION_TRACE_H_
