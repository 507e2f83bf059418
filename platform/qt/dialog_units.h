// Dialog units to pixels. A dialog unit is a quarter of the dialog font's
// average character width across and an eighth of its height down, so a
// layout keeps its proportions whatever font the desktop substitutes.
#ifndef TOVRIN_PLATFORM_QT_DIALOG_UNITS_H_
#define TOVRIN_PLATFORM_QT_DIALOG_UNITS_H_

#include <QFont>
#include <QRect>

#include "platform/dialog_template.h"

namespace platform {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& dialogFont);
  DialogUnits(int baseX, int baseY) : baseX_(baseX), baseY_(baseY) {}

  int X(int units) const;
  int Y(int units) const;
  // Each corner is converted on its own, so neighbouring controls that
  // touch in dialog units touch in pixels too.
  QRect ToPixels(const Rect& rect) const;

  int baseX() const { return baseX_; }
  int baseY() const { return baseY_; }

 private:
  int baseX_;
  int baseY_;
};

// The face the desktop offers for a face of the station's desktop, at the
// given size in points.
QFont DialogFont(const std::string& face, int pointSize);

}  // namespace platform

#endif  // TOVRIN_PLATFORM_QT_DIALOG_UNITS_H_
