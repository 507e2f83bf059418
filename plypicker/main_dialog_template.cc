#include "plypicker/main_dialog_template.h"

platform::DialogTemplate PlypickerDialogTemplate() {
  using platform::ControlKind;
  using platform::kIdCancel;
  using platform::kNoId;
  platform::DialogTemplate t;
  t.id = kPlypickerDialogId;
  t.title = "Plypicker";
  t.width = 330;
  t.height = 170;
  // The group box's caption needs about 240 units across.
  t.controls = {
      {kNoId,
       ControlKind::GroupBox,
       "Click the file name from the list below to select the file.",
       {7, 7, 250, 156}},
      {kLayerListId,
       ControlKind::ListBox,
       "",
       {15, 21, 234, 136},
       platform::kSorted | platform::kNotify | platform::kVerticalScroll},
      // None of the buttons is the default: Enter gives the dialog's own OK.
      {kActivateButtonId, ControlKind::PushButton, "OK", {266, 11, 56, 15}},
      {kBrowseButtonId, ControlKind::PushButton, "Browse", {266, 31, 56, 15}},
      {kIdCancel, ControlKind::PushButton, "Cancel", {266, 51, 56, 15}},
      {kHelpButtonId, ControlKind::PushButton, "Help", {266, 148, 56, 15}},
  };
  return t;
}
