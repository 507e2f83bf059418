/*
 * Finishes a beam selection. When the selection owns the trace it creates the trace anew, rereads
 * the station mode, carries the beam to the device, and then completes or releases the marker
 * according to whether the beam was committed. The log line, history entry, confirmation and
 * history view follow only when the calculation succeeded; a trace the selection owns is then
 * removed, and control is handed over.
 */
#include "common/beam/beam_selection.h"

#include <cstdio>
#include <fstream>

#include "common/beam/beam_at_target.h"
#include "common/beam/beam_hand_over.h"
#include "common/calc/calculation_trace.h"
#include "common/frame/file_viewer.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/replace_file.h"
#include "common/station/beam_history.h"
#include "common/station/station_mode.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "platform/dialog.h"

namespace {

// A value given in the selection takes the place of reading kHistoryFlagFile; an unreadable file
// is fatal, and any value other than 1 asks for an entry.
bool HistoryEntryWanted(platform::Dialog& dialog, const BeamSelection& selection) {
  int noHistoryUpdate = 0;
  if (selection.noHistoryUpdate) {
    noHistoryUpdate = *selection.noHistoryUpdate;
  } else {
    std::ifstream flag = OpenInputFile(kHistoryFlagFile);
    if (!flag) FailFatally(&dialog, OpeningErrorText(kHistoryFlagFile, kRestartEndingNoStop));
    ReadValue(flag, noHistoryUpdate);
  }
  return noHistoryUpdate != 1;
}

// Log line, history entry, confirmation and the current beam's history.
void RecordSelection(platform::Dialog& dialog, const BeamSelection& selection) {
  std::string name = ThroughNameBuffer(selection.beamName);
  AppendLogLine(&dialog, selection.logPrefix + name);
  if (HistoryEntryWanted(dialog, selection)) AppendBeamHistoryEntry(&dialog, selection.beamNumber);
  ShowMessage(&dialog, name + " beam selected successfully.", platform::Buttons::Ok,
              platform::Icon::Information);
  WriteCurrentBeamHistory(&dialog, selection.label, selection.beamNumber);
  WorkString = kCurrentBeamHistory;
  ViewFileCopy(&dialog);
}

}  // namespace

void CompleteBeamSelection(platform::Dialog& dialog, const BeamSelection& selection,
                           SelectionMarker& marker) {
  if (selection.ownsTrace && !CreateFileAnew(kCalculationTraceFile))
    FailFatally(&dialog, OpeningErrorText(kCalculationTraceFile));
  ReadStationModeOrExit(&dialog);
  EndSelection(marker, RecomputeBeamAtTarget(&dialog, marker).committed);
  // On failure the record is skipped and BeamCalculationOk is set back to 1 before the hand-over.
  if (BeamCalculationOk)
    RecordSelection(dialog, selection);
  else
    BeamCalculationOk = 1;
  if (selection.ownsTrace) std::remove(kCalculationTraceFile);
  HandOverAfterComputation(dialog);
}
