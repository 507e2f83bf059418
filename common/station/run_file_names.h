// The names of a user log's run files: the log's path, ".#" and two
// characters of the alphabet below, the first varying slowest (".#00",
// ".#01", ... ".#0z", ".#10", ... ".#zz"). A new run takes the first name
// of the sequence whose file does not exist; the run summary tables walk
// the same sequence. A run file with counts begins with the header below.
#ifndef TOVRIN_COMMON_STATION_RUN_FILE_NAMES_H_
#define TOVRIN_COMMON_STATION_RUN_FILE_NAMES_H_

#include <string>

constexpr const char* kRunFileAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int kRunFileNameCount = 36 * 36;

// The longest log path whose run files and run summary table (four more
// characters) still fit the 127 characters of the name buffer.
constexpr int kLongestLogPath = 123;

// Why a log's path cannot name its run files and run summary table.
enum class LogPathFault {
  kNone,
  kNameRefused,  // not a file's own name (AcceptableLogName, user_log.h)
  kTooLong,      // cut by the name buffer, or no room left for the suffixes
};

// The log's path (folderPrefix, the user folder where it applies, in front
// of logName) as the name buffer gives it, and what keeps it from naming
// the log's run files and table: a cut path is not the log's own name.
struct RunFilesLogPath {
  std::string path;
  LogPathFault fault = LogPathFault::kNone;
};
RunFilesLogPath LogPathForRunFiles(const std::string& folderPrefix, const std::string& logName);

// Whether path, a run file's name read back from a file, names a file
// where run files are made: folderPrefix (the user folder where it
// applies), then a name that AcceptableLogName would take for a log. Any
// other name would place a run file's lines outside the user's files.
bool AcceptableRunFilePath(const std::string& folderPrefix, const std::string& path);

// The index-th run file name of the log (index 0 to kRunFileNameCount - 1).
std::string RunFileName(const std::string& logPath, int index);

// The header of a run file that holds the counts: the two formulas and the
// column head, between empty lines; each column of the per-second rows ends
// under the last letter of its name.
std::string RunFileHeader();

#endif  // TOVRIN_COMMON_STATION_RUN_FILE_NAMES_H_
