/*
 * Returns the message caption, the message text and the name buffer to their starting values.
 */
#include "common/frame/frame_reset.h"

#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"

void ResetFrameState(const std::string& caption) {
  MessageCaption = caption;
  MessageText.clear();
  WorkString.clear();
  CommandBuffer[0] = '\0';
  CommandBufferLast = 0;
}
