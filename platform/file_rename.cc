#include "platform/file_rename.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

namespace {

RenameResult Failure(int error) {
  return error == EEXIST || error == ENOTEMPTY ? RenameResult::kTargetExists
                                               : RenameResult::kFailed;
}

// For file systems without a no-replace rename: a hard link fails on an
// existing name just as well, and the old name is then dropped.
RenameResult RenameByLink(const std::string& from, const std::string& to) {
  if (link(from.c_str(), to.c_str()) != 0) return Failure(errno);
  unlink(from.c_str());
  return RenameResult::kRenamed;
}

}  // namespace

RenameResult RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return RenameResult::kRenamed;
  int error = errno;
  // EINVAL and ENOSYS: the file system or kernel has no such rename.
  if (error == EINVAL || error == ENOSYS) return RenameByLink(from, to);
  return Failure(error);
}

}  // namespace platform
