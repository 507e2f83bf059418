// Ending a program at once, from any depth of its handlers, without its
// exit path: the exception unwinds to the program's top level (or to a
// test), which returns the code.
#ifndef TOVRIN_PLATFORM_PROGRAM_EXIT_H_
#define TOVRIN_PLATFORM_PROGRAM_EXIT_H_

#include <stdexcept>
#include <string>

namespace platform {

class ProgramExit : public std::runtime_error {
 public:
  explicit ProgramExit(int code)
      : std::runtime_error("program exit " + std::to_string(code)), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

[[noreturn]] inline void FatalExit(int code) { throw ProgramExit(code); }

}  // namespace platform

#endif  // TOVRIN_PLATFORM_PROGRAM_EXIT_H_
