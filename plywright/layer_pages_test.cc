// The pages of the layer set: rows shown and hidden, page turns, and the
// thickness, unit and rotation controls of a row.
#include <gtest/gtest.h>

#include "common/text_io.h"
#include "plywright/plywright_test_fixture.h"

namespace {

// Page reads the number from the page item's text, so the tests see what the operator sees rather
// than PageNumber alone.
class LayerPagesTest : public PlywrightTest {
 protected:
  int Page() const { return std::stoi(dialog.GetItemText(kPageId)); }
};

TEST_F(LayerPagesTest, PagesRunToTheOneOfTheLastLayer) {
  const struct {
    int layers;
    int lastPage;
    int rowsOnLastPage;
  } cases[] = {{35, 3, 5}, {100, 9, 10}, {10, 0, 10}, {11, 1, 1}, {1, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layers);
    // SubstrateUnder(n) gives n + 1 layers with the substrate included, so this writes c.layers
    // layers.
    WriteStation(SubstrateUnder(c.layers - 1));
    CPlywrightDlg opened;
    opened.Open();
    EXPECT_EQ(opened.GetItemText(kPageId), "0");
    // Twelve turns up go past any last page, so the number must stop at the last one; twelve turns
    // down must stop at page 0.
    TurnPagesOf(opened, 12);
    EXPECT_EQ(opened.PageNumber, c.lastPage);
    EXPECT_EQ(opened.GetItemText(kPageId), std::to_string(c.lastPage));
    EXPECT_EQ(opened.LastRowOnPage, c.rowsOnLastPage - 1);
    for (int r = 0; r < kRowsPerPage; ++r) {
      EXPECT_EQ(opened.State(kLayerRows[r].material).visible, r < c.rowsOnLastPage) << r;
      // Labels are set on every row, hidden ones too, as ten times the page plus the row.
      EXPECT_EQ(opened.GetItemText(kLayerRows[r].label), std::to_string(10 * c.lastPage + r));
    }
    TurnPagesOf(opened, -12);
    EXPECT_EQ(opened.PageNumber, 0);
    EXPECT_EQ(opened.GetItemText(kPageId), "0");
  }
}

TEST_F(LayerPagesTest, PageThreeOfThirtyFiveLayersShowsLayers30To34) {
  WriteStation(SubstrateUnder(34));
  dialog.Open();
  TurnPages(3);
  EXPECT_EQ(Page(), 3);
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(Label(r), std::to_string(30 + r));
    // Each aluminium layer from SubstrateUnder has its own index as its thickness, as these checks
    // expect.
    EXPECT_EQ(Material(r), "aluminium");
    EXPECT_EQ(Thickness(r), std::to_string(30 + r));
  }
  for (int r = 5; r < kRowsPerPage; ++r) {
    const LayerRowIds& ids = kLayerRows[r];
    for (int id : {ids.label, ids.material, ids.thickness, ids.rotation})
      EXPECT_FALSE(dialog.State(id).visible) << id;
    for (int id : ids.units) EXPECT_FALSE(dialog.State(id).visible) << id;
  }
  TurnPages(1);  // the up arrow on the last page stays there
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(Label(4), "34");
}

TEST_F(LayerPagesTest, RowsShowNameThicknessUnitAndRotation) {
  std::string longName(140, 'p');
  longName.replace(125, 3, "   ");  // cut at 127, the trailing blanks go
  WriteStation({Substrate(), ElementLayer("polyimide  ", 6, 12.011, 1.42, 2.5, kMil, 1),
                ElementLayer(longName, 79, 196.967, 19.32, 1234567, kMilligramPerSquareCentimetre),
                ElementLayer("odd", 13, 26.982, 2.702, 0.00001, kCentimetre, 2)});
  dialog.Open();
  EXPECT_EQ(Material(0), "silicon");
  EXPECT_EQ(Material(1), "polyimide");
  // The cut keeps characters 0 to 126, which are the 125 p's and two blanks, and the trailing
  // blanks are then dropped.
  EXPECT_EQ(Material(2), std::string(125, 'p'));
  EXPECT_EQ(Thickness(1), "2.5");
  // Thicknesses are shown with "%g", six significant digits: 1234567 becomes 1.23457e+06 and
  // 0.00001 becomes 1e-05.
  EXPECT_EQ(Thickness(2), "1.23457e+06");
  EXPECT_EQ(Thickness(3), "1e-05");
  const int unitOf[] = {kMicrometre, kMil, kMilligramPerSquareCentimetre, kCentimetre};
  const int rotationOf[] = {0, 1, 0, 0};  // rotating 2 is not checked
  for (int r = 0; r < 4; ++r) {
    // Exactly one unit radio per row is checked, the one for the layer's unit.
    for (int u = 0; u < kUnitCount; ++u)
      EXPECT_EQ(dialog.IsChecked(kLayerRows[r].units[u]), u == unitOf[r] ? 1 : 0) << r << u;
    EXPECT_EQ(dialog.IsChecked(kLayerRows[r].rotation), rotationOf[r]) << r;
  }
}

TEST_F(LayerPagesTest, AnEmptySetShowsRowZeroFromTheEmptyLayerZero) {
  WriteStation({});
  dialog.Open();
  // An empty set has last -1, yet row 0 is still filled from layer 0 as it stands: no name,
  // thickness 0 and the micrometre radio.
  EXPECT_EQ(dialog.Layers.last, -1);
  EXPECT_TRUE(RowShown(0));
  EXPECT_EQ(Material(0), "");
  EXPECT_EQ(Thickness(0), "0");
  EXPECT_EQ(dialog.IsChecked(kLayerRows[0].units[kMicrometre]), 1);
  for (int r = 1; r < kRowsPerPage; ++r) EXPECT_FALSE(RowShown(r)) << r;
  // The page of layer -1 is -1 / 10 = 0, truncated toward zero, so a turn up stays on page 0.
  TurnPages(1);
  EXPECT_EQ(dialog.PageNumber, 0);
}

TEST_F(LayerPagesTest, TheSubstratesThicknessCanBeChangedOnNoPage) {
  WriteStation(SubstrateUnder(15));
  dialog.Open();
  int substrate = kLayerRows[0].thickness;
  EXPECT_FALSE(dialog.State(substrate).enabled);
  // The disabled substrate edit takes no typing, so its text stays "0".
  dialog.UserSetText(substrate, "5");
  EXPECT_EQ(Thickness(0), "0");
  TurnPages(1);
  EXPECT_TRUE(dialog.State(substrate).enabled) << "row 0 holds layer 10 here";
  TurnPages(-1);
  EXPECT_FALSE(dialog.State(substrate).enabled);
}

TEST_F(LayerPagesTest, TypedThicknessesReachTheirLayersWhenThePageIsLeft) {
  WriteStation(SubstrateUnder(25));
  dialog.Open();
  TurnPages(1);
  const struct {
    int row;
    const char* typed;
    double stored;
  } cases[] = {
      {0, "12abc", 12}, {1, "abc", 0}, {2, " 0.25", 0.25}, {3, "1.234567891", 1.234567891}};
  for (const auto& c : cases) TypeThickness(c.row, c.typed);
  // The name is typed alongside the thicknesses to show that a page turn does not reset it.
  dialog.UserSetText(kNewFileNameId, "Typed");
  // Leaving page 1 stores its typed thicknesses into layers 10 to 13.
  TurnPages(1);
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(dialog.Layers.layers[10 + c.row].thickness, c.stored) << c.typed;
  // Shown again as "%g", so the stored value is what the edit shows.
  TurnPages(-1);
  EXPECT_EQ(Thickness(0), "12");
  EXPECT_EQ(Thickness(1), "0");
  // The value is stored at full precision but shown again as 1.23457 by "%g".
  EXPECT_EQ(Thickness(3), "1.23457");
  EXPECT_EQ(dialog.GetItemText(kNewFileNameId), "Typed") << "a page turn keeps the name";
  EXPECT_EQ(dialog.Layers.layers[20].thickness, 20) << "page 2 was shown, not edited";
}

TEST_F(LayerPagesTest, AUnitRadioConvertsTheTypedThicknessOfItsRowsLayer) {
  // Worked cases: 25.4 um is 1 mil; 1 mil is 0.00254 cm; 10 mg/cm² at 2.33 g/cm³ is 0.01 / 2.33 cm
  // = 42.9185 um; the same radio stores the typed 3.5 unconverted; "abc" converts 0.
  const struct {
    const char* typed;
    int from;
    int to;
    double density;
    const char* shown;
  } cases[] = {
      {"25.4", kMicrometre, kMil, 2.33, "1"},
      {"1", kMil, kCentimetre, 2.33, "0.00254"},
      {"10", kMilligramPerSquareCentimetre, kMicrometre, 2.33, "42.9185"},
      {"3.5x", kMillimetre, kMillimetre, 2.33, "3.5"},  // the same radio: stored and rewritten
      {"abc", kMicrometre, kMillimetre, 2.33, "0"},
      {"7", kMicrometre, kMil, 0, "7"},  // no density: the unit alone changes
      {"7", kMicrometre, kMil, -1.5, "7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.from) + ">" + std::to_string(c.to));
    // On page 1, row 4 holds layer 14: its density decides, not layer 4's.
    std::vector<LayerRecord> layers = SubstrateUnder(19);
    layers[14] = ElementLayer("sample", 14, 28.0855, c.density, 1, c.from);
    WriteStation(layers);
    CPlywrightDlg opened;
    opened.Open();
    TurnPagesOf(opened, 1);
    opened.UserSetText(kLayerRows[4].thickness, c.typed);
    opened.UserClick(kLayerRows[4].units[c.to]);
    const LayerRecord& layer = opened.Layers.layers[14];
    EXPECT_EQ(layer.unit, c.to);
    // With a density, the edit shows the converted value; without one, the typed text stays and
    // the layer keeps its stored thickness of 1.
    EXPECT_EQ(opened.GetItemText(kLayerRows[4].thickness), c.density > 0 ? c.shown : c.typed);
    if (c.density > 0) {
      EXPECT_EQ(FormatDefault(layer.thickness), c.shown);
    } else {
      EXPECT_EQ(layer.thickness, 1) << "the number is neither stored nor converted";
    }
    // Layer 4, in row 4 of page 0, keeps its unit.
    EXPECT_EQ(opened.Layers.layers[4].unit, kMicrometre);
    for (int u = 0; u < kUnitCount; ++u)
      EXPECT_EQ(opened.IsChecked(kLayerRows[4].units[u]), u == c.to ? 1 : 0);
  }
}

TEST_F(LayerPagesTest, AUnitOutsideTheTableIsReplacedWithoutConversion) {
  std::vector<LayerRecord> layers = {Substrate(), Aluminium(8)};
  // Unit 7 matches no radio, so none is checked and no conversion from it is tried.
  layers[1].unit = 7;
  WriteStation(layers);
  dialog.Open();
  for (int id : kLayerRows[1].units) EXPECT_EQ(dialog.IsChecked(id), 0);
  ClickUnit(1, kMil);
  EXPECT_EQ(dialog.Layers.layers[1].unit, kMil);
  // The click sets the unit but leaves the thickness at 8, since the old unit lies outside the
  // table.
  EXPECT_EQ(dialog.Layers.layers[1].thickness, 8);
}

TEST_F(LayerPagesTest, TheRotationBoxSetsItsLayersFlag) {
  WriteStation(SubstrateUnder(12));
  dialog.Open();
  TurnPages(1);
  // On page 1, row 2 holds layer 12, so the click flags layer 12 and leaves layer 2 alone.
  int box = kLayerRows[2].rotation;
  dialog.UserClick(box);
  EXPECT_EQ(dialog.Layers.layers[12].rotating, 1);
  EXPECT_EQ(dialog.Layers.layers[2].rotating, 0);
  TurnPages(-1);
  TurnPages(1);
  // After a page turn away and back, the box is checked again from the stored flag.
  EXPECT_EQ(dialog.IsChecked(box), 1);
  dialog.UserClick(box);
  EXPECT_EQ(dialog.Layers.layers[12].rotating, 0);
}

}  // namespace
