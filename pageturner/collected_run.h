// A program run without a shell, its output and errors collected, for a
// limited time: a program still running then is stopped with every
// process it started, and one that has ended is not waited for further
// because a child it left behind holds its output open.
#ifndef TOVRIN_PAGETURNER_COLLECTED_RUN_H_
#define TOVRIN_PAGETURNER_COLLECTED_RUN_H_

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pageturner {

struct CollectedRun {
  std::optional<int> exitStatus;  // none when it did not start or ended by a signal
  bool timedOut = false;          // it was stopped at the deadline
  std::string said;               // the start of its output and errors, at most kept bytes
};

// Runs program (a path) with argv (argv[0] included) in a process group of
// its own until it ends or until deadline, keeping the first kept bytes of
// what it writes; the rest is read and dropped, so that it never waits on
// a full pipe.
CollectedRun RunCollecting(const std::string& program, std::vector<std::string> argv,
                           std::chrono::steady_clock::time_point deadline, size_t kept);

}  // namespace pageturner

#endif  // TOVRIN_PAGETURNER_COLLECTED_RUN_H_
