/*
 * Holds what one computation's passes share. The constructor either empties or appends to the
 * trace file, or binds a caller's stream. LegacyFlag reads the legacy file at its first call and
 * keeps the outcome, a missing file included. Table keeps each stopping table by name, a failed
 * read included.
 */
#include "common/calc/calculation_run.h"

#include "common/appended_lines.h"
#include "common/calc/layer_passage.h"
#include "common/replace_file.h"
#include "common/text_io.h"

// file_ is declared before trace_, so it is opened first and trace_ binds to it even when opening
// failed.
CalculationRun::CalculationRun(TraceStart start, std::optional<int> legacy)
    : file_(start == TraceStart::kEmpty ? CreateFileAnew(kCalculationTraceFile)
                                        : OpenForAppendingLines(kCalculationTraceFile)),
      trace_(file_),
      legacyRead_(legacy.has_value()),
      legacy_(legacy) {}

CalculationRun::CalculationRun(std::ostream& out, std::optional<int> legacy)
    : trace_(out), legacyRead_(legacy.has_value()), legacy_(legacy) {}

bool CalculationRun::FinishTrace() {
  bool whole = trace_.Finish();
  // A trace sent to a stream of the caller's leaves file_ unopened, which
  // closes without fault.
  return CloseWrittenFile(file_) && whole;
}

bool CalculationRun::LegacyFlag(int& legacy) {
  if (!legacyRead_) {
    legacyRead_ = true;
    int value = 0;
    if (ReadFirstValue(kLegacyCalculationsFile, value)) legacy_ = value;
  }
  if (!legacy_) return false;
  legacy = *legacy_;
  return true;
}

const StoppingTable* CalculationRun::Table(const std::string& name) {
  // A name seen before returns its stored pointer without reading the file again; that pointer is
  // null when the first read failed.
  auto [entry, added] = tables_.try_emplace(name);
  if (added) {
    auto table = std::make_unique<StoppingTable>();
    if (ReadStoppingTable(name, *table)) entry->second = std::move(table);
  }
  return entry->second.get();
}
