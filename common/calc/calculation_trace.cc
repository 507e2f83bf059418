#include "common/calc/calculation_trace.h"

#include "common/text_io.h"

void CalculationTrace::WriteCall(int match, int z2, double energy, double goal, int elementCount) {
  line_ = "match=";
  AppendInteger(line_, match);
  line_ += "\tZ2=";
  AppendInteger(line_, z2);
  line_ += "\tE/A=";
  AppendNumber(line_, energy, {});
  line_ += "\tgoal=";
  AppendNumber(line_, goal, {});
  line_ += "\tnumber of elements=";
  AppendInteger(line_, elementCount);
  EndLine();
}

void CalculationTrace::WriteTableUse(int icompound, const Ion& ion) {
  line_ = "icompound=";
  AppendInteger(line_, icompound);
  line_ += "   iz1=";
  AppendInteger(line_, ion.z);
  line_ += "   rm1=";
  AppendNumber(line_, ion.mass, {});
  line_ += "   iUse13=1";
  EndLine();
}

void CalculationTrace::WriteStep(double depth, double energy, double stopping) {
  line_.clear();
  AppendNumber(line_, depth, {});
  line_ += '\t';
  AppendNumber(line_, energy, {});
  line_ += '\t';
  AppendNumber(line_, stopping, {});
  EndLine();
}

void CalculationTrace::EndLine() {
  line_ += '\n';
  out_.write(line_.data(), line_.size());
}
