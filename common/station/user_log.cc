#include "common/station/user_log.h"

#include <fstream>

#include "common/appended_lines.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/station/station_mode.h"
#include "common/text_io.h"
#include "platform/backend.h"

std::string LogText;
std::time_t LogTime = 0;
std::string LogTimestamp;
std::function<void(const std::string& name)> LogFileNameShown;

std::string FormatLogTimestamp(std::time_t time) {
  return FormatLocalTime(time, kLogTimestampFormat);
}

std::string ReadLogFileNameOrExit(platform::Dialog* owner) {
  std::ifstream in = OpenInputFile(kLogFileNameFile);
  if (!in) FailFatally(owner, OpeningErrorText(kLogFileNameFile));
  // An empty file gives the empty name.
  WorkString.clear();
  ReadLine(in, WorkString);
  CopyWorkStringToBuffer();
  return CommandBuffer;
}

bool AcceptableLogName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." &&
         name != "..";
}

void AppendLogLine(platform::Dialog* owner, const std::string& text) {
  LogText = text;
  const std::string name = ReadLogFileNameOrExit(owner);
  if (LogFileNameShown) LogFileNameShown(name);
  // WorkString still holds the line as read, before its cut.
  WorkString = UserFolderPrefix() + WorkString;
  CopyWorkStringToBuffer();
  // A name that would place the log elsewhere is refused before anything
  // is created, as a log that cannot be opened.
  if (!AcceptableLogName(name)) FailFatally(owner, OpeningErrorText(CommandBuffer));
  std::ofstream log = OpenForAppendingLines(CommandBuffer);
  if (!log) FailFatally(owner, OpeningErrorText(CommandBuffer));
  LogTime = platform::Current().Now();
  LogTimestamp = FormatLogTimestamp(LogTime);
  log << LogTimestamp << LogText << '\n';
  // A line the disk did not take whole (a full disk) is reported as a log
  // that cannot be opened. The box writes no line, so a failure's own log
  // line that fails here ends with this message.
  if (!CloseWrittenFile(log)) FailFatally(owner, OpeningErrorText(CommandBuffer));
}
