// The About box every program opens from its system menu: the program's
// icon, its version line and an OK button. One class for all seven
// programs; only the texts differ.
#ifndef TOVRIN_COMMON_FRAME_ABOUT_DIALOG_H_
#define TOVRIN_COMMON_FRAME_ABOUT_DIALOG_H_

#include "platform/dialog.h"

// Each program gives its own (kTovrinWAbout in tovrinw/, ...).
struct AboutTexts {
  const char* title;     // of the About box's window
  const char* version;   // the version line
  const char* menuItem;  // the system menu item that opens the box
};

// Template 100. Id 1 is the OK button, the default; the version line has
// id kAboutVersionId so tests can find it.
constexpr int kAboutVersionId = 1001;
platform::DialogTemplate AboutTemplate(const AboutTexts& texts);

// No members and no data exchange: OK (or Esc) closes it.
class CAboutDlg : public platform::Dialog {
 public:
  explicit CAboutDlg(const AboutTexts& texts) : platform::Dialog(AboutTemplate(texts)) {}
};

#endif  // TOVRIN_COMMON_FRAME_ABOUT_DIALOG_H_
