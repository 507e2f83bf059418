// The keys of Pageturner's window, pressed on the offscreen platform as a
// user presses them: to the widget that has the keyboard.
#include "pageturner/viewer_keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCharFormat>

#include "pageturner/viewer_window.h"
#include "platform/qt/window_probe.h"
#include "testing/working_folder.h"

namespace {

// Each test writes its files with folder.Write and opens them by the same bare name through Show.
// Press and Type always send to QApplication::focusWidget(), so a key lands where a user's
// keystroke would.
class ViewerKeysTest : public ::testing::Test {
 protected:
  ViewerKeysTest() { platform::EnsureQtApplication(); }

  // The window for a file, shown and active, with the keyboard in its view.
  std::unique_ptr<QWidget> Show(const std::string& name) {
    QString error;
    std::unique_ptr<QWidget> window = pageturner::OpenViewerWindow(name, &error);
    // ADD_FAILURE records the open error but still returns the null window, so the caller's
    // ASSERT_TRUE(window) is what stops the test.
    if (!window) {
      ADD_FAILURE() << error.toStdString();
      return window;
    }
    window->show();
    window->activateWindow();
    // This is EXPECT rather than ASSERT: a window that never becomes active is reported, but focus
    // is still set and the test goes on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->setFocus();
    return window;
  }

  // key is an int so that the case tables can hold Qt::Key values. A failing ASSERT here returns
  // only from Press, not from the test.
  static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus) << "no widget has the keyboard";
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
  }

  static void Type(const QString& text) {
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), text);
  }

  // Each page has exactly one link. TovrinW's leads to Ionforge.htm beside it, and Ionforge's
  // leads to an http address that the window refuses.
  void WriteHelpPages() {
    folder.Write("TovrinW.htm",
                 "<html><body><p>TovrinW</p><a href=\"Ionforge.htm\">Ionforge</a>"
                 "</body></html>\n");
    folder.Write("Ionforge.htm",
                 "<html><body><p>Ionforge beam</p><a href=\"http://example.com/x\">away</a>"
                 "</body></html>\n");
  }

  // Follows the first link of the page shown, as the keyboard does.
  static void FollowFirstLink() {
    Press(Qt::Key_Tab);
    Press(Qt::Key_Return);
  }

  WorkingFolder folder;
};

TEST_F(ViewerKeysTest, EscAndCtrlWCloseTheWindow) {
  folder.Write("Copy of x(dat).txt", "1 2 3\n");
  WriteHelpPages();
  struct Case {
    const char* file;
    int key;
    Qt::KeyboardModifiers modifiers;
  } cases[] = {
      {"Copy of x(dat).txt", Qt::Key_Escape, Qt::NoModifier},
      {"Copy of x(dat).txt", Qt::Key_W, Qt::ControlModifier},
      {"TovrinW.htm", Qt::Key_Escape, Qt::NoModifier},
      {"TovrinW.htm", Qt::Key_W, Qt::ControlModifier},
  };
  // Each case needs a fresh window, because the case before it closed its own. The window is
  // destroyed at the end of the iteration.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " key " + std::to_string(c.key));
    std::unique_ptr<QWidget> window = Show(c.file);
    ASSERT_TRUE(window);
    Press(Qt::Key_W);  // a key of no meaning leaves it open
    EXPECT_TRUE(window->isVisible());
    Press(c.key, c.modifiers);
    EXPECT_FALSE(window->isVisible());
  }
}

TEST_F(ViewerKeysTest, CtrlHomeAndCtrlEndGoToTheStartAndTheEnd) {
  // Taller and wider than the window: the end is out of sight at the start.
  std::string rows;
  // 400 rows of over 300 characters exceed the 100 columns and 40 lines that SizeForText asks for,
  // so the plain text scrolls both ways.
  for (int i = 1; i <= 400; ++i) rows += std::to_string(i) + std::string(300, '.') + "|\n";
  folder.Write("Copy of demo-log(rep).txt", rows + "end\n");
  std::string paragraphs;
  for (int i = 1; i <= 400; ++i) paragraphs += "<p>Paragraph " + std::to_string(i) + "</p>";
  folder.Write("TovrinW.htm", "<html><body>" + paragraphs + "<p>end</p></body></html>\n");
  for (const char* file : {"Copy of demo-log(rep).txt", "TovrinW.htm"}) {
    SCOPED_TRACE(file);
    std::unique_ptr<QWidget> window = Show(file);
    ASSERT_TRUE(window);
    auto* view = qobject_cast<QAbstractScrollArea*>(window.get());
    ASSERT_TRUE(view);
    QScrollBar* down = view->verticalScrollBar();
    QScrollBar* across = view->horizontalScrollBar();
    // Without a vertical range, or with the view not starting at the top, the Ctrl+End and
    // Ctrl+Home checks would pass without any scrolling.
    ASSERT_GT(down->maximum(), 0);
    ASSERT_EQ(down->value(), 0);
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(down->value(), down->maximum());
    // Scrolling sideways by hand first shows that Ctrl+Home resets the horizontal bar as well as
    // the vertical one.
    across->setValue(across->maximum());
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(down->value(), 0);
    EXPECT_EQ(across->value(), 0);
  }
}

TEST_F(ViewerKeysTest, CtrlFFindsTextAndF3TheNextMatchFromTheTopAgain) {
  // Blocks 0 to 4 are "Run 1", "beam on", "Run 2", "BEAM off" and "end". foundLine gives the
  // cursor's zero-based block, so 1 and 3 are the two beam lines.
  folder.Write("Copy of demo-log(rep).txt", "Run 1\nbeam on\nRun 2\nBEAM off\nend\n");
  std::unique_ptr<QWidget> window = Show("Copy of demo-log(rep).txt");
  ASSERT_TRUE(window);
  auto* view = qobject_cast<QPlainTextEdit*>(window.get());
  ASSERT_TRUE(view);
  // The label is found by its object name. An empty text means a plain match, and "From the top"
  // means the search wrapped.
  auto* status = window->findChild<QLabel*>("findStatus");
  ASSERT_TRUE(status);
  auto foundLine = [view] { return view->textCursor().blockNumber(); };

  Press(Qt::Key_F, Qt::ControlModifier);
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(edit) << "the find bar has no keyboard";
  EXPECT_TRUE(edit->isVisible());
  Type("beam");
  Press(Qt::Key_Return);
  EXPECT_EQ(foundLine(), 1);
  EXPECT_EQ(view->textCursor().selectedText(), "beam");
  window->grab().save(TOVRIN_SCREENSHOT_DIR "/Pageturner-find.png", "PNG");
  Press(Qt::Key_F3);
  EXPECT_EQ(foundLine(), 3);  // whatever the case
  EXPECT_EQ(status->text(), "");
  // Block 3 holds the last match, so this F3 wraps back to block 1 and the label says so.
  Press(Qt::Key_F3);
  EXPECT_EQ(foundLine(), 1);
  EXPECT_EQ(status->text(), "From the top");

  // Esc closes the bar and gives the keyboard back; F3 goes on from there.
  Press(Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(edit->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), view);
  // The search goes on from the cursor left at block 1, not from the top.
  Press(Qt::Key_F3);
  EXPECT_EQ(foundLine(), 3);

  Press(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(edit->selectedText(), "beam");  // typing replaces it
  Type("neutron");
  Press(Qt::Key_Return);
  EXPECT_EQ(status->text(), "Not found");
  EXPECT_TRUE(window->isVisible());
}

TEST_F(ViewerKeysTest, AHelpPageFindsTextToo) {
  WriteHelpPages();
  std::unique_ptr<QWidget> window = Show("TovrinW.htm");
  ASSERT_TRUE(window);
  auto* browser = qobject_cast<QTextBrowser*>(window.get());
  ASSERT_TRUE(browser);
  Press(Qt::Key_F, Qt::ControlModifier);
  Type("ionforge");
  Press(Qt::Key_Return);
  // The lower-case search matches the link's text, and the selection keeps the page's own case.
  EXPECT_EQ(browser->textCursor().selectedText(), "Ionforge");
}

TEST_F(ViewerKeysTest, AHelpPageGoesBackWithAltLeftAndBackspace) {
  WriteHelpPages();
  std::unique_ptr<QWidget> window = Show("TovrinW.htm");
  ASSERT_TRUE(window);
  auto* browser = qobject_cast<QTextBrowser*>(window.get());
  ASSERT_TRUE(browser);
  // Each pass follows the link from TovrinW, then goes back with one of the two keys.
  for (auto [key, modifiers] :
       {std::pair{Qt::Key_Backspace, Qt::NoModifier}, std::pair{Qt::Key_Left, Qt::AltModifier}}) {
    SCOPED_TRACE(key);
    FollowFirstLink();
    ASSERT_EQ(window->windowTitle(), "Ionforge.htm - Pageturner");
    Press(key, modifiers);
    EXPECT_EQ(window->windowTitle(), "TovrinW.htm - Pageturner");
    EXPECT_TRUE(browser->toPlainText().startsWith("TovrinW"));
  }
  Press(Qt::Key_Backspace);  // nothing before the first page
  EXPECT_EQ(window->windowTitle(), "TovrinW.htm - Pageturner");

  // A link not followed leaves the page for its line; back brings it again.
  FollowFirstLink();
  // The second follow takes Ionforge's only link, the http one, whose refusal line then replaces
  // the page.
  FollowFirstLink();
  EXPECT_EQ(browser->toPlainText(), "The link http://example.com/x cannot be followed here.");
  Press(Qt::Key_Backspace);
  EXPECT_TRUE(browser->toPlainText().startsWith("Ionforge beam"));

  // In the find bar Backspace edits the text.
  Press(Qt::Key_F, Qt::ControlModifier);
  Type("xy");
  // With the line edit focused, Backspace deletes the "y" instead of going back; the unchanged
  // Ionforge title confirms it.
  Press(Qt::Key_Backspace);
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->text(), "x");
  EXPECT_EQ(window->windowTitle(), "Ionforge.htm - Pageturner");
}

// A link followed from the keyboard leaves the cursor on the link; the line
// shown in the page's place is still plain text, not another link.
TEST_F(ViewerKeysTest, TheLineInAPagesPlaceIsPlainText) {
  // One link points outside and one to a missing file; both end in a single line shown in place of
  // the page.
  struct Case {
    const char* link;
    const char* line;
  } cases[] = {
      {"http://example.com/x", "The link http://example.com/x cannot be followed here."},
      {"Gone.htm", "Error opening file ./Gone.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    folder.Write("TovrinW.htm", std::string("<html><body><p><a href=\"") + c.link +
                                    "\">away</a></p></body></html>\n");
    std::unique_ptr<QWidget> window = Show("TovrinW.htm");
    ASSERT_TRUE(window);
    auto* browser = qobject_cast<QTextBrowser*>(window.get());
    ASSERT_TRUE(browser);
    FollowFirstLink();
    ASSERT_EQ(browser->toPlainText(), c.line);
    // Walks every fragment of every block, so that no part of the line keeps the anchor, underline
    // or colour of the link the cursor was on.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        QTextCharFormat format = fragment.fragment().charFormat();
        EXPECT_FALSE(format.isAnchor()) << format.anchorHref().toStdString();
        EXPECT_FALSE(format.fontUnderline());
        EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush));
      }
    }
  }
}

}  // namespace
