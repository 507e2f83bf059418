// How a program ends once it has carried the beam to the device: control
// goes to TovrinW, or to the positioning program when the beam now stops
// before the device, and the dialog ends as accepted.
#ifndef TOVRIN_COMMON_BEAM_BEAM_HAND_OVER_H_
#define TOVRIN_COMMON_BEAM_BEAM_HAND_OVER_H_

class SelectionMarker;
namespace platform {
class Dialog;
}

// Starts "Stagehand.exe" when the last computation set BeamStoppedFlag
// (clearing it), else "TovrinW.exe", and ends the dialog with OK.
void HandOverAfterComputation(platform::Dialog& dialog);

// Ends a selection's hold on its marker once the computation that closes
// the selection has returned: completed when it committed the beam files,
// released otherwise. Called before the hand-over, so that the program
// started next never finds the marker of a selection that has ended.
void EndSelection(SelectionMarker& marker, bool beamCommitted);

// Looks, before a layer selection commits its first layer file, at every
// file that CarryBeamThroughNewLayers replaces: the beam's ".tmp" files,
// the trace, the range table and the committed beam files
// (CheckBeamFilesReplaceableOrExit). One that cannot be replaced
// (read-only, a folder) gets the message it would get there, and the
// program ends with exit code 1 before anything is committed.
void CheckBeamFilesOfNewLayersOrExit(platform::Dialog* owner);

// The layer programs' end once a new layer set is current: the committed
// beam files are copied back to the ".tmp" files the computation reads,
// "CyclotronInUse.dat" is read again, the beam is carried through the new
// layers, the selection's marker is ended, stoppedNotice (when given) is
// shown for a beam that now stops, and control is handed over. File
// failures end the program with exit code 1 and leave the marker.
void CarryBeamThroughNewLayers(platform::Dialog& dialog, SelectionMarker& marker,
                               const char* stoppedNotice = nullptr);

#endif  // TOVRIN_COMMON_BEAM_BEAM_HAND_OVER_H_
