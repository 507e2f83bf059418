// How both beam programs end their OK handler once the new beam's ".tmp"
// files are written: the beam is carried to the device and committed, then
// logged, recorded in the beam history, confirmed and shown, and control
// goes to TovrinW, or to the positioning program when the beam now stops
// before the device.
#ifndef TOVRIN_COMMON_BEAM_BEAM_SELECTION_H_
#define TOVRIN_COMMON_BEAM_BEAM_SELECTION_H_

#include <optional>
#include <string>

class SelectionMarker;
namespace platform {
class Dialog;
}

struct BeamSelection {
  std::string logPrefix;  // "New beam: " or "New Ionforge: "
  std::string beamName;   // as written to "CurrentBeamName.tmp"
  int beamNumber = 0;
  std::string label;  // heads "HistoryOfCurrentBeam.dat"
  // 1: no history entry. Empty: decided by "UpdateHistory.dat" when the
  // entry is due (Ionforge).
  std::optional<int> noHistoryUpdate;
  // Ionforge creates the trace before anything is read (a trace that cannot
  // be created ends the program) and removes it after the computation.
  bool ownsTrace = false;
};

// Runs the completion and ends the dialog as accepted. The marker, taken
// before the beam's ".tmp" files were written, is completed once the beam
// files are committed (or released when nothing was committed), before
// anything is logged or started. File failures, a log line or history
// entry the disk did not take whole included, end the program with exit
// code 1 where they occur, so nothing after them is confirmed, shown or
// started.
void CompleteBeamSelection(platform::Dialog& dialog, const BeamSelection& selection,
                           SelectionMarker& marker);

#endif  // TOVRIN_COMMON_BEAM_BEAM_SELECTION_H_
