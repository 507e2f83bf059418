/*
 * Checks that InitInstance shows the dialog of template 102, titled Rigpicker, and returns false,
 * so the program ends with it.
 */
#include "rigpicker/app.h"

#include <gtest/gtest.h>

#include "rigpicker/rigpicker_test_fixture.h"
#include "testing/opened_dialog.h"

namespace {

using RigpickerAppTest = RigpickerTest;

TEST_F(RigpickerAppTest, RunsTheHardwareOptionsDialogAndEndsWithIt) {
  OpenedDialog opened;
  ExpectOneDialog(backend, opened);
  CRigpickerApp app;
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(opened.templateId, 102);
  EXPECT_EQ(opened.title, "Rigpicker");
}

}  // namespace
