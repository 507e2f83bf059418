// Ionforge's dialog in a real (offscreen) window: every caption fits, the
// atomic number takes digits only, and the spin's arrows step it.
#include <gtest/gtest.h>

#include "ionforge/ionforge_test_fixture.h"
#include "ionforge/main_dialog.h"
#include "ionforge/main_dialog_template.h"
#include "platform/qt/window_probe.h"

namespace {

class IonforgeWindowTest : public IonforgeTest {
 protected:
  IonforgeWindowTest() { dialog.Open(); }
  CIonforgeDlg dialog;
};

TEST_F(IonforgeWindowTest, EveryCaptionFitsItsControl) {
  dialog.UserSetText(kSearchTextId, "");
  dialog.UserClick(kSearchButtonId);  // the widest lines in the list
  platform::WindowProbe probe(dialog);
  EXPECT_EQ(probe.Title(), "Ionforge");
  const auto& controls = dialog.Controls();
  for (size_t i = 0; i < controls.size(); ++i)
    EXPECT_EQ(probe.ControlAt(i).widgetClass, platform::WidgetClassFor(controls[i].kind));
  EXPECT_EQ(platform::CaptionsThatDoNotFit(probe, dialog), std::vector<std::string>{});
  EXPECT_TRUE(probe.SaveScreenshot(TOVRIN_SCREENSHOT_DIR "/Ionforge-window.png"));
}

TEST_F(IonforgeWindowTest, TheAtomicNumberTakesDigitsAndItsArrowsStepIt) {
  platform::WindowProbe probe(dialog);
  probe.Type(kAtomicNumberId, "\b2a0");
  EXPECT_EQ(probe.Control(kAtomicNumberId).text, "20");
  probe.Spin(kAtomicNumberSpinId, 1);
  EXPECT_EQ(probe.Control(kAtomicNumberId).text, "21");
  EXPECT_EQ(probe.Control(kSymbolId).text, "Sc");
  probe.Spin(kAtomicNumberSpinId, -1);
  probe.Spin(kAtomicNumberSpinId, -1);
  EXPECT_EQ(probe.Control(kAtomicNumberId).text, "19");
  EXPECT_EQ(probe.Control(kElementNameId).text, "potassium    ");
}

}  // namespace
