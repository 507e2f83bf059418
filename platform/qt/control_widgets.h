// One Qt widget per control kind, and the showing of a control's state on
// its widget. Changes are applied only where the widget differs, so that a
// refresh leaves the cursor of an edit and the scroll of a list alone.
#ifndef TOVRIN_PLATFORM_QT_CONTROL_WIDGETS_H_
#define TOVRIN_PLATFORM_QT_CONTROL_WIDGETS_H_

#include <QFont>

#include "platform/dialog.h"

class QWidget;

namespace platform {

QWidget* CreateControlWidget(const ControlSpec& declared, QWidget* parent);

// dialogFont is the font of a control whose state names none of its own.
void ShowControlState(QWidget* widget, const ControlSpec& declared, const ControlState& state,
                      const Font& dialogFont);

bool IsEditKind(ControlKind kind);

}  // namespace platform

#endif  // TOVRIN_PLATFORM_QT_CONTROL_WIDGETS_H_
