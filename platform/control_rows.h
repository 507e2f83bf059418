// Short forms for the rows of a dialog's control table, one per kind of
// control: the id first, then the caption where the kind has one, the
// place in dialog units and the style bits.
#ifndef TOVRIN_PLATFORM_CONTROL_ROWS_H_
#define TOVRIN_PLATFORM_CONTROL_ROWS_H_

#include <string>

#include "platform/dialog_template.h"

namespace platform {

inline ControlSpec GroupBox(const std::string& title, Rect r) {
  return {kNoId, ControlKind::GroupBox, title, r};
}
inline ControlSpec Label(int id, const std::string& text, Rect r, unsigned style = 0) {
  return {id, ControlKind::StaticText, text, r, style};
}
inline ControlSpec ReadOnlyEdit(int id, Rect r, unsigned style = 0) {
  return {id, ControlKind::ReadOnlyEdit, "", r, style};
}
inline ControlSpec Edit(int id, Rect r, unsigned style = 0) {
  return {id, ControlKind::Edit, "", r, style};
}
inline ControlSpec PushButton(int id, const std::string& caption, Rect r, unsigned style = 0) {
  return {id, ControlKind::PushButton, caption, r, style};
}
inline ControlSpec CheckBox(int id, const std::string& caption, Rect r, unsigned style = 0) {
  return {id, ControlKind::CheckBox, caption, r, style};
}
inline ControlSpec RadioButton(int id, const std::string& caption, Rect r, unsigned style = 0) {
  return {id, ControlKind::RadioButton, caption, r, style};
}
inline ControlSpec Picture(int id, int bitmap, Rect r, unsigned style = 0) {
  return {id, ControlKind::Picture, "", r, style, bitmap};
}
inline ControlSpec ListBox(int id, Rect r, unsigned style = 0) {
  return {id, ControlKind::ListBox, "", r, style};
}
inline ControlSpec UpDown(int id, Rect r, unsigned style = 0) {
  return {id, ControlKind::UpDown, "", r, style};
}

}  // namespace platform

#endif  // TOVRIN_PLATFORM_CONTROL_ROWS_H_
