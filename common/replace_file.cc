#include "common/replace_file.h"

#include <cstdio>
#include <fstream>

std::string StagingFileName(const std::string& name) { return name + ".new"; }

bool ReplaceFileContent(const std::string& name, const std::string& content) {
  const std::string staged = StagingFileName(name);
  std::ofstream out(staged, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << content;
  out.close();
  // The stream reports a failed write only at the flush that close does.
  if (!out || std::rename(staged.c_str(), name.c_str()) != 0) {
    std::remove(staged.c_str());
    return false;
  }
  return true;
}
