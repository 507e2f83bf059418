// The layer passage calculator's step-by-step trace, "atempt.txt": one line
// per step, numbers in the default format.
#ifndef TOVRIN_COMMON_CALC_CALCULATION_TRACE_H_
#define TOVRIN_COMMON_CALC_CALCULATION_TRACE_H_

#include <ostream>

#include "common/calc/ion.h"
#include "common/text_io.h"

constexpr const char* kCalculationTraceFile = "atempt.txt";

class CalculationTrace {
 public:
  // Writes the lines to out, which must outlive the trace, in blocks: all
  // of them once the trace ends (Finish). A stream that fails loses the
  // lines and nothing else; Finish says so.
  explicit CalculationTrace(std::ostream& out) : stream_(out), out_(out) {}

  // The pass's inputs, first of all.
  void WriteCall(int match, int z2, double energy, double goal, int elementCount);
  // Only when a stopping table is used.
  void WriteTableUse(int icompound, const Ion& ion);
  // Depth, energy per nucleon and total stopping at one step.
  void WriteStep(double depth, double energy, double stopping);

  // Writes the lines still held to the stream; false when any of the
  // trace's writes failed (a full disk cuts it short).
  bool Finish();

 private:
  std::ostream& stream_;
  BlockWriter out_;
};

#endif  // TOVRIN_COMMON_CALC_CALCULATION_TRACE_H_
