/*
 * Builds the layout of dialog 102 as a list of control specs in dialog units, grouped under four
 * step frames. Each control's rectangle lies inside the group box of its step, and the template
 * tests check this by containment.
 */
#include "ionforge/main_dialog_template.h"

#include "platform/control_rows.h"

platform::DialogTemplate IonforgeDialogTemplate() {
  using namespace platform;
  DialogTemplate t;
  t.id = kIonforgeDialogId;
  t.title = "Ionforge";
  t.width = 357;
  t.height = 274;
  // The kGroupStart on 1002 alone opens the unit group of the two radio buttons. kNotify lets the
  // list report selection changes to its handler. kDigitsOnly limits the atomic number field to
  // digits, though an empty field still fails its integer exchange.
  t.controls = {
      GroupBox("Step 1: Enter the beam energy and its unit", {7, 4, 343, 36}),
      Label(kNoId, "Projectile energy:", {16, 21, 64, 8}),
      Edit(kEnergyId, {82, 19, 60, 12}),
      RadioButton(kMevPerAmuButtonId, "MeV/amu", {152, 20, 48, 10}, kGroupStart),
      RadioButton(kMevButtonId, "MeV", {204, 20, 36, 10}),
      PushButton(kHelpButtonId, "Help", {290, 17, 50, 14}),

      GroupBox("Step 2: Enter (a part of) atomic number, chemical symbol, or name and click "
               "Search.",
               {7, 44, 343, 124}),
      Edit(kSearchTextId, {16, 59, 110, 12}),
      PushButton(kSearchButtonId, "Search", {132, 58, 50, 14}),
      ReadOnlyEdit(kMessageId, {188, 59, 152, 12}),
      ListBox(kElementListId, {16, 77, 324, 84}, kNotify | kVerticalScroll),

      GroupBox("Step 3: Click an item in the list above to select it - edit the parameters below "
               "if necessary.",
               {7, 172, 343, 56}),
      Label(kNoId, "Projectile atomic number:", {16, 189, 92, 8}),
      Edit(kAtomicNumberId, {110, 187, 34, 12}, kDigitsOnly),
      UpDown(kAtomicNumberSpinId, {145, 187, 10, 12}),
      Label(kNoId, "Projectile atomic mass (amu): ", {176, 189, 104, 8}),
      Edit(kMassId, {282, 187, 58, 12}),
      Label(kNoId, "Projectile chemical symbol: ", {16, 207, 92, 8}),
      ReadOnlyEdit(kSymbolId, {110, 205, 34, 12}),
      Label(kNoId, "Projectile name:", {176, 207, 104, 8}),
      ReadOnlyEdit(kElementNameId, {282, 205, 58, 12}),

      GroupBox("Step 4: Click OK to confirm or Cancel to void selection", {7, 232, 343, 36}),
      PushButton(kIdOk, "OK", {226, 246, 54, 14}, kDefaultButton),
      PushButton(kIdCancel, "Cancel", {286, 246, 54, 14}),
  };
  return t;
}
