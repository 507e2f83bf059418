// The reports list of the main dialog: eight reports, each shown at once
// when its item is chosen. Most show a station file through the text-file
// viewer; two write a report of their own first ("UserOptions.txt",
// "CurrentSettings.txt", whose layouts are built here); one builds the log's
// run summary table; the first starts the outside run-file viewer.
#ifndef TOVRIN_TOVRINW_REPORTS_H_
#define TOVRIN_TOVRINW_REPORTS_H_

#include <ctime>
#include <string>
#include <vector>

#include "common/station/station_options.h"
#include "tovrinw/run_record_texts.h"

// The items in list order; the list is not sorted, so the index of the
// chosen item is one of these.
enum ViewableReport {
  kUserFileContentsReport = 0,
  kRunSummaryReport,
  kLayerDetailsReport,
  kLogFileReport,
  kUserOptionsReport,
  kCurrentSettingsReport,
  kRangeTableReport,
  kBeamHistoryReport,
  kReportCount
};
inline constexpr const char* kReportItems[kReportCount] = {
    "User file contents", "Run summary",      "Layer details", "Log file",
    "User options",       "Current settings", "Range table",   "Beam history"};

constexpr const char* kUserOptionsFile = "UserOptions.txt";
constexpr const char* kCurrentSettingsFile = "CurrentSettings.txt";
constexpr const char* kRunFileViewerProgram = "Tracereader.exe";

// "UserOptions.txt": the time of writing (local time), the seven
// preferences in words, the legacy-mode line when legacy is 1, and the
// eleven levels, mantissa-exponent pairs as their values.
std::string UserOptionsReport(const StationOptions& options, int legacy, std::time_t now);

// "CurrentSettings.txt": the log's name, the dialog's settings, the
// detector bias and the positions, each label padded to 36 characters and
// ": ", then "Layer summary:" and the layer summary's lines (as
// LayerSummaryLines reads them), each with a line end.
std::string CurrentSettingsReport(const std::string& logName, const ShownSettings& shown,
                                  const std::vector<std::string>& layerLines);

#endif  // TOVRIN_TOVRINW_REPORTS_H_
