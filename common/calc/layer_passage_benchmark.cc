// One passage of a 600 MeV argon-40 ion from 15 MeV/u to rest in silicon,
// with its trace written: each iteration times the pass by a stopping table
// and then the same pass by the formulas. The reported time is the table
// pass's, "formulas" the other's (ms), "ratio" the first over the second,
// and "table_steps" and "formula_steps" the steps of each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

#include "common/calc/calculation_run.h"
#include "common/calc/electronic_stopping.h"
#include "common/calc/layer_passage.h"
#include "common/calc/stopping_coefficients.h"
#include "testing/stopping_table_file.h"
#include "testing/traced_evaluations.h"
#include "testing/working_folder.h"

namespace {

constexpr double kArgonMass = 39.962;
constexpr int kByTable = 0;
constexpr int kByFormulas = 1;

CalculatorLayer ThickSilicon() { return SingleElementLayer(14, 28.086, 2.33, 1e6); }

// One pass to rest into an emptied trace, with the legacy flag given; its
// time in seconds.
double PassToRest(int legacy) {
  CalculatorLayer layer = ThickSilicon();
  CalculatorResults results;
  auto start = std::chrono::steady_clock::now();
  CalculationRun run(TraceStart::kEmpty, legacy);
  ComputeLayerPassage(layer, kArgonMass, 18, 15, 1e6, kMatchDepth, 0, results, run);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void TableAgainstFormulas(benchmark::State& state) {
  WorkingFolder folder;
  folder.CopyStationData();
  LoadStoppingCoefficients();
  folder.Write(
      "40ArSi.inp", StoppingTableText([](double lnE) {
        return std::log(ElectronicStopping({18, kArgonMass}, 14, 28.086, std::exp(lnE) / 1000, 0));
      }));
  double table = 0;
  double formulas = 0;
  for (auto _ : state) {
    double seconds = PassToRest(kByTable);
    table += seconds;
    formulas += PassToRest(kByFormulas);
    state.SetIterationTime(seconds);
  }
  state.counters["formulas"] =
      benchmark::Counter(formulas * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = table / formulas;
  PassToRest(kByTable);
  state.counters["table_steps"] = EvaluationCount(TracedEvaluations());
  PassToRest(kByFormulas);
  state.counters["formula_steps"] = EvaluationCount(TracedEvaluations());
}
BENCHMARK(TableAgainstFormulas)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
