#include "common/beam/beam_hand_over.h"

#include "common/beam/beam_at_target.h"
#include "common/beam/range_table.h"
#include "common/calc/calculation_trace.h"
#include "common/frame/messages.h"
#include "common/frame/program_starter.h"
#include "common/station/beam_files.h"
#include "common/station/selection_marker.h"
#include "common/station/station_files.h"
#include "platform/dialog.h"

void HandOverAfterComputation(platform::Dialog& dialog) {
  StartSuccessor(&dialog, BeamStoppedFlag ? "Stagehand.exe" : "TovrinW.exe");
  BeamStoppedFlag = 0;
  dialog.EndDialog(platform::kIdOk);
}

void EndSelection(SelectionMarker& marker, bool beamCommitted) {
  if (beamCommitted)
    marker.Complete();
  else
    marker.Release();
}

void CheckBeamFilesOfNewLayersOrExit(platform::Dialog* owner) {
  // In the order the computation writes them.
  CheckBeamFilesReplaceableOrExit(owner,
                                  {{kCalculationTraceFile, OpeningErrorText(kCalculationTraceFile)},
                                   {kRangeTableFile, kRangeTableOpeningError}});
}

void CarryBeamThroughNewLayers(platform::Dialog& dialog, SelectionMarker& marker,
                               const char* stoppedNotice) {
  CopyBeamFilesBack(&dialog);
  // Read for its check alone: the foil count stays as the start-up set it.
  int cyclotron = 0;
  ReadCyclotronInUseOrExit(&dialog, cyclotron);
  // A beam that was not committed belongs to the layer set before: the
  // marker stays and TovrinW says so.
  EndSelection(marker, RecomputeBeamAtTarget(&dialog, marker).committed);
  if (BeamStoppedFlag && stoppedNotice)
    ShowMessage(&dialog, stoppedNotice, platform::Buttons::Ok, platform::Icon::Information);
  HandOverAfterComputation(dialog);
}
