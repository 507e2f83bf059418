/*
 * Gives a program's main dialog the About item and icon, and turns that item's system command into
 * a modal About box.
 */
#include "common/frame/dialog_frame.h"

#include <string>

#include "platform/resources.h"

void SetUpDialogFrame(platform::Dialog& dialog, const AboutTexts& texts) {
  if (!std::string(texts.menuItem).empty()) {
    dialog.AddSystemMenuItem(0, "");
    dialog.AddSystemMenuItem(kAboutCommand, texts.menuItem);
  }
  dialog.SetIcon(platform::kProgramIcon);
}

bool HandleAboutCommand(int command, const AboutTexts& texts) {
  // 16 | 0xF masked with 0xFFF0 is 16 again.
  if ((command & 0xFFF0) != kAboutCommand) return false;
  CAboutDlg about(texts);
  about.DoModal();
  return true;
}
