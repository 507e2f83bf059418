/*
 * Lists a folder's regular files through a caller's name filter, and matches names by extension
 * without regard to case or by having no dot at all.
 */
#include "common/station/folder_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

std::vector<std::string> FileNamesIn(const std::string& folder,
                                     const std::function<bool(const std::string&)>& matches) {
  std::vector<std::string> names;
  std::error_code error;
  // An empty folder name means the current folder.
  fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error);
  // The error_code overloads turn an unreadable folder, or a failure partway through, into a
  // shorter or empty list instead of an exception.
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::string name = it->path().filename().string();
    std::error_code kind;
    // The filter runs first. An entry whose kind cannot be read counts as not regular;
    // directory_entry::is_regular_file follows symbolic links.
    if (matches(name) && it->is_regular_file(kind)) names.push_back(name);
  }
  return names;
}

bool HasExtension(const std::string& name, const std::string& extension) {
  if (name.size() < extension.size()) return false;
  // Compares the tail of name with extension; casting to unsigned char keeps tolower defined for
  // bytes above 127.
  return std::equal(extension.begin(), extension.end(), name.end() - extension.size(),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

// A dot anywhere counts, so "a.b.c" has an extension.
bool HasNoExtension(const std::string& name) { return name.find('.') == std::string::npos; }
