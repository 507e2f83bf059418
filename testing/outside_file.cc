/*
 * OutsideFile makes a fresh temporary folder holding one file of known content. It puts links to
 * that file, or to a missing file beside it, wherever a test asks, and later checks that the
 * folder is unchanged. Destroying it removes the folder and anything in it.
 */
#include "testing/outside_file.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr const char* kOutsideName = "outside.dat";
constexpr const char* kMissingName = "missing.dat";
constexpr const char* kOutsideContent = "outside content\n";

}  // namespace

OutsideFile::OutsideFile() {
  std::string pattern = (fs::temp_directory_path() / "tovrin-outside-XXXXXX").string();
  // mkdtemp replaces XXXXXX in place, which is why it writes into pattern's own buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  folder_ = pattern;
  std::ofstream(folder_ / kOutsideName, std::ios::binary) << kOutsideContent;
}

OutsideFile::~OutsideFile() {
  std::error_code error;
  fs::remove_all(folder_, error);
}

void OutsideFile::LinkAt(const std::string& name) const {
  // create_symlink throws when name already exists; a relative name resolves against the current
  // folder.
  fs::create_symlink(folder_ / kOutsideName, name);
}

void OutsideFile::DanglingLinkAt(const std::string& name) const {
  fs::create_symlink(folder_ / kMissingName, name);
}

bool OutsideFile::Untouched() const {
  std::ifstream in(folder_ / kOutsideName, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  // The folder must still hold the exact content and exactly one entry, so a file created through
  // the dangling link makes this false.
  return content.str() == kOutsideContent &&
         std::distance(fs::directory_iterator(folder_), fs::directory_iterator()) == 1;
}

bool IsPlainFile(const std::string& name) {
  std::error_code error;
  // symlink_status does not follow links, so a link to a regular file is not a plain file; on an
  // error the status is not regular, and the result is false.
  return fs::is_regular_file(fs::symlink_status(name, error));
}
