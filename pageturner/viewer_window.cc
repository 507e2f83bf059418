/*
 * Builds the window for one path. A page ending in .htm or .html goes to a HelpBrowser that must
 * load it. Any other file is read through ReadFileStart and shown in a read-only, unwrapped
 * QPlainTextEdit in the system's fixed-width font, with the viewer keys added and a size fitted to
 * that font. When no window can be made, the caller gets null and an error naming the file.
 */
#include "pageturner/viewer_window.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <optional>

#include "pageturner/file_names.h"
#include "pageturner/file_start.h"
#include "pageturner/help_browser.h"
#include "pageturner/viewer_keys.h"
#include "pageturner/window_size.h"
#include "platform/qt/qt_text.h"

namespace pageturner {

namespace {

// A file that was cut gets its notice after one blank line. A newline is added first when the text
// lacks one, so the notice never joins the last row.
std::unique_ptr<QWidget> TextWindow(const std::filesystem::path& path, const FileStart& start) {
  auto view = std::make_unique<QPlainTextEdit>();
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  view->setFont(fixed);
  // The station's files are Windows-1252.
  QString text = platform::FromCp1252(BreakLongLines(start.bytes));
  if (start.cut) {
    if (!text.isEmpty() && !text.endsWith('\n')) text += '\n';
    text += "\n" + QString::fromStdString(CutNotice(start));
  }
  view->setPlainText(text);
  view->setWindowTitle(WindowTitleFor(path, start.cut));
  AddViewerKeys(view.get());
  SizeForText(view.get(), fixed);
  return view;
}

}  // namespace

bool IsHtmlPage(const std::filesystem::path& path) {
  // The extension is lowercased before the comparison, so ".HTM" and ".Html" also count as pages.
  QString suffix = DisplayName(path.extension()).toLower();
  return suffix == ".htm" || suffix == ".html";
}

std::unique_ptr<QWidget> OpenViewerWindow(const std::filesystem::path& path, QString* error) {
  std::unique_ptr<QWidget> window;
  if (IsHtmlPage(path)) {
    auto browser = std::make_unique<HelpBrowser>(path);
    // A browser whose Load fails is dropped, which leaves window null and sets the error below.
    if (browser->Load(path)) window = std::move(browser);
  } else if (std::optional<FileStart> start = ReadFileStart(path)) {
    window = TextWindow(path, *start);
  }
  if (!window) *error = "Error opening file " + DisplayName(path);
  return window;
}

}  // namespace pageturner
