#include "testing/child_step.h"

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

int ExitCodeInChild(platform::HeadlessBackend& backend, const std::function<bool()>& prepare,
                    const std::function<void()>& step) {
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) _exit(prepare() ? RunStep(backend, step) : kChildNotPrepared);
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  // The child showed the boxes (or said with 4 that it did not); this
  // process's copies of the expectations are spent.
  backend.TakeUnshownBoxes();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
