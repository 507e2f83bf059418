// Replacing a small file's whole content in one step: the content is
// written to a file beside it and renamed over it only once it is complete,
// so a crash or a full disk leaves either the old content or the new one,
// never an empty or cut file.
#ifndef TOVRIN_COMMON_REPLACE_FILE_H_
#define TOVRIN_COMMON_REPLACE_FILE_H_

#include <fstream>
#include <string>

// The file beside name that the new content is written to first.
std::string StagingFileName(const std::string& name);

// Closes staged, a stream opened on StagingFileName(name) that holds the
// whole new content, and renames it over name. False (with name untouched
// and the staging file removed) when the stream never opened, a write or
// the close failed (a full disk), or the rename failed.
bool CommitStagedFile(std::ofstream& staged, const std::string& name);

// Writes content byte for byte to the staging file, then renames that over
// name. False (with name untouched and nothing left behind) when the file
// cannot be written or renamed, as when name is a folder.
bool ReplaceFileContent(const std::string& name, const std::string& content);

#endif  // TOVRIN_COMMON_REPLACE_FILE_H_
