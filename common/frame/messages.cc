/*
 * Shows the programs' message boxes through the current backend, keeping the program caption in
 * MessageCaption and the last text shown in MessageText. ShowMessage adds the program caption. The
 * error and warning helpers fix the OK button and the icon. FailFatally shows a box and then ends
 * the program.
 */
#include "common/frame/messages.h"

#include "platform/backend.h"
#include "platform/dialog.h"
#include "platform/program_exit.h"

std::string MessageCaption;
std::string MessageText;

platform::Answer ShowMessage(platform::Dialog* owner, const std::string& text,
                             platform::Buttons buttons, platform::Icon icon, int defaultButton) {
  return ShowCaptionedMessage(owner, text, MessageCaption, buttons, icon, defaultButton);
}

platform::Answer ShowCaptionedMessage(platform::Dialog* owner, const std::string& text,
                                      const std::string& caption, platform::Buttons buttons,
                                      platform::Icon icon, int defaultButton) {
  // MessageText holds the most recent text, whether or not the box used the program caption.
  MessageText = text;
  return platform::Current().ShowMessageBox(owner, {text, caption, buttons, icon, defaultButton});
}

void ShowError(platform::Dialog* owner, const std::string& text) {
  ShowMessage(owner, text, platform::Buttons::Ok, platform::Icon::Error);
}

void ShowWarning(platform::Dialog* owner, const std::string& text) {
  ShowMessage(owner, text, platform::Buttons::Ok, platform::Icon::Exclamation);
}

std::string OpeningErrorText(const std::string& name, const char* ending) {
  // ending follows the name directly, so any separator must be part of it; an empty ending gives
  // just the name.
  return "Error opening file " + name + ending;
}

void FailFatally(platform::Dialog* owner, const std::string& text, platform::Icon icon) {
  // A box raised in a timer tick would otherwise come again every tick
  // while the first is still open.
  if (owner) owner->KillTimers();
  ShowMessage(owner, text, platform::Buttons::Ok, icon);
  // The exit code is 1 whichever way the box was closed.
  platform::FatalExit(1);
}
