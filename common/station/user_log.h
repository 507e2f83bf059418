// The user log: the station's diary, one time-stamped line per operator
// action or notable event, appended to the file that "CurrentLogFileName.dat"
// names (below the user folder when the signal-processing hardware is
// present). The name is looked up again for every line and the log is
// opened and closed for each, so a line is on disk when the call returns.
#ifndef TOVRIN_COMMON_STATION_USER_LOG_H_
#define TOVRIN_COMMON_STATION_USER_LOG_H_

#include <ctime>
#include <functional>
#include <string>

namespace platform {
class Dialog;
}

constexpr const char* kLogFileNameFile = "CurrentLogFileName.dat";

// The layout of a line's time stamp: 22 characters, local time.
constexpr const char* kLogTimestampFormat = "%y/%m/%d   %H:%M:%S   ";

// The message, time and time stamp of the line last written; other parts
// of a program reuse them (run records, comments).
extern std::string LogText;
extern std::time_t LogTime;
extern std::string LogTimestamp;

// Told the log's name (as read, cut and trimmed, without the user folder)
// each time a line is about to be written; TovrinW shows it in its
// "Log file:" edit. Empty by default.
extern std::function<void(const std::string& name)> LogFileNameShown;

// Whether a log name (line 1 of "CurrentLogFileName.dat", cut and trimmed)
// names a file of the user folder itself: not empty, without a folder
// separator ('/' or '\\'), and neither "." nor "..". Outside text must not
// place the log, its run files or its run summary table elsewhere.
bool AcceptableLogName(const std::string& name);

// The log's name: the first line of "CurrentLogFileName.dat" through the
// name buffer, without the user folder. A file that cannot be opened shows
// its opening error and ends the program with exit code 1.
std::string ReadLogFileNameOrExit(platform::Dialog* owner);

// A time as local time in the log's time-stamp layout.
std::string FormatLogTimestamp(std::time_t time);

// Appends the time stamp, the text unchanged and a line end to the current
// log, on a line of its own after a last line that a full disk cut
// (OpenForAppendingLines), and closes it. When "CurrentLogFileName.dat" or
// the log cannot be opened, the log's name is not acceptable, or the line
// did not reach the log whole (a full disk), shows the log's opening error
// (owned by owner, which may be null) and ends the program with exit code
// 1; nothing is logged on the way out, so a failure whose own log line
// fails ends with this one box. On return WorkString holds the log's path
// before the cut and CommandBuffer the path that was opened.
void AppendLogLine(platform::Dialog* owner, const std::string& text);

#endif  // TOVRIN_COMMON_STATION_USER_LOG_H_
