// Rigpicker's dialog in a real (offscreen) window: every caption fits.
#include <gtest/gtest.h>

#include "platform/qt/window_probe.h"
#include "rigpicker/main_dialog.h"
#include "rigpicker/rigpicker_test_fixture.h"

namespace {

using RigpickerWindowTest = RigpickerTest;

// Opens the dialog in an offscreen window, checks its title and that no caption is clipped, and
// saves a screenshot to the build's screenshot folder.
TEST_F(RigpickerWindowTest, EveryCaptionFitsItsControl) {
  CRigpickerDlg dialog;
  dialog.Open();
  platform::WindowProbe probe(dialog);
  EXPECT_EQ(probe.Title(), "Rigpicker");
  // An empty vector means no caption overflows its control.
  EXPECT_EQ(platform::CaptionsThatDoNotFit(probe, dialog), std::vector<std::string>{});
  EXPECT_TRUE(probe.SaveScreenshot(TOVRIN_SCREENSHOT_DIR "/Rigpicker-window.png"));
}

}  // namespace
