#include "pageturner/window_size.h"

#include <QFontMetrics>
#include <QScreen>
#include <QStyle>

namespace pageturner {

namespace {

constexpr int kColumns = 100;
constexpr int kLines = 40;

// The screen's available area less the window's frame. The window manager
// frames a window only once it shows, so the frame is taken as the style
// draws a title bar and its borders.
QRect RoomOnScreen(const QWidget& window) {
  QScreen* screen = window.screen();
  if (!screen) return QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  QRect available = screen->availableGeometry();
  QStyle* style = window.style();
  int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
  int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
  return QRect(available.topLeft(), available.size() - QSize(2 * border, titleBar + 2 * border));
}

}  // namespace

void SizeForText(QWidget* window, const QFont& font) {
  QFontMetrics metrics(font);
  QSize wanted(metrics.horizontalAdvance(QString(kColumns, 'x')) + 40,
               metrics.lineSpacing() * kLines + 20);
  QRect room = RoomOnScreen(*window);
  QSize size = wanted.boundedTo(room.size());
  window->resize(size);
  if (size != wanted) window->move(room.topLeft());
}

}  // namespace pageturner
