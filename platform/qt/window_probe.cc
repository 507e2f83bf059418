/*
 * Lets tests build a real DialogWindow for a Dialog and then read and drive its widgets without Qt
 * types in the interface. Reading goes through ControlAt, which fills a ShownControl according to
 * the widget's class and converts text to Windows-1252. The acting methods click, type, press keys
 * or choose menu items. Each of them, like the constructor, ends with ProcessEvents so the
 * window's reactions are applied before the next read.
 */
#include "platform/qt/window_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <cstdlib>

#include "platform/qt/dialog_window.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_text.h"

namespace platform {

namespace {

int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split('\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

std::string TextOf(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return ToCp1252(button->text());
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return ToCp1252(edit->text());
  if (auto* label = qobject_cast<QLabel*>(widget)) return ToCp1252(label->text());
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return ToCp1252(group->title());
  // Widgets of other classes, such as lists, report empty text.
  return "";
}

void ReadList(QListWidget* list, ShownControl& shown) {
  for (int i = 0; i < list->count(); ++i) shown.items.push_back(ToCp1252(list->item(i)->text()));
  // The selection is -1 when nothing is selected, even if the list has a current row.
  shown.selection = list->selectionModel()->hasSelection() ? list->currentRow() : -1;
}

void ReadCheck(QAbstractButton* button, ShownControl& shown) {
  // Check boxes give 0, 1 or 2 for unchecked, checked and partly checked; other buttons give only
  // 0 or 1.
  if (auto* box = qobject_cast<QCheckBox*>(button))
    shown.check = box->checkState() == Qt::Checked            ? 1
                  : box->checkState() == Qt::PartiallyChecked ? 2
                                                              : 0;
  else
    shown.check = button->isChecked() ? 1 : 0;
}

void ReadEdit(QLineEdit* edit, ShownControl& shown) {
  shown.readOnly = edit->isReadOnly();
  // Painting decides how far a long text is scrolled.
  edit->grab();
  QRect inside = edit->contentsRect();
  // The character under a point one pixel inside the left edge, half way down, is the first one
  // shown.
  shown.firstShownCharacter =
      edit->cursorPositionAt(QPoint(inside.left() + 1, inside.center().y()));
  QPalette::ColorGroup group = edit->isEnabled() ? QPalette::Active : QPalette::Disabled;
  // Masking with 0xFFFFFF drops the alpha byte.
  shown.background = edit->palette().color(group, QPalette::Base).rgb() & 0xFFFFFF;
}

}  // namespace

const char* WidgetClassFor(ControlKind kind) {
  switch (kind) {
    case ControlKind::PushButton:
      return "QPushButton";
    case ControlKind::CheckBox:
      return "QCheckBox";
    case ControlKind::RadioButton:
      return "QRadioButton";
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit:
      return "QLineEdit";
    case ControlKind::StaticText:
    case ControlKind::Picture:
      return "QLabel";
    case ControlKind::GroupBox:
      return "QGroupBox";
    case ControlKind::ListBox:
      return "QListWidget";
    case ControlKind::UpDown:
      return "QWidget";  // holding two arrow buttons
  }
  return "";
}

// Example: a check box whose caption measures 70 pixels needs 92 pixels of width.
int CaptionPadding(ControlKind kind) {
  switch (kind) {
    case ControlKind::PushButton:
      return 8;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      return 22;
    case ControlKind::GroupBox:
      return 12;
    default:
      return 0;
  }
}

std::vector<std::string> CaptionsThatDoNotFit(const WindowProbe& probe, const Dialog& dialog) {
  std::vector<std::string> faults;
  const std::vector<ControlSpec>& controls = dialog.Controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    ShownControl shown = probe.ControlAt(i);
    if (shown.text.empty()) continue;  // a box without a caption may be narrower than one with
    int needed = shown.textWidth + CaptionPadding(controls[i].kind);
    if (needed <= shown.pixels.width) continue;
    // A push button with a 60-pixel caption needs 68 pixels; at 64 wide the line gives the id, the
    // quoted caption and the point size, then "needs 68 px, has 64".
    faults.push_back(std::to_string(controls[i].id) + " \"" + shown.text + "\" in " +
                     std::to_string(shown.pointSize) + " pt needs " + std::to_string(needed) +
                     " px, has " + std::to_string(shown.pixels.width));
  }
  return faults;
}

void EnsureQtApplication() {
  if (QApplication::instance()) return;
  // The variable is set before QApplication is constructed, because Qt picks its platform there; a
  // value already in the environment is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // These are static because QApplication keeps referring to argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "window_probe";
  static char* argv[] = {name, nullptr};
  // Lives to the end of the process; tests build many windows.
  new QApplication(argc, argv);
  PrepareApplication();
}

WindowProbe::WindowProbe(Dialog& dialog) {
  EnsureQtApplication();
  window_ = std::make_unique<DialogWindow>(dialog, nullptr);
  window_->show();
  // Lets the show and layout events run, so geometry and texts are settled before a test reads
  // them.
  ProcessEvents();
}

WindowProbe::~WindowProbe() = default;

std::string WindowProbe::Title() const { return ToCp1252(window_->windowTitle()); }

int WindowProbe::Width() const { return window_->width(); }

int WindowProbe::Height() const { return window_->height(); }

Rect WindowProbe::ToPixels(const Rect& dialogUnits) const {
  QRect r = window_->units().ToPixels(dialogUnits);
  return {r.x(), r.y(), r.width(), r.height()};
}

ShownControl WindowProbe::Control(int id) const {
  const auto& controls = window_->dialog().Controls();
  // The first control with a matching id wins; an id not in the table yields a default
  // ShownControl, with an empty widgetClass and selection -1.
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i].id == id) return ControlAt(i);
  return {};
}

ShownControl WindowProbe::ControlAt(size_t index) const {
  QWidget* widget = window_->WidgetAt(index);
  ShownControl shown;
  shown.widgetClass = widget->metaObject()->className();
  shown.text = TextOf(widget);
  shown.enabled = widget->isEnabled();
  // isHidden rather than isVisible, so a control counts as visible even while its window or parent
  // is hidden.
  shown.visible = !widget->isHidden();
  shown.pointSize = widget->font().pointSize();
  QRect g = widget->geometry();
  shown.pixels = {g.x(), g.y(), g.width(), g.height()};
  shown.textWidth = WidestLine(QFontMetrics(widget->font()), FromCp1252(shown.text));
  // Each reader fills only its own fields; the others keep ShownControl's defaults.
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) ReadCheck(button, shown);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) ReadEdit(edit, shown);
  if (auto* label = qobject_cast<QLabel*>(widget)) shown.hasPicture = !label->pixmap().isNull();
  if (auto* list = qobject_cast<QListWidget*>(widget)) ReadList(list, shown);
  return shown;
}

std::vector<std::pair<int, std::string>> WindowProbe::MenuItems() const {
  std::vector<std::pair<int, std::string>> items;
  // The menu is built anew on each call and deleted on return; a null menu gives an empty list.
  std::unique_ptr<QMenu> menu(window_->CreateSystemMenu());
  if (!menu) return items;
  for (QAction* action : menu->actions())
    if (!action->isSeparator())
      items.emplace_back(action->data().toInt(), ToCp1252(action->text()));
  return items;
}

void WindowProbe::ChooseMenuItem(int command) {
  std::unique_ptr<QMenu> menu(window_->CreateSystemMenu());
  if (!menu) return;
  for (QAction* action : menu->actions()) {
    // Only the first non-separator action with the command is triggered; if none has it, only the
    // events are processed.
    if (!action->isSeparator() && action->data().toInt() == command) {
      action->trigger();
      break;
    }
  }
  ProcessEvents();
}

void WindowProbe::Click(int id) {
  QWidget* widget = window_->WidgetFor(id);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    // Buttons go through click(), which emits the usual signals without any mouse events. Other
    // widgets get a press and a release sent straight to them at local point (2, 2).
    button->click();
  } else if (widget) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2),
                        widget->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
  ProcessEvents();
}

void WindowProbe::ClickWithMouse(int id) {
  // To the window at the control's place, so the press goes to whatever
  // widget is there, and Qt gives the focus as for a click on the screen.
  if (QWidget* widget = window_->WidgetFor(id))
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window_.get(), widget->rect().center()));
  ProcessEvents();
}

void WindowProbe::Spin(int id, int step) {
  QWidget* widget = window_->WidgetFor(id);
  if (!widget) return;
  // Any step that is not positive, 0 included, picks the down arrow; every tool button child with
  // that arrow is clicked once.
  Qt::ArrowType wanted = step > 0 ? Qt::UpArrow : Qt::DownArrow;
  for (QToolButton* arrow : widget->findChildren<QToolButton*>())
    if (arrow->arrowType() == wanted) arrow->click();
  ProcessEvents();
}

void WindowProbe::Type(int id, const std::string& text) {
  QWidget* widget = window_->WidgetFor(id);
  if (!widget) return;
  // Typing starts at the end of a line edit's text; end(false) moves the cursor there without
  // selecting.
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->end(false);
  for (QChar c : FromCp1252(text)) {
    // Backspace, carriage return and character 27 become their keys with no text. Any other
    // character keys as its upper case, so 'a' sends key 0x41 with text "a".
    int key = c == '\b'        ? int{Qt::Key_Backspace}
              : c == '\r'      ? int{Qt::Key_Return}
              : c == QChar(27) ? int{Qt::Key_Escape}
                               : int{c.toUpper().unicode()};
    QString typed = c == '\b' || c == '\r' || c == QChar(27) ? QString() : QString(c);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
  ProcessEvents();
}

void WindowProbe::PressKey(int qtKey) {
  QTest::keyClick(window_->windowHandle(), static_cast<Qt::Key>(qtKey));
  ProcessEvents();
}

void WindowProbe::TypeAtFocus(const std::string& text) {
  for (char c : text) QTest::keyClick(window_->windowHandle(), c);
  ProcessEvents();
}

void WindowProbe::SelectRow(int id, int row) {
  if (auto* list = qobject_cast<QListWidget*>(window_->WidgetFor(id))) list->setCurrentRow(row);
  ProcessEvents();
}

void WindowProbe::Close() {
  // close() goes through the window's close event, as the close box does.
  window_->close();
  ProcessEvents();
}

void WindowProbe::ProcessEvents() { QApplication::processEvents(); }

bool WindowProbe::IsOpen() const { return window_->isVisible(); }

bool WindowProbe::SaveScreenshot(const std::string& path) const {
  return window_->grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace platform
