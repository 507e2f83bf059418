// One passage of a 600 MeV argon-40 ion from 15 MeV/u to rest in silicon,
// with its trace written: by the formulas and by a stopping table. The
// counter "per_step" is the time of one step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <string>

#include "common/calc/calculation_trace.h"
#include "common/calc/electronic_stopping.h"
#include "common/calc/layer_passage.h"
#include "common/calc/stopping_coefficients.h"
#include "testing/stopping_table_file.h"
#include "testing/working_folder.h"

namespace {

constexpr double kArgonMass = 39.962;

CalculatorLayer ThickSilicon() { return SingleElementLayer(14, 28.086, 2.33, 1e6); }

// Steps of the trace: every line but the call, the table line and the
// closing one.
int CountSteps() {
  std::ifstream in(kCalculationTraceFile);
  int steps = -1;
  for (std::string line; std::getline(in, line);)
    if (line.find('=') == std::string::npos) ++steps;
  return steps;
}

void PassToRest(benchmark::State& state, const char* legacy) {
  WorkingFolder folder;
  folder.CopyStationData();
  LoadStoppingCoefficients();
  folder.Write(kLegacyCalculationsFile, legacy);
  folder.Write(
      "40ArSi.inp", StoppingTableText([](double lnE) {
        return std::log(ElectronicStopping({18, kArgonMass}, 14, 28.086, std::exp(lnE) / 1000, 0));
      }));
  CalculatorLayer layer = ThickSilicon();
  CalculatorResults results;
  int steps = 0;
  for (auto _ : state) {
    std::ofstream(kCalculationTraceFile, std::ios::trunc);
    ComputeLayerPassage(layer, kArgonMass, 18, 15, 1e6, kMatchDepth, 0, results);
  }
  steps = CountSteps();
  state.counters["steps"] = steps;
  state.counters["per_step"] = benchmark::Counter(
      steps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(PassToRest, formulas, "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PassToRest, table, "0")->Unit(benchmark::kMillisecond);

}  // namespace
