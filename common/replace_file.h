// Replacing a small file's whole content in one step: the content is
// written to a file beside it and renamed over it only once it is complete,
// so a crash or a full disk leaves either the old content or the new one,
// never an empty or cut file.
#ifndef TOVRIN_COMMON_REPLACE_FILE_H_
#define TOVRIN_COMMON_REPLACE_FILE_H_

#include <string>

// The file beside name that the new content is written to first.
std::string StagingFileName(const std::string& name);

// Writes content byte for byte to the staging file, then renames that over
// name. False (with name untouched and nothing left behind) when the file
// cannot be written or renamed, as when name is a folder.
bool ReplaceFileContent(const std::string& name, const std::string& content);

#endif  // TOVRIN_COMMON_REPLACE_FILE_H_
