// Pageturner's window: a text file shown read-only in a fixed-width font, so
// that the columns of the station's tables line up, or one of the station's
// HTML help pages, whose links lead to the pages beside it. The title holds
// the name of the file shown.
#ifndef TOVRIN_PAGETURNER_VIEWER_WINDOW_H_
#define TOVRIN_PAGETURNER_VIEWER_WINDOW_H_

#include <QString>
#include <QWidget>
#include <memory>

namespace pageturner {

// The window title for a file: its name without the folder, then the
// viewer's name.
QString WindowTitleFor(const QString& path);

// A page (".htm" or ".html", in any case) is shown as HTML, anything else
// as plain text.
bool IsHtmlPage(const QString& path);

// The window showing path, not yet shown on the screen; null with *error
// set ("Error opening file " + path) when the file cannot be read.
std::unique_ptr<QWidget> OpenViewerWindow(const QString& path, QString* error);

}  // namespace pageturner

#endif  // TOVRIN_PAGETURNER_VIEWER_WINDOW_H_
