#include "ionpicker/main_dialog_template.h"

#include "ionpicker/beam_buttons.h"
#include "platform/control_rows.h"

namespace {

using namespace platform;

// Beam buttons stand in rows of six under their heading.
constexpr int kColumnWidth = 46;
constexpr int kRowHeight = 14;
constexpr int kLeft = 10;

// Where a beam button stands: the user-defined beam's beside its label at
// the top, the listed beams in rows of six under the heading of their
// energy, the proton energies in a row under theirs.
Rect BeamButtonPlace(int id) {
  int first = 0;
  int top = 0;
  if (id == kUserDefinedButtonId) return {44, 7, 12, 10};
  if (id <= 1019) {
    first = 1008;
    top = 40;
  } else if (id <= 1027) {
    first = 1020;
    top = 88;
  } else {
    first = 1029;
    top = 134;
  }
  int index = id - first;
  return {kLeft + (index % 6) * kColumnWidth, top + (index / 6) * kRowHeight, kColumnWidth - 4, 10};
}

}  // namespace

platform::DialogTemplate IonpickerDialogTemplate() {
  DialogTemplate t;
  t.id = kIonpickerDialogId;
  t.title = "Ionpicker K150";
  t.width = 292;
  t.height = 185;
  std::vector<ControlSpec>& c = t.controls;
  c.push_back(Label(kIonforgeLabelId, "Ionforge", {kLeft, 8, 32, 8}));
  c.push_back(Label(kLowEnergyHeadingId, "9.4 MeV/u", {kLeft, 23, 100, 14}));
  c.push_back(Label(kHighEnergyHeadingId, "15 MeV/u", {kLeft, 71, 100, 14}));
  c.push_back(Label(kProtonHeadingId, "Protons (MeV)", {kLeft, 117, 100, 14}, kDisabled));
  // One radio group from 1008 on: checking any beam unchecks every other.
  for (const BeamButton& button : kBeamButtons) {
    unsigned style = button.id == kFirstBeamButtonId ? kGroupStart : 0u;
    if (button.hidden) style |= kHidden | kDisabled;
    c.push_back(RadioButton(button.id, button.caption, BeamButtonPlace(button.id), style));
  }
  c.push_back(Label(kNoId, "MeV/u increment: ", {kLeft, 152, 62, 8}));
  c.push_back(Edit(kIncrementId, {74, 150, 40, 12}));
  c.push_back(CheckBox(kNoHistoryUpdateId, "Do not update beam history", {130, 151, 120, 10}));
  c.push_back(PushButton(kIdOk, "OK", {176, 166, 50, 14}, kDefaultButton));
  c.push_back(PushButton(kIdCancel, "Cancel", {232, 166, 50, 14}));
  return t;
}
