// The beam-at-target computation for an argon beam without a degrader,
// through three layers into silicon, with the trace written and the beam
// files committed.
//
// WholeComputationAgainstStepping: at 15 MeV/u (about 1500 range-table
// rows), each iteration times the whole computation and then the same
// stepping with its output sent nowhere (the degrader, layer and range-table
// passes, their trace lines and rows formatted into a stream that discards
// them); the reported time is the whole computation's, "stepping" the
// other, and "ratio" the first over the second.
//
// HighEntryEnergy/<MeV per nucleon>: one whole computation of the argon
// beam at a high entry energy, whose range table grows with it.
//
// HeaviestIonAtTheEnergyLimit: uranium at 300000 MeV, the highest energy
// Ionforge accepts, given as total MeV (1260 MeV/u, about 126000 rows).
// The same number given as MeV/u costs about 300 times as much (see
// docs/ionforge.md).
//
// The last two report "trace_MB" and "table_MB", the sizes of "atempt.txt"
// and "RangeTable.txt", and "peak_RSS_MB", the process's largest resident
// size so far.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <vector>

#include "common/beam/beam_at_target.h"
#include "common/beam/calculator_layers.h"
#include "common/beam/range_table.h"
#include "common/calc/calculation_run.h"
#include "common/calc/calculation_trace.h"
#include "common/calc/layer_passage.h"
#include "common/calc/stopping_coefficients.h"
#include "common/calc/stopping_table.h"
#include "common/frame/messages.h"
#include "platform/headless_backend.h"
#include "testing/sample_layers.h"
#include "testing/station_folder.h"

namespace {

constexpr int kArgonZ = 18;

// Upstream order, the substrate first, as the layer file holds them.
std::vector<LayerRecord> Layers() {
  return {Substrate(), Aluminium(5), ElementLayer("copper", 29, 63.546, 8.96, 1), Gold(0.5)};
}

// A station folder with the layers current and a headless desktop; the
// legacy integer is 1, so the formulas give every stopping power.
struct BenchStation {
  BenchStation() {
    MessageCaption = "Ionpicker";
    WriteStationFiles(folder, StationSetup{});
    WriteLayerSet(folder, "Bench.lay", Layers(), false);
  }
  void WriteArgonBeam(double energyPerNucleon) {
    WriteBeam(folder, 54, kArgonZ, kArgonMass, energyPerNucleon * kArgonMass, "40Ar @ K150");
  }
  void WriteUraniumBeam(double totalEnergy) {
    WriteBeam(folder, 0, 92, 238.04, totalEnergy, "1.26e+03 MeV/u U  @ K150");
  }

  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

// The computation's passes alone: the degrader (none here), the layers in
// beam order and the range table down to rest. Needs the coefficients
// loaded.
void SteppingAlone(double energyPerNucleon) {
  std::ostream nowhere(nullptr);
  CalculationRun run(nowhere, 1);
  CalculatorResults results;
  double e = energyPerNucleon;
  ComputeLayerPassage(DegraderLayer(0), kArgonMass, kArgonZ, e, 0, kMatchDepth, 0, results, run);
  std::vector<LayerRecord> upstream = Layers();
  for (auto layer = upstream.rbegin(); layer != upstream.rend(); ++layer) {
    double thickness = ArealThickness(*layer);
    ComputeLayerPassage(LayerToPass(*layer, thickness), kArgonMass, kArgonZ, e, thickness,
                        kMatchDepth, CompoundIndex(layer->name), results, run);
    e = results.FinalEnergy;
  }
  RangeTableInput input;
  input.beamName = "40Ar @ K150";
  input.z = kArgonZ;
  input.mass = kArgonMass;
  input.entryEnergy = e;
  input.entryLet = results.Let;
  input.substrate = LayerToPass(upstream.front(), 0);
  input.substrateName = upstream.front().name;
  input.tLabel = "Tdeg";
  input.legacy = true;
  WriteRangeTable(nowhere, nullptr, input, results, run);
}

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

void WholeComputationAgainstStepping(benchmark::State& state) {
  BenchStation station;
  LoadStoppingCoefficients();
  double whole = 0;
  double stepping = 0;
  for (auto _ : state) {
    station.WriteArgonBeam(15);
    auto start = std::chrono::steady_clock::now();
    RecomputeBeamAtTarget(nullptr);
    auto computed = std::chrono::steady_clock::now();
    SteppingAlone(15);
    auto stepped = std::chrono::steady_clock::now();
    whole += Seconds(computed - start);
    stepping += Seconds(stepped - computed);
    state.SetIterationTime(Seconds(computed - start));
  }
  state.counters["stepping"] =
      benchmark::Counter(stepping * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = whole / stepping;
}
BENCHMARK(WholeComputationAgainstStepping)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

double Megabytes(const char* file) {
  std::error_code error;
  return static_cast<double>(std::filesystem::file_size(file, error)) / 1e6;
}

void ReportOutputSizes(benchmark::State& state) {
  state.counters["trace_MB"] = Megabytes(kCalculationTraceFile);
  state.counters["table_MB"] = Megabytes(kRangeTableFile);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_RSS_MB"] = usage.ru_maxrss / 1024.0;
}

void HighEntryEnergy(benchmark::State& state) {
  BenchStation station;
  for (auto _ : state) {
    station.WriteArgonBeam(static_cast<double>(state.range(0)));
    RecomputeBeamAtTarget(nullptr);
  }
  ReportOutputSizes(state);
}
BENCHMARK(HighEntryEnergy)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

void HeaviestIonAtTheEnergyLimit(benchmark::State& state) {
  BenchStation station;
  for (auto _ : state) {
    station.WriteUraniumBeam(300000);
    RecomputeBeamAtTarget(nullptr);
  }
  ReportOutputSizes(state);
}
BENCHMARK(HeaviestIonAtTheEnergyLimit)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

}  // namespace
