/*
 * Parses the calculation trace line by line into per-pass energy lists, then trims each pass to
 * the steps that made an evaluation.
 */
#include "testing/traced_evaluations.h"

#include <fstream>
#include <sstream>
#include <string>

#include "common/calc/calculation_trace.h"

TracedPasses TracedEvaluations() {
  std::ifstream trace(kCalculationTraceFile);
  TracedPasses passes;
  for (std::string line; std::getline(trace, line);) {
    if (line.starts_with("match=")) {
      passes.emplace_back();
    } else if (line.find('=') == std::string::npos && !passes.empty()) {
      std::istringstream step(line);
      double depth = 0;
      double energy = 0;
      // Only the second number, the energy, is kept.
      step >> depth >> energy;
      passes.back().push_back(energy);
    }
  }
  // A pass's last step line closes it without an evaluation, unless it is
  // its only one.
  for (auto& pass : passes)
    if (pass.size() > 1) pass.pop_back();
  return passes;
}

int EvaluationCount(const TracedPasses& passes) {
  int count = 0;
  for (const auto& pass : passes) count += static_cast<int>(pass.size());
  return count;
}
