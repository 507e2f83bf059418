/*
 * Checks that the application opens dialog template 102 titled "Plypicker", returns false once the
 * dialog closes with OK, and starts no other program.
 */
#include "plypicker/app.h"

#include <gtest/gtest.h>

#include "plypicker/plypicker_test_fixture.h"
#include "testing/opened_dialog.h"

namespace {

class AppTest : public PlypickerTest {};

TEST_F(AppTest, RunsTheDialogAndEndsWithIt) {
  WriteStation();
  OpenedDialog opened;
  ExpectOneDialog(backend, opened, platform::kIdOk);
  CPlypickerApp app;
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(opened.templateId, 102);
  EXPECT_EQ(opened.title, "Plypicker");
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

}  // namespace
