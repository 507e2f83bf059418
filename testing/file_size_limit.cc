/*
 * Runs a step in a child capped by RLIMIT_FSIZE at bytes, soft and hard alike; SIGXFSZ is ignored,
 * so an oversized write fails with EFBIG instead of killing the child.
 */
#include "testing/file_size_limit.h"

#include <signal.h>
#include <sys/resource.h>

#include "testing/child_step.h"

int ExitCodeUnderFileSizeLimit(platform::HeadlessBackend& backend, long bytes,
                               const std::function<void()>& step) {
  auto limit = [bytes] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  };
  return ExitCodeInChild(backend, limit, step);
}
