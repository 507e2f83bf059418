#include "ionforge/app.h"

#include <gtest/gtest.h>

#include "ionforge/ionforge_test_fixture.h"
#include "platform/dialog.h"

namespace {

using IonforgeAppTest = IonforgeTest;

TEST_F(IonforgeAppTest, RunsTheBeamDefinitionDialogAndEndsWithIt) {
  int templateId = 0;
  std::string title;
  backend.ExpectModal([&](platform::Dialog& dialog) {
    templateId = dialog.Template().id;
    title = dialog.Template().title;
    dialog.EndDialog(platform::kIdCancel);
  });
  CIonforgeApp app;
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(templateId, 102);
  EXPECT_EQ(title, "Ionforge");
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

}  // namespace
