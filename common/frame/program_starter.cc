/*
 * Starts the trimmed command line from WorkString through the current backend; StartSuccessor sets
 * WorkString first.
 */
#include "common/frame/program_starter.h"

#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "platform/backend.h"
#include "platform/process.h"

void StartProgram(platform::Dialog* owner) {
  CopyWorkStringToBuffer();
  std::string commandLine = CommandBuffer;
  // An empty line is never passed to the backend, and the warning reads "Unable to start " with
  // nothing after it.
  bool started = !commandLine.empty() &&
                 platform::Current().StartProgram(platform::SplitCommandLine(commandLine));
  if (!started) ShowWarning(owner, "Unable to start " + commandLine);
}

void StartSuccessor(platform::Dialog* owner, const std::string& successor) {
  WorkString = successor;
  StartProgram(owner);
}
