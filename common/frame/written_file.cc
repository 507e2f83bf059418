/*
 * Wraps the replace_file writes so that a failure ends the program through FailFatally with a
 * failure text; the form with only a name uses OpeningErrorText(name) with the restart ending.
 */
#include "common/frame/written_file.h"

#include "common/frame/messages.h"
#include "common/replace_file.h"

void WriteFileAnewOrExit(platform::Dialog* owner, const std::string& name,
                         const std::function<void(std::ostream&)>& write) {
  WriteFileAnewOrExit(owner, name, OpeningErrorText(name), write);
}

void WriteFileAnewOrExit(platform::Dialog* owner, const std::string& name,
                         const std::string& failure,
                         const std::function<void(std::ostream&)>& write) {
  if (!WriteFileAnew(name, write)) FailFatally(owner, failure);
}

void StageFileOrExit(platform::Dialog* owner, const std::string& name, const std::string& failure,
                     const std::function<void(std::ostream&)>& write) {
  // StageFileContent leaves no staging file on failure, so only the box and the exit follow.
  if (!StageFileContent(name, write)) FailFatally(owner, failure);
}
