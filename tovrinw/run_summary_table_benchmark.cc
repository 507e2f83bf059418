// The run summary table of a log with all 1296 run files, each a finished
// run with its counts and one comment, as TovrinW's reports list builds it.
// The baseline, measured in the same run, is a plain read of the same run
// files (each opened and read whole): "read_ms" and "build_ms" are the mean
// of each, "ratio" the build over the read.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "common/state/common_state.h"
#include "common/station/run_file_names.h"
#include "common/station/run_summary_table.h"
#include "platform/headless_backend.h"
#include "testing/run_files.h"
#include "testing/working_folder.h"

namespace {

constexpr const char* kLog = "BenchLog";

void WriteRunFiles(const WorkingFolder& folder) {
  for (int i = 0; i < kRunFileNameCount; ++i) {
    const std::string name = RunFileName(kLog, i);
    folder.Write(name,
                 RunFileOpening() + SummaryBlockText(i + 1, name) + RunFileComment("Tuning done"));
  }
}

// Bytes of every run file, read whole; the sum keeps the reads from being
// left out.
size_t ReadRunFiles() {
  size_t bytes = 0;
  for (int i = 0; i < kRunFileNameCount; ++i) {
    std::ifstream in(RunFileName(kLog, i));
    std::ostringstream content;
    content << in.rdbuf();
    bytes += content.str().size();
  }
  return bytes;
}

// Milliseconds of one call, the mean of count calls.
double MillisecondsPer(const std::function<void()>& call, int count) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) call();
  std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / count;
}

void RunSummaryTableOf1296Runs(benchmark::State& state) {
  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed(backend);
  ResetCommonState("Tovrin");
  WriteRunFiles(folder);
  size_t bytes = 0;
  auto build = [] {
    if (!WriteRunSummaryTable(nullptr, kLog, UserFolderRule::kNotApplied, {}))
      throw std::runtime_error("the table was not built");
  };
  build();  // both measurements start from warm files
  double read = MillisecondsPer([&] { bytes += ReadRunFiles(); }, 10);
  double total = 0;
  for (auto _ : state) total += MillisecondsPer(build, 1);
  double built = total / state.iterations();
  benchmark::DoNotOptimize(bytes);
  state.counters["read_ms"] = read;
  state.counters["build_ms"] = built;
  state.counters["ratio"] = built / read;
}

BENCHMARK(RunSummaryTableOf1296Runs)->Unit(benchmark::kMillisecond);

}  // namespace
