// Tallyman's dialog in a real window (offscreen when there is no display):
// its captions fit, and choosing a log in the list widget builds the table
// and shows the result in the window.
#include <gtest/gtest.h>

#include "platform/qt/window_probe.h"
#include "tallyman/tallyman_test_fixture.h"
#include "testing/run_files.h"

namespace {

class TallymanWindowTest : public TallymanTest {
 protected:
  TallymanWindowTest() {
    CopyRunSummaryFixture(folder);
    dialog.Open();
  }
};

TEST_F(TallymanWindowTest, EveryCaptionFitsItsControl) {
  platform::WindowProbe probe(dialog);
  EXPECT_EQ(probe.Title(), "Tallyman");
  EXPECT_EQ(platform::CaptionsThatDoNotFit(probe, dialog), std::vector<std::string>{});
  EXPECT_TRUE(probe.SaveScreenshot(TOVRIN_SCREENSHOT_DIR "/Tallyman-window.png"));
}

TEST_F(TallymanWindowTest, ChoosingALogInTheWindowBuildsItsTable) {
  platform::WindowProbe probe(dialog);
  EXPECT_EQ(probe.Control(kLogListId).items, (std::vector<std::string>{"BeamTest", "Calib"}));
  ExpectQuestion("Create report for file BeamTest? ", platform::Answer::Yes);
  probe.SelectRow(kLogListId, 0);
  probe.ProcessEvents();
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_EQ(folder.Read("BeamTest.rep"), FixtureRunSummaryTable());
  EXPECT_EQ(probe.Control(kStatusEditId).text, "BeamTest.rep created successfully!");
  EXPECT_EQ(probe.Control(kReportListId).items, std::vector<std::string>{"BeamTest.rep"});
  EXPECT_EQ(probe.Control(kLogListId).selection, -1);
  EXPECT_TRUE(probe.SaveScreenshot(TOVRIN_SCREENSHOT_DIR "/Tallyman-window-built.png"));
}

}  // namespace
