// Tests' view of a dialog in a real window, without Qt in the interface: a
// test builds the window for a dialog, reads back what each control's
// widget shows and where, acts on the widgets as a user would, and saves a
// screenshot. Run with QT_QPA_PLATFORM=offscreen where there is no display.
#ifndef TOVRIN_PLATFORM_QT_WINDOW_PROBE_H_
#define TOVRIN_PLATFORM_QT_WINDOW_PROBE_H_

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog.h"

namespace platform {

// Creates the process's Qt application on first use, on the offscreen
// platform unless QT_QPA_PLATFORM names another.
void EnsureQtApplication();

// What one control's widget shows.
struct ShownControl {
  std::string widgetClass;  // "QPushButton", "QLineEdit", ...
  std::string text;         // Windows-1252
  int check = 0;
  bool enabled = false;
  bool visible = false;  // shown unless hidden itself
  bool readOnly = false;
  bool hasPicture = false;
  int pointSize = 0;
  std::vector<std::string> items;
  int selection = -1;
  Rect pixels;
  // Width the text needs in the widget's font (the widest line for text
  // that breaks into lines).
  int textWidth = 0;
  // Edits: the index of the character at the left edge as painted (0 when
  // the text's start shows), and the background colour (0xRRGGBB) as the
  // edit's state paints it.
  int firstShownCharacter = 0;
  unsigned background = 0;
};

// The widget class that shows each kind of control, as
// ShownControl::widgetClass names it.
const char* WidgetClassFor(ControlKind kind);

// Room a caption needs in its control besides its text: a button's frame,
// a check box's box, a group box's frame.
int CaptionPadding(ControlKind kind);

class WindowProbe;

// The controls of dialog whose caption, with the room CaptionPadding gives
// its kind, is wider than the control in the probe's window (controls that
// show no text are left out): one line each with the control's id, its
// caption and the widths. Empty when all fit.
std::vector<std::string> CaptionsThatDoNotFit(const WindowProbe& probe, const Dialog& dialog);

class DialogWindow;

class WindowProbe {
 public:
  // Creates the application on first use (offscreen unless a platform is
  // chosen), builds the dialog's window and shows it; call dialog.Open()
  // before or after as the test needs.
  explicit WindowProbe(Dialog& dialog);
  ~WindowProbe();
  WindowProbe(const WindowProbe&) = delete;
  WindowProbe& operator=(const WindowProbe&) = delete;

  std::string Title() const;
  int Width() const;  // pixels
  int Height() const;
  Rect ToPixels(const Rect& dialogUnits) const;

  // By index in the control table, which also reaches unaddressed controls.
  ShownControl ControlAt(size_t index) const;
  ShownControl Control(int id) const;

  // The system menu as the user gets it: command and text of each item,
  // separators left out.
  std::vector<std::pair<int, std::string>> MenuItems() const;
  void ChooseMenuItem(int command);

  // Acting as the user does, on the widgets.
  void Click(int id);
  // A press and release of the left mouse button in the middle of the
  // control, delivered to the window as the window system delivers them:
  // the control takes the keyboard focus as a user's click gives it.
  void ClickWithMouse(int id);
  // An arrow of an up-down control: step 1 the up arrow, -1 the down arrow.
  void Spin(int id, int step);
  void Type(int id, const std::string& text);  // key by key, at the end
  // A press and release of a key, delivered to the window as the window
  // system delivers them: Qt hands them to the widget with the focus.
  void PressKey(int qtKey);
  // Each character (printable ASCII) as the press and release of its key,
  // as PressKey delivers them.
  void TypeAtFocus(const std::string& text);
  void SelectRow(int id, int row);
  void Close();  // the window's close box
  void ProcessEvents();

  bool IsOpen() const;
  bool SaveScreenshot(const std::string& path) const;

 private:
  std::unique_ptr<DialogWindow> window_;
};

}  // namespace platform

#endif  // TOVRIN_PLATFORM_QT_WINDOW_PROBE_H_
