// What the passes of one computation share, so that its files are opened
// once rather than for each of its passes (a range table makes some 1,500):
// the trace "atempt.txt", kept open for appending, and
// "DoLegacyCalculations.dat" and the stopping tables, each read at the first
// pass that needs it. A run lives no longer than its computation, so a file
// changed between computations is read again.
#ifndef TOVRIN_COMMON_CALC_CALCULATION_RUN_H_
#define TOVRIN_COMMON_CALC_CALCULATION_RUN_H_

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "common/calc/calculation_trace.h"
#include "common/calc/stopping_table.h"

// Whether a run appends to "atempt.txt" or empties it first.
enum class TraceStart { kAppend, kEmpty };

class CalculationRun {
 public:
  // Writes the trace to "atempt.txt". A trace that cannot be opened or
  // written whole loses its lines and nothing else while the passes run;
  // FinishTrace tells the caller, which reports it. legacy, when given, is
  // the integer of "DoLegacyCalculations.dat" as the caller has read it.
  explicit CalculationRun(TraceStart start = TraceStart::kAppend,
                          std::optional<int> legacy = std::nullopt);
  // Sends the trace to out instead, which must outlive the run.
  CalculationRun(std::ostream& out, std::optional<int> legacy);
  CalculationRun(const CalculationRun&) = delete;
  CalculationRun& operator=(const CalculationRun&) = delete;

  CalculationTrace& trace() { return trace_; }
  // False when "atempt.txt" could not be opened.
  bool TraceOpened() const { return file_.is_open(); }
  // Ends the trace: writes its last lines and closes "atempt.txt". False
  // when the trace did not reach its file (or stream) whole: it could not
  // be opened, or a write failed (a full disk). Nothing is traced after it.
  bool FinishTrace();

  // The integer of "DoLegacyCalculations.dat" (0 when it holds none); false
  // when the file cannot be opened.
  bool LegacyFlag(int& legacy);

  // The stopping table in the named file; null when it cannot be used
  // (see ReadStoppingTable).
  const StoppingTable* Table(const std::string& name);

 private:
  std::ofstream file_;  // before the trace, which writes its last lines as it ends
  CalculationTrace trace_;
  bool legacyRead_ = false;
  std::optional<int> legacy_;  // empty after the read: the file is missing
  std::map<std::string, std::unique_ptr<StoppingTable>> tables_;
};

#endif  // TOVRIN_COMMON_CALC_CALCULATION_RUN_H_
