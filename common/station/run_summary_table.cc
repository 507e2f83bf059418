#include "common/station/run_summary_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/replace_file.h"
#include "common/station/run_file_names.h"
#include "common/station/station_mode.h"
#include "common/station/user_log.h"
#include "common/text_io.h"

namespace {

// One name per line of the summary block, in the block's order; the blank
// one stands over "Layer summary:", whose value is empty. The columns line
// up with the block only because every block line from "Run number" on
// gives exactly one field.
constexpr const char* kColumnNames[kRunSummaryHeadColumns] = {
    "Run_number",
    "Run_file_name",
    "Run_start_date_and_time",
    "Run_end_date_and_time",
    "Duration_of_the_run",
    "Number_of_events",
    "Selected_beam",
    "Al_thickness(mil)",
    "Number_of_layers(file)",
    "Beam_energy(MeV/amu)",
    "Beam_energy(MeV)",
    "Target_material",
    "Nominal_LET(MeVcm2/mg)",
    "Nominal_range(um)",
    "Eff._LET(MeVcm2/mg)",
    "Eff._range(um)",
    "DUT_location",
    "Position_set_name",
    "Eff._fluence(ions/cm2)",
    "Dose(rad)",
    "Live_time(s)",
    "Dead_time(s)",
    "Aver._flux(ions/(cm2s))",
    "Aver._flux_error(%)",
    "Overall_uniformity(%)",
    "Overall_central_shift(%)",
    "Calibration_factor",
    "DUT_X_coordinate",
    "DUT_Y_coordinate",
    "DUT_Z_coordinate",
    "DUT_tilt_angle",
    "Slit_width_/_Roll_angle",
    "Slit_height_/_Unused",
    "Al_degrader_number",
    "Degrader_angle",
    "Forward_array_bias(V)",
    "Backward_array_bias(V)",
    " ",
    "Comments",
};

constexpr const char* kStartLineMark = "Run number";
// A value keeps this many characters, as the name buffer it went through.
constexpr size_t kLongestValue = kCommandBufferSize - 1;
constexpr std::string_view kCutMark = "...";

// Ends at its first NUL, as a C string would, and is padded with blanks to
// the field's width counting only the bytes before it; a longer value stays
// whole. A NUL in a run file's line would otherwise write itself and the
// rest of the value into a table people read.
std::string Padded(std::string value) {
  if (size_t end = value.find('\0'); end != value.npos) value.resize(end);
  if (value.size() < kRunSummaryFieldWidth) value.resize(kRunSummaryFieldWidth, ' ');
  return value;
}

// Reads the next line that ends with a line end; false at the end of the
// file, so a last line without a line end is never used.
bool ReadEndedLine(std::istream& in, std::string& line) { return ReadLine(in, line) && !in.eof(); }

std::optional<std::string> ShowTableError(platform::Dialog* owner, const std::string& table) {
  ShowError(owner, OpeningErrorText(table));
  return std::nullopt;
}

// The table is staged beside its place and renamed into it once whole, so
// that a failed build leaves the previous table or none. A folder in its
// place could never take it: that is found before any run file is read.
std::ofstream OpenStagedTable(const std::string& table) {
  std::ofstream out;
  std::error_code error;
  if (!std::filesystem::is_directory(table, error)) out = OpenStagingFile(table);
  return out;
}

}  // namespace

std::string RunSummaryTableHead() {
  std::string head;
  for (const char* name : kColumnNames) head += Padded(name);
  return head;
}

std::optional<std::string> RunSummaryField(const std::string& line) {
  size_t colon = line.find(':');
  if (colon == std::string::npos) return std::nullopt;
  // The label, the colon and the one character after it (normally the
  // blank of ": ") go; a line that ends before that leaves nothing.
  std::string value = line.substr(std::min(colon + 2, line.size()), kLongestValue);
  value.erase(value.find_last_not_of(' ') + 1);
  std::replace(value.begin(), value.end(), ' ', '_');
  value.erase(0, value.find_first_not_of('_'));
  if (value.size() >= kRunSummaryFieldWidth) {
    // The mark, the value's end and one blank fill the field exactly.
    const size_t kept = kRunSummaryFieldWidth - kCutMark.size() - 1;
    value = std::string(kCutMark) + value.substr(value.size() - kept) + " ";
  }
  return Padded(value);
}

bool AppendRunToTable(std::ostream& out, const std::string& runFile) {
  std::ifstream run = OpenInputFile(runFile);
  if (!run) return false;
  std::string line;
  bool started = false;
  while (!started && ReadEndedLine(run, line)) started = line.find(kStartLineMark) != line.npos;
  if (!started) return true;
  out << '\n';
  do {
    if (std::optional<std::string> field = RunSummaryField(line)) out << *field;
  } while (ReadEndedLine(run, line));
  return true;
}

std::optional<std::string> WriteRunSummaryTable(platform::Dialog* owner, const std::string& logName,
                                                UserFolderRule rule,
                                                const RunSummaryStatus& status) {
  const std::string prefix = rule == UserFolderRule::kApplied ? UserFolderPrefix() : "";
  const RunFilesLogPath log = LogPathForRunFiles(prefix, logName);
  // The whole name is shown, never a cut one.
  if (log.fault != LogPathFault::kNone) return ShowTableError(owner, prefix + logName + ".rep");
  const std::string& logPath = log.path;
  const std::string table = logPath + ".rep";
  auto show = [&status](const std::string& text) {
    if (status) status(text);
  };

  // One stream for the whole build: the table is opened once, not once
  // for every run file.
  std::ofstream out = OpenStagedTable(table);
  if (!out.is_open()) return ShowTableError(owner, table);
  out << '\n' << RunSummaryTableHead() << '\n';
  for (int i = 0; i < kRunFileNameCount && out; ++i) {
    const std::string runFile = RunFileName(logPath, i);
    show("Processing file " + runFile);
    if (!AppendRunToTable(out, runFile)) break;
  }
  out << '\n';
  if (!CommitStagedFile(out, table)) return ShowTableError(owner, table);
  show(table + " created successfully!");
  return table;
}
