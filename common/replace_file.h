// Files written anew and files whose whole content is replaced in one step.
// A file is always created anew, never opened through what stood at its
// name: a link left there would carry the content to its target, outside
// the working folder. A replaced file's content is written to a file
// beside it and renamed over it only once it is complete, so a program
// killed at any moment, or a full disk, leaves either the old content or
// the new one, never an empty or cut file. Nothing is synced: after a
// power cut the file system decides.
#ifndef TOVRIN_COMMON_REPLACE_FILE_H_
#define TOVRIN_COMMON_REPLACE_FILE_H_

#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Opens name as a new, empty file for writing what is to stand at target
// (name itself for a file written in its own place). Whatever stands at
// name (a leftover file, a link) is removed first and the file is created
// exclusively, so a link put there in the meantime fails the open instead
// of being followed. A target that exists as a file an in-place write could
// not open (read-only) is refused, as it would be in place; otherwise the
// new file takes the target's permissions. The stream is not open when the
// target is refused or name cannot be cleared (a folder) or created.
std::ofstream CreateFileAnew(const std::string& name, const std::string& target);
std::ofstream CreateFileAnew(const std::string& name);

// Creates name anew (CreateFileAnew), lets write fill it and closes it
// (CloseWrittenFile). False when name could not be created, and then write
// is not called, or when the content did not reach the disk whole.
bool WriteFileAnew(const std::string& name, const std::function<void(std::ostream&)>& write);

// Whether a file written anew for target may be renamed over it: not when
// target is a folder, nor when it is a file that CreateFileAnew refuses
// (read-only); a missing target or a link there may be. A commit of
// several files asks this of every one before its first rename.
bool CanBeReplaced(const std::string& target);

// Renames the finished file name over target in one step, name first
// taking the permissions of the file at target as CreateFileAnew gives
// them. False, with target untouched and errno telling why, when either
// fails.
bool RenameOver(const std::string& name, const std::string& target);

// The file beside name that the new content is written to first.
std::string StagingFileName(const std::string& name);

// Creates StagingFileName(name) anew for name's new content.
std::ofstream OpenStagingFile(const std::string& name);

// Writes the new content of name through write to its staging file
// (OpenStagingFile), where a commit of several files stages each before it
// renames any over its target (RenameOver). False, with no staging file
// left behind, when name cannot be replaced (CanBeReplaced) or the staging
// file cannot be created, and then write is not called, or when the content
// did not reach the disk whole.
bool StageFileContent(const std::string& name, const std::function<void(std::ostream&)>& write);

// Renames name's finished staging file over name (RenameOver). False, with
// name untouched and the staging file discarded, when the rename fails.
bool RenameStagedFile(const std::string& name);

// Removes name's staging file, left by a staging that failed or by a commit
// that ended before its rename; a folder there is not the program's and
// stays.
void DiscardStagingFile(const std::string& name);

// Discards the staging files of names (DiscardStagingFile) when it goes
// out of scope, however the scope ends: those that a commit renamed into
// place are gone by then, and a commit that failed or never came leaves
// none behind.
class StagingFilesDiscarded {
 public:
  explicit StagingFilesDiscarded(std::vector<std::string> names) : names_(std::move(names)) {}
  StagingFilesDiscarded(const StagingFilesDiscarded&) = delete;
  StagingFilesDiscarded& operator=(const StagingFilesDiscarded&) = delete;
  ~StagingFilesDiscarded() {
    for (const std::string& name : names_) DiscardStagingFile(name);
  }

 private:
  std::vector<std::string> names_;
};

// Closes staged, a stream opened by OpenStagingFile(name) that holds the
// whole new content, and renames it over name. False (with name untouched
// and the staging file removed) when the stream never opened, a write or
// the close failed (a full disk), or the rename failed.
bool CommitStagedFile(std::ofstream& staged, const std::string& name);

// Writes content byte for byte to the staging file, then renames that over
// name. False (with name untouched and nothing left behind) when the file
// cannot be written or renamed, as when name is a folder or a read-only
// file.
bool ReplaceFileContent(const std::string& name, const std::string& content);

#endif  // TOVRIN_COMMON_REPLACE_FILE_H_
