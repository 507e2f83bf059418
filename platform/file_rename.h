// Renaming a file without ever replacing another: a plain rename on Linux
// silently replaces its target, where the station's desktop refused.
#ifndef TOVRIN_PLATFORM_FILE_RENAME_H_
#define TOVRIN_PLATFORM_FILE_RENAME_H_

#include <string>

namespace platform {

enum class RenameResult {
  kRenamed,
  kTargetExists,  // a file, folder or link of that name; nothing changed
  kFailed,        // any other reason; nothing changed
};

// Renames from to to unless something named to exists.
RenameResult RenameWithoutReplacing(const std::string& from, const std::string& to);

}  // namespace platform

#endif  // TOVRIN_PLATFORM_FILE_RENAME_H_
