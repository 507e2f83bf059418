#include "common/replace_file.h"

#include <cstdio>
#include <fstream>

#include "common/text_io.h"

std::string StagingFileName(const std::string& name) { return name + ".new"; }

bool CommitStagedFile(std::ofstream& staged, const std::string& name) {
  const std::string stagedName = StagingFileName(name);
  if (!staged.is_open()) return false;
  if (!CloseWrittenFile(staged) || std::rename(stagedName.c_str(), name.c_str()) != 0) {
    std::remove(stagedName.c_str());
    return false;
  }
  return true;
}

bool ReplaceFileContent(const std::string& name, const std::string& content) {
  std::ofstream out(StagingFileName(name), std::ios::binary | std::ios::trunc);
  if (out) out << content;
  return CommitStagedFile(out, name);
}
