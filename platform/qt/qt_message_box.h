// Message boxes on QMessageBox, with the buttons in the station's order
// (OK Cancel, Yes No, Abort Retry Ignore from the left) and its default.
#ifndef TOVRIN_PLATFORM_QT_QT_MESSAGE_BOX_H_
#define TOVRIN_PLATFORM_QT_QT_MESSAGE_BOX_H_

#include <QMessageBox>

#include "platform/message_box.h"

class QWidget;

namespace platform {

// A box set up for the request. Esc and the close box answer Cancel, or OK
// in a box that has only OK; Yes/No and Abort/Retry/Ignore boxes must be
// answered with a button.
class QtMessageBox : public QMessageBox {
 public:
  QtMessageBox(QWidget* parent, const MessageBoxRequest& request);

  // The answer of the button that closed the box.
  Answer Result() const;
  QAbstractButton* ButtonFor(Answer answer) const;

 private:
  Buttons buttons_;
};

Answer ShowQtMessageBox(QWidget* parent, const MessageBoxRequest& request);

}  // namespace platform

#endif  // TOVRIN_PLATFORM_QT_QT_MESSAGE_BOX_H_
