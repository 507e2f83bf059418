// A dialog of the platform layer in a real window: its widgets are built
// from the control table, follow the dialog's state, and hand the user's
// input to the dialog's User* entry points.
//
// The station's desktop put an About item on every window's system menu.
// Linux window managers offer no way to add to theirs, so the dialog's
// system menu items open from a context menu instead: the right mouse
// button anywhere on the dialog outside an edit or list, the Menu key,
// Shift+F10 or Alt+Space.
#ifndef TOVRIN_PLATFORM_QT_DIALOG_WINDOW_H_
#define TOVRIN_PLATFORM_QT_DIALOG_WINDOW_H_

#include <QDialog>
#include <map>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/dialog_units.h"

class QMenu;

namespace platform {

class DialogWindow : public QDialog, public DialogView {
 public:
  // parent: the window of the dialog that opened this one, or null.
  DialogWindow(Dialog& dialog, QWidget* parent);
  ~DialogWindow() override;

  Dialog& dialog() const { return dialog_; }
  const DialogUnits& units() const { return units_; }
  // The widget of a control, by its index in the control table or its id.
  QWidget* WidgetAt(size_t index) const { return widgets_[index]; }
  QWidget* WidgetFor(int id) const;

  // The system menu as the user sees it; null when the dialog has none.
  QMenu* CreateSystemMenu();

  // DialogView.
  void ControlChanged(int id) override;
  void Repaint(int id) override;
  void FrameChanged() override;
  void Ended() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Connect(size_t index);
  void Show(size_t index);
  void FollowFocus(int changedId);
  void FocusMovedTo(QWidget* now);
  void PopUpSystemMenu(const QPoint& where);
  bool RoutesToHiddenEdit(int focus) const;

  Dialog& dialog_;
  DialogUnits units_;
  Font dialogFont_;
  std::vector<QWidget*> widgets_;
  std::map<int, size_t> indexOf_;
  QMetaObject::Connection focusWatch_;
};

// The character a key gives an edit: '\r' for Enter, 27 for Esc, '\b' for
// Backspace, else the typed character in Windows-1252; 0 for keys that type
// nothing (arrows, Tab, function keys).
char KeyChar(const QKeyEvent& event);

}  // namespace platform

#endif  // TOVRIN_PLATFORM_QT_DIALOG_WINDOW_H_
