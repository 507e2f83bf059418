/*
 * Tests help pages against a headless backend. A page that opens raises no box. A page the backend
 * marks missing raises the explanatory box with the program's caption. The text may name the page
 * differently from the file opened. In the real process mode, a page that does not exist also
 * fails.
 */
#include "common/frame/help_page.h"

#include <gtest/gtest.h>

#include "common/frame/frame_reset.h"
#include "common/frame/messages.h"
#include "platform/headless_backend.h"
#include "testing/working_folder.h"

namespace {

using platform::Buttons;
using platform::Icon;
using platform::ProcessCall;

class HelpPageTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetFrameState("Plypicker"); }
  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

TEST_F(HelpPageTest, OpensThePageInTheWorkingFolderWithoutABox) {
  folder.Write("Plypicker.htm", "<html></html>");
  OpenHelpPage(nullptr, "Plypicker.htm");
  ASSERT_EQ(backend.ProcessCalls().size(), 1u);
  EXPECT_EQ(backend.ProcessCalls()[0].kind, ProcessCall::Kind::OpenDocument);
  EXPECT_EQ(backend.ProcessCalls()[0].argv, std::vector<std::string>{"Plypicker.htm"});
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

TEST_F(HelpPageTest, APageThatCannotBeOpenedIsExplainedWithTheProgramsCaption) {
  folder.Write("Plypicker.htm", "<html></html>");
  // The page file exists, but marking documents missing makes the open fail, so the box is still
  // raised.
  backend.MarkDocumentsMissing(true);
  backend.ExpectBox({.text =
                         "The help file Plypicker.htm is located in the TovrinW folder.\n"
                         " It can be opened by double-clicking on it in Windows Explorer\n"
                         " or by entering its path into the Internet Browser URL window.\n\n"
                         " To get help on multiple topics it is recommended to open TovrinW.htm\n"
                         " instead and follow the links.",
                     .caption = "Plypicker",
                     .buttons = Buttons::Ok,
                     .icon = Icon::Information});
  OpenHelpPage(nullptr, "Plypicker.htm");
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_EQ(backend.StartedPrograms(), std::vector<std::string>{});
}

TEST_F(HelpPageTest, TheTextMayNameThePageOtherwise) {
  // The caption is changed after SetUp, and the box must carry the new one, so it is read when the
  // box is shown.
  MessageCaption = "Ionforge";
  backend.MarkDocumentsMissing(true);
  backend.ExpectBox({.text = HelpPageMissingText("Ionforge"), .caption = "Ionforge"});
  OpenHelpPage(nullptr, "Ionforge.htm", "Ionforge");
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_EQ(backend.ProcessCalls()[0].argv, std::vector<std::string>{"Ionforge.htm"});
  // An rfind from position 0 checks that the text begins with the name given.
  EXPECT_EQ(HelpPageMissingText("Ionforge").rfind("The help file Ionforge is located", 0), 0u);
}

TEST_F(HelpPageTest, ARealPageMustExistToBeOpened) {
  // The shell's "open" fails for a missing document; the desktop opener
  // would not say so by itself.
  backend.SetProcessMode(platform::HeadlessBackend::ProcessMode::Real);
  // Only the text is checked here; the caption and icon are covered above.
  backend.ExpectBox({.text = HelpPageMissingText("NoSuchPage.htm")});
  OpenHelpPage(nullptr, "NoSuchPage.htm");
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

}  // namespace
