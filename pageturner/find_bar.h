// Finding text in Pageturner's view: a small bar in the view's top right
// corner takes the text; each search goes on from the cursor, starts again
// at the top after the last match, and says when the text is not there.
#ifndef TOVRIN_PAGETURNER_FIND_BAR_H_
#define TOVRIN_PAGETURNER_FIND_BAR_H_

#include <QAbstractScrollArea>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTextCursor>
#include <functional>

namespace pageturner {

// What a search and the viewer's keys need of a view's cursor.
struct ViewCursor {
  std::function<bool(const QString&)> findAfterCursor;  // selects the match, true when found
  // Moves the cursor (dropping a selection) and scrolls it into sight.
  std::function<void(QTextCursor::MoveOperation)> move;
};

// A QPlainTextEdit and a QTextEdit move their cursors alike, without a
// common base.
template <class View>
ViewCursor ViewCursorOf(View* view) {
  return {[view](const QString& text) { return view->find(text); },
          [view](QTextCursor::MoveOperation to) { view->moveCursor(to); }};
}

class FindBar : public QFrame {
 public:
  // A child of view, hidden until opened.
  FindBar(QAbstractScrollArea* view, ViewCursor cursor);

  // Shows the bar with its text selected and the keyboard in it.
  void Open();
  // Hides the bar and gives the keyboard back to the view.
  void Close();
  // The next match of the bar's text; opens the bar when it has none.
  void FindNext();
  // Keeps the bar in the view's top right corner as the view changes size.
  void Place();

  QLineEdit* Edit() const { return edit_; }

 private:
  QAbstractScrollArea* view_;
  ViewCursor cursor_;
  QLineEdit* edit_;
  QLabel* status_;
};

}  // namespace pageturner

#endif  // TOVRIN_PAGETURNER_FIND_BAR_H_
