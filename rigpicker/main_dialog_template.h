// Dialog 102, Rigpicker's window: two lines of explanation, a check box for
// each hardware set, OK and Cancel.
#ifndef TOVRIN_RIGPICKER_MAIN_DIALOG_TEMPLATE_H_
#define TOVRIN_RIGPICKER_MAIN_DIALOG_TEMPLATE_H_

#include "common/frame/about_dialog.h"
#include "platform/dialog_template.h"

constexpr int kRigpickerDialogId = 102;

constexpr int kSignalProcessingPresentId = 1000;
constexpr int kPositioningPresentId = 1001;

platform::DialogTemplate RigpickerDialogTemplate();

// The texts of the program's About box and of the system menu item that
// opens it.
inline constexpr AboutTexts kRigpickerAbout = {"About Rigpicker", "Rigpicker Version 2024",
                                               "&About Rigpicker..."};

#endif  // TOVRIN_RIGPICKER_MAIN_DIALOG_TEMPLATE_H_
