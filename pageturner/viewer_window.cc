#include "pageturner/viewer_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QUrl>

#include "platform/process.h"
#include "platform/qt/qt_text.h"

namespace pageturner {

namespace {

// Room for the widest station table and a screenful of its lines.
constexpr int kColumns = 100;
constexpr int kLines = 40;

// The station's files are Windows-1252, its pages say so too.
bool ReadFileText(const QString& path, QString* text) {
  QFileInfo info(path);
  if (!info.isFile()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  *text = platform::FromCp1252(file.readAll().toStdString());
  return true;
}

void SizeForText(QWidget* window, const QFont& font) {
  QFontMetrics metrics(font);
  window->resize(metrics.horizontalAdvance(QString(kColumns, 'x')) + 40,
                 metrics.lineSpacing() * kLines + 20);
}

std::unique_ptr<QWidget> TextWindow(const QString& text) {
  auto view = std::make_unique<QPlainTextEdit>();
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  view->setFont(fixed);
  view->setPlainText(text);
  SizeForText(view.get(), fixed);
  return view;
}

// A help page. Links are followed here rather than by QTextBrowser, so
// that each page is read as Windows-1252 and a page that cannot be read is
// reported in the page's place.
class HelpBrowser : public QTextBrowser {
 public:
  explicit HelpBrowser(const QString& path) {
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::Follow);
    SizeForText(this, font());
    current_ = path;
  }

  bool Load(const QString& path) {
    QString html;
    if (!ReadFileText(path, &html)) return false;
    current_ = path;
    setHtml(html);
    setWindowTitle(WindowTitleFor(path));
    return true;
  }

 private:
  void Follow(const QUrl& link) {
    if (link.hasFragment() && link.path().isEmpty()) return scrollToAnchor(link.fragment());
    QString target = QFileInfo(current_).dir().filePath(link.path());
    if (!Load(target)) setPlainText("Error opening file " + target);
    if (link.hasFragment()) scrollToAnchor(link.fragment());
  }

  QString current_;
};

}  // namespace

QString WindowTitleFor(const QString& path) {
  return QFileInfo(path).fileName() + " - " + platform::kTextViewer;
}

bool IsHtmlPage(const QString& path) {
  QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == "htm" || suffix == "html";
}

std::unique_ptr<QWidget> OpenViewerWindow(const QString& path, QString* error) {
  std::unique_ptr<QWidget> window;
  if (IsHtmlPage(path)) {
    auto browser = std::make_unique<HelpBrowser>(path);
    if (browser->Load(path)) window = std::move(browser);
  } else {
    QString text;
    if (ReadFileText(path, &text)) window = TextWindow(text);
  }
  if (!window) {
    *error = "Error opening file " + path;
    return nullptr;
  }
  window->setWindowTitle(WindowTitleFor(path));
  return window;
}

}  // namespace pageturner
