#include "tallyman/app.h"

#include <gtest/gtest.h>

#include "tallyman/tallyman_test_fixture.h"

namespace {

using TallymanAppTest = TallymanTest;

TEST_F(TallymanAppTest, RunsTheTableDialogAndEndsWithIt) {
  int templateId = 0;
  std::string title;
  backend.ExpectModal([&](platform::Dialog& shown) {
    templateId = shown.Template().id;
    title = shown.Template().title;
    shown.EndDialog(platform::kIdOk);
  });
  CTallymanApp app;
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(templateId, 102);
  EXPECT_EQ(title, "Tallyman");
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

}  // namespace
