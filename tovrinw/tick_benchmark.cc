// One tick of the timer at the full beam (transmission factor 1E0, station
// mode 3, the factor locked so that no refresh rewrites its file). The
// literal tail search is the baseline, measured in the same run:
// "literal_us" and "tick_us" are the mean tick by each search, "ratio" the
// second over the first.
//
// FullBeamTick is the whole tick as the timer runs it, with the four small
// files the simulation reads and writes every second; on a virtual machine
// their system calls alone take some tens of microseconds. FullBeamTickInMemory
// is the same tick without those files: the drawn counts, the monitoring and
// the display into the dialog's controls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "common/state/common_state.h"
#include "platform/backend.h"
#include "platform/headless_backend.h"
#include "testing/working_folder.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/scaler_simulation.h"
#include "tovrinw/station_state.h"

namespace {

class TickBench {
 public:
  TickBench() {
    ResetCommonState("Tovrin");
    ResetTovrinWState();
    folder_.Write("DemoTransmissionFactor.dat", "1\t0\n");
    folder_.Write("CyclotronInUse.dat", "500\n");
    folder_.Write("ShieldStatus.dat", "0\n");
    dialog_.m_bCalibrationLocked = true;
    backend_.SetRandomSequence({0, 4000, 9000, 13000, 20000, 26000, 31000, 32767});
  }

  void WholeTick(TailSearch search) {
    KeepBeamOn();
    dialog_.UseTailSearch(search);
    dialog_.TimerTick(kMeasurementTimerId);
  }

  void TickInMemory(TailSearch search) {
    KeepBeamOn();
    DrawScalerCounts(
        kFullBeamCountRate, [] { return platform::Current().Random(); }, {}, Scaler, search);
    dialog_.MonitorBeam();
    dialog_.ShowBeamCharacteristics();
    dialog_.ProtectDetectors();
  }

 private:
  // The full beam trips the detector protection after 30 ticks, and with
  // S1 closed a tick monitors no counts: each measured tick starts with the
  // counters at zero and S1 open.
  static void KeepBeamOn() {
    Monitor.HiRateCounts = {};
    BeamLine.S1Closed = 0;
  }

  WorkingFolder folder_;
  platform::HeadlessBackend backend_;
  platform::ScopedBackend installed_{backend_};
  CTovrinWDlg dialog_;
};

using Tick = void (TickBench::*)(TailSearch);

// Seconds of one tick, the mean of count ticks.
double SecondsPerTick(TickBench& bench, Tick tick, TailSearch search, int count) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) (bench.*tick)(search);
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / count;
}

void CompareSearches(benchmark::State& state, Tick tick) {
  TickBench bench;
  double literal = SecondsPerTick(bench, tick, TailStepLiteral, 40);
  double total = 0;
  for (auto _ : state) total += SecondsPerTick(bench, tick, TailStep, 1);
  double fast = total / state.iterations();
  state.counters["literal_us"] = literal * 1e6;
  state.counters["tick_us"] = fast * 1e6;
  state.counters["ratio"] = fast / literal;
}

BENCHMARK_CAPTURE(CompareSearches, FullBeamTick, &TickBench::WholeTick)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CompareSearches, FullBeamTickInMemory, &TickBench::TickInMemory)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
