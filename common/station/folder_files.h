// The files of a folder that a program offers in a list, as the station's
// desktop matched them against a pattern such as "*.lay": folders are never
// listed, and an extension matches without regard to case.
#ifndef TOVRIN_COMMON_STATION_FOLDER_FILES_H_
#define TOVRIN_COMMON_STATION_FOLDER_FILES_H_

#include <functional>
#include <string>
#include <vector>

// Names (without folder) of the regular files in folder ("" for the
// working folder) whose names pass matches, in no particular order. A
// folder that cannot be read lists nothing.
std::vector<std::string> FileNamesIn(const std::string& folder,
                                     const std::function<bool(const std::string&)>& matches);

// Whether name ends in extension (".lay"), in any case ("Stack.LAY").
bool HasExtension(const std::string& name, const std::string& extension);

// Whether name has no extension at all (no '.'), as "*." matched.
bool HasNoExtension(const std::string& name);

#endif  // TOVRIN_COMMON_STATION_FOLDER_FILES_H_
