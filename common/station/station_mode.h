// The station mode in "DemoStatus.dat": 0 all hardware present,
// 1 positioning emulated, 2 signal processing emulated, 3 both emulated.
#ifndef TOVRIN_COMMON_STATION_STATION_MODE_H_
#define TOVRIN_COMMON_STATION_STATION_MODE_H_

#include <string>

namespace platform {
class Dialog;
}

constexpr const char* kStationModeFile = "DemoStatus.dat";

// The mode as this program last read it; 3 (all emulated) until then.
extern int StationMode;

// Reads the file's first integer into mode. False when the file cannot be
// opened; a file without a number leaves mode as it was and returns true.
bool ReadStationMode(int& mode);

// Reads the mode into StationMode; a file that cannot be opened shows its
// opening error and ends the program with exit code 1.
void ReadStationModeOrExit(platform::Dialog* owner);

// Writes the mode as one digit without a line end, through a staging file
// that is renamed over "DemoStatus.dat": a failed write leaves the old mode
// in place. False when the file cannot be written.
bool WriteStationMode(int mode);

// True when the signal-processing hardware is present (modes 0 and 1):
// then user files lie in the users folder.
inline bool SignalHardwarePresent(int mode) { return mode <= 1; }

// The folder part put in front of a user file's name (log, run files, run
// summary table, layer files) under StationMode: "users/" below the working
// folder in modes 0 and 1, nothing otherwise.
std::string UserFolderPrefix();

#endif  // TOVRIN_COMMON_STATION_STATION_MODE_H_
