// Starting another program of the station without waiting for it.
#ifndef TOVRIN_COMMON_FRAME_PROGRAM_STARTER_H_
#define TOVRIN_COMMON_FRAME_PROGRAM_STARTER_H_

#include <string>

namespace platform {
class Dialog;
}

// Starts the command line in WorkString (a bare program file name such as
// "TovrinW.exe", optionally followed by arguments) through the name buffer.
// A failed start shows "Unable to start " + the command line; the caller
// goes on either way.
void StartProgram(platform::Dialog* owner);

// The first step of a hand-over: WorkString := successor, StartProgram. The
// caller then ends its program its own way.
void StartSuccessor(platform::Dialog* owner, const std::string& successor);

#endif  // TOVRIN_COMMON_FRAME_PROGRAM_STARTER_H_
