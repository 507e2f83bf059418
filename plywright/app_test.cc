// The application and the dialog's frame: the modal run, help and About.
#include "plywright/app.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/frame/about_dialog.h"
#include "common/frame/dialog_frame.h"
#include "common/frame/help_page.h"
#include "plywright/plywright_test_fixture.h"
#include "testing/about_box.h"
#include "testing/opened_dialog.h"

namespace {

using platform::Icon;
using platform::ProcessCall;

// Every test here starts from station files written by WriteStation, so any dialog it opens can
// read a current layer set.
class AppTest : public PlywrightTest {
 protected:
  void SetUp() override { WriteStation(); }
};

TEST_F(AppTest, RunsTheDialogAndEndsWithIt) {
  OpenedDialog opened;
  ExpectOneDialog(backend, opened);
  // The backend serves the one expected dialog and records its template and title into opened, so
  // the run returns as soon as that dialog ends.
  CPlywrightApp app;
  // A false result means the application ends with the dialog rather than going on to run.
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(opened.templateId, 102);
  EXPECT_EQ(opened.title, "Plywright");
  // An empty list of process calls shows that the modal run alone starts no successor program.
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

TEST_F(AppTest, HelpOpensThePageAndExplainsWhenItCannot) {
  dialog.Open();
  folder.Write("Plywright.htm", "<html></html>");
  dialog.UserClick(platform::kIdHelp);
  std::filesystem::remove(folder.path() / "Plywright.htm");
  ExpectBox(HelpPageMissingText("Plywright.htm"), Icon::Information);
  // With the page gone, the click still asks for the page once more, as the two calls counted
  // below show, and it also shows the information box.
  dialog.UserClick(platform::kIdHelp);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  ASSERT_EQ(backend.ProcessCalls().size(), 2u);
  for (const ProcessCall& call : backend.ProcessCalls()) {
    EXPECT_EQ(call.kind, ProcessCall::Kind::OpenDocument);
    EXPECT_EQ(call.argv, std::vector<std::string>{"Plywright.htm"});
  }
  EXPECT_FALSE(dialog.Ended());
}

TEST_F(AppTest, TheSystemMenuItemOpensPlywrightsAboutBox) {
  dialog.Open();
  // The About item sits last in the system menu, under this text.
  EXPECT_EQ(dialog.SystemMenu().back().second, "&About Plywright...");
  ExpectAboutItemShows(backend, dialog, "About Plywright", "Plywright Version 2024");
}

}  // namespace
