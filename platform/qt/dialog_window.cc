#include "platform/qt/dialog_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>

#include "platform/qt/control_widgets.h"
#include "platform/qt/guarded_call.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/resource_painter.h"

namespace platform {

char KeyChar(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return '\r';
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return '\b';
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 0;
    default:
      break;
  }
  std::string typed = ToCp1252(event.text());
  return typed.size() == 1 ? typed[0] : 0;
}

DialogWindow::DialogWindow(Dialog& dialog, QWidget* parent)
    : QDialog(parent),
      dialog_(dialog),
      units_(DialogFont(dialog.Template().fontFace, dialog.Template().fontSize)),
      dialogFont_{dialog.Template().fontFace, dialog.Template().fontSize} {
  // The first window of a program is its main window, which the desktop
  // may minimise; dialogs it opens stay plain dialogs over it.
  Qt::WindowFlags frame =
      Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  setWindowFlags(parent ? (Qt::Dialog | frame)
                        : (Qt::Window | frame | Qt::WindowMinimizeButtonHint));
  setWindowTitle(FromCp1252(dialog.Template().title));
  setFont(DialogFont(dialog.Template().fontFace, dialog.Template().fontSize));
  setFixedSize(units_.X(dialog.Template().width), units_.Y(dialog.Template().height));
  Build();
  for (const char* keys : {"Shift+F10", "Alt+Space"}) {
    auto* shortcut = new QShortcut(QKeySequence(keys), this);
    connect(shortcut, &QShortcut::activated, this,
            [this] { PopUpSystemMenu(mapToGlobal(QPoint(8, 8))); });
  }
  FrameChanged();
  dialog_.SetView(this);
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget*, QWidget* now) { FocusMovedTo(now); });
}

DialogWindow::~DialogWindow() {
  // Qt deletes the widgets, which moves its focus, after this window's
  // members are gone: FocusMovedTo must not hear of it.
  disconnect(focusWatch_);
  dialog_.SetView(nullptr);
}

void DialogWindow::Build() {
  const std::vector<ControlSpec>& controls = dialog_.Controls();
  for (size_t index = 0; index < controls.size(); ++index) {
    const ControlSpec& declared = controls[index];
    QWidget* widget = CreateControlWidget(declared, this);
    widget->setObjectName(QString("control%1").arg(declared.id));
    widget->setGeometry(units_.ToPixels(declared.rect));
    widgets_.push_back(widget);
    if (declared.id != kNoId) indexOf_[declared.id] = index;
    Show(index);
    Connect(index);
  }
  // Group boxes are frames drawn behind the controls they hold, whatever
  // their place in the table.
  for (QWidget* widget : widgets_)
    if (qobject_cast<QGroupBox*>(widget)) widget->lower();
}

QWidget* DialogWindow::WidgetFor(int id) const {
  auto it = indexOf_.find(id);
  return it == indexOf_.end() ? nullptr : widgets_[it->second];
}

void DialogWindow::Connect(size_t index) {
  const ControlSpec& declared = dialog_.Controls()[index];
  QWidget* widget = widgets_[index];
  int id = declared.id;
  if (id == kNoId) return;
  // After each input the widget is shown again from the dialog's state, so
  // input the dialog refused leaves no trace on the screen.
  auto after = [this, index] { Show(index); };
  switch (declared.kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
              [this, id, after] {
                CallGuarded([&] { dialog_.UserClick(id); });
                after();
              });
      break;
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit:
      widget->installEventFilter(this);
      connect(static_cast<QLineEdit*>(widget), &QLineEdit::textEdited, this,
              [this, id, after](const QString& text) {
                CallGuarded([&] { dialog_.UserSetText(id, ToCp1252(text)); });
                after();
              });
      break;
    case ControlKind::ListBox: {
      // Only a selected entry counts: Qt also moves the current row
      // without selecting (when the list takes the focus), and a station
      // list box reports nothing then. A selection the user clears is
      // shown again from the dialog.
      auto* list = static_cast<QListWidget*>(widget);
      connect(list, &QListWidget::itemSelectionChanged, this, [this, id, list, after] {
        QList<QListWidgetItem*> selected = list->selectedItems();
        if (!selected.isEmpty())
          CallGuarded([&] { dialog_.UserSelect(id, list->row(selected.front())); });
        after();
      });
      break;
    }
    case ControlKind::UpDown:
      for (QToolButton* arrow : widget->findChildren<QToolButton*>()) {
        int step = arrow->arrowType() == Qt::UpArrow ? 1 : -1;
        connect(arrow, &QToolButton::clicked, this, [this, id, step, after] {
          CallGuarded([&] { dialog_.UserSpin(id, step); });
          after();
        });
      }
      widget->installEventFilter(this);  // the arrow keys
      break;
    case ControlKind::Picture:
      widget->installEventFilter(this);
      break;
    case ControlKind::StaticText:
    case ControlKind::GroupBox:
      break;
  }
}

void DialogWindow::Show(size_t index) {
  const ControlSpec& declared = dialog_.Controls()[index];
  if (declared.id != kNoId) {
    ShowControlState(widgets_[index], declared, dialog_.State(declared.id), dialogFont_);
    return;
  }
  // Unaddressed controls keep the state their style gives them.
  ControlState fixed;
  fixed.text = declared.caption;
  fixed.visible = !(declared.style & kHidden);
  fixed.enabled = !(declared.style & kDisabled);
  fixed.bitmap = declared.bitmap;
  ShowControlState(widgets_[index], declared, fixed, dialogFont_);
}

void DialogWindow::ControlChanged(int id) {
  auto it = indexOf_.find(id);
  if (it == indexOf_.end()) return;
  Show(it->second);
  FollowFocus(id);
}

bool DialogWindow::RoutesToHiddenEdit(int focus) const {
  if (focus == kNoId || !dialog_.HasControl(focus)) return false;
  return IsEditKind(dialog_.Declaration(focus).kind) && !dialog_.State(focus).visible;
}

void DialogWindow::FollowFocus(int changedId) {
  int focus = dialog_.Focus();
  if (focus == kNoId || changedId != focus) return;
  // The dialog's focus is where Qt's was last (FocusMovedTo), so this moves
  // Qt's focus only when the dialog asks for a control that does not have
  // it: TovrinW's timer asks for its keystroke trap at every tick of a
  // measurement, and wins back the keys from whatever the user clicked.
  // A hidden edit cannot hold Qt's focus: the window takes the keys and
  // hands them to it (see keyPressEvent).
  if (RoutesToHiddenEdit(focus)) {
    setFocus(Qt::OtherFocusReason);
  } else if (QWidget* widget = WidgetFor(focus); widget && widget->isEnabled()) {
    widget->setFocus(Qt::OtherFocusReason);
  }
}

void DialogWindow::FocusMovedTo(QWidget* now) {
  // The focus may be on a part of a control (an arrow of an up-down), or
  // on the window itself, which hands the keys to a hidden edit; it is
  // elsewhere while a box or another window is in front.
  for (QWidget* widget = now; widget && widget != this; widget = widget->parentWidget()) {
    auto found = std::find(widgets_.begin(), widgets_.end(), widget);
    if (found == widgets_.end()) continue;
    dialog_.UserFocus(dialog_.Controls()[found - widgets_.begin()].id);
    return;
  }
}

void DialogWindow::Repaint(int id) {
  if (QWidget* widget = WidgetFor(id); widget && widget->isVisible()) widget->repaint();
}

void DialogWindow::FrameChanged() {
  if (dialog_.Icon() != 0) setWindowIcon(ProgramIcon());
}

void DialogWindow::Ended() { done(dialog_.Result()); }

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    // The desktop's help command, whether or not a control carries it.
    CallGuarded([&] { dialog_.UserCommand(kIdHelp); });
    return;
  }
  char c = KeyChar(*event);
  int focus = dialog_.Focus();
  if (c != 0 && RoutesToHiddenEdit(focus)) {
    CallGuarded([&] { dialog_.UserChar(focus, c); });
    return;
  }
  if (c == '\r') {
    CallGuarded([&] { dialog_.UserEnter(); });
    return;
  }
  if (c == 27) {
    CallGuarded([&] { dialog_.UserEscape(); });
    return;
  }
  QDialog::keyPressEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  // The dialog decides; when it ends, Ended() closes the window.
  event->ignore();
  if (!dialog_.Ended()) CallGuarded([&] { dialog_.UserClose(); });
}

void DialogWindow::reject() {
  if (!dialog_.Ended()) CallGuarded([&] { dialog_.UserEscape(); });
}

void DialogWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  CallGuarded([&] { dialog_.Paint(); });
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  auto found = std::find(widgets_.begin(), widgets_.end(), widget);
  if (found == widgets_.end()) return QDialog::eventFilter(watched, event);
  const ControlSpec& declared = dialog_.Controls()[found - widgets_.begin()];
  if (event->type() == QEvent::KeyPress && IsEditKind(declared.kind)) {
    // The edit's character filter sees each typed character first.
    char c = KeyChar(*static_cast<QKeyEvent*>(event));
    return c != 0 && !dialog_.PassesCharFilter(declared.id, c);
  }
  if (event->type() == QEvent::KeyPress && declared.kind == ControlKind::UpDown) {
    int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    CallGuarded([&] { dialog_.UserSpin(declared.id, key == Qt::Key_Up ? 1 : -1); });
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease && declared.kind == ControlKind::Picture &&
      (declared.style & kNotify)) {
    CallGuarded([&] { dialog_.UserClick(declared.id); });
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

QMenu* DialogWindow::CreateSystemMenu() {
  const auto& items = dialog_.SystemMenu();
  if (items.empty()) return nullptr;
  auto* menu = new QMenu(this);
  for (const auto& [command, text] : items) {
    if (text.empty()) {
      if (!menu->isEmpty()) menu->addSeparator();
      continue;
    }
    int chosen = command;
    QAction* action = menu->addAction(FromCp1252(text), this, [this, chosen] {
      CallGuarded([&] { dialog_.UserSysCommand(chosen); });
    });
    action->setData(chosen);
  }
  return menu;
}

void DialogWindow::PopUpSystemMenu(const QPoint& where) {
  QMenu* menu = CreateSystemMenu();
  if (!menu) return;
  menu->exec(where);
  menu->deleteLater();
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
  PopUpSystemMenu(event->globalPos());
}

}  // namespace platform
