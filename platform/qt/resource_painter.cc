/*
 * Paints the programs' bitmaps and icon with QPainter at whatever size is asked. PaintResource
 * makes a transparent, antialiased pixmap and dispatches on the id. The banner is drawn in pixel
 * coordinates across the whole pixmap. Every other drawing is written for a 100 by 100 unit
 * square, which UseSquare centres and scales first, so those drawing functions depend on its
 * transform. ProgramIcon calls PaintResource at several sizes to fill one QIcon.
 */
#include "platform/qt/resource_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include "platform/resources.h"

namespace platform {

namespace {

// Every drawing but the banner works in a 100 by 100 square, centred in
// the pixmap and scaled to fit.
void UseSquare(QPainter& painter, QSize size) {
  // Example: a 60 by 40 pixmap gives side 40, a shift of 10 pixels right and a scale of 0.4, so
  // units 0 to 100 cover pixels 10 to 50 across and 0 to 40 down.
  qreal side = qMin(size.width(), size.height());
  painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
  painter.scale(side / 100.0, side / 100.0);
}

// The radiation trefoil: three blades of 60 degrees around a disc.
void DrawTrefoil(QPainter& painter) {
  painter.setPen(QPen(Qt::black, 3));
  painter.setBrush(QColor(255, 214, 0));
  painter.drawEllipse(QRectF(3, 3, 94, 94));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const QRectF outer(12, 12, 76, 76);
  const QRectF inner(38, 38, 24, 24);
  // Blades start at 0, 120 and 240 degrees. Each runs along the outer arc for 60 degrees, then
  // arcTo adds a straight line in to the inner circle and follows it back, closing a ring sector.
  for (int blade = 0; blade < 3; ++blade) {
    qreal start = blade * 120.0;
    QPainterPath path;
    path.arcMoveTo(outer, start);
    path.arcTo(outer, start, 60);
    path.arcTo(inner, start + 60, -60);
    path.closeSubpath();
    painter.drawPath(path);
  }
  // A disc of radius 7 inside the blades' inner radius of 12, which leaves a yellow ring between
  // them.
  painter.drawEllipse(QRectF(43, 43, 14, 14));
}

void DrawCrossedTrefoil(QPainter& painter) {
  DrawTrefoil(painter);
  painter.setPen(QPen(QColor(200, 0, 0), 9, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(14, 14), QPointF(86, 86));
  painter.drawLine(QPointF(86, 14), QPointF(14, 86));
}

void DrawStopSign(QPainter& painter) {
  QPolygonF octagon;
  for (int corner = 0; corner < 8; ++corner) {
    // Corners at 22.5 degrees plus multiples of 45 leave flat edges at top and bottom; corner 0
    // lands at about (94.3, 68.4).
    qreal angle = qDegreesToRadians(22.5 + corner * 45.0);
    octagon << QPointF(50 + 48 * qCos(angle), 50 + 48 * qSin(angle));
  }
  painter.setPen(QPen(Qt::white, 3));
  painter.setBrush(QColor(204, 0, 0));
  painter.drawPolygon(octagon);
  QFont font("DejaVu Sans");
  font.setBold(true);
  // The pixel size is in square units, so the text scales with the pixmap through UseSquare's
  // transform.
  font.setPixelSize(26);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(0, 0, 100, 100), Qt::AlignCenter, "STOP");
}

void DrawPadlock(QPainter& painter) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(90, 90, 90), 10));
  // drawArc takes sixteenths of a degree. This is the upper half of an ellipse centred at (50,
  // 33), and the two legs run on from its ends at y 33 into the body, which starts at y 44.
  painter.drawArc(QRectF(28, 8, 44, 50), 0, 180 * 16);
  painter.drawLine(QPointF(28, 33), QPointF(28, 46));
  painter.drawLine(QPointF(72, 33), QPointF(72, 46));
  painter.setPen(QPen(QColor(120, 90, 0), 2));
  painter.setBrush(QColor(218, 165, 32));
  painter.drawRoundedRect(QRectF(16, 44, 68, 50), 6, 6);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(60, 40, 0));
  painter.drawEllipse(QRectF(44, 58, 12, 12));
  painter.drawRect(QRectF(47, 66, 6, 16));
}

// A cyclotron from above: the two D-shaped electrodes and the beam's
// spiral out to the extraction point.
void DrawDecoration(QPainter& painter) {
  painter.setPen(QPen(QColor(70, 70, 90), 2));
  painter.setBrush(QColor(176, 186, 204));
  // The left half of one ellipse and the right half of a copy shifted 4 units right, leaving a gap
  // from x 50 to 54 between the two electrodes.
  painter.drawChord(QRectF(6, 6, 88, 88), 90 * 16, 180 * 16);
  painter.drawChord(QRectF(10, 6, 88, 88), -90 * 16, 180 * 16);
  QPainterPath spiral;
  spiral.moveTo(52, 50);
  // 120 steps of 0.2 radians make about 3.8 turns, while the radius grows to 39.6 units.
  for (int step = 1; step <= 120; ++step) {
    qreal angle = step * 0.2;
    qreal radius = step * 0.33;
    spiral.lineTo(52 + radius * qCos(angle), 50 + radius * qSin(angle));
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(220, 40, 40), 2));
  painter.drawPath(spiral);
}

void DrawBanner(QPainter& painter, QSize size) {
  QRectF area(0, 0, size.width(), size.height());
  QLinearGradient sky(area.topLeft(), area.topRight());
  sky.setColorAt(0, QColor(12, 40, 92));
  sky.setColorAt(1, QColor(40, 110, 170));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sky);
  painter.drawRoundedRect(area, 4, 4);
  // The beam, from the left edge to a target on the right.
  qreal middle = size.height() * 0.78;
  painter.setPen(QPen(QColor(255, 200, 40), qMax(2.0, size.height() / 20.0)));
  painter.drawLine(QPointF(0, middle), QPointF(size.width() * 0.86, middle));
  painter.setPen(QPen(Qt::white, 2));
  painter.setBrush(Qt::NoBrush);
  qreal ring = size.height() * 0.12;
  painter.drawEllipse(QPointF(size.width() * 0.9, middle), ring, ring);
  // The title as large as the banner's height allows, narrowed to its width.
  const QString title = "Heavy-ion test station";
  QFont font("DejaVu Sans");
  font.setBold(true);
  // For a banner 40 pixels high this starts at 13 (0.34 of 40, truncated). It then drops one pixel
  // at a time until the title is no wider than 0.9 of the banner, stopping at 6.
  int pixels = qMax(6, static_cast<int>(size.height() * 0.34));
  font.setPixelSize(pixels);
  while (pixels > 6 && QFontMetrics(font).horizontalAdvance(title) > size.width() * 0.9)
    font.setPixelSize(--pixels);
  painter.setFont(font);
  painter.setPen(Qt::white);
  // Centred in the band above the beam, which lies 0.78 of the height down.
  painter.drawText(QRectF(0, 0, size.width(), middle), Qt::AlignCenter, title);
}

// The station's emblem: a target hit by the beam.
void DrawProgramIcon(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(16, 60, 110));
  painter.drawRoundedRect(QRectF(2, 2, 96, 96), 18, 18);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 7));
  painter.drawEllipse(QPointF(58, 50), 30, 30);
  painter.drawEllipse(QPointF(58, 50), 14, 14);
  painter.setPen(QPen(QColor(255, 200, 40), 9, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(8, 50), QPointF(56, 50));
}

}  // namespace

QPixmap PaintResource(int id, QSize size) {
  if (size.isEmpty()) return QPixmap();
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The banner fills the whole pixmap, so it returns before UseSquare applies the square's
  // transform.
  if (id == kBannerBitmap) {
    DrawBanner(painter, size);
    return pixmap;
  }
  UseSquare(painter, size);
  switch (id) {
    case kProgramIcon:
      DrawProgramIcon(painter);
      break;
    case kDecorationBitmap:
      DrawDecoration(painter);
      break;
    case kStopSignBitmap:
      DrawStopSign(painter);
      break;
    case kPadlockBitmap:
      DrawPadlock(painter);
      break;
    case kTrefoilBitmap:
      DrawTrefoil(painter);
      break;
    case kCrossedTrefoilBitmap:
      DrawCrossedTrefoil(painter);
      break;
    default:
      painter.end();
      return QPixmap();
  }
  return pixmap;
}

QIcon ProgramIcon() {
  QIcon icon;
  // Each size is painted on its own, so small icons are drawn at their size rather than scaled
  // down from a large one.
  for (int side : {16, 24, 32, 48, 64, 128})
    icon.addPixmap(PaintResource(kProgramIcon, QSize(side, side)));
  return icon;
}

}  // namespace platform
