// For tests of fatal paths: the exit code with which a call ended the
// program (platform::FatalExit), or nothing when the call returned.
#ifndef TOVRIN_TESTING_EXIT_CODE_H_
#define TOVRIN_TESTING_EXIT_CODE_H_

#include <functional>
#include <optional>

#include "platform/program_exit.h"

inline std::optional<int> ExitCodeOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const platform::ProgramExit& exit) {
    return exit.code();
  }
  return std::nullopt;
}

#endif  // TOVRIN_TESTING_EXIT_CODE_H_
