/*
 * Builds the two texts an ended run leaves behind, and judges the run's figures. SummaryLines is
 * the one list of labelled values. SummaryBlockHead formats it as padded lines for the run file.
 * RunRecordJson reuses the same list with the axes' unpadded values, leaves out the two bias lines
 * and adds one detector bias member. DeriveRunFigures computes the derived figures once, so the
 * block, the record and PostRunChecks show the same numbers. The layer summary is read on its own,
 * copied after the head by SummaryBlockTail and into the record's array.
 */
#include "tovrinw/run_record_texts.h"

#include <cmath>
#include <sstream>

#include "common/station/derived_layer_files.h"
#include "common/text_io.h"
#include "tovrinw/beam_monitoring.h"
#include "tovrinw/json_text.h"
#include "tovrinw/run_accumulation.h"
#include "tovrinw/whole_number.h"

namespace {

// One labelled value; the record's value differs from the block's only for
// the axes, and the backward bias array has no member.
struct SummaryLine {
  std::string key;
  // The run file's text; for the axes it is the position right-aligned in 8 characters, then the
  // label.
  std::string blockValue;
  // The record's text; for the axes it is position and label joined by one blank, without padding.
  std::string recordValue;
  // False keeps the line out of the record; only the two bias lines set it.
  bool inRecord = true;
};

// Both values get the same text, so only the axis and bias lines need the brace form used below.
SummaryLine Line(std::string key, std::string value) { return {std::move(key), value, value}; }

// Two-digit year, with three blanks between the date and the time.
std::string FormatRunTime(std::time_t time) { return FormatLocalTime(time, "%y/%m/%d   %H:%M:%S"); }

// The block's lines 1-37 in order, and after which of them an empty line
// stands.
std::vector<SummaryLine> SummaryLines(const EndedRun& run, const RunFigures& f) {
  const RunAccumulators& s = run.sums;
  std::vector<SummaryLine> lines = {
      Line("Run number", std::to_string(run.runNumber)),
      Line("Run file name", BaseFileName(run.runFilePath)),
      Line("Run start date and time", FormatRunTime(run.start)),
      Line("Run end date and time", FormatRunTime(run.end)),
      Line("Duration of the run", FormatRunDuration(static_cast<long long>(run.end - run.start))),
      Line("Number of events", std::to_string(RoundedToInt(s.EventSum)))};
  for (int i = 0; i < kShownSettingCount; ++i)
    lines.push_back(Line(kSettingLabels[i], run.settings[i]));
  lines.push_back(Line("Effective fluence (ions/cm2)", StringPrintf("%.3E", s.EffectiveFluence)));
  lines.push_back(Line("Dose (rad)", StringPrintf("%.3E", f.dose)));
  lines.push_back(Line("Live time (s)", FormatDefault(s.LiveTime)));
  lines.push_back(Line("Dead time (s)", FormatDefault(s.DeadTime)));
  lines.push_back(Line("Average flux (ions/(cm2s))", StringPrintf("%.3E", f.averageFlux)));
  lines.push_back(Line("Average flux error (%)", StringPrintf("%.2g", f.averageFluxError)));
  lines.push_back(Line("Overall uniformity (%)", std::to_string(f.overallUniformity)));
  lines.push_back(Line("Overall central shift (%)", std::to_string(f.overallCentralShift)));
  lines.push_back(Line("Calibration factor", FormatDefault(f.shownFactor)));

  for (const AxisLine& axis : AxisLines(run.settings[10] == "Vacuum chamber")) {
    lines.push_back({axis.label, AxisValue(run, axis.index),
                     run.axisPositions[axis.index] + " " + run.axisLabels[axis.index]});
  }
  lines.push_back({"Forward  array bias (V)", BiasValues(run.bias, 0, 5), "", false});
  lines.push_back({"Backward array bias (V)", BiasValues(run.bias, 5, 4), "", false});
  return lines;
}

// An empty line follows lines 18, 27, 35 and 37.
bool EmptyLineAfter(size_t number) {
  // Numbers count from 1, so these fall after the settings, the figures, the axes and the biases.
  return number == 18 || number == 27 || number == 35 || number == 37;
}

}  // namespace

const char* const kSettingLabels[kShownSettingCount] = {"Selected beam",
                                                        "Al degrader thickness (mil)",
                                                        "Number of layers (layer file name)",
                                                        "Beam energy (MeV/amu)",
                                                        "Beam energy (MeV)",
                                                        "Target material",
                                                        "Nominal LET (MeVcm2/mg)",
                                                        "Nominal range (um)",
                                                        "Effective LET (MeVcm2/mg)",
                                                        "Effective range (um)",
                                                        "DUT location",
                                                        "Position set name"};

std::string LabelledLine(const std::string& label, const std::string& value) {
  // A label longer than 36 characters is not cut, so its colon moves right.
  return StringPrintf("%-36s: ", label.c_str()) + value + "\n";
}

std::array<AxisLine, kAxisCount> AxisLines(bool vacuum) {
  // Index 7 comes before index 6, so the degrader number line comes before the rotation angle
  // line.
  return {{{0, "DUT X coordinate"},
           {1, "DUT Y coordinate"},
           {2, "DUT Z coordinate"},
           {3, "DUT tilt angle"},
           {4, vacuum ? "Aperture width" : "Roll angle"},
           {5, vacuum ? "Aperture height" : "Unused coordinate"},
           {7, "Selected Al degrader number"},
           {6, "Degrader rotation angle"}}};
}

std::string AxisValue(const ShownSettings& shown, int index) {
  return StringPrintf("%8s %s", shown.axisPositions[index].c_str(),
                      shown.axisLabels[index].c_str());
}

std::string BiasValues(const std::array<int, 9>& bias, int first, int count) {
  std::string text;
  // A blank is added only once the text is non-empty, so blanks fall between values, e.g. "283 250
  // 240 230 220".
  for (int i = first; i < first + count; ++i)
    text += (text.empty() ? "" : " ") + std::to_string(bias[i]);
  return text;
}

RunFigures DeriveRunFigures(const EndedRun& run) {
  const RunAccumulators& s = run.sums;
  RunFigures f;
  f.dose = RunDose(run.nominalLet, s.RawFluence);
  // Zero live time gives 0 instead of a division by zero. For example, 2.5e7 over 12.5 s gives
  // 2.000E+06.
  f.averageFlux = s.LiveTime == 0 ? 0 : s.RawFluence / s.LiveTime;
  // For example, a fluence of 2.5e7 gives 100 / sqrt(1e7), about 0.0316, which the block prints as
  // 0.032. A zero fluence gives 0.
  f.averageFluxError = 0.4 * s.RawFluence == 0 ? 0 : 100 / std::sqrt(0.4 * s.RawFluence);
  const auto& n = s.CountSums;
  f.overallUniformity =
      ComputeUniformity(n[kTopLeft], n[kTopRight], n[kBottomLeft], n[kBottomRight]);
  // Without ticks the shift keeps RunFigures' default of 99, which PostRunChecks flags unless its
  // level is above 99.
  if (s.RunTicks != 0) {
    f.overallCentralShift = CentralShiftPercent(
        {s.CentralShiftSums[0] / s.RunTicks, s.CentralShiftSums[1] / s.RunTicks});
  }
  // 24.1 shows as 2.41, or as -2.41 while locked.
  f.shownFactor = run.calibrationFactor / 10 * (run.calibrationLocked ? -1 : 1);
  return f;
}

std::string BaseFileName(const std::string& path) {
  size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string FormatRunDuration(long long seconds) {
  // Whole days go to the suffix and are never folded into the hours, e.g. 93784 s gives "02:03:04
  // (+ 1 days)".
  long long days = seconds / 86400;
  long long rest = seconds % 86400;
  return StringPrintf("%02lld:%02lld:%02lld (+ %lld days)", rest / 3600, rest / 60 % 60, rest % 60,
                      days);
}

std::string SummaryBlockHead(const EndedRun& run, const RunFigures& figures) {
  // The block opens with an empty line, which parts it from what the run file already holds.
  std::string block = "\n";
  size_t number = 0;
  for (const SummaryLine& line : SummaryLines(run, figures)) {
    block += LabelledLine(line.key, line.blockValue);
    // The pre-increment makes the count 1-based before the check.
    if (EmptyLineAfter(++number)) block += "\n";
  }
  return block + "Layer summary:\n";
}

std::vector<std::string> LayerSummaryLines(const std::string& content) {
  std::vector<std::string> lines;
  std::istringstream in(content);
  std::string line;
  // Every read counts, also the one that finds the end of the file.
  while (true) {
    // The read that finds the end still adds a line, cleared to empty. So "a\nb\n" gives a final
    // "", and an empty text gives a single "".
    bool more = ReadLine(in, line);
    if (!more) line.clear();
    lines.push_back(line);
    // After a successful read that reached eof, the loop stops, so a last line without a line end
    // adds no extra empty line.
    if (!more || in.eof()) break;
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadLayerSummaryLines() {
  std::ifstream in = OpenInputFile(kLayerSummary);
  // A file that cannot be opened gives nullopt, which RecordEndedRun treats as fatal. An empty
  // file instead gives one empty line.
  if (!in) return std::nullopt;
  return LayerSummaryLines(ReadRemainingText(in));
}

std::string SummaryBlockTail(const std::vector<std::string>& layerLines) {
  std::string tail;
  // Every line gets a line end, empty ones included, so a final "" becomes a trailing empty line
  // in the run file.
  for (const std::string& line : layerLines) tail += line + "\n";
  return tail;
}

std::string RunRecordJson(const EndedRun& run, const RunFigures& figures,
                          const std::vector<std::string>& layerLines) {
  std::string json = "{\n";
  std::vector<SummaryLine> lines = SummaryLines(run, figures);
  // The forward bias array stands for the detector bias.
  lines.push_back(Line("Detector bias (V)", BiasValues(run.bias, 0, 5)));
  for (const SummaryLine& line : lines) {
    // Every member ends in a comma. This stays valid JSON because the array that follows always
    // ends in "beamline vacuum" with no comma.
    if (line.inRecord)
      json += "    " + JsonString(line.key) + ":" + JsonString(line.recordValue) + ",\n";
  }
  json += "    \"Layer summary\":[\n";
  // Empty layer lines are skipped here, though the block keeps them.
  for (const std::string& line : layerLines)
    if (!line.empty()) json += "        " + JsonString(line) + ",\n";
  return json + "        \"beamline vacuum\"\n    ]\n}\n";
}

PostRunFindings PostRunChecks(const RunFigures& f, const StationOptions& levels,
                              int damagingRateCount) {
  PostRunFindings findings;
  // Each finding adds its box paragraph followed by a blank line, plus one log line, in the order
  // of the checks below.
  auto add = [&](const std::string& message, const std::string& log) {
    findings.message += message + "\n\n";
    findings.logLines.push_back(log);
  };
  // The bounds differ: uniformity fails at or below its level, the shift at or above its level,
  // and the flux at or below background or strictly above the high level.
  if (f.overallUniformity <= levels.LowUniformityLevel) {
    add("Overall beam uniformity was not within specified tolerance.",
        "Overall beam uniformity was not within specified tolerance.");
  }
  if (f.overallCentralShift >= levels.HighCentralShiftLevel) {
    add("Overall central shift was not within specified tolerance.",
        "Overall central shift was not within specified tolerance.");
  }
  if (f.averageFlux <= levels.BackgroundFluxLevel || f.averageFlux > levels.HighFluxLevel) {
    add("Average flux was not within specified tolerances.",
        "Average flux was not within specified tolerances.");
  }
  // Any count above zero adds the rate finding.
  if (damagingRateCount > 0) {
    add("Peak detector counting rate exceeded 3.E6 ions/s.  At this rate the ion flux may be "
        "significantly underestimated, and ion detectors may get permanently damaged.",
        "Ion flux may be significantly underestimated - acknowleged.");
  }
  return findings;
}

std::string LiveTimeMessage(double liveTime, long long elapsedSeconds) {
  // Live time is truncated, so 3600.4 s against 3600 s passes and 3601.2 s fails.
  int live = TruncateToInt(liveTime);
  if (live <= elapsedSeconds) return "";
  return StringPrintf(
      "Reported live time (%d s) exceeds elapsed time (%lld s) - timing signal may be "
      "double-pulsing.\n\n",
      live, elapsedSeconds);
}
