/*
 * Runs a step in a child as an ordinary user. When the tests run as root, the child first gives
 * the folder tree to kUnprivilegedId with lchown, then drops its groups, group and user to that
 * id. A non-root run keeps its own user.
 */
#include "testing/ordinary_user.h"

#include <grp.h>
#include <unistd.h>

#include "testing/child_step.h"

namespace fs = std::filesystem;

namespace {

bool GiveToUnprivilegedUser(const fs::path& folder) {
  // lchown changes a link itself, not its target, so a link pointing out of the folder leaves its
  // target's owner alone.
  if (lchown(folder.c_str(), kUnprivilegedId, kUnprivilegedId) != 0) return false;
  std::error_code error;
  // The walk stops at the first entry that cannot be given away. An iteration error ends the loop
  // and makes the result false.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error))
    if (lchown(entry.path().c_str(), kUnprivilegedId, kUnprivilegedId) != 0) return false;
  return !error;
}

// Drops every group first: once the user has changed, it no longer may.
bool BecomeUnprivilegedUser(const fs::path& folder) {
  // The final geteuid check confirms that root really was given up.
  return GiveToUnprivilegedUser(folder) && setgroups(0, nullptr) == 0 &&
         setgid(kUnprivilegedId) == 0 && setuid(kUnprivilegedId) == 0 && geteuid() != 0;
}

}  // namespace

int ExitCodeAsOrdinaryUser(platform::HeadlessBackend& backend, const fs::path& folder,
                           const std::function<void()>& step) {
  // A non-root run short-circuits and leaves the folder's owners unchanged.
  auto prepare = [&folder] { return geteuid() != 0 || BecomeUnprivilegedUser(folder); };
  return ExitCodeInChild(backend, prepare, step);
}
