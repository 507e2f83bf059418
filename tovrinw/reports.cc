/*
 * Handles the main dialog's reports list and builds the two reports that are written here.
 * OnLbnSelchangeReports maps the chosen index to one action: it starts the outside run-file
 * viewer, builds the run summary table, shows a copy of a station file, or writes a report of its
 * own. ReportFile creates a report file when it is constructed and writes it whole in Finish,
 * ending the program on failure. UserOptionsReport and CurrentSettingsReport assemble the text
 * from the options or from what the dialog shows, and the finished file is then shown through its
 * copy.
 */
#include "tovrinw/reports.h"

#include <fstream>

#include "common/beam/beam_at_target.h"
#include "common/beam/range_table.h"
#include "common/frame/file_viewer.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/frame/program_starter.h"
#include "common/replace_file.h"
#include "common/station/beam_history.h"
#include "common/station/derived_layer_files.h"
#include "common/station/station_mode.h"
#include "common/station/station_options.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "platform/backend.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"

namespace {

// A preference in words: the first text when the field is 'Y', the second
// for any other character ('y' included).
struct PreferenceText {
  // A pointer to member, so one table can drive every preference line from the same options
  // object.
  char StationOptions::*field;
  const char* yes;
  const char* otherwise;
};

// In the report's order, which is not the file's.
constexpr PreferenceText kPreferenceTexts[] = {
    {&StationOptions::CountsInRunFile, "Detector counts WILL be included in run files.",
     "Detector counts will NOT be included in run files."},
    {&StationOptions::ExcludeDiagnostics, "Time-stamped diagnostics will be excluded in runfiles.",
     "Time-stamped diagnostics will NOT be excluded in runfiles."},
    {&StationOptions::ShowRunFileAtEnd,
     "Contents of the run file WILL be displayed automatically when the run ends.",
     "Contents of the run file will NOT be displayed automatically when the run ends."},
    {&StationOptions::PrintRunFileAtEnd,
     "Contents of the run file WILL be printed automatically when the run ends.",
     "Contents of the run file will NOT be printed automatically when the run ends."},
    {&StationOptions::SuppressInfoPopups, "Information will NOT be displayed in pop-up windows.",
     "Information WILL be displayed in pop-up windows."},
    {&StationOptions::SuppressWarningPopups,
     "Warnings will NOT be displayed in pop-up windows. (This option is NOT recommended.)",
     "Warnings WILL be displayed in pop-up windows."},
    {&StationOptions::ReportDetectedHardware, "Detected hardware WILL be reported.",
     "Detected hardware will NOT be reported."},
};

// Local time, written as year/month/day, then three blanks, then hours:minutes:seconds.
std::string ReportTime(std::time_t time) { return FormatLocalTime(time, "%Y/%m/%d   %H:%M:%S"); }

// A report file, created anew at once and written by Finish. A file that
// cannot be created, or written whole, ends the program with its opening
// error.
class ReportFile {
 public:
  // The file is created in the initializer list, so a failure ends the program before the caller
  // builds any content.
  ReportFile(platform::Dialog* owner, const char* name, const char* ending)
      : owner_(owner), name_(name), ending_(ending), out_(CreateFileAnew(name)) {
    if (!out_) Fail();
  }
  void Finish(const std::string& content) {
    out_ << content;
    // A close that reports an incomplete write leads to the same opening-error text as a failed
    // creation, so a full disk looks to the user like a file that could not be made.
    if (!CloseWrittenFile(out_)) Fail();
  }

 private:
  // The message names the file and the ending the caller passed, so the two reports differ only in
  // that ending.
  [[noreturn]] void Fail() { FailFatally(owner_, OpeningErrorText(name_, ending_)); }

  platform::Dialog* owner_;
  const char* name_;
  const char* ending_;
  std::ofstream out_;
};

}  // namespace

std::string UserOptionsReport(const StationOptions& o, int legacy, std::time_t now) {
  // The blank lines after the time and after each heading are part of the layout the report keeps.
  std::string report = ReportTime(now) + "\n\n\nUSER OPTIONS\n\n\nPreferences:\n\n";
  for (const PreferenceText& p : kPreferenceTexts)
    report += std::string(o.*p.field == 'Y' ? p.yes : p.otherwise) + "\n";
  // Only the value 1 adds the line; 0, 2 or any other value adds nothing.
  if (legacy == 1) report += "LET and range calculations are done in the legacy mode.\n";
  report += "\n\nTolerances:\n\n";
  // The percent levels print as integers through std::to_string, the others through FormatDefault,
  // which turns 1e7 into 1e+07 and 0.25 into 0.25.
  const std::pair<const char*, std::string> levels[] = {
      {"Low uniformity warning level (%) = ", std::to_string(o.LowUniformityLevel)},
      {"High central shift warning level (%) = ", std::to_string(o.HighCentralShiftLevel)},
      {"Axial gain range factor = ", FormatDefault(o.AxialGainRangeFactor)},
      {"Calibration factor deviation warning level (%) = ",
       std::to_string(o.CalibrationDeviationLevel)},
      {"Background flux level = ", FormatDefault(o.BackgroundFluxLevel)},
      {"High flux warning level = ", FormatDefault(o.HighFluxLevel)},
      {"Detector-saving counting rate threshold [ions/s] = ", FormatDefault(o.DetectorSavingRate)},
      {"Low statistics flux warning level = ", FormatDefault(o.LowStatisticsFluxLevel)},
      {"Degrader offset warning level = ", FormatDefault(o.DegraderOffsetLevel)},
      {"Narrow horizontal slit aperture warning level (in.) = ",
       FormatDefault(o.NarrowHorizontalSlitLevel)},
      {"Narrow vertical slit aperture warning level (in.) = ",
       FormatDefault(o.NarrowVerticalSlitLevel)},
  };
  for (const auto& [label, value] : levels) report += label + value + "\n";
  return report;
}

std::string CurrentSettingsReport(const std::string& logName, const ShownSettings& shown,
                                  const std::vector<std::string>& layerLines) {
  // The log name comes first, then each shown setting under the label at the same index.
  std::string report = LabelledLine("Log file name", logName);
  for (int i = 0; i < kShownSettingCount; ++i)
    report += LabelledLine(kSettingLabels[i], shown.settings[i]);
  // The extra line end after the bias line leaves an empty line before the positions.
  report += LabelledLine("Detector bias (V)", BiasValues(shown.bias, 0, 9)) + "\n";
  // Here U and V always carry the aperture's names.
  for (const AxisLine& axis : AxisLines(/*vacuum=*/true))
    report += LabelledLine(axis.label, AxisValue(shown, axis.index));
  // SummaryBlockTail gives each layer line its line end; with no lines, the report ends with one
  // empty line after the heading.
  return report + "\nLayer summary:\n" + SummaryBlockTail(layerLines);
}

void CTovrinWDlg::OnLbnSelchangeReports() {
  // The list is not sorted, so the index is the ViewableReport value. The no-selection index of -1
  // falls through to default and does nothing.
  switch (ListCurSel(kReportsListId)) {
    case kUserFileContentsReport:
      // The outside run-file viewer runs beside TovrinW.
      WorkString = kRunFileViewerProgram;
      StartProgram(this);
      break;
    case kRunSummaryReport:
      ShowRunSummaryTable();
      break;
    case kLayerDetailsReport:
      ViewFileCopyOf(this, kLayerDetails);
      break;
    case kLogFileReport:
      ShowLogFile();
      break;
    case kUserOptionsReport:
      ShowUserOptions();
      break;
    case kCurrentSettingsReport:
      ShowCurrentSettings();
      break;
    case kRangeTableReport:
      ViewFileCopyOf(this, kRangeTableFile);
      break;
    case kBeamHistoryReport:
      ViewFileCopyOf(this, kCurrentBeamHistory);
      break;
    default:  // no selection
      break;
  }
}

void CTovrinWDlg::ShowRunSummaryTable() {
  std::optional<std::string> table = BuildRunSummaryTable();
  // When no table comes back, its error has already been shown, and the status and the log stay as
  // they were.
  if (!table) return;
  ViewFileCopyOf(this, *table);
  // Of all the reports only this one leaves a line in the log.
  OnBnClickedClearStatus();
}

void CTovrinWDlg::ShowLogFile() {
  // The station mode is read again first because it decides where UserFolderPrefix points: modes 0
  // and 1 show the log under users/, modes 2 and 3 the one in the working folder.
  ReadStationModeOrExit(this);
  // The re-read name is kept on the dialog as well as used for the path.
  m_strLogFileName = ReadLogFileNameOrExit(this);
  ViewFileCopyOf(this, UserFolderPrefix() + m_strLogFileName);
}

void CTovrinWDlg::ShowUserOptions() {
  // As with every reading, this also refreshes the station levels program-wide.
  StationOptions options = ReadOperationOptions(this);
  int legacy = ReadLegacyFlagOrExit(this);
  // A temporary ReportFile is created, written and closed within this statement, so the file is
  // complete before its copy is shown.
  ReportFile(this, kUserOptionsFile, kRestartEnding)
      .Finish(UserOptionsReport(options, legacy, platform::Current().Now()));
  ViewFileCopyOf(this, kUserOptionsFile);
}

void CTovrinWDlg::ShowCurrentSettings() {
  // Update runs first so the report shows freshly read values such as the bias; any failure of its
  // own ends the program before the report file is created.
  OnBnClickedUpdate();
  // The file is created before the log name and the layer summary are read, so a failure of either
  // read happens after this creation.
  ReportFile report(this, kCurrentSettingsFile, kRestartEndingNoStop);
  m_strLogFileName = ReadLogFileNameOrExit(this);
  const std::string logPath = ThroughNameBuffer(UserFolderPrefix() + m_strLogFileName);
  std::optional<std::vector<std::string>> layerLines = ReadLayerSummaryLines();
  // When no lines come back, the report is left unwritten and the program ends with the no-stop
  // ending.
  if (!layerLines) FailFatally(this, OpeningErrorText(kLayerSummary, kRestartEndingNoStop));
  // BaseFileName drops the folder again, so in every mode the report line shows only the log's
  // name.
  report.Finish(CurrentSettingsReport(BaseFileName(logPath), DescribeShownSettings(), *layerLines));
  ViewFileCopyOf(this, kCurrentSettingsFile);
}
