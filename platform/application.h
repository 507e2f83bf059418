// The top level of every program: choose a backend, run the program's one
// dialog, and turn a fatal exit into the process's exit code.
//
// Without TOVRIN_HEADLESS_SCRIPT the dialog opens in a real window. With it,
// the program runs without a window and the named script (see
// headless_script.h) plays the user; then TOVRIN_HEADLESS_STARTS, when set,
// names a file that receives each program start as a line instead of the
// program being started, TOVRIN_RANDOM_SEED (a whole number) the seed of
// its random sequence and TOVRIN_START_TIME (seconds since 1970, as
// `date +%s` prints them) the time its clock starts at instead of the
// present; a run with a window reads neither. A scripted run ends with
// exit code 3 on a box or dialog the script did not expect (or answered
// with a button the box does not have), 4 when the script ends with the
// dialog open. A box line of the script never used is named on stderr; it
// turns a run that ended with 0 into exit code 5, while a run that ended
// with a code of its own (a fatal exit's 1, or 3 or 4) keeps it.
#ifndef TOVRIN_PLATFORM_APPLICATION_H_
#define TOVRIN_PLATFORM_APPLICATION_H_

#include <functional>

namespace platform {

// body constructs the dialog and runs it with DoModal; its return value is
// the exit code. A ProgramExit thrown anywhere below ends the program with
// that exit code.
int RunApplication(int argc, char** argv, const std::function<int()>& body);

}  // namespace platform

#endif  // TOVRIN_PLATFORM_APPLICATION_H_
