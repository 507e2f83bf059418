/*
 * Builds dialog 102 as data: its title, its 258 by 119 frame, and six controls placed from top to
 * bottom. They are two explanatory labels, the two hardware check boxes, and OK, the default
 * button, beside Cancel on the bottom line.
 */
#include "rigpicker/main_dialog_template.h"

#include "platform/control_rows.h"

platform::DialogTemplate RigpickerDialogTemplate() {
  using namespace platform;
  DialogTemplate t;
  t.id = kRigpickerDialogId;
  t.title = "Rigpicker";
  t.width = 258;
  t.height = 119;
  t.controls = {
      Label(kNoId, "Check the boxes below but only if the appropriate hardware is installed or",
            {4, 8, 250, 8}),
      Label(kNoId, "leave them unchecked for emulated response from corresponding hardware.",
            {4, 18, 250, 8}),
      CheckBox(kSignalProcessingPresentId, "Signal-processing hardware is present",
               {24, 40, 200, 10}),
      CheckBox(kPositioningPresentId, "Positioning hardware is present", {24, 58, 200, 10}),
      PushButton(kIdOk, "OK", {68, 94, 50, 14}, kDefaultButton),
      PushButton(kIdCancel, "Cancel", {140, 94, 50, 14}),
  };
  return t;
}
