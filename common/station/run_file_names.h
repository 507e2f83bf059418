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

// The index-th run file name of the log (index 0 to kRunFileNameCount - 1).
std::string RunFileName(const std::string& logPath, int index);

// The header of a run file that holds the counts: the two formulas and the
// column head, between empty lines; each column of the per-second rows ends
// under the last letter of its name.
std::string RunFileHeader();

#endif  // TOVRIN_COMMON_STATION_RUN_FILE_NAMES_H_
