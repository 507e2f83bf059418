// For tests of what a step meets under conditions the test process must not
// take on itself (a file size limit, another user): the step runs in a
// child process, which shows the headless backend's boxes there.
#ifndef TOVRIN_TESTING_CHILD_STEP_H_
#define TOVRIN_TESTING_CHILD_STEP_H_

#include <functional>

namespace platform {
class HeadlessBackend;
}

// The exit code of a child whose preparation failed, so that a step that
// never ran cannot pass for one that ran.
constexpr int kChildNotPrepared = 125;

// Runs prepare and then step in a child and returns the exit code the step
// ended the program with: 0 when it returned, 3 when it showed a box that
// backend did not expect, 4 when a box backend expected was not shown, and
// kChildNotPrepared when prepare returned false. The step's files stay
// behind for the test.
int ExitCodeInChild(platform::HeadlessBackend& backend, const std::function<bool()>& prepare,
                    const std::function<void()>& step);

#endif  // TOVRIN_TESTING_CHILD_STEP_H_
