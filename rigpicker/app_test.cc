#include "rigpicker/app.h"

#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "rigpicker/rigpicker_test_fixture.h"

namespace {

using RigpickerAppTest = RigpickerTest;

TEST_F(RigpickerAppTest, RunsTheHardwareOptionsDialogAndEndsWithIt) {
  int templateId = 0;
  std::string title;
  backend.ExpectModal([&](platform::Dialog& dialog) {
    templateId = dialog.Template().id;
    title = dialog.Template().title;
    dialog.EndDialog(platform::kIdCancel);
  });
  CRigpickerApp app;
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(templateId, 102);
  EXPECT_EQ(title, "Rigpicker");
}

}  // namespace
