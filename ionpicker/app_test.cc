/*
 * Runs the application against a test backend and checks the dialog it opened and its title.
 */
#include "ionpicker/app.h"

#include <gtest/gtest.h>

#include "ionpicker/ionpicker_test_fixture.h"
#include "testing/opened_dialog.h"

namespace {

using IonpickerAppTest = IonpickerTest;

TEST_F(IonpickerAppTest, RunsTheBeamSelectionDialogAndEndsWithIt) {
  OpenedDialog opened;
  ExpectOneDialog(backend, opened);
  CIonpickerApp app;
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(opened.templateId, 102);
  EXPECT_EQ(opened.title, "Ionpicker K150");
  // No message box is left pending after the run.
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

}  // namespace
