// The frame every program's main dialog shares: the About item of the
// system menu with the program icon, set up when the dialog opens, and the
// About box that the item opens.
#ifndef TOVRIN_COMMON_FRAME_DIALOG_FRAME_H_
#define TOVRIN_COMMON_FRAME_DIALOG_FRAME_H_

#include "common/frame/about_dialog.h"

// The About item's command on the system menu.
constexpr int kAboutCommand = 16;

// For OnInitDialog: appends a separator and the About item (unless its text
// is empty) to the system menu and gives the window the program icon.
void SetUpDialogFrame(platform::Dialog& dialog, const AboutTexts& texts);

// For OnSysCommand: when the command is the About item (its lowest four
// bits are the desktop's own and do not count), runs the About box and
// returns true; any other command is left to the caller.
bool HandleAboutCommand(int command, const AboutTexts& texts);

#endif  // TOVRIN_COMMON_FRAME_DIALOG_FRAME_H_
