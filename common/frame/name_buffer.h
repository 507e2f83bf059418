// The name buffer every file name and command line passes through before a
// file is opened or a program started: WorkString is cut to 127 characters
// and its trailing blanks removed into CommandBuffer.
#ifndef TOVRIN_COMMON_FRAME_NAME_BUFFER_H_
#define TOVRIN_COMMON_FRAME_NAME_BUFFER_H_

#include <string>

constexpr int kCommandBufferSize = 128;

// Text a caller puts a name or command line into; also reused as a line
// buffer, so nothing relies on it across operations.
extern std::string WorkString;
// The cut and trimmed name, terminated; at most 127 characters.
extern char CommandBuffer[kCommandBufferSize];
// Index of the last character kept (0 also for an empty buffer).
extern int CommandBufferLast;

void CopyWorkStringToBuffer();

// Puts name into WorkString and through the buffer; returns the buffer's
// text.
std::string ThroughNameBuffer(const std::string& name);

#endif  // TOVRIN_COMMON_FRAME_NAME_BUFFER_H_
