#include "pageturner/help_browser.h"

#include <QScrollBar>
#include <optional>

#include "pageturner/file_names.h"
#include "pageturner/file_start.h"
#include "pageturner/help_links.h"
#include "pageturner/viewer_keys.h"
#include "pageturner/window_size.h"
#include "platform/qt/qt_text.h"

namespace pageturner {

namespace fs = std::filesystem;

HelpBrowser::HelpBrowser(const fs::path& firstPage)
    : folder_(HelpFolderOf(firstPage)), current_(firstPage) {
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::Follow);
  AddViewerKeys(this, [this] { Back(); });
  SizeForText(this, font());
}

bool HelpBrowser::Load(const fs::path& page) {
  std::optional<FileStart> start = ReadFileStart(page);
  if (!start) return false;
  // The station's pages are Windows-1252, and say so.
  QString html = platform::FromCp1252(start->bytes);
  if (start->cut)
    html += "<p>" + QString::fromStdString(CutNotice(*start)).toHtmlEscaped() + "</p>";
  current_ = page;
  setHtml(html);
  setWindowTitle(WindowTitleFor(page));
  return true;
}

void HelpBrowser::LoadOrReport(const fs::path& page) {
  if (!Load(page)) ShowLine("Error opening file " + DisplayName(page));
}

void HelpBrowser::ShowLine(const QString& line) {
  // setPlainText keeps the format at the cursor, which is a link's once a
  // link was followed from the keyboard or clicked: the cursor, out of the
  // link's selection, is given the plain format first.
  moveCursor(QTextCursor::Start);
  setCurrentCharFormat(QTextCharFormat());
  setPlainText(line);
}

void HelpBrowser::Follow(const QUrl& link) {
  HelpLink target = ResolveHelpLink(link, current_, folder_);
  if (target.kind == HelpLink::kWithinPage) {
    if (link.hasFragment()) scrollToAnchor(link.fragment());
    return;
  }
  visited_.push_back({current_, verticalScrollBar()->value()});
  if (target.kind == HelpLink::kRefused)
    return ShowLine("The link " + link.toString() + " cannot be followed here.");
  LoadOrReport(target.page);
  if (link.hasFragment()) scrollToAnchor(link.fragment());
}

void HelpBrowser::Back() {
  if (visited_.empty()) return;
  Visit visit = visited_.back();
  visited_.pop_back();
  LoadOrReport(visit.page);
  verticalScrollBar()->setValue(visit.scrolled);
}

}  // namespace pageturner
