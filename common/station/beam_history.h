// The beam history: every recorded beam selection in "HistoryOfAllBeams.dat"
// and, rewritten at each selection, the dates of the selected beam in
// "HistoryOfCurrentBeam.dat".
#ifndef TOVRIN_COMMON_STATION_BEAM_HISTORY_H_
#define TOVRIN_COMMON_STATION_BEAM_HISTORY_H_

#include <ctime>
#include <string>

namespace platform {
class Dialog;
}

constexpr const char* kAllBeamsHistory = "HistoryOfAllBeams.dat";
constexpr const char* kCurrentBeamHistory = "HistoryOfCurrentBeam.dat";
constexpr const char* kHistoryFlagFile = "UpdateHistory.dat";

// The entry line for a beam selected at the given time, without line end:
// the number in 3 characters, then "  %y/%m/%d  %H:%M:%S" in local time.
std::string BeamHistoryEntry(int beamNumber, std::time_t when);

// Appends an entry stamped now. An open failure shows its message and
// ends the program with exit code 1.
void AppendBeamHistoryEntry(platform::Dialog* owner, int beamNumber);

// Rewrites "HistoryOfCurrentBeam.dat": the label, the fixed text and the
// dates of every entry with this beam number. Open failures end the
// program with exit code 1.
void WriteCurrentBeamHistory(platform::Dialog* owner, const std::string& label, int beamNumber);

// Writes the flag that tells Ionforge whether to skip its history entry.
// An open failure ends the program with exit code 1.
void WriteHistoryFlag(platform::Dialog* owner, int noHistoryUpdate);

#endif  // TOVRIN_COMMON_STATION_BEAM_HISTORY_H_
