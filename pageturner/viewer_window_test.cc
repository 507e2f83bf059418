// Pageturner's window on the offscreen platform: a copy read-only in a
// fixed-width font under its file's name, a help page whose links lead on,
// and files it cannot show.
#include "pageturner/viewer_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBrowser>

#include "platform/qt/window_probe.h"
#include "testing/working_folder.h"

namespace {

class ViewerWindowTest : public ::testing::Test {
 protected:
  ViewerWindowTest() { platform::EnsureQtApplication(); }

  std::unique_ptr<QWidget> Open(const std::string& name) {
    error.clear();
    return pageturner::OpenViewerWindow(QString::fromStdString(name), &error);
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

}  // namespace
