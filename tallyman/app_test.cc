/*
 * Checks that InitInstance shows dialog 102, titled Tallyman, and returns false. Closed with OK,
 * it makes no process calls.
 */
#include "tallyman/app.h"

#include <gtest/gtest.h>

#include "tallyman/tallyman_test_fixture.h"
#include "testing/opened_dialog.h"

namespace {

using TallymanAppTest = TallymanTest;

TEST_F(TallymanAppTest, RunsTheTableDialogAndEndsWithIt) {
  OpenedDialog opened;
  ExpectOneDialog(backend, opened, platform::kIdOk);
  CTallymanApp app;
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(opened.templateId, 102);
  EXPECT_EQ(opened.title, "Tallyman");
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

}  // namespace
