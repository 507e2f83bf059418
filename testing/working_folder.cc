/*
 * Gives each test a fresh temporary folder as the current directory for the object's lifetime,
 * then restores the previous directory and removes the folder. All names are taken relative to
 * that folder.
 */
#include "testing/working_folder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

WorkingFolder::WorkingFolder() : previous_(fs::current_path()) {
  std::string pattern = (fs::temp_directory_path() / "tovrin-XXXXXX").string();
  // Throws before changing directory, so a failed constructor leaves the current directory as it
  // was.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
  fs::current_path(path_);
}

WorkingFolder::~WorkingFolder() {
  std::error_code error;
  // The error_code overloads keep the destructor from throwing; the directory is left before it is
  // removed.
  fs::current_path(previous_, error);
  fs::remove_all(path_, error);
}

void WorkingFolder::Write(const std::string& name, const std::string& content) const {
  fs::path file = path_ / name;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
}

std::string WorkingFolder::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

bool WorkingFolder::Exists(const std::string& name) const { return fs::exists(path_ / name); }

std::map<std::string, std::string> WorkingFolder::Contents() const {
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_)) {
    const std::string name = fs::relative(entry.path(), path_).string();
    // Keys are names relative to the folder; folders appear too, with "(not a file)".
    contents[name] = entry.is_regular_file() ? Read(name) : "(not a file)";
  }
  return contents;
}

void WorkingFolder::CopyStationData() const {
  for (const char* name : {"scoef.95a", "scoef.95b", "scoefgas.95"})
    fs::copy_file(fs::path(TOVRIN_STATION_DATA) / name, path_ / name,
                  fs::copy_options::overwrite_existing);
}
