/*
 * Shows a modal message box for a MessageBoxRequest and turns the clicked button back into an
 * Answer. The constructor converts caption and text from Windows-1252 and adds one action-role
 * button per answer. Each button's Answer is stored on it as a dynamic property, which ButtonFor
 * and Result read back instead of Qt's standard buttons. ShowQtMessageBox builds the box, runs
 * exec() and asks Result once it returns.
 */
#include "platform/qt/qt_message_box.h"

#include <QAbstractButton>
#include <QPushButton>

#include "platform/qt/qt_text.h"

namespace platform {

namespace {

QMessageBox::Icon ToQtIcon(Icon icon) {
  switch (icon) {
    case Icon::None:
      return QMessageBox::NoIcon;
    case Icon::Error:
      return QMessageBox::Critical;
    case Icon::Exclamation:
      return QMessageBox::Warning;
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// OK and Cancel carry no ampersand, so Qt gives them no mnemonic letter; the others underline
// their first letter.
const char* Label(Answer answer) {
  switch (answer) {
    case Answer::Ok:
      return "OK";
    case Answer::Cancel:
      return "Cancel";
    case Answer::Abort:
      return "&Abort";
    case Answer::Retry:
      return "&Retry";
    case Answer::Ignore:
      return "&Ignore";
    case Answer::Yes:
      return "&Yes";
    case Answer::No:
      return "&No";
  }
  return "";
}

// The button's answer is kept on the button itself.
constexpr const char* kAnswerProperty = "tovrinAnswer";

}  // namespace

QtMessageBox::QtMessageBox(QWidget* parent, const MessageBoxRequest& request)
    : QMessageBox(parent), buttons_(request.buttons) {
  setWindowTitle(FromCp1252(request.caption));
  setTextFormat(Qt::PlainText);
  setText(FromCp1252(request.text));
  setIcon(ToQtIcon(request.icon));
  // Action buttons keep the order they are added in on every desktop;
  // roles would let the desktop reorder them.
  int count = ButtonCount(request.buttons);
  for (int index = 0; index < count; ++index) {
    Answer answer = AnswerAt(request.buttons, index);
    QPushButton* button = addButton(Label(answer), QMessageBox::ActionRole);
    button->setProperty(kAnswerProperty, static_cast<int>(answer));
    // defaultButton is an index in the order the buttons are added, so 1 makes the button added
    // second the default.
    if (index == request.defaultButton) setDefaultButton(button);
  }
  // Only these two layouts get an escape button set here.
  if (request.buttons == Buttons::Ok) setEscapeButton(ButtonFor(Answer::Ok));
  if (request.buttons == Buttons::OkCancel) setEscapeButton(ButtonFor(Answer::Cancel));
}

QAbstractButton* QtMessageBox::ButtonFor(Answer answer) const {
  for (QAbstractButton* button : buttons())
    if (button->property(kAnswerProperty).toInt() == static_cast<int>(answer)) return button;
  return nullptr;
}

Answer QtMessageBox::Result() const {
  QAbstractButton* button = clickedButton();
  // With no clicked button, the answer at index 0 of the request's layout is returned.
  if (!button) return AnswerAt(buttons_, 0);
  return static_cast<Answer>(button->property(kAnswerProperty).toInt());
}

Answer ShowQtMessageBox(QWidget* parent, const MessageBoxRequest& request) {
  QtMessageBox box(parent, request);
  box.exec();
  return box.Result();
}

}  // namespace platform
