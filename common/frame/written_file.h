// A file written anew whole, or the program ended with its opening error:
// the ".tmp" files, a staged layer file, the history flag, the staged
// "RangeTable.txt".
#ifndef TOVRIN_COMMON_FRAME_WRITTEN_FILE_H_
#define TOVRIN_COMMON_FRAME_WRITTEN_FILE_H_

#include <functional>
#include <ostream>
#include <string>

namespace platform {
class Dialog;
}

// Creates name anew (never through what stood at its name), lets write fill
// it, and closes it. A file that cannot be created, or whose content did
// not reach the disk whole, shows its opening error ("Error opening file "
// + name + " - please fix the problem and restart the program.", or the
// failure text given) and ends the program with exit code 1; write is not
// called for a file that could not be created.
void WriteFileAnewOrExit(platform::Dialog* owner, const std::string& name,
                         const std::function<void(std::ostream&)>& write);
void WriteFileAnewOrExit(platform::Dialog* owner, const std::string& name,
                         const std::string& failure,
                         const std::function<void(std::ostream&)>& write);

// The same for the new content of name, staged beside it (StageFileContent)
// to be renamed over it later: a name that cannot be replaced (read-only, a
// folder) ends the program with failure as a file that cannot be created.
void StageFileOrExit(platform::Dialog* owner, const std::string& name, const std::string& failure,
                     const std::function<void(std::ostream&)>& write);

#endif  // TOVRIN_COMMON_FRAME_WRITTEN_FILE_H_
