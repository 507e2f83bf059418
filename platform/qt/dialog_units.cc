#include "platform/qt/dialog_units.h"

#include <QFontMetrics>
#include <QStringList>

#include "platform/qt/qt_text.h"

namespace platform {

namespace {

// value * numerator / denominator, rounded half away from zero for the
// non-negative values of a layout.
int MulDiv(int value, int numerator, int denominator) {
  long long product = static_cast<long long>(value) * numerator;
  long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

// The average width is measured on the alphabet and rounded, as the
// station's original desktop measures it.
int AverageCharWidth(const QFontMetrics& metrics) {
  int width = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return (width / 26 + 1) / 2;
}

}  // namespace

DialogUnits::DialogUnits(const QFont& dialogFont) {
  QFontMetrics metrics(dialogFont);
  baseX_ = AverageCharWidth(metrics);
  baseY_ = metrics.height();
}

int DialogUnits::X(int units) const { return MulDiv(units, baseX_, 4); }

int DialogUnits::Y(int units) const { return MulDiv(units, baseY_, 8); }

QRect DialogUnits::ToPixels(const Rect& rect) const {
  int left = X(rect.x);
  int top = Y(rect.y);
  return QRect(left, top, X(rect.x + rect.width) - left, Y(rect.y + rect.height) - top);
}

QFont DialogFont(const std::string& face, int pointSize) {
  // The station's bitmap sans-serif faces are not on a Linux desktop; the
  // metric-compatible Liberation Sans stands in for them, then any sans.
  QStringList families{FromCp1252(face)};
  if (face == "MS Sans Serif" || face == "MS Shell Dlg" || face.empty())
    families = QStringList{"Liberation Sans", "Arial", "DejaVu Sans"};
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(pointSize > 0 ? pointSize : 8);
  return font;
}

}  // namespace platform
