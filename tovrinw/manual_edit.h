// CManual, the edit class of the hidden keystroke trap (edit 1107): it
// takes printable characters and blanks only. Backspace, Enter, Esc and the
// other control characters are dropped, so they neither change its text
// nor reach the dialog.
#ifndef TOVRIN_TOVRINW_MANUAL_EDIT_H_
#define TOVRIN_TOVRINW_MANUAL_EDIT_H_

class CManual {
 public:
  // The character filter of the edit: true when c may be typed.
  static bool OnChar(char c);
};

#endif  // TOVRIN_TOVRINW_MANUAL_EDIT_H_
