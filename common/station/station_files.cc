/*
 * Reads the station files that other programs leave in the working folder and turns them into the
 * values the station programs use. Each plain reader opens its file, fills only what the file
 * supplies, and returns whether the file opened. Each ...OrExit form passes that result to
 * ExitUnless, which reports the opening error. Setup files are opened through the name buffer.
 * ComputeAxisPositions combines a setup file's scales and offsets with the status file's motor
 * counts.
 */
#include "common/station/station_files.h"

#include <fstream>

#include "common/appended_lines.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/station/station_mode.h"
#include "common/text_io.h"

namespace {

// Opens a file by the name the name buffer makes of it.
std::ifstream OpenThroughNameBuffer(const std::string& name) {
  // The file opened is the one named by the name buffer's form of the name, not by name itself.
  return OpenInputFile(ThroughNameBuffer(name));
}

// This is the shared end of every OrExit form: nothing happens when opened; otherwise FailFatally
// shows OpeningErrorText(name) under owner and ends the program.
void ExitUnless(bool opened, platform::Dialog* owner, const std::string& name) {
  if (!opened) FailFatally(owner, OpeningErrorText(name));
}

}  // namespace

int ReadFirstIntegerOrExit(platform::Dialog* owner, const char* name, const char* ending) {
  // Starting at 0 is what makes a file that opens but holds no integer return 0.
  int value = 0;
  if (!ReadFirstValue(name, value)) FailFatally(owner, OpeningErrorText(name, ending));
  return value;
}

std::string FileLineOrExit(platform::Dialog* owner, const std::string& name, int n) {
  std::ifstream in = OpenInputFile(name);
  if (!in) FailFatally(owner, OpeningErrorText(name));
  std::string line;
  for (int i = 1; i <= n; ++i)
    if (!ReadLine(in, line)) return "";
  return line;
}

bool ReadCyclotronInUse(int& cyclotron) {
  // The value is read into a copy, so a file that cannot be opened leaves cyclotron untouched. A
  // file without a number passes the held value through the rule: 0 becomes 500, 150 stays 150.
  int value = cyclotron;
  if (!ReadFirstValue(kCyclotronFile, value)) return false;
  cyclotron = value == 150 ? 150 : 500;
  return true;
}

void ReadCyclotronInUseOrExit(platform::Dialog* owner, int& cyclotron) {
  ExitUnless(ReadCyclotronInUse(cyclotron), owner, kCyclotronFile);
}

int DegraderFoilCountFor(int cyclotron) { return cyclotron == 150 ? 6 : 10; }

bool ReadTargetLocation(int& location) { return ReadFirstValue(kTargetLocationFile, location); }

void ReadTargetLocationOrExit(platform::Dialog* owner, int& location) {
  ExitUnless(ReadTargetLocation(location), owner, kTargetLocationFile);
}

std::string TargetLocationText(int location) { return location == 1 ? "Vacuum chamber" : "In-air"; }

std::string SetupFileName(int location, int cyclotron) {
  // Locations other than 0 and 1 return empty before any name is built, so no setup file can match
  // them.
  if (location != 0 && location != 1) return "";
  return std::string(location == 1 ? "Vac" : "Air") + (cyclotron == 150 ? "K150" : "K500") + ".dat";
}

bool ReadSetupFile(const std::string& name, SetupAxes& axes) {
  std::ifstream in = OpenThroughNameBuffer(name);
  if (!in) return false;
  // The file order is eight labels, then A, B, C, offset and scale for each axis, then D and E for
  // each axis. A short file leaves every later field as it was.
  for (std::string& label : axes.AxisLabel) ReadValue(in, label);
  for (int i = 0; i < kAxisCount; ++i) {
    ReadValue(in, axes.AxisParamA[i]);
    ReadValue(in, axes.AxisParamB[i]);
    ReadValue(in, axes.AxisParamC[i]);
    ReadValue(in, axes.AxisOffset[i]);
    ReadValue(in, axes.AxisScale[i]);
  }
  for (int i = 0; i < kAxisCount; ++i) {
    ReadValue(in, axes.AxisParamD[i]);
    ReadValue(in, axes.AxisParamE[i]);
  }
  // This returns true once the file opened, however many values it actually held.
  return true;
}

void ReadSetupFileOrExit(platform::Dialog* owner, const std::string& name, SetupAxes& axes) {
  bool opened = ReadSetupFile(name, axes);
  // The message names the file as the name buffer holds it.
  ExitUnless(opened, owner, CommandBuffer);
}

bool ReadPositionerStatus(PositionerStatus& status) {
  std::ifstream in = OpenInputFile(kPositionerStatusFile);
  if (!in) return false;
  std::string name;
  // A file with no first line keeps the old name; the line end is dropped but trailing blanks
  // stay.
  if (ReadLine(in, name)) status.PositionName = name;
  int positionerOwn = 0;
  // The positioner's own integer is read and discarded, so that the motor counts start at the
  // value after it.
  ReadValue(in, positionerOwn);
  for (int& count : status.MotorCounts) ReadValue(in, count);
  return true;
}

void ReadPositionerStatusOrExit(platform::Dialog* owner, PositionerStatus& status) {
  ExitUnless(ReadPositionerStatus(status), owner, kPositionerStatusFile);
}

double AxisPosition(int count, double scale, double offset) {
  // A scale of 0 gives 0 instead of dividing by zero. For example, 12345 counts at scale 1000 with
  // offset -2.5 give 12.345 - 2.5 = 9.845.
  return scale == 0 ? 0 : count / scale + offset;
}

AxisPositions ComputeAxisPositions(const SetupAxes& axes, const PositionerStatus& status) {
  AxisPositions positions{};
  for (int i = 0; i < kAxisCount; ++i)
    positions[i] = AxisPosition(status.MotorCounts[i], axes.AxisScale[i], axes.AxisOffset[i]);
  return positions;
}

std::string FormatAxisPosition(double position) { return StringPrintf("%.3f", position); }

bool ReadSkipInfoMessages() {
  int unused = 0;
  return ReadFirstValue(kSkipInfoMessagesFile, unused);
}

void ReadSkipInfoMessagesOrExit(platform::Dialog* owner) {
  ExitUnless(ReadSkipInfoMessages(), owner, "SkipInfoMessagse.dat");
}

bool ReadDacGainCorrectionFactor(double& factor) {
  // Setting the factor to 1.0 first is what leaves 1.0 when the file opens but holds no number.
  factor = 1.0;
  return ReadFirstValue(kDacGainFile, factor);
}

void ReadDacGainCorrectionFactorOrExit(platform::Dialog* owner) {
  double unused = 1.0;
  ExitUnless(ReadDacGainCorrectionFactor(unused), owner, kDacGainFile);
}

bool AppendPositionerLogHeading() {
  // The heading's own line end ends a line the positioning program left
  // open.
  std::ofstream log =
      OpenForAppendingLines(kPositionerLogFile, "\nThe following entries are by TovrinW:\n\n");
  // A heading the disk did not take counts as a log that cannot be opened.
  return CloseWrittenFile(log);
}

void AppendPositionerLogHeadingOrExit(platform::Dialog* owner) {
  ExitUnless(AppendPositionerLogHeading(), owner, kPositionerLogFile);
}

void ReadStationState(platform::Dialog* owner) {
  // The DAC gain file is read first, so when both files are missing its error is the one shown.
  ReadDacGainCorrectionFactorOrExit(owner);
  ReadStationModeOrExit(owner);
}
