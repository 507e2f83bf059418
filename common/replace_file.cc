#include "common/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/text_io.h"

namespace fs = std::filesystem;

namespace {

// Whether a write in place could open target. Opening it for appending
// meets what such a write would (a read-only file for an ordinary user,
// but not for the administrator; a read-only file system) and changes
// nothing in it.
bool WritableInPlace(const std::string& target) {
  return std::ofstream(target, std::ios::app).is_open();
}

// Whether target, of status replaced, is a file that a write in place could
// not open (read-only): such a file is never replaced. Only a file is
// looked at: a link at target is replaced, never followed.
bool ReadOnlyFile(const std::string& target, const fs::file_status& replaced) {
  return fs::is_regular_file(replaced) && !WritableInPlace(target);
}

// Gives name the permissions of replaced, the status of what it replaces,
// when that is a file.
bool TakePermissions(const std::string& name, const fs::file_status& replaced) {
  if (!fs::is_regular_file(replaced)) return true;
  std::error_code error;
  fs::permissions(name, replaced.permissions(), error);
  if (error) errno = error.value();
  return !error;
}

// A stream that tests false, as one whose open failed.
std::ofstream Unopened() {
  std::ofstream none;
  none.setstate(std::ios::failbit);
  return none;
}

}  // namespace

std::ofstream CreateFileAnew(const std::string& name, const std::string& target) {
  std::error_code error;
  const fs::file_status replaced = fs::symlink_status(target, error);
  if (ReadOnlyFile(target, replaced)) return Unopened();
  // A folder is never cleared away; the exclusive open below fails on it.
  if (!fs::is_directory(fs::symlink_status(name, error))) fs::remove(name, error);
  std::ofstream out(name, std::ios::out | std::ios::noreplace);
  if (!out || TakePermissions(name, replaced)) return out;
  out.close();
  fs::remove(name, error);
  return Unopened();
}

std::ofstream CreateFileAnew(const std::string& name) { return CreateFileAnew(name, name); }

bool WriteFileAnew(const std::string& name, const std::function<void(std::ostream&)>& write) {
  std::ofstream out = CreateFileAnew(name);
  if (out) write(out);
  return CloseWrittenFile(out);
}

bool CanBeReplaced(const std::string& target) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(target, error);
  return !fs::is_directory(status) && !ReadOnlyFile(target, status);
}

bool RenameOver(const std::string& name, const std::string& target) {
  std::error_code error;
  return TakePermissions(name, fs::symlink_status(target, error)) &&
         std::rename(name.c_str(), target.c_str()) == 0;
}

std::string StagingFileName(const std::string& name) { return name + ".new"; }

std::ofstream OpenStagingFile(const std::string& name) {
  return CreateFileAnew(StagingFileName(name), name);
}

bool StageFileContent(const std::string& name, const std::function<void(std::ostream&)>& write) {
  // The staging file would be made beside a folder; a read-only file the
  // staging's own open refuses.
  std::error_code error;
  if (fs::is_directory(fs::symlink_status(name, error))) return false;
  std::ofstream out = OpenStagingFile(name);
  if (out) write(out);
  if (CloseWrittenFile(out)) return true;
  DiscardStagingFile(name);
  return false;
}

void DiscardStagingFile(const std::string& name) {
  std::error_code error;
  const std::string staged = StagingFileName(name);
  if (!fs::is_directory(fs::symlink_status(staged, error))) fs::remove(staged, error);
}

bool RenameStagedFile(const std::string& name) {
  if (RenameOver(StagingFileName(name), name)) return true;
  DiscardStagingFile(name);
  return false;
}

bool CommitStagedFile(std::ofstream& staged, const std::string& name) {
  if (!staged.is_open()) return false;
  if (CloseWrittenFile(staged)) return RenameStagedFile(name);
  DiscardStagingFile(name);
  return false;
}

bool ReplaceFileContent(const std::string& name, const std::string& content) {
  return StageFileContent(name, [&](std::ostream& out) { out << content; }) &&
         RenameStagedFile(name);
}
