// Replacing a small file's whole content in one step: the content is
// written to a file beside it and renamed over it only once it is complete,
// so a crash or a full disk leaves either the old content or the new one,
// never an empty or cut file.
#ifndef TOVRIN_COMMON_REPLACE_FILE_H_
#define TOVRIN_COMMON_REPLACE_FILE_H_

#include <string>

// Writes content byte for byte to name + ".new", then renames that over
// name. False (with name untouched and nothing left behind) when the file
// cannot be written or renamed, as when name is a folder.
bool ReplaceFileContent(const std::string& name, const std::string& content);

#endif  // TOVRIN_COMMON_REPLACE_FILE_H_
