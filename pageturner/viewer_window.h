// Pageturner's window: a text file shown read-only in a fixed-width font, so
// that the columns of the station's tables line up, or one of the station's
// HTML help pages, whose links lead to the pages beside it. The title holds
// the name of the file shown. A file is opened by the bytes of its name.
#ifndef TOVRIN_PAGETURNER_VIEWER_WINDOW_H_
#define TOVRIN_PAGETURNER_VIEWER_WINDOW_H_

#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>

namespace pageturner {

// A page (".htm" or ".html", in any case) is shown as HTML, anything else
// as plain text.
bool IsHtmlPage(const std::filesystem::path& path);

// The window showing path, not yet shown on the screen; null with *error
// set ("Error opening file " + path) when the file cannot be read. A file
// larger than the view shows at once shows its first part, and says so in
// its last line and its title.
std::unique_ptr<QWidget> OpenViewerWindow(const std::filesystem::path& path, QString* error);

}  // namespace pageturner

#endif  // TOVRIN_PAGETURNER_VIEWER_WINDOW_H_
