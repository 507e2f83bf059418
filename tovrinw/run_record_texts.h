// The records of an ended run: the summary block appended to the run file,
// which the run summary tables read line by line, and the same values once
// more as the JSON run record; and the judgement of the run as a whole
// (the post-run checks and the live-time check).
#ifndef TOVRIN_TOVRINW_RUN_RECORD_TEXTS_H_
#define TOVRIN_TOVRINW_RUN_RECORD_TEXTS_H_

#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "common/station/station_options.h"
#include "tovrinw/station_state.h"

constexpr const char* kRunRecordFile = "Run_Data.json";

// The settings the run's records and the current settings report list.
constexpr int kShownSettingCount = 12;

// Texts of the main dialog that the run's records and the current settings
// report both carry, as the dialog shows them.
struct ShownSettings {
  // Beam, degrader, layers, energy per nucleon, energy, target, nominal LET
  // and range, effective LET and range, DUT location and position name, in
  // the block's order (kSettingLabels).
  std::array<std::string, kShownSettingCount> settings;
  // The axes' position and label texts, in the positioner's order X, Y, Z,
  // T, U, V, R, S.
  std::array<std::string, kAxisCount> axisPositions;
  std::array<std::string, kAxisCount> axisLabels;
  std::array<int, 9> bias{};
};

// The labels of the twelve settings.
extern const char* const kSettingLabels[kShownSettingCount];

// One labelled line: the label padded with blanks to 36 characters, ": ",
// the value and a line end.
std::string LabelledLine(const std::string& label, const std::string& value);

// The axes in the block's order (S before R): the index in the
// positioner's order and the label; U and V are the aperture's width and
// height in the vacuum chamber, the roll angle and an unused coordinate in
// air.
struct AxisLine {
  int index;
  const char* label;
};
std::array<AxisLine, kAxisCount> AxisLines(bool vacuum);

// An axis's value: its position text right-aligned in 8 characters (a
// longer one whole), a blank and its label text.
std::string AxisValue(const ShownSettings& shown, int index);

// Biases first to first + count - 1, one blank between two.
std::string BiasValues(const std::array<int, 9>& bias, int first, int count);

// What the records are made from, as it stands when the run ends: the
// dialog's texts and the run's own values.
struct EndedRun : ShownSettings {
  int runNumber = 0;
  std::string runFilePath;  // the file the run created at its start
  std::time_t start = 0;
  std::time_t end = 0;
  RunAccumulators sums;
  double nominalLet = 0;
  double calibrationFactor = 10;  // K, positive
  bool calibrationLocked = false;
};

// The figures derived once for the block, the record and the checks.
struct RunFigures {
  double dose = 0;              // rad
  double averageFlux = 0;       // ions/(cm2 s); 0 without live time
  double averageFluxError = 0;  // %
  int overallUniformity = 0;
  int overallCentralShift = 99;  // 99 without ticks
  double shownFactor = 0;        // K / 10, negative while locked
};
RunFigures DeriveRunFigures(const EndedRun& run);

// The text after the last folder separator of a path.
std::string BaseFileName(const std::string& path);

// "%H:%M:%S (+ %D days)" of a span in seconds.
std::string FormatRunDuration(long long seconds);

// The block from its empty first line through "Layer summary:" and its
// line end.
std::string SummaryBlockHead(const EndedRun& run, const RunFigures& figures);

// The layer summary's lines as the block copies them: every read of the
// file, the last one included, so a file ending in a line end gives a
// final empty line, and an empty file one empty line.
std::vector<std::string> LayerSummaryLines(const std::string& content);

// The lines of "LayerSummary.dat" (working folder) as LayerSummaryLines
// reads them; nothing when the file cannot be opened.
std::optional<std::vector<std::string>> ReadLayerSummaryLines();

// The copied lines, each with its line end.
std::string SummaryBlockTail(const std::vector<std::string>& layerLines);

// "Run_Data.json": one object of 36 text members and the layer summary's
// non-empty lines followed by "beamline vacuum".
std::string RunRecordJson(const EndedRun& run, const RunFigures& figures,
                          const std::vector<std::string>& layerLines);

// The post-run checks: the box text (empty when all is well) and the log
// lines, in order.
struct PostRunFindings {
  std::string message;
  std::vector<std::string> logLines;
};
PostRunFindings PostRunChecks(const RunFigures& figures, const StationOptions& levels,
                              int damagingRateCount);

// The live-time check: the box text when the whole seconds of live time
// exceed the whole seconds elapsed, else empty.
std::string LiveTimeMessage(double liveTime, long long elapsedSeconds);
constexpr const char* kLiveTimeLogText = "Reported live time exceeds elapsed time.";

#endif  // TOVRIN_TOVRINW_RUN_RECORD_TEXTS_H_
