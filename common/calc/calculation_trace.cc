/*
 * Formats trace lines through a BlockWriter bound to the same stream that Finish checks. Calls,
 * table uses and steps each end one line, and Finish flushes the held lines before reading the
 * stream's fail state.
 */
#include "common/calc/calculation_trace.h"

void CalculationTrace::WriteCall(int match, int z2, double energy, double goal, int elementCount) {
  out_.Text("match=").Integer(match).Text("\tZ2=").Integer(z2);
  out_.Text("\tE/A=").Number(energy).Text("\tgoal=").Number(goal);
  out_.Text("\tnumber of elements=").Integer(elementCount).EndLine();
}

void CalculationTrace::WriteTableUse(int icompound, const Ion& ion) {
  out_.Text("icompound=").Integer(icompound).Text("   iz1=").Integer(ion.z);
  out_.Text("   rm1=").Number(ion.mass).Text("   iUse13=1").EndLine();
}

void CalculationTrace::WriteStep(double depth, double energy, double stopping) {
  out_.Number(depth).Text("\t").Number(energy).Text("\t").Number(stopping).EndLine();
}

bool CalculationTrace::Finish() {
  out_.Flush();
  return !stream_.fail();
}
