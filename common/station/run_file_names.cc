#include "common/station/run_file_names.h"

std::string RunFileName(const std::string& logPath, int index) {
  return logPath + ".#" + kRunFileAlphabet[index / 36] + kRunFileAlphabet[index % 36];
}
