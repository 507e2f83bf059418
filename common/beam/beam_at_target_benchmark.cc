// The whole beam-at-target computation, with the trace written and the
// beam files committed, into silicon under three layers (aluminium, copper,
// gold) without a degrader:
// - Baseline: a 15 MeV/u argon beam, about 1500 range-table rows.
// - HeaviestIonAtTheEnergyLimit: uranium at 300000 MeV, the highest energy
//   Ionforge accepts, given as total MeV (1260 MeV/u, about 126000 rows).
//   The same number given as MeV/u costs about 300 times as much (see
//   docs/ionforge.md).
// Each reports its range-table and trace sizes and the process's peak
// resident memory so far.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "common/beam/beam_at_target.h"
#include "common/frame/messages.h"
#include "platform/headless_backend.h"
#include "testing/station_folder.h"

namespace {

struct Beam {
  int number;
  int z;
  double mass;
  double energy;  // total MeV
  const char* name;
};

void Computation(benchmark::State& state, const Beam& beam) {
  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed(backend);
  MessageCaption = "Ionforge";
  WriteStationFiles(folder, StationSetup{});
  WriteLayerSet(
      folder, "Bench.lay",
      {ElementLayer("silicon", 14, 28.0855, 2.33, 0),
       ElementLayer("aluminium", 13, 26.982, 2.702, 5), ElementLayer("copper", 29, 63.546, 8.96, 1),
       ElementLayer("gold", 79, 196.967, 19.32, 0.5)},
      false);
  for (auto _ : state) {
    state.PauseTiming();
    WriteBeam(folder, beam.number, beam.z, beam.mass, beam.energy, beam.name);
    state.ResumeTiming();
    RecomputeBeamAtTarget(nullptr);
  }
  state.counters["table_MB"] = std::filesystem::file_size("RangeTable.txt") / 1e6;
  state.counters["trace_MB"] = std::filesystem::file_size("atempt.txt") / 1e6;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_RSS_MB"] = usage.ru_maxrss / 1e3;
}

void Baseline(benchmark::State& state) {
  Computation(state, {54, 18, 39.9624, 15 * 39.9624, "40Ar 15 MeV/u @ K150"});
}
BENCHMARK(Baseline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void HeaviestIonAtTheEnergyLimit(benchmark::State& state) {
  Computation(state, {0, 92, 238.04, 300000, "1.26e+03 MeV/u U  @ K150"});
}
BENCHMARK(HeaviestIonAtTheEnergyLimit)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

}  // namespace
