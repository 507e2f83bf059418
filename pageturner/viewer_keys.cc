#include "pageturner/viewer_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>

#include "pageturner/find_bar.h"

namespace pageturner {

namespace {

enum class Command { kNone, kClose, kCloseBar, kFind, kFindNext, kBack, kToStart, kToEnd };

Command CommandFor(const QKeyEvent& key, bool inFindBar, bool canGoBack) {
  Qt::KeyboardModifiers modifiers =
      key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  bool plain = modifiers == Qt::NoModifier;
  switch (key.key()) {
    case Qt::Key_Escape:
      if (!plain) break;
      return inFindBar ? Command::kCloseBar : Command::kClose;
    case Qt::Key_W:
      if (modifiers == Qt::ControlModifier) return Command::kClose;
      break;
    case Qt::Key_F:
      if (modifiers == Qt::ControlModifier) return Command::kFind;
      break;
    case Qt::Key_F3:
      if (plain) return Command::kFindNext;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (inFindBar) return Command::kFindNext;
      break;
    case Qt::Key_Left:
      if (modifiers == Qt::AltModifier && canGoBack && !inFindBar) return Command::kBack;
      break;
    // A read-only view has no keyboard caret to take these itself; in the
    // find bar they belong to the text.
    case Qt::Key_Home:
      if (modifiers == Qt::ControlModifier && !inFindBar) return Command::kToStart;
      break;
    case Qt::Key_End:
      if (modifiers == Qt::ControlModifier && !inFindBar) return Command::kToEnd;
      break;
    case Qt::Key_Backspace:
      // In the find bar Backspace edits the text.
      if (plain && canGoBack && !inFindBar) return Command::kBack;
      break;
  }
  return Command::kNone;
}

// Sees the keys of the view and of its find bar before they do, and keeps
// the bar in its corner.
class ViewerKeys : public QObject {
 public:
  ViewerKeys(QAbstractScrollArea* view, ViewCursor cursor, std::function<void()> back)
      : QObject(view),
        view_(view),
        moveCursor_(cursor.move),
        bar_(new FindBar(view, cursor)),
        back_(back) {
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    bar_->Edit()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The viewport has its new place by the time it is resized itself.
    if (event->type() == QEvent::Resize && watched == view_->viewport()) bar_->Place();
    if (event->type() != QEvent::KeyPress || watched == view_->viewport()) return false;
    Command command = CommandFor(*static_cast<QKeyEvent*>(event), watched == bar_->Edit(),
                                 static_cast<bool>(back_));
    switch (command) {
      case Command::kNone:
        return false;
      case Command::kClose:
        view_->window()->close();
        break;
      case Command::kCloseBar:
        bar_->Close();
        break;
      case Command::kFind:
        bar_->Open();
        break;
      case Command::kFindNext:
        bar_->FindNext();
        break;
      case Command::kBack:
        back_();
        break;
      case Command::kToStart:
        GoTo(QTextCursor::Start, QAbstractSlider::SliderToMinimum);
        break;
      case Command::kToEnd:
        GoTo(QTextCursor::End, QAbstractSlider::SliderToMaximum);
        break;
    }
    return true;
  }

 private:
  // The cursor goes there, so a search goes on from there too; the cursor
  // in sight may still leave a page's margin or part of a line out of it.
  void GoTo(QTextCursor::MoveOperation to, QAbstractSlider::SliderAction scroll) {
    moveCursor_(to);
    view_->verticalScrollBar()->triggerAction(scroll);
  }

  QAbstractScrollArea* view_;
  std::function<void(QTextCursor::MoveOperation)> moveCursor_;
  FindBar* bar_;
  std::function<void()> back_;
};

}  // namespace

void AddViewerKeys(QPlainTextEdit* view) { new ViewerKeys(view, ViewCursorOf(view), nullptr); }

void AddViewerKeys(QTextEdit* view, std::function<void()> back) {
  new ViewerKeys(view, ViewCursorOf(view), std::move(back));
}

}  // namespace pageturner
