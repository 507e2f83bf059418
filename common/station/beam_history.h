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

// Appends an entry stamped now to "HistoryOfAllBeams.dat", on a line of
// its own after a last entry that a full disk cut (OpenForAppendingLines),
// and closes it. A history that cannot be opened, or an entry that did not
// reach it whole (a full disk), shows its opening error and ends the
// program with exit code 1.
void AppendBeamHistoryEntry(platform::Dialog* owner, int beamNumber);

// Replaces "HistoryOfCurrentBeam.dat" whole (staged beside it, then renamed
// over it): the label, the fixed text and the dates of every entry with
// this beam number, in file order. The whole of "HistoryOfAllBeams.dat" is
// read; a line that is no entry (a cut one, a hand-written one) is passed
// over, and a byte order mark at its start is no part of it. Each failure
// shows its file's opening error and ends the program with exit code 1,
// leaving the previous file as it was and no staging file: first its own
// file when it cannot be replaced (a folder, read-only), then
// "HistoryOfAllBeams.dat" when it cannot be opened, then its own file when
// the new content did not reach the disk whole.
void WriteCurrentBeamHistory(platform::Dialog* owner, const std::string& label, int beamNumber);

// Writes anew the flag that tells Ionforge whether to skip its history
// entry. A flag that cannot be created, or did not reach the disk whole,
// shows "Error opening file UpdateHistory.dat - please fix the problem and
// restart the program" (no full stop) and ends the program with exit code
// 1; an empty flag left behind asks for the entry, the default.
void WriteHistoryFlag(platform::Dialog* owner, int noHistoryUpdate);

#endif  // TOVRIN_COMMON_STATION_BEAM_HISTORY_H_
