/*
 * Checks the exact text of summary lines and the details report, including both unit-name tables,
 * rotating values other than 0 and 1, unit codes outside 0..4 and atomic numbers outside the names
 * table.
 */
#include "common/station/layer_reports.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Builds a one-element silicon layer, setting only the rotation, thickness and unit each case
// needs.
LayerRecord Layer(const std::string& name, int rotating, double thickness, int unit) {
  LayerRecord layer;
  layer.name = name;
  layer.density = 2.33;
  layer.elementCount = 1;
  layer.rotating = rotating;
  layer.elements[0] = {14, 28.0855, 1, 1};
  layer.thickness = thickness;
  layer.totalMolarMass = 28.0855;
  layer.unit = unit;
  return layer;
}

// The Plypicker table gives two blanks before "mil"; 1234567 prints as "1.23457e+06" (six
// significant digits); unit code 9 leaves only the separating blank before the line end.
TEST(LayerReportsTest, SummaryLinesFollowTheWritingProgram) {
  struct Case {
    LayerRecord layer;
    const ThicknessUnitNames* names;
    const char* line;
  } cases[] = {
      {Layer("Kapton", 0, 25.4, kMil), &kPlywrightUnitNames, "Kapton   FIX   25.4 mil\n"},
      {Layer("Kapton", 0, 25.4, kMil), &kPlypickerUnitNames, "Kapton   FIX   25.4  mil\n"},
      {Layer("Silicon", 1, 0.0001, kMicrometre), &kPlywrightUnitNames,
       "Silicon   ROT   0.0001 um\n"},
      {Layer("Odd", 2, 1234567, kMilligramPerSquareCentimetre), &kPlywrightUnitNames,
       "Odd   FIX   1.23457e+06 mg/cm2\n"},
      {Layer("Bad unit", 0, 1, 9), &kPlywrightUnitNames, "Bad unit   FIX   1 \n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    WriteLayerSummaryLine(out, c.layer, *c.names);
    EXPECT_EQ(out.str(), c.line);
  }
}

// Layer 1 tests the fallbacks: rotating 2 gives an empty status, and z 119 gives an empty element
// name while its atomic number still prints.
TEST(LayerReportsTest, DetailsDescribeEveryLayerInOrder) {
  LayerTable table;
  table.layers[0] = Layer("Silicon", 1, 500, kMicrometre);
  table.layers[1] = Layer("Cover", 2, 25.4, kMil);
  table.layers[1].elements[0].z = 119;  // outside the table of names
  table.last = 1;
  std::ostringstream out;
  WriteLayerDetails(out, "BeamTest.lay", table, kPlypickerUnitNames);
  EXPECT_EQ(out.str(),
            "Layer data from file \"BeamTest.lay\"\n"
            "\n"
            "Layer 0: Silicon\n"
            "   Layer density (g/cm3) = 2.33\n"
            "   Status: rotating\n"
            "   Number of elements in molecule = 1\n"
            "   Element 1: silicon\n"
            "      Atomic number = 14\n"
            "      Molar mass (g) = 28.0855\n"
            "      Number of atoms per molecule = 1\n"
            "      Mass fraction in molecule = 1\n"
            "   Total molar mass (g) = 28.0855\n"
            "   Layer thickness = 500  um\n"
            "\n"
            "Layer 1: Cover\n"
            "   Layer density (g/cm3) = 2.33\n"
            "   Status: \n"
            "   Number of elements in molecule = 1\n"
            "   Element 1: \n"
            "      Atomic number = 119\n"
            "      Molar mass (g) = 28.0855\n"
            "      Number of atoms per molecule = 1\n"
            "      Mass fraction in molecule = 1\n"
            "   Total molar mass (g) = 28.0855\n"
            "   Layer thickness = 25.4  mil\n");
}

// Checks both ends of the 1..118 range and one value past each end.
TEST(LayerReportsTest, ElementNamesKeepTheStationsSpelling) {
  EXPECT_STREQ(ElementName(9), "flourine");
  EXPECT_STREQ(ElementName(81), "thalium");
  EXPECT_STREQ(ElementName(118), "ununoctium");
  EXPECT_STREQ(ElementName(0), "");
  EXPECT_STREQ(ElementName(119), "");
}

}  // namespace
