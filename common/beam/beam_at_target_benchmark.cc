// The beam-at-target computation for an argon beam without a degrader,
// through three layers into silicon, with the trace written and the beam
// files committed.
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
//
// WholeComputationAgainstFloor/<MeV per nucleon>: each iteration times the
// whole computation and then its floor (testing/stopping_floor.h): one
// stopping evaluation for each that the computation made, in the same
// layer at the same energy (read back from the trace of a computation made
// beforehand, whose last line of a pass is no evaluation), with no file and
// no text. Both are the thread's processor time. The reported time is the
// whole computation's, "floor" the other's (ms), "ratio" the first over the
// second and "steps" the evaluations.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "common/beam/beam_at_target.h"
#include "common/beam/range_table.h"
#include "common/calc/calculation_trace.h"
#include "common/calc/ion.h"
#include "common/frame/messages.h"
#include "common/station/selection_marker.h"
#include "platform/headless_backend.h"
#include "testing/sample_layers.h"
#include "testing/station_folder.h"
#include "testing/stopping_floor.h"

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
  SelectionMarker marker{SelectionKind::kBeam};
};

// The thread's processor time in seconds: the build machine is shared, and
// the time spent waiting for a processor is not the computation's.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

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
    RecomputeBeamAtTarget(nullptr, station.marker);
  }
  ReportOutputSizes(state);
}
BENCHMARK(HighEntryEnergy)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

void HeaviestIonAtTheEnergyLimit(benchmark::State& state) {
  BenchStation station;
  for (auto _ : state) {
    station.WriteUraniumBeam(300000);
    RecomputeBeamAtTarget(nullptr, station.marker);
  }
  ReportOutputSizes(state);
}
BENCHMARK(HeaviestIonAtTheEnergyLimit)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

// Last, since it holds every step of the largest computation: the peak
// resident sizes above are the computations' own.
void WholeComputationAgainstFloor(benchmark::State& state) {
  BenchStation station;
  const double energyPerNucleon = static_cast<double>(state.range(0));
  station.WriteArgonBeam(energyPerNucleon);
  RecomputeBeamAtTarget(nullptr, station.marker);
  const StoppingFloor floor({kArgonZ, kArgonMass}, Layers());
  double whole = 0;
  double floorSeconds = 0;
  for (auto _ : state) {
    station.WriteArgonBeam(energyPerNucleon);
    double start = ThreadSeconds();
    RecomputeBeamAtTarget(nullptr, station.marker);
    double computed = ThreadSeconds();
    benchmark::DoNotOptimize(floor.Evaluate());
    double evaluated = ThreadSeconds();
    whole += computed - start;
    floorSeconds += evaluated - computed;
    state.SetIterationTime(computed - start);
  }
  state.counters["floor"] =
      benchmark::Counter(floorSeconds * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = whole / floorSeconds;
  state.counters["steps"] = floor.Evaluations();
}
BENCHMARK(WholeComputationAgainstFloor)
    ->Arg(1)
    ->Arg(15)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
