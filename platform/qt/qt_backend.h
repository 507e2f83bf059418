// The backend that shows dialogs in real windows with Qt Widgets: modal
// dialogs run Qt's event loop, message boxes are QMessageBoxes, timers are
// precise QTimers that keep ticking while a box or a nested dialog is open.
//
// TOVRIN_SCREENSHOT names a PNG file: a few seconds after the first window
// opens, the window in front is saved there and the program ends with exit
// code 0 without its exit path. It serves displays that nobody looks at.
#ifndef TOVRIN_PLATFORM_QT_QT_BACKEND_H_
#define TOVRIN_PLATFORM_QT_QT_BACKEND_H_

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/backend.h"

class QApplication;
class QTimer;

namespace platform {

class DialogWindow;

// What every program's application gets before its first window: the
// style, the icon, and the "C" conventions for numbers.
void PrepareApplication();

class QtBackend : public Backend {
 public:
  // Uses the running QApplication; owns the one given, if any.
  explicit QtBackend(std::unique_ptr<QApplication> application = nullptr);
  ~QtBackend() override;

  int RunModal(Dialog& dialog) override;
  Answer ShowMessageBox(Dialog* owner, const MessageBoxRequest& request) override;
  bool SetTimer(Dialog& dialog, int id, int periodMs) override;
  void KillTimer(Dialog& dialog, int id) override;

  // The window of the innermost dialog running, or null.
  DialogWindow* FrontWindow() const;

 private:
  void KillTimersOf(const Dialog& dialog);
  void ArrangeScreenshot(DialogWindow& window);

  std::unique_ptr<QApplication> application_;
  std::vector<DialogWindow*> windows_;
  std::map<std::pair<const Dialog*, int>, std::unique_ptr<QTimer>> timers_;
  bool screenshotArranged_ = false;
};

}  // namespace platform

#endif  // TOVRIN_PLATFORM_QT_QT_BACKEND_H_
