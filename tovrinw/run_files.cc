#include "tovrinw/run_files.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/appended_lines.h"
#include "common/frame/messages.h"
#include "common/replace_file.h"
#include "common/station/run_file_names.h"
#include "common/station/station_mode.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "tovrinw/station_state.h"

namespace {

// A run file that cannot be made: the log says why the run did not start,
// then the program ends.
[[noreturn]] void FailRunFile(platform::Dialog* owner, const std::string& name) {
  AppendLogLine(owner, "Error opening file " + name + " - run aborted");
  FailFatally(owner, OpeningErrorText(name));
}

// The run's refusals that leave the program running: a box, then the log.
bool RefuseRun(platform::Dialog* owner, const std::string& reason) {
  ShowError(owner, reason + " - please open a new log file and try again.");
  AppendLogLine(owner, reason + " - run aborted.");
  return false;
}

// A numbering file that does not hold its layout gets the message of one
// that cannot be opened; the run file made empty for the run is removed
// again, since no run starts from it.
[[noreturn]] void FailBrokenNumbering(platform::Dialog* owner, const std::string& message) {
  std::remove(Run.RunFileName.c_str());
  FailFatally(owner, message);
}

// All six values in file order, each a whole token of its type; the flag
// is one printable character.
bool ReadRunParameterTokens(std::istream& in, RunParameters& p) {
  return ReadValue(in, p.PresetFlag) && !std::iscntrl(static_cast<unsigned char>(p.PresetFlag)) &&
         ReadWholeValue(in, p.RunNumber) && ReadWholeValue(in, p.FluenceMantissa) &&
         ReadWholeValue(in, p.FluenceExponent) && ReadWholeValue(in, p.TimePreset) &&
         ReadWholeValue(in, p.EventsPreset);
}

enum class Creation { kCreated, kExists, kFailed };

Creation CreateExclusively(const std::string& name) {
  if (std::ofstream(name, std::ios::out | std::ios::noreplace)) return Creation::kCreated;
  // Anything at the name, a link or a folder too, takes the name.
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(name, error)) ? Creation::kExists
                                                                               : Creation::kFailed;
}

}  // namespace

bool ChooseRunFileName(platform::Dialog* owner) {
  const RunFilesLogPath log = LogPathForRunFiles(UserFolderPrefix(), ReadLogFileNameOrExit(owner));
  const std::string& logPath = log.path;
  // The run files would lie elsewhere; the log itself cannot take a line
  // about it, so the message is the log's own.
  if (log.fault == LogPathFault::kNameRefused) FailFatally(owner, OpeningErrorText(logPath));
  if (log.fault == LogPathFault::kTooLong)
    return RefuseRun(owner, "The log file path is too long for its run files");
  for (int index = 0; index < kRunFileNameCount; ++index) {
    std::string name = RunFileName(logPath, index);
    switch (CreateExclusively(name)) {
      case Creation::kCreated:
        Run.RunFileName = name;
        return true;
      case Creation::kExists:
        continue;
      case Creation::kFailed:
        FailRunFile(owner, name);
    }
  }
  return RefuseRun(owner, "The number of test files exceeded maximum (1296)");
}

void WriteRunFileNameFile(platform::Dialog* owner) {
  if (!ReplaceFileContent(kRunFileNameFile, Run.RunFileName + "\n"))
    FailFatally(owner, OpeningErrorText(kRunFileNameFile));
}

std::string ReadRunFileNameOrExit(platform::Dialog* owner) {
  std::ifstream in = OpenInputFile(kRunFileNameFile);
  if (!in) FailFatally(owner, OpeningErrorText("runfilename.dat"));
  std::string name;
  ReadLine(in, name);
  return name;
}

void ReadRunParameters(platform::Dialog* owner, RunParameters& p) {
  std::ifstream in = OpenInputFile(kRunParametersFile);
  const std::string message = OpeningErrorText("runparameters.dat");
  if (!in) FailFatally(owner, message);
  RunParameters read;
  if (!ReadRunParameterTokens(in, read)) FailBrokenNumbering(owner, message);
  p = read;
  Run.RunNumber = p.RunNumber;
  Run.FluencePreset = std::pow(10.0, p.FluenceExponent) * p.FluenceMantissa;
  Run.TimePreset = p.TimePreset;
  Run.EventsPreset = p.EventsPreset;
}

void WriteRunParameters(platform::Dialog* owner, const RunParameters& p) {
  std::string content = std::string(1, p.PresetFlag) + "\n" + std::to_string(p.RunNumber) + "\t" +
                        FormatDefault(p.FluenceMantissa) + "\t" +
                        std::to_string(p.FluenceExponent) + "\t" + std::to_string(p.TimePreset) +
                        "\t" + std::to_string(p.EventsPreset);
  if (!ReplaceFileContent(kRunParametersFile, content))
    FailFatally(owner, OpeningErrorText("runparameters.dat"));
}

int ReadNextRunNumber(platform::Dialog* owner, int latest) {
  std::ifstream in = OpenInputFile(kRunIncrementFile);
  const std::string message = OpeningErrorText(kRunIncrementFile, kRestartEndingNoStop);
  if (!in) FailFatally(owner, message);
  int increment = 0;
  if (!ReadWholeValue(in, increment)) FailBrokenNumbering(owner, message);
  // Summed where both fit, so that a number beyond int is seen rather than
  // wrapped round into the question, the log and the files.
  const long long next = static_cast<long long>(latest) + increment;
  if (next < INT_MIN || next > INT_MAX) FailBrokenNumbering(owner, message);
  return static_cast<int>(next);
}

void WriteRunFileHeader(platform::Dialog* owner) {
  if (!WriteFileAnew(Run.RunFileName, [](std::ostream& out) { out << RunFileHeader(); }))
    FailRunFile(owner, Run.RunFileName);
}

void AppendToRunFileOrExit(platform::Dialog* owner, const std::string& text) {
  std::ofstream out = OpenForAppendingLines(Run.RunFileName);
  if (out) out << text;
  if (!CloseWrittenFile(out)) FailFatally(owner, OpeningErrorText(Run.RunFileName));
}

std::string FormatRunFileRow(std::time_t time, const RunFileRowValues& v) {
  return FormatLogTimestamp(time) + StringPrintf("%13d%13d%13d%13d%13d%13d%13s%15s\n", v.CLKC,
                                                 v.TLC, v.TRC, v.BLC, v.BRC, v.Uniformity,
                                                 FormatDefault(v.Flux).c_str(),
                                                 FormatDefault(v.EffectiveFluence).c_str());
}
