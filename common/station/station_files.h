// The station's physical state as programs outside this system leave it in
// the working folder: the cyclotron in use, where the device under test
// sits, the setup file that converts the positioner's motor counts to axis
// positions, the positioner's last counts, two files that only have to
// exist, and the heading TovrinW appends to the positioner's log.
//
// Every file is read with white-space separated formatted input; a file
// that ends before a value (or holds something else where a number
// belongs) leaves the variable that value was to fill unchanged.
//
// The plain readers return false when their file cannot be opened and leave
// the message to the caller; the ...OrExit forms show the usual opening
// error, "Error opening file " + name + " - please fix the problem and
// restart the program.", and end the program with exit code 1.
#ifndef TOVRIN_COMMON_STATION_STATION_FILES_H_
#define TOVRIN_COMMON_STATION_STATION_FILES_H_

#include <array>
#include <string>

namespace platform {
class Dialog;
}

constexpr const char* kCyclotronFile = "CyclotronInUse.dat";
constexpr const char* kTargetLocationFile = "TargetLocation.dat";
constexpr const char* kPositionerStatusFile = "StagehandStatus.dat";
constexpr const char* kPositionerLogFile = "StagehandLog.dat";
constexpr const char* kSkipInfoMessagesFile = "SkipInfoMessages.dat";
constexpr const char* kDacGainFile = "DACgainCorrectionFactor.dat";

// The positioner's eight axes, in the order of every file and array here.
// T is the device's tilt and R the degrader's rotation, both in degrees; S
// carries the degrader foil number.
enum Axis { kAxisX, kAxisY, kAxisZ, kAxisT, kAxisU, kAxisV, kAxisR, kAxisS };
constexpr int kAxisCount = 8;

// --- Cyclotron ---------------------------------------------------------

// Reads the first integer of "CyclotronInUse.dat" into cyclotron, then takes
// any value other than 150 as 500. A file without a number keeps the value
// cyclotron held, under the same rule (so it is 150 or 500 either way).
// False when the file cannot be opened; cyclotron is then untouched.
bool ReadCyclotronInUse(int& cyclotron);
void ReadCyclotronInUseOrExit(platform::Dialog* owner, int& cyclotron);

// Degrader foils the cyclotron's station holds: 6 at the K150, else 10.
int DegraderFoilCountFor(int cyclotron);

// --- Target location and setup file -------------------------------------

// 1: the device is in the vacuum chamber; 0: in air.
bool ReadTargetLocation(int& location);
void ReadTargetLocationOrExit(platform::Dialog* owner, int& location);

// "Vacuum chamber" for 1, "In-air" for anything else.
std::string TargetLocationText(int location);

// "VacK150.dat", "VacK500.dat", "AirK150.dat" or "AirK500.dat" by location
// (1 or 0) and cyclotron (150, anything else being 500); empty for any
// other location, which no file matches.
std::string SetupFileName(int location, int cyclotron);

// A setup file: eight axis words, then five numbers for each axis, then two
// more for each axis. Only the labels, offsets and scales mean anything
// here; the rest belongs to the positioning program.
struct SetupAxes {
  std::array<std::string, kAxisCount> AxisLabel;
  std::array<int, kAxisCount> AxisParamA{};
  std::array<int, kAxisCount> AxisParamB{};
  std::array<int, kAxisCount> AxisParamC{};
  std::array<double, kAxisCount> AxisOffset{};
  std::array<double, kAxisCount> AxisScale{};  // motor counts per unit
  std::array<int, kAxisCount> AxisParamD{};
  std::array<int, kAxisCount> AxisParamE{};
};

// Reads the named setup file (opened through the name buffer).
bool ReadSetupFile(const std::string& name, SetupAxes& axes);
void ReadSetupFileOrExit(platform::Dialog* owner, const std::string& name, SetupAxes& axes);

// --- Positioner status and axis positions -------------------------------

// "StagehandStatus.dat": the position's name on the first line, one integer
// of the positioner's own, the motor counts of the eight axes, and eight
// more integers of its own.
struct PositionerStatus {
  std::string PositionName;  // the whole first line, as read
  std::array<int, kAxisCount> MotorCounts{};
};

bool ReadPositionerStatus(PositionerStatus& status);
void ReadPositionerStatusOrExit(platform::Dialog* owner, PositionerStatus& status);

using AxisPositions = std::array<double, kAxisCount>;

// count / scale + offset; 0 for an axis whose scale is 0.
double AxisPosition(int count, double scale, double offset);
AxisPositions ComputeAxisPositions(const SetupAxes& axes, const PositionerStatus& status);

// A position as the displays show it: "%.3f".
std::string FormatAxisPosition(double position);

// The first integer of a file (0 when it holds none). A file that cannot be
// opened shows "Error opening file " + name + ending and ends the program
// with exit code 1.
int ReadFirstIntegerOrExit(platform::Dialog* owner, const char* name, const char* ending);

// Line n (from 1) of a file, without its line end; empty when the file has
// fewer lines. A file that cannot be opened (a folder, say) shows its
// opening error and ends the program with exit code 1.
std::string FileLineOrExit(platform::Dialog* owner, const std::string& name, int n);

// --- Files that only have to exist ---------------------------------------

// Each reads its file's first number, which nothing uses. Their OrExit
// forms carry the texts the station has always shown, the first with its
// misspelt "SkipInfoMessagse.dat".
bool ReadSkipInfoMessages();
void ReadSkipInfoMessagesOrExit(platform::Dialog* owner);
// factor: 1.0 when the file holds no number.
bool ReadDacGainCorrectionFactor(double& factor);
void ReadDacGainCorrectionFactorOrExit(platform::Dialog* owner);

// Appends a line end, "The following entries are by TovrinW:" and two line
// ends to "StagehandLog.dat", creating it when absent; that first line end
// also ends a last line left open, so nothing comes before it
// (OpenForAppendingLines). False when it cannot be opened or the disk did
// not take the heading whole.
bool AppendPositionerLogHeading();
void AppendPositionerLogHeadingOrExit(platform::Dialog* owner);

// TovrinW's station state reader: "DACgainCorrectionFactor.dat", then
// "DemoStatus.dat" into StationMode, each fatal when it cannot be opened.
void ReadStationState(platform::Dialog* owner);

#endif  // TOVRIN_COMMON_STATION_STATION_FILES_H_
