// Plywright's dialog in a real window (offscreen when there is no display):
// every caption fits, the up-down turns the pages, and a screenshot lands in
// the build folder.
#include <gtest/gtest.h>

#include "platform/qt/window_probe.h"
#include "plywright/plywright_test_fixture.h"

namespace {

// Fixture whose station has thirteen aluminium layers upstream of the substrate, with records 1
// and 2 replaced by a film given in mil and gold given in mg/cm2, opened before each test.
class MainDialogWindowTest : public PlywrightTest {
 protected:
  void SetUp() override {
    // SubstrateUnder(13) gives fourteen records, the substrate and then aluminium of 1 um to 13
    // um, so the two replacements keep the count and leave more rows than one page holds.
    std::vector<LayerRecord> layers = SubstrateUnder(13);
    layers[1] = ElementLayer("Kapton (polyimide film)", 6, 12.011, 1.42, 25.4, kMil, 1);
    layers[2] = ElementLayer("gold", 79, 196.967, 19.32, 193.2, kMilligramPerSquareCentimetre);
    WriteStation(layers);
    dialog.Open();
  }
};

TEST_F(MainDialogWindowTest, EveryCaptionFitsItsControl) {
  platform::WindowProbe probe(dialog);
  EXPECT_EQ(probe.Title(), "Plywright");
  EXPECT_EQ(platform::CaptionsThatDoNotFit(probe, dialog), std::vector<std::string>{});
  EXPECT_EQ(probe.Control(kLayerRows[1].units[kMil]).check, 1);
  EXPECT_EQ(probe.Control(kLayerRows[1].rotation).check, 1);
  // On the first page row 0's thickness is disabled and its material read-only; the second test
  // finds the thickness enabled once the page has turned.
  EXPECT_FALSE(probe.Control(kLayerRows[0].thickness).enabled);
  EXPECT_TRUE(probe.Control(kLayerRows[0].material).readOnly);
  EXPECT_TRUE(probe.SaveScreenshot(TOVRIN_SCREENSHOT_DIR "/Plywright-window.png"));
}

TEST_F(MainDialogWindowTest, TheArrowsTurnThePagesAndTheRadiosConvert) {
  platform::WindowProbe probe(dialog);
  probe.Spin(kPageSpinId, 1);
  EXPECT_EQ(probe.Control(kPageId).text, "1");
  // On the next page row 3 is labelled 13 and row 4 is hidden, because the layers run out after
  // the thirteenth.
  EXPECT_EQ(probe.Control(kLayerRows[3].label).text, "13");
  EXPECT_FALSE(probe.Control(kLayerRows[4].material).visible);
  EXPECT_TRUE(probe.Control(kLayerRows[0].thickness).enabled);
  // The page turns back so that row 1 again holds the film given in mil.
  probe.Spin(kPageSpinId, -1);
  probe.Click(kLayerRows[1].units[kMicrometre]);
  // Worked number: 25.4 mil times 25.4 is 645.16 um, and choosing micrometres clears the mil
  // radio.
  EXPECT_EQ(probe.Control(kLayerRows[1].thickness).text, "645.16");
  EXPECT_EQ(probe.Control(kLayerRows[1].units[kMil]).check, 0);
  EXPECT_TRUE(probe.SaveScreenshot(TOVRIN_SCREENSHOT_DIR "/Plywright-window-converted.png"));
}

}  // namespace
