#include "plypicker/main_dialog_template.h"

#include "platform/control_rows.h"

platform::DialogTemplate PlypickerDialogTemplate() {
  using namespace platform;
  DialogTemplate t;
  t.id = kPlypickerDialogId;
  t.title = "Plypicker";
  t.width = 330;
  t.height = 170;
  // The group box's caption needs about 240 units across.
  t.controls = {
      GroupBox("Click the file name from the list below to select the file.", {7, 7, 250, 156}),
      ListBox(kLayerListId, {15, 21, 234, 136}, kSorted | kNotify | kVerticalScroll),
      // None of the buttons is the default: Enter gives the dialog's own OK.
      PushButton(kActivateButtonId, "OK", {266, 11, 56, 15}),
      PushButton(kBrowseButtonId, "Browse", {266, 31, 56, 15}),
      PushButton(kIdCancel, "Cancel", {266, 51, 56, 15}),
      PushButton(kIdHelp, "Help", {266, 148, 56, 15}),
  };
  return t;
}
