// Pageturner's window on the offscreen platform: a copy read-only in a
// fixed-width font under its file's name, a help page whose links lead on
// only within its folder, a large file's first part, names in the station's
// code page, files it cannot show, and a window that fits a small screen.
#include "pageturner/viewer_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBrowser>

#include "pageturner/file_start.h"
#include "platform/qt/window_probe.h"
#include "testing/program_run.h"
#include "testing/working_folder.h"

namespace {

namespace fs = std::filesystem;

class ViewerWindowTest : public ::testing::Test {
 protected:
  ViewerWindowTest() { platform::EnsureQtApplication(); }

  std::unique_ptr<QWidget> Open(const std::string& name) {
    error.clear();
    return pageturner::OpenViewerWindow(name, &error);
  }

  WorkingFolder folder;
  QString error;
};

TEST_F(ViewerWindowTest, ACopyShowsReadOnlyInAFixedWidthFontUnderItsName) {
  // A table row wider than the window, and the byte 0xB2 of "ions/cm²".
  std::string row = "Run   Fluence (ions/cm\xB2)" + std::string(150, '.') + "end\n";
  folder.Write("Copy of demo-log(rep).txt", row + "  1   1.000E+07\n");
  std::unique_ptr<QWidget> window = Open("Copy of demo-log(rep).txt");
  ASSERT_TRUE(window) << error.toStdString();
  EXPECT_EQ(window->windowTitle(), "Copy of demo-log(rep).txt - Pageturner");
  auto* view = qobject_cast<QPlainTextEdit*>(window.get());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->toPlainText(), QString::fromUtf8("Run   Fluence (ions/cm\u00B2)") +
                                     QString(150, '.') + "end\n  1   1.000E+07\n");
  EXPECT_TRUE(view->isReadOnly());
  // Every character of a table takes the same width, in whatever face the
  // desktop gives for fixed-width text (Qt calls not all such faces fixed
  // pitch).
  QFontMetrics metrics(view->font());
  for (const char* c : {"W", "0", ".", "\u00B2", " "})
    EXPECT_EQ(metrics.horizontalAdvance(QString::fromUtf8(c)), metrics.horizontalAdvance("i"))
        << "\"" << c << "\" in " << view->font().family().toStdString();
  // Long rows scroll sideways instead of breaking, so columns stay columns.
  EXPECT_EQ(view->lineWrapMode(), QPlainTextEdit::NoWrap);
  window->show();
  QApplication::processEvents();
  EXPECT_TRUE(view->horizontalScrollBar()->maximum() > 0);
  window->grab().save(TOVRIN_SCREENSHOT_DIR "/Pageturner-copy.png", "PNG");
}

TEST_F(ViewerWindowTest, AHelpPageFollowsItsLinks) {
  folder.Write("TovrinW.htm",
               "<html><head><meta charset=\"windows-1252\"><title>TovrinW</title></head>"
               "<body><h1>TovrinW</h1><p>See <a href=\"Ionforge.htm\">Ionforge</a>.</p>"
               "</body></html>\n");
  folder.Write("Ionforge.htm", "<html><body><h1>Ionforge \xB5</h1></body></html>\n");
  std::unique_ptr<QWidget> window = Open("TovrinW.htm");
  ASSERT_TRUE(window) << error.toStdString();
  EXPECT_EQ(window->windowTitle(), "TovrinW.htm - Pageturner");
  auto* browser = qobject_cast<QTextBrowser*>(window.get());
  ASSERT_TRUE(browser);
  EXPECT_TRUE(browser->toPlainText().startsWith("TovrinW\nSee Ionforge."));
  window->show();
  browser->setFocus();
  QApplication::processEvents();
  // The keyboard reaches the link as a mouse does: Tab to it, Enter.
  for (int key : {Qt::Key_Tab, Qt::Key_Return}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(browser, &press);
  }
  QApplication::processEvents();
  EXPECT_EQ(window->windowTitle(), "Ionforge.htm - Pageturner");
  EXPECT_EQ(browser->toPlainText().trimmed(), QString::fromUtf8("Ionforge \u00B5"));
}

TEST_F(ViewerWindowTest, ALinkToAMissingPageSaysSoInThePage) {
  folder.Write("TovrinW.htm", "<html><body><a href=\"Gone.htm\">Gone</a></body></html>\n");
  std::unique_ptr<QWidget> window = Open("TovrinW.htm");
  ASSERT_TRUE(window);
  auto* browser = qobject_cast<QTextBrowser*>(window.get());
  ASSERT_TRUE(browser);
  emit browser->anchorClicked(QUrl("Gone.htm"));
  EXPECT_EQ(browser->toPlainText(), "Error opening file ./Gone.htm");
}

TEST_F(ViewerWindowTest, AFileThatCannotBeReadIsReported) {
  folder.Write("Copy of x(dat).txt/.keep", "");  // a folder in the file's place
  for (const char* name : {"Copy of gone.txt", "Copy of x(dat).txt", "Gone.htm"}) {
    EXPECT_FALSE(Open(name)) << name;
    EXPECT_EQ(error.toStdString(), std::string("Error opening file ") + name);
  }
}

TEST_F(ViewerWindowTest, ALinkThatLeavesTheHelpFolderIsNotFollowed) {
  folder.Write("help/TovrinW.htm", "<html><body><p>TovrinW</p></body></html>\n");
  fs::create_symlink("/etc/passwd", "help/Passwords.htm");
  std::unique_ptr<QWidget> window = Open("help/TovrinW.htm");
  ASSERT_TRUE(window);
  auto* browser = qobject_cast<QTextBrowser*>(window.get());
  ASSERT_TRUE(browser);
  for (const char* link :
       {"../../../../etc/passwd", "/etc/passwd", "file:///etc/passwd",
        "http://example.com/etc/passwd", "mailto:operator@example.com", "Passwords.htm"}) {
    emit browser->anchorClicked(QUrl(link));
    EXPECT_EQ(browser->toPlainText(), QString("The link ") + link + " cannot be followed here.");
    EXPECT_EQ(window->windowTitle(), "TovrinW.htm - Pageturner");
  }
}

TEST_F(ViewerWindowTest, ANameInTheStationsCodePageOpensByItsBytes) {
  // "Müller" with the byte 0xFC, as the station names its logs.
  folder.Write("Copy of M\xFCller(rep).txt", "Run 1\n");
  std::unique_ptr<QWidget> window = Open("Copy of M\xFCller(rep).txt");
  ASSERT_TRUE(window) << error.toStdString();
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Copy of M\u00FCller(rep).txt - Pageturner"));
  auto* view = qobject_cast<QPlainTextEdit*>(window.get());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->toPlainText(), "Run 1\n");
  // A name in UTF-8 reads as UTF-8; one that cannot be opened is named as read.
  folder.Write("Copy of \xC3\x96lfass.txt", "");
  window = Open("Copy of \xC3\x96lfass.txt");
  ASSERT_TRUE(window) << error.toStdString();
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Copy of \u00D6lfass.txt - Pageturner"));
  EXPECT_FALSE(Open("Copy of M\xFCller(log).txt"));
  EXPECT_EQ(error, QString::fromUtf8("Error opening file Copy of M\u00FCller(log).txt"));
}

TEST_F(ViewerWindowTest, ALargeFileShowsItsFirstPartAndSaysSo) {
  // 3 GB of nothing on the disk: a sparse file, and a single line.
  folder.Write("Copy of big(log).txt", "");
  fs::resize_file("Copy of big(log).txt", 3ull << 30);
  std::unique_ptr<QWidget> window = Open("Copy of big(log).txt");
  ASSERT_TRUE(window) << error.toStdString();
  EXPECT_EQ(window->windowTitle(), "Copy of big(log).txt (first part) - Pageturner");
  auto* view = qobject_cast<QPlainTextEdit*>(window.get());
  ASSERT_TRUE(view);
  QString text = view->toPlainText();
  EXPECT_TRUE(
      text.endsWith("\n\nPageturner shows only the first 4.0 MB of this file (3221.2 MB in all)."))
      << text.right(100).toStdString();
  EXPECT_TRUE(text.startsWith(QString(pageturner::kLongestShownLine, QChar(0)) + "\n"));
  EXPECT_EQ(text.count(QChar(0)), static_cast<qsizetype>(pageturner::kShownBytes));
}

// On a screen smaller than the window it would like, on the offscreen
// platform configured so, the built Pageturner's window (of a copy and of a
// help page) is no larger than the screen.
TEST_F(ViewerWindowTest, TheWindowFitsTheScreensAvailableArea) {
  folder.Write("small-screen.json",
               R"({"screens": [{"name": "Small", "x": 0, "y": 0, "width": 320, "height": 240}]})");
  folder.Write("Copy of x(dat).txt", "1 2 3\n");
  folder.Write("TovrinW.htm", "<html><body><p>TovrinW</p></body></html>\n");
  for (const char* file : {"Copy of x(dat).txt", "TovrinW.htm"}) {
    SCOPED_TRACE(file);
    fs::path shot = folder.path() / "shot.png";
    fs::remove(shot);
    ProgramRun run = RunProgramWithArguments(
        "Pageturner", {file},
        {"QT_QPA_PLATFORM=offscreen:configfile=" + (folder.path() / "small-screen.json").string(),
         "TOVRIN_SCREENSHOT=" + shot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    QImage window(QString::fromStdString(shot.string()));
    ASSERT_FALSE(window.isNull());
    EXPECT_LE(window.width(), 320);
    EXPECT_LE(window.height(), 240);
  }
}

}  // namespace
