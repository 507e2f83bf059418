/*
 * A find bar laid over the top right of a scrolling text view. Open shows and focuses it. FindNext
 * asks the view's cursor for the text after it and, failing that, once more from the start. Close
 * hides the bar and gives focus back to the view.
 */
#include "pageturner/find_bar.h"

#include <QHBoxLayout>

namespace pageturner {

FindBar::FindBar(QAbstractScrollArea* view, ViewCursor cursor)
    : QFrame(view),
      view_(view),
      cursor_(std::move(cursor)),
      edit_(new QLineEdit(this)),
      status_(new QLabel(this)) {
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(new QLabel("Find:", this));
  layout->addWidget(edit_);
  layout->addWidget(status_);
  status_->setObjectName("findStatus");
  edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance(QString(20, 'x')));
  hide();
}

void FindBar::Open() {
  status_->clear();
  Place();
  show();
  raise();
  edit_->selectAll();
  edit_->setFocus();
}

void FindBar::Close() {
  hide();
  view_->setFocus();
}

void FindBar::FindNext() {
  QString text = edit_->text();
  // With nothing typed, the bar is opened again instead of searched.
  if (text.isEmpty()) return Open();
  bool found = cursor_.findAfterCursor(text);
  bool fromTop = false;
  if (!found) {
    cursor_.move(QTextCursor::Start);
    fromTop = found = cursor_.findAfterCursor(text);
  }
  status_->setText(!found ? "Not found" : fromTop ? "From the top" : "");
  // The status text changes the bar's width, so it is placed again.
  Place();
}

void FindBar::Place() {
  adjustSize();
  QRect inside = view_->viewport()->geometry();
  // QRect::right() is left + width - 1, hence the + 1 to meet the viewport's right edge.
  move(inside.right() - width() + 1, inside.top());
}

}  // namespace pageturner
