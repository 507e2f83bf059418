#include "ionpicker/app.h"

#include <gtest/gtest.h>

#include "ionpicker/ionpicker_test_fixture.h"
#include "platform/dialog.h"

namespace {

using IonpickerAppTest = IonpickerTest;

TEST_F(IonpickerAppTest, RunsTheBeamSelectionDialogAndEndsWithIt) {
  int templateId = 0;
  std::string title;
  backend.ExpectModal([&](platform::Dialog& dialog) {
    templateId = dialog.Template().id;
    title = dialog.Template().title;
    dialog.EndDialog(platform::kIdCancel);
  });
  CIonpickerApp app;
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(templateId, 102);
  EXPECT_EQ(title, "Ionpicker K150");
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

}  // namespace
