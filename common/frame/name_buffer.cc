/*
 * Cuts WorkString to 127 characters into CommandBuffer, trims trailing blanks and records the last
 * kept index; ThroughNameBuffer runs a name through it.
 */
#include "common/frame/name_buffer.h"

#include <algorithm>

std::string WorkString;
char CommandBuffer[kCommandBufferSize];
int CommandBufferLast = 0;

void CopyWorkStringToBuffer() {
  CommandBuffer[0] = CommandBuffer[1] = '\0';
  int n = static_cast<int>(WorkString.size());
  if (n == 0) {
    CommandBufferLast = 0;
    return;
  }
  // A 200-character text gives last = min(200, 127) - 1 = 126, and index 127 keeps the terminator.
  int last = std::min(n, kCommandBufferSize - 1) - 1;
  WorkString.copy(CommandBuffer, last + 1);
  CommandBuffer[last + 1] = '\0';
  // Only blanks are trimmed, never the first character: a text of blanks
  // keeps one.
  while (CommandBuffer[last] == ' ' && last > 0) CommandBuffer[last--] = '\0';
  CommandBufferLast = last;
}

std::string ThroughNameBuffer(const std::string& name) {
  WorkString = name;
  CopyWorkStringToBuffer();
  return CommandBuffer;
}
