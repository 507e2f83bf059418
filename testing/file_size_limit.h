// For tests of a full disk: a step run in a child process whose files may
// not grow beyond a given size, so that its writes fail for real (EFBIG,
// with the signal that would end the process ignored).
#ifndef TOVRIN_TESTING_FILE_SIZE_LIMIT_H_
#define TOVRIN_TESTING_FILE_SIZE_LIMIT_H_

#include <functional>

namespace platform {
class HeadlessBackend;
}

// Runs step in a child whose files may not grow beyond bytes and returns
// the exit code the step ended the program with: 0 when it returned, 3 when
// it showed a box that backend did not expect, 4 when a box backend
// expected was not shown. The step's files stay behind for the test.
int ExitCodeUnderFileSizeLimit(platform::HeadlessBackend& backend, long bytes,
                               const std::function<void()>& step);

#endif  // TOVRIN_TESTING_FILE_SIZE_LIMIT_H_
