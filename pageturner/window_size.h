// The size of Pageturner's window: room for the widest station table and a
// screenful of its lines, but never more than the screen's available area,
// so that its edges and scroll bars stay on the screen.
#ifndef TOVRIN_PAGETURNER_WINDOW_SIZE_H_
#define TOVRIN_PAGETURNER_WINDOW_SIZE_H_

#include <QFont>
#include <QWidget>

namespace pageturner {

// Sizes window, not yet shown, for text in font; a window cut down to
// the screen is placed at the top left of its available area.
void SizeForText(QWidget* window, const QFont& font);

}  // namespace pageturner

#endif  // TOVRIN_PAGETURNER_WINDOW_SIZE_H_
