/*
 * Checks that InitInstance opens dialog template 102 titled Ionforge, returns false, and leaves no
 * queued message box unshown.
 */
#include "ionforge/app.h"

#include <gtest/gtest.h>

#include "ionforge/ionforge_test_fixture.h"
#include "testing/opened_dialog.h"

namespace {

using IonforgeAppTest = IonforgeTest;

TEST_F(IonforgeAppTest, RunsTheBeamDefinitionDialogAndEndsWithIt) {
  OpenedDialog opened;
  ExpectOneDialog(backend, opened);
  CIonforgeApp app;
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(opened.templateId, 102);
  EXPECT_EQ(opened.title, "Ionforge");
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

}  // namespace
