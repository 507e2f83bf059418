// Message boxes with the program's caption, and the fatal file failure that
// every program reports the same way.
#ifndef TOVRIN_COMMON_FRAME_MESSAGES_H_
#define TOVRIN_COMMON_FRAME_MESSAGES_H_

#include <string>

#include "platform/message_box.h"

namespace platform {
class Dialog;
}

// The caption of every box the program shows ("Tovrin", "Ionpicker", ...);
// each program sets it once at start.
extern std::string MessageCaption;
// Text of the box being shown.
extern std::string MessageText;

// Shows a box with MessageCaption (text kept in MessageText); owner may be
// null.
platform::Answer ShowMessage(platform::Dialog* owner, const std::string& text,
                             platform::Buttons buttons, platform::Icon icon, int defaultButton = 0);
// The same for the few boxes that carry a caption of their own.
platform::Answer ShowCaptionedMessage(platform::Dialog* owner, const std::string& text,
                                      const std::string& caption, platform::Buttons buttons,
                                      platform::Icon icon, int defaultButton = 0);

// "Error opening file " + name + " - please fix the problem and restart the
// program." (the full stop left out where a program's text has none).
std::string OpeningErrorText(const std::string& name, bool fullStop = true);

// Shows the text with the error icon, then ends the program with exit
// code 1 without its exit path.
[[noreturn]] void FailFatally(platform::Dialog* owner, const std::string& text);

#endif  // TOVRIN_COMMON_FRAME_MESSAGES_H_
