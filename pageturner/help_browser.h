// A help page in Pageturner. Links are followed here rather than by
// QTextBrowser, so that each page is read as Windows-1252, only the pages of
// the help folder open (help_links.h), and a page that cannot be read or a
// link that is not followed is reported in the page's place. Alt+Left and
// Backspace go back to the page before.
#ifndef TOVRIN_PAGETURNER_HELP_BROWSER_H_
#define TOVRIN_PAGETURNER_HELP_BROWSER_H_

#include <QTextBrowser>
#include <QUrl>
#include <filesystem>
#include <vector>

namespace pageturner {

class HelpBrowser : public QTextBrowser {
 public:
  // The help folder is the folder of firstPage.
  explicit HelpBrowser(const std::filesystem::path& firstPage);

  // Shows page, with its name in the title; false when it cannot be read.
  bool Load(const std::filesystem::path& page);
  // The page shown before the last link followed, where it was scrolled to.
  void Back();

 private:
  void Follow(const QUrl& link);
  void LoadOrReport(const std::filesystem::path& page);
  // A line of plain text in the page's place.
  void ShowLine(const QString& line);

  struct Visit {
    std::filesystem::path page;
    int scrolled = 0;
  };
  std::filesystem::path folder_;
  std::filesystem::path current_;
  std::vector<Visit> visited_;
};

}  // namespace pageturner

#endif  // TOVRIN_PAGETURNER_HELP_BROWSER_H_
