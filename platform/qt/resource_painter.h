// The programs' bitmaps and icon, drawn at the size of the control that
// shows them (see platform/resources.h for the ids).
#ifndef TOVRIN_PLATFORM_QT_RESOURCE_PAINTER_H_
#define TOVRIN_PLATFORM_QT_RESOURCE_PAINTER_H_

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace platform {

// A null pixmap for an id that names no resource.
QPixmap PaintResource(int id, QSize size);

QIcon ProgramIcon();

}  // namespace platform

#endif  // TOVRIN_PLATFORM_QT_RESOURCE_PAINTER_H_
