// Dialog 102, Plypicker's window: the list of the user's layer files and
// the four buttons beside it.
#ifndef TOVRIN_PLYPICKER_MAIN_DIALOG_TEMPLATE_H_
#define TOVRIN_PLYPICKER_MAIN_DIALOG_TEMPLATE_H_

#include "platform/dialog_template.h"

constexpr int kPlypickerDialogId = 102;
constexpr int kLayerListId = 1017;
constexpr int kActivateButtonId = 1011;  // "OK"; Enter does not press it
constexpr int kBrowseButtonId = 1012;

platform::DialogTemplate PlypickerDialogTemplate();

#endif  // TOVRIN_PLYPICKER_MAIN_DIALOG_TEMPLATE_H_
