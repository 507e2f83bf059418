// The records of an ended run: the summary block appended to the run file,
// which the run summary tables read line by line, and the same values once
// more as the JSON run record; and the judgement of the run as a whole
// (the post-run checks and the live-time check).
#ifndef TOVRIN_TOVRINW_RUN_SUMMARY_H_
#define TOVRIN_TOVRINW_RUN_SUMMARY_H_

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "common/station/station_options.h"
#include "tovrinw/station_state.h"

constexpr const char* kRunRecordFile = "Run_Data.json";

// What the records are made from, as it stands when the run ends.
struct EndedRun {
  int runNumber = 0;
  std::string runFilePath;  // as "RunFileName.dat" holds it
  std::time_t start = 0;
  std::time_t end = 0;
  RunAccumulators sums;
  double nominalLet = 0;
  double calibrationFactor = 10;  // K, positive
  bool calibrationLocked = false;
  // The texts the dialog shows: beam, degrader, layers, energy per
  // nucleon, energy, target, nominal LET and range, effective LET and
  // range, DUT location and position name, in the block's order.
  std::array<std::string, 12> settings;
  // The axes' position and label texts, in the positioner's order X, Y, Z,
  // T, U, V, R, S.
  std::array<std::string, 8> axisPositions;
  std::array<std::string, 8> axisLabels;
  std::array<int, 9> bias{};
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

#endif  // TOVRIN_TOVRINW_RUN_SUMMARY_H_
