#include "plypicker/app.h"

#include <gtest/gtest.h>

#include "plypicker/plypicker_test_fixture.h"

namespace {

class AppTest : public PlypickerTest {};

TEST_F(AppTest, RunsTheDialogAndEndsWithIt) {
  WriteStation();
  int templateId = 0;
  std::string title;
  backend.ExpectModal([&](platform::Dialog& dialog) {
    templateId = dialog.Template().id;
    title = dialog.Template().title;
    dialog.UserEnter();
  });
  CPlypickerApp app;
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(templateId, 102);
  EXPECT_EQ(title, "Plypicker");
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

}  // namespace
