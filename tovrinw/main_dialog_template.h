// Dialog 102, TovrinW's main window: the control table that every part of
// the program names its controls by.
#ifndef TOVRIN_TOVRINW_MAIN_DIALOG_TEMPLATE_H_
#define TOVRIN_TOVRINW_MAIN_DIALOG_TEMPLATE_H_

#include "platform/dialog_template.h"

constexpr int kMainDialogId = 102;
// The help button carries the desktop's help command as its id.
constexpr int kIdHelp = 57670;

platform::DialogTemplate MainDialogTemplate();

#endif  // TOVRIN_TOVRINW_MAIN_DIALOG_TEMPLATE_H_
