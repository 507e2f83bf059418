#include "common/calc/calculation_trace.h"

#include "common/text_io.h"

void CalculationTrace::WriteCall(int match, int z2, double energy, double goal, int elementCount) {
  line_ = "match=" + std::to_string(match) + "\tZ2=" + std::to_string(z2) +
          "\tE/A=" + FormatDefault(energy) + "\tgoal=" + FormatDefault(goal) +
          "\tnumber of elements=" + std::to_string(elementCount);
  EndLine();
}

void CalculationTrace::WriteTableUse(int icompound, const Ion& ion) {
  line_ = "icompound=" + std::to_string(icompound) + "   iz1=" + std::to_string(ion.z) +
          "   rm1=" + FormatDefault(ion.mass) + "   iUse13=1";
  EndLine();
}

void CalculationTrace::WriteStep(double depth, double energy, double stopping) {
  line_ = FormatDefault(depth);
  line_ += '\t';
  line_ += FormatDefault(energy);
  line_ += '\t';
  line_ += FormatDefault(stopping);
  EndLine();
}

void CalculationTrace::EndLine() {
  line_ += '\n';
  out_.write(line_.data(), line_.size());
}
