/*
 * Derives the path a log's run files and summary table are named from, checks whether a run file's
 * name lies where run files are made, and builds the run file names and the counts header.
 */
#include "common/station/run_file_names.h"

#include "common/frame/name_buffer.h"
#include "common/station/user_log.h"

RunFilesLogPath LogPathForRunFiles(const std::string& folderPrefix, const std::string& logName) {
  const std::string wholePath = folderPrefix + logName;
  RunFilesLogPath log{.path = ThroughNameBuffer(wholePath)};
  // The name check comes first, so a refused name is reported as kNameRefused even when it is also
  // too long.
  if (!AcceptableLogName(logName))
    log.fault = LogPathFault::kNameRefused;
  else if (wholePath.size() >= kCommandBufferSize || log.path.size() > kLongestLogPath)
    log.fault = LogPathFault::kTooLong;
  return log;
}

bool AcceptableRunFilePath(const std::string& folderPrefix, const std::string& path) {
  return path.starts_with(folderPrefix) && AcceptableLogName(path.substr(folderPrefix.size()));
}

std::string RunFileName(const std::string& logPath, int index) {
  // Index 37 gives 37 / 36 = 1 and 37 % 36 = 1, so the name ends in ".#11"; index 35 gives ".#0z".
  return logPath + ".#" + kRunFileAlphabet[index / 36] + kRunFileAlphabet[index % 36];
}

std::string RunFileHeader() {
  return "\n"
         "FLUX = 150 * Calibration factor * (TLC + TRC + BLC + BRC) / CLKC\n"
         "eFLUENCE =  eFLUENCE + 2.5 * Calibration factor * (TLC + TRC + BLC + BRC) * "
         "|cos(DUT tilt angle)|\n"
         "\n"
         "                               CLKC          TLC          TRC          BLC"
         "          BRC      UNIF(%)         FLUX       eFLUENCE\n"
         "\n";
}
