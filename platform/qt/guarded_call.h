// The boundary between Qt's event loop and the programs' handlers. Nothing
// may unwind through Qt: a ProgramExit from a handler ends the process at
// once with its exit code (no exit path of the program runs, as a fatal
// exit requires), and any other escaping error ends it too, with a message.
#ifndef TOVRIN_PLATFORM_QT_GUARDED_CALL_H_
#define TOVRIN_PLATFORM_QT_GUARDED_CALL_H_

#include <functional>

namespace platform {

void CallGuarded(const std::function<void()>& call);

// Flushes the standard streams and ends the process without running any
// destructor or exit handler.
[[noreturn]] void EndProcessNow(int code);

}  // namespace platform

#endif  // TOVRIN_PLATFORM_QT_GUARDED_CALL_H_
