// Dialog 102, Plypicker's window: the list of the user's layer files and
// the four buttons beside it.
#ifndef TOVRIN_PLYPICKER_MAIN_DIALOG_TEMPLATE_H_
#define TOVRIN_PLYPICKER_MAIN_DIALOG_TEMPLATE_H_

#include "common/frame/about_dialog.h"
#include "platform/dialog_template.h"

constexpr int kPlypickerDialogId = 102;
constexpr int kLayerListId = 1017;
constexpr int kActivateButtonId = 1011;  // "OK"; Enter does not press it
constexpr int kBrowseButtonId = 1012;

platform::DialogTemplate PlypickerDialogTemplate();

// The texts of the program's About box and of the system menu item that
// opens it.
inline constexpr AboutTexts kPlypickerAbout = {"About Plypicker", "Plypicker Version 2024",
                                               "&About Plypicker..."};

#endif  // TOVRIN_PLYPICKER_MAIN_DIALOG_TEMPLATE_H_
