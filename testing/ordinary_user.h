// For tests of files an ordinary user may not write: the administrator, as
// whom CI runs the tests, may write a read-only file, so a step that must
// meet the refusal runs in a child process that first becomes an
// unprivileged user, to whom the working folder is given.
#ifndef TOVRIN_TESTING_ORDINARY_USER_H_
#define TOVRIN_TESTING_ORDINARY_USER_H_

#include <filesystem>
#include <functional>

namespace platform {
class HeadlessBackend;
}

// The user and group a test running as the administrator becomes ("nobody"
// and "nogroup" on Debian).
constexpr unsigned kUnprivilegedId = 65534;

// Runs step in a child as an ordinary user and returns its exit code as
// ExitCodeInChild does (testing/child_step.h). When the tests run as the
// administrator, folder and everything in it are first given to
// kUnprivilegedId, which the child then becomes; an ordinary user stays
// who it is.
int ExitCodeAsOrdinaryUser(platform::HeadlessBackend& backend, const std::filesystem::path& folder,
                           const std::function<void()>& step);

#endif  // TOVRIN_TESTING_ORDINARY_USER_H_
