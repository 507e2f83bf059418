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

// Shows the text with the error icon, or with the exclamation icon of a
// warning, a refused request or a program that cannot be started.
void ShowError(platform::Dialog* owner, const std::string& text);
void ShowWarning(platform::Dialog* owner, const std::string& text);

// The endings of the texts for a file that cannot be opened: the usual one,
// the same without its full stop (where a program composes it at run
// time), and those that say what stays as it was or what is dropped.
constexpr const char* kRestartEnding = " - please fix the problem and restart the program.";
constexpr const char* kRestartEndingNoStop = " - please fix the problem and restart the program";
constexpr const char* kLayerInformationUnchanged = " - layer information remains unchanged.";
constexpr const char* kLayerParametersUnchanged = " - layer parameters remain unchanged.";
constexpr const char* kLayerSelectionAborted = " - layer selection aborted.";
constexpr const char* kBeamParametersUnchanged = " - beam parameters remain unchanged.";
constexpr const char* kNoRunOutput = " - no run output produced.";
constexpr const char* kNoJsonOutput = " - no json output produced.";

// "Error opening file " + name + ending.
std::string OpeningErrorText(const std::string& name, const char* ending = kRestartEnding);

// Stops the owner's timers, shows the text with the icon (the error icon
// unless a warning ends the program), then ends the program with exit code
// 1 without its exit path.
[[noreturn]] void FailFatally(platform::Dialog* owner, const std::string& text,
                              platform::Icon icon = platform::Icon::Error);

#endif  // TOVRIN_COMMON_FRAME_MESSAGES_H_
