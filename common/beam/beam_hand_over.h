// How a program ends once it has carried the beam to the device: control
// goes to TovrinW, or to the positioning program when the beam now stops
// before the device, and the dialog ends as accepted.
#ifndef TOVRIN_COMMON_BEAM_BEAM_HAND_OVER_H_
#define TOVRIN_COMMON_BEAM_BEAM_HAND_OVER_H_

namespace platform {
class Dialog;
}

// Starts "Stagehand.exe" when the last computation set BeamStoppedFlag
// (clearing it), else "TovrinW.exe", and ends the dialog with OK.
void HandOverAfterComputation(platform::Dialog& dialog);

// The layer programs' end once a new layer set is current: the committed
// beam files are copied back to the ".tmp" files the computation reads,
// "CyclotronInUse.dat" is read again, the beam is carried through the new
// layers, stoppedNotice (when given) is shown for a beam that now stops,
// and control is handed over. File failures end the program with exit
// code 1.
void CarryBeamThroughNewLayers(platform::Dialog& dialog, const char* stoppedNotice = nullptr);

#endif  // TOVRIN_COMMON_BEAM_BEAM_HAND_OVER_H_
