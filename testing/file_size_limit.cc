#include "testing/file_size_limit.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/headless_backend.h"
#include "platform/program_exit.h"

namespace {

int RunStep(platform::HeadlessBackend& backend, const std::function<void()>& step) {
  try {
    step();
  } catch (const platform::ProgramExit& exit) {
    return exit.code();
  } catch (const platform::UnexpectedMessageBox&) {
    return 3;
  }
  return backend.PendingBoxes() == 0 ? 0 : 4;
}

}  // namespace

int ExitCodeUnderFileSizeLimit(platform::HeadlessBackend& backend, long bytes,
                               const std::function<void()>& step) {
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(RunStep(backend, step));
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  // The child showed the boxes (or said with 4 that it did not); this
  // process's copies of the expectations are spent.
  backend.TakeUnshownBoxes();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
