#include "platform/qt/control_widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/dialog_units.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/resource_painter.h"

namespace platform {

namespace {

// The bitmap a picture shows, kept on the label to repaint only on change.
constexpr const char* kBitmapProperty = "tovrinBitmap";

Qt::Alignment HorizontalAlignment(unsigned style) {
  if (style & kRightAligned) return Qt::AlignRight;
  if (style & kCentred) return Qt::AlignHCenter;
  return Qt::AlignLeft;
}

QLabel* CreateLabel(const ControlSpec& declared, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  if (declared.kind == ControlKind::Picture) {
    label->setAlignment(Qt::AlignCenter);
  } else {
    // Statics wrap at word boundaries and start at the top of their box.
    label->setWordWrap(true);
    label->setAlignment(HorizontalAlignment(declared.style) | Qt::AlignTop);
  }
  return label;
}

QLineEdit* CreateEdit(const ControlSpec& declared, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setAlignment(HorizontalAlignment(declared.style) | Qt::AlignVCenter);
  return edit;
}

QListWidget* CreateList(const ControlSpec& declared, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setVerticalScrollBarPolicy((declared.style & kVerticalScroll) ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return list;
}

// An up-down control: the up arrow above the down arrow, filling the
// control's place. The arrows repeat while held, as the station's did.
QWidget* CreateUpDown(QWidget* parent) {
  auto* frame = new QWidget(parent);
  auto* arrows = new QVBoxLayout(frame);
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  for (Qt::ArrowType direction : {Qt::UpArrow, Qt::DownArrow}) {
    auto* arrow = new QToolButton(frame);
    arrow->setArrowType(direction);
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    arrows->addWidget(arrow);
  }
  // The arrow keys step it while it has the focus.
  frame->setFocusPolicy(Qt::StrongFocus);
  return frame;
}

void ShowFont(QWidget* widget, const ControlState& state, const Font& dialogFont) {
  Font wanted = state.font;
  if (wanted.face.empty()) wanted.face = dialogFont.face;
  if (wanted.pointSize <= 0) wanted.pointSize = dialogFont.pointSize;
  QFont font = DialogFont(wanted.face, wanted.pointSize);
  if (widget->font() != font) widget->setFont(font);
}

void ShowText(QLineEdit* edit, const ControlSpec& declared, const ControlState& state) {
  QString text = FromCp1252(state.text);
  bool readOnly = declared.kind == ControlKind::ReadOnlyEdit || state.readOnlyLook;
  // Setting the limit sets the text again, cursor at the end: only on a
  // change, before the text.
  int limit = state.textLimit ? static_cast<int>(state.textLimit) : 32767;
  if (edit->maxLength() != limit) edit->setMaxLength(limit);
  if (edit->text() != text) {
    edit->setText(text);
    // A text longer than a read-only edit shows its start, as the
    // station's edits did; setText leaves the cursor, and the view, at the
    // end.
    if (readOnly) edit->setCursorPosition(0);
  }
  edit->setReadOnly(readOnly);
  // The read-only look is the face colour of the dialog; the writable look,
  // white, is how a value out of tolerance stands out. A disabled edit has
  // the face colour whatever its look.
  QPalette palette = edit->palette();
  QPalette parent = edit->parentWidget()->palette();
  QColor face = parent.color(QPalette::Window);
  palette.setColor(QPalette::Base, state.readOnlyLook ? face : parent.color(QPalette::Base));
  palette.setColor(QPalette::Disabled, QPalette::Base, face);
  edit->setPalette(palette);
}

void ShowItems(QListWidget* list, const ControlState& state) {
  QSignalBlocker quiet(list);
  QStringList items;
  for (const std::string& item : state.items) items << FromCp1252(item);
  bool same = list->count() == items.size();
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == items[i];
  if (!same) {
    list->clear();
    list->addItems(items);
  }
  bool selected = list->selectionModel()->hasSelection();
  if (list->currentRow() != state.selection || selected != (state.selection >= 0)) {
    list->setCurrentRow(state.selection);
    if (state.selection < 0) list->clearSelection();
  }
}

void ShowPicture(QLabel* label, const ControlState& state) {
  QVariant shown = label->property(kBitmapProperty);
  if (shown.isValid() && shown.toInt() == state.bitmap) return;
  label->setProperty(kBitmapProperty, state.bitmap);
  label->setPixmap(PaintResource(state.bitmap, label->size()));
}

void ShowCheck(QAbstractButton* button, const ControlState& state) {
  QSignalBlocker quiet(button);
  if (auto* box = qobject_cast<QCheckBox*>(button)) {
    Qt::CheckState check = state.check == 1   ? Qt::Checked
                           : state.check == 2 ? Qt::PartiallyChecked
                                              : Qt::Unchecked;
    if (check == Qt::PartiallyChecked) box->setTristate(true);
    box->setCheckState(check);
  } else {
    button->setChecked(state.check != 0);
  }
}

}  // namespace

bool IsEditKind(ControlKind kind) {
  return kind == ControlKind::Edit || kind == ControlKind::ReadOnlyEdit;
}

QWidget* CreateControlWidget(const ControlSpec& declared, QWidget* parent) {
  switch (declared.kind) {
    case ControlKind::PushButton: {
      auto* button = new QPushButton(parent);
      button->setDefault(declared.style & kDefaultButton);
      return button;
    }
    case ControlKind::CheckBox:
      return new QCheckBox(parent);
    case ControlKind::RadioButton: {
      // The dialog model keeps one radio of a group checked; Qt's own
      // grouping would fight it.
      auto* radio = new QRadioButton(parent);
      radio->setAutoExclusive(false);
      return radio;
    }
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit:
      return CreateEdit(declared, parent);
    case ControlKind::StaticText:
    case ControlKind::Picture:
      return CreateLabel(declared, parent);
    case ControlKind::GroupBox:
      return new QGroupBox(parent);
    case ControlKind::ListBox:
      return CreateList(declared, parent);
    case ControlKind::UpDown:
      return CreateUpDown(parent);
  }
  return new QWidget(parent);
}

void ShowControlState(QWidget* widget, const ControlSpec& declared, const ControlState& state,
                      const Font& dialogFont) {
  ShowFont(widget, state, dialogFont);
  QString text = FromCp1252(state.text);
  switch (declared.kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
      auto* button = static_cast<QAbstractButton*>(widget);
      if (button->text() != text) button->setText(text);
      if (declared.kind != ControlKind::PushButton) ShowCheck(button, state);
      break;
    }
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit:
      ShowText(static_cast<QLineEdit*>(widget), declared, state);
      break;
    case ControlKind::StaticText: {
      auto* label = static_cast<QLabel*>(widget);
      if (label->text() != text) label->setText(text);
      break;
    }
    case ControlKind::GroupBox: {
      auto* group = static_cast<QGroupBox*>(widget);
      if (group->title() != text) group->setTitle(text);
      break;
    }
    case ControlKind::Picture:
      ShowPicture(static_cast<QLabel*>(widget), state);
      break;
    case ControlKind::ListBox:
      ShowItems(static_cast<QListWidget*>(widget), state);
      break;
    case ControlKind::UpDown:
      break;  // it shows no value
  }
  widget->setEnabled(state.enabled);
  widget->setHidden(!state.visible);
}

}  // namespace platform
