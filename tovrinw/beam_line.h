// The detector shield's file, which the shield radios write and the
// start-up and the timer read. The shield matters only at the K150.
#ifndef TOVRIN_TOVRINW_BEAM_LINE_H_
#define TOVRIN_TOVRINW_BEAM_LINE_H_

namespace platform {
class Dialog;
}

// One integer and a line end: 0 for OUT, 1 for IN.
constexpr const char* kShieldStatusFile = "ShieldStatus.dat";

// Reads the file's first integer into BeamLine.ShieldStatus, taking a value
// below 1 as 0 (OUT) and any other as 1 (IN); a file without a number keeps
// the value held. A file that cannot be opened shows its opening error and
// ends the program with exit code 1.
void ReadShieldStatusOrExit(platform::Dialog* owner);

// Whether the simulated upstream shutter S1 is closed (station modes 1 and
// 3). The real shutters belong to the positioning program, which TovrinW
// takes as having done what it was told: false in modes 0 and 2.
bool SimulatedS1Closed();

#endif  // TOVRIN_TOVRINW_BEAM_LINE_H_
