// The whole beam-at-target computation for a 15 MeV/u argon beam without a
// degrader, through three layers into silicon: about 1500 range-table rows,
// with the trace written and the beam files committed.
#include <benchmark/benchmark.h>

#include "common/beam/beam_at_target.h"
#include "common/frame/messages.h"
#include "platform/headless_backend.h"
#include "testing/station_folder.h"

namespace {

void WholeComputation(benchmark::State& state) {
  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed(backend);
  MessageCaption = "Ionpicker";
  WriteStationFiles(folder, StationSetup{});
  WriteLayerSet(
      folder, "Bench.lay",
      {ElementLayer("silicon", 14, 28.0855, 2.33, 0),
       ElementLayer("aluminium", 13, 26.982, 2.702, 5), ElementLayer("copper", 29, 63.546, 8.96, 1),
       ElementLayer("gold", 79, 196.967, 19.32, 0.5)},
      false);
  for (auto _ : state) {
    state.PauseTiming();
    WriteBeam(folder, 54, 18, 39.9624, 15 * 39.9624, "40Ar 15 MeV/u @ K150");
    state.ResumeTiming();
    RecomputeBeamAtTarget(nullptr);
  }
}
BENCHMARK(WholeComputation)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
