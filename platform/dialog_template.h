// A dialog declared as data: its frame and the table of its controls.
// Positions are in dialog units; the window backend turns them into pixels
// from the dialog font's metrics.
#ifndef TOVRIN_PLATFORM_DIALOG_TEMPLATE_H_
#define TOVRIN_PLATFORM_DIALOG_TEMPLATE_H_

#include <string>
#include <vector>

namespace platform {

// Id shared by controls that no code addresses (labels, frames).
constexpr int kNoId = -1;
// Ids with a fixed meaning: button 1 is the dialog's OK, 2 its Cancel; a
// help button carries the desktop's help command as its id.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdHelp = 57670;

enum class ControlKind {
  PushButton,
  CheckBox,
  RadioButton,
  Edit,
  ReadOnlyEdit,
  StaticText,
  GroupBox,
  Picture,
  ListBox,
  UpDown,  // a pair of arrows that step a value; reports the step, holds none
};

// Style bits of a control; a control is visible and enabled unless told.
enum ControlStyle : unsigned {
  kHidden = 1u << 0,
  kDisabled = 1u << 1,
  kRightAligned = 1u << 2,
  kCentred = 1u << 3,
  kGroupStart = 1u << 4,     // radio button that starts a group
  kNotify = 1u << 5,         // picture that reports clicks, list box
  kSorted = 1u << 6,         // list box kept in sorted order
  kDefaultButton = 1u << 7,  // push button taken by Enter
  kVerticalScroll = 1u << 8,
  kMultiLine = 1u << 9,
  kDigitsOnly = 1u << 10,  // edit that takes only digits from the keyboard
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct ControlSpec {
  int id = kNoId;
  ControlKind kind = ControlKind::StaticText;
  std::string caption;  // Windows-1252 text
  Rect rect;
  unsigned style = 0;
  int bitmap = 0;  // pictures: the bitmap resource shown at first
};

struct DialogTemplate {
  int id = 0;
  std::string title;
  int width = 0;  // dialog units
  int height = 0;
  std::string fontFace = "MS Sans Serif";
  int fontSize = 8;
  std::vector<ControlSpec> controls;
};

}  // namespace platform

#endif  // TOVRIN_PLATFORM_DIALOG_TEMPLATE_H_
