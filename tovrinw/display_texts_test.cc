/*
 * Fixes the exact strings of each formatter, the layer count across line-end variants, and the
 * substrate and layer-file cuts, each as a table of inputs and expected texts.
 */
#include "tovrinw/display_texts.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(DisplayTextsTest, ThreeStepsChangeAtTenAndAtOne) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{123.456, "123.5"}, {10, "10.0"},   {9.999, "10.00"}, {9.876, "9.88"}, {1, "1.00"},
               {0.999, "0.999"},   {0.5, "0.500"}, {0, "0.000"},     {-3, "-3.000"}};
  // 9.999 is below 10 when tested, so it takes two decimals and prints 10.00; 0 and -3 fall below
  // 1 and take three.
  for (const Case& c : cases) EXPECT_EQ(FormatThreeStep(c.value), c.text) << c.value;
  EXPECT_EQ(FormatThreeStepOrZero(0), "0");
  EXPECT_EQ(FormatOneDecimalOrZero(0), "0");
  // 0.04 is not exactly 0, so it prints "0.0" rather than "0".
  EXPECT_EQ(FormatOneDecimalOrZero(0.04), "0.0");
}

TEST(DisplayTextsTest, EnergyPerNucleonIsInfiniteOnlyForAMassOfZero) {
  // 593.642 / 39.9624 is about 14.855, at least 10, so one decimal gives 14.9; 5 / 40 = 0.125
  // takes three.
  EXPECT_EQ(FormatEnergyPerNucleon(593.642, 39.9624), "14.9");
  EXPECT_EQ(FormatEnergyPerNucleon(5, 40), "0.125");
  EXPECT_EQ(FormatEnergyPerNucleon(5, 0), "Infinite!");
  // A zero energy does not matter: only the mass decides.
  EXPECT_EQ(FormatEnergyPerNucleon(0, 0), "Infinite!");
}

TEST(DisplayTextsTest, TheLayerCountCountsTheReadsAfterTheFirstLine) {
  struct Case {
    const char* content;
    const char* first;
    int count;
  } cases[] = {{"a   FIX   1 um\nb   ROT   2 um\nc   FIX   3 um\n", "a   FIX   1 um", 3},
               {"a\r\nb\r\n", "a", 2},
               {"a\nb\nc", "a", 2},  // the last line has no line end
               {"only\n", "only", 1},
               {"", "", 0}};
  for (const Case& c : cases) {
    std::istringstream in(c.content);
    LayerSummaryHead head = ReadLayerSummaryHead(in);
    EXPECT_EQ(head.firstLine, c.first) << c.content;
    EXPECT_EQ(head.layerCount, c.count) << c.content;
  }
}

TEST(DisplayTextsTest, TheSubstrateNameEndsBeforeTheFirstFlagWord) {
  struct Case {
    const char* line;
    const char* name;
  } cases[] = {{"Silicon   ROT   0 um", "Silicon  "},
               {"Silicon dioxide   FIX   1 um", "Silicon dioxide  "},
               {"Oxide FIX ROT", "Oxide"},         // the earlier cut wins
               {"ROTOR   FIX   1 um", "ROTOR  "},  // a word at the start does not cut
               {"xROT  FIX", "xROT "},
               {"A FIX", "A"},
               {"no flag here", "no flag here"},
               {"", ""}};
  // In "xROT  FIX" the ROT at index 1 is too early to cut, so FIX at 6 cuts at 5.
  for (const Case& c : cases) EXPECT_EQ(SubstrateName(c.line), c.name) << c.line;
}

TEST(DisplayTextsTest, TheLayersTextDropsTheExtension) {
  EXPECT_EQ(LayersText(3, "BeamTest.lay"), "3 (BeamTest)");
  EXPECT_EQ(LayersText(1, "x.lay"), "1 (x)");
  EXPECT_EQ(LayersText(0, ".lay"), "0 ()");
  EXPECT_EQ(LayersText(2, "ab"), "2 ()");  // nothing read before the name
  EXPECT_EQ(LayersText(2, ""), "2 ()");
}

}  // namespace
