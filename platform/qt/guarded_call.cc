#include "platform/qt/guarded_call.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "platform/program_exit.h"

namespace platform {

// Exit code of a handler that failed with an error no handler expected.
constexpr int kInternalErrorExit = 3;

void EndProcessNow(int code) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(code);
}

void CallGuarded(const std::function<void()>& call) {
  try {
    call();
  } catch (const ProgramExit& exit) {
    EndProcessNow(exit.code());
  } catch (const std::exception& error) {
    std::cerr << "internal error: " << error.what() << "\n";
    EndProcessNow(kInternalErrorExit);
  } catch (...) {
    std::cerr << "internal error\n";
    EndProcessNow(kInternalErrorExit);
  }
}

}  // namespace platform
