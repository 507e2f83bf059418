#include "common/replace_file.h"

#include <cstdio>
#include <fstream>

#include "common/text_io.h"

std::string StagingFileName(const std::string& name) { return name + ".new"; }

bool ReplaceFileContent(const std::string& name, const std::string& content) {
  const std::string staged = StagingFileName(name);
  std::ofstream out(staged, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << content;
  if (!CloseWrittenFile(out) || std::rename(staged.c_str(), name.c_str()) != 0) {
    std::remove(staged.c_str());
    return false;
  }
  return true;
}
