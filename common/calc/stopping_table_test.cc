/*
 * Tests the stopping-table helpers on four fronts. It checks which table file name an ion and a
 * layer map to, and reads a table written into a temporary working folder. It checks log-log
 * interpolation over a synthetic zigzag table and exact matching of compound names. The reading
 * tests write their text with TableText, so every value is known. The interpolation tests fill the
 * columns directly and never touch a file.
 */
#include "common/calc/stopping_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "testing/working_folder.h"

namespace {

// Each row gives the ion's atomic number and mass, then the layer's element count, first atomic
// number and compound index, then the expected name; an empty name means no table.
TEST(StoppingTableNameTest, NamesTheTabulatedIonsInTheTabulatedMaterials) {
  struct Case {
    int iz1;
    double rm1;
    int elementCount;
    int firstZ;
    int icompound;
    const char* name;
  } cases[] = {{18, 39.962, 1, 14, 0, "40ArSi.inp"},
               {1, 1.008, 1, 13, 0, "1HAl.inp"},
               {2, 4.0026, 3, 7, 1, "4HeAir.inp"},
               {47, 106.905, 4, 1, 2, "107AgAramica.inp"},
               {36, 83.912, 2, 31, 3, "84KrGaAs.inp"},
               {54, 128.905, 2, 31, 3, "129XeGaAs.inp"},
               {10, 19.992, 2, 31, 4, "20NeGaN.inp"},
               {18, 35.968, 2, 14, 5, "36ArSiGe.inp"},
               {10, 21.991, 2, 14, 6, "22NeSiC.inp"},
               {47, 108.905, 2, 49, 7, "109AgInP.inp"},
               {79, 196.967, 2, 11, 8, "197AuNaI.inp"},
               {7, 14.003, 1, 14, 0, "14NSi.inp"},
               {8, 15.995, 1, 13, 0, "16OAl.inp"},
               {23, 50.944, 1, 14, 0, "51VSi.inp"},
               {29, 62.93, 1, 14, 0, "63CuSi.inp"},
               {36, 77.92, 1, 14, 0, "78KrSi.inp"},
               {40, 89.905, 1, 14, 0, "90ZrSi.inp"},
               {42, 91.907, 1, 14, 0, "92MoSi.inp"},
               {54, 123.906, 1, 14, 0, "124XeSi.inp"},
               {59, 140.908, 1, 14, 0, "141PrSi.inp"},
               {67, 164.93, 1, 14, 0, "165HoSi.inp"},
               {73, 180.948, 1, 14, 0, "181TaSi.inp"},
               // The mass number is the integer part of rm1 + 0.3.
               {18, 39.75, 1, 14, 0, "40ArSi.inp"},
               {18, 39.6, 1, 14, 0, ""},
               {18, 40.69, 1, 14, 0, "40ArSi.inp"},
               {18, 40.71, 1, 14, 0, ""},
               {36, 85.0, 1, 14, 0, ""},
               {17, 39.96, 1, 14, 0, ""},
               {6, 12.0, 1, 14, 0, ""},
               {18, 1e300, 1, 14, 0, ""},
               // A pure element table wins over the compound index.
               {18, 39.962, 1, 13, 3, "40ArAl.inp"},
               // Other layers have none: another element, or more than one element
               // without a compound index.
               {18, 39.962, 1, 6, 0, ""},
               {18, 39.962, 2, 14, 0, ""},
               {18, 39.962, 0, 14, 0, ""},
               {18, 39.962, 2, 31, 9, ""}};
  // The mass rows trace the rounding. 39.75 + 0.3 = 40.05 gives 40 and the argon table, while 39.6
  // + 0.3 = 39.9 gives 39, which has none. 40.69 + 0.3 = 40.99 still gives 40, but 40.71 + 0.3 =
  // 41.01 gives 41.
  for (const Case& c : cases)
    EXPECT_EQ(StoppingTableName({c.iz1, c.rm1}, c.elementCount, c.firstZ, c.icompound), c.name)
        << "Z " << c.iz1 << " mass " << c.rm1 << " elements " << c.elementCount << " first "
        << c.firstZ << " compound " << c.icompound;
}

// ln E from 0 in steps of 0.1 (eV), ln S = 2 ln E - 10.
std::string TableText(int pairs) {
  std::string text;
  // Pair i is written as i * 0.1 and 2 * i * 0.1 - 10 through std::to_string, with six decimals,
  // so pair 234 reads back as 23.4 and 36.8 only up to rounding.
  for (int i = 0; i < pairs; ++i)
    text += std::to_string(i * 0.1) + " " + std::to_string(2 * i * 0.1 - 10) + "\n";
  return text;
}

// Writing 240 pairs checks that lines past the 235th are ignored rather than rejected.
TEST(StoppingTableTest, ReadsTheFirst235Pairs) {
  WorkingFolder folder;
  folder.Write("40ArSi.inp", TableText(240));
  StoppingTable table;
  ASSERT_TRUE(ReadStoppingTable("40ArSi.inp", table));
  EXPECT_EQ(table.lnE[0], 0);
  EXPECT_EQ(table.lnS[0], -10);
  // Pair 0 is exact, but pair 234 passes through decimal text, hence the looser comparison.
  EXPECT_DOUBLE_EQ(table.lnE[234], 23.4);
  EXPECT_DOUBLE_EQ(table.lnS[234], 36.8);
}

TEST(StoppingTableTest, RefusesATableThatCannotGiveAStoppingEverywhere) {
  WorkingFolder folder;
  // The full 235-pair text is the base that the failing cases shorten or prefix.
  std::string full = TableText(235);
  struct Case {
    const char* why;
    std::string content;
  } cases[] = {{"fewer pairs", TableText(234)},
               {"half a pair", TableText(234) + "23.4"},
               {"a word", "word " + full},
               {"an energy that falls", "1 1\n0.5 1\n" + TableText(233)},
               {"an energy repeated", "0 1\n" + full}};
  // Each case breaks one rule. 234 pairs are too few. A lone trailing 23.4 is no pair. A leading
  // word stops reading before any pair. 1 then 0.5 makes the energy fall. A leading "0 1" in front
  // of the full table repeats energy 0.
  for (const Case& c : cases) {
    folder.Write("table.inp", c.content);
    StoppingTable table;
    EXPECT_FALSE(ReadStoppingTable("table.inp", table)) << c.why;
  }
  // A file that does not exist is refused as well.
  StoppingTable table;
  EXPECT_FALSE(ReadStoppingTable("missing.inp", table));
}

class InterpolationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < kStoppingTablePairs; ++i) {
      // lnE steps by 0.1 from 0 and lnS alternates 0, 1, so each interval's slope is +10 or -10,
      // and the result shows which interval was chosen.
      table.lnE[i] = i * 0.1;
      table.lnS[i] = (i % 2) ? 1 : 0;  // a zigzag shows the interval used
    }
  }
  // At takes eV and divides by 1000, because InterpolateStoppingTable takes keV.
  double At(double eV) { return InterpolateStoppingTable(eV / 1000, table.lnE, table.lnS); }
  StoppingTable table;
};

TEST_F(InterpolationTest, InterpolatesLogarithmsBetweenTheNeighbouringPairs) {
  // exp(0.1) eV has lnE 0.1, exactly pair 1, whose lnS is 1, giving e. exp(0.15) lies halfway
  // between pairs 1 and 2 (lnS 1 and 0), giving exp(0.5). exp(0.125) lies a quarter of the way,
  // giving exp(0.75).
  EXPECT_NEAR(At(std::exp(0.1)), std::exp(1.0), 1e-12);
  EXPECT_NEAR(At(std::exp(0.2)), 1, 1e-12);
  EXPECT_NEAR(At(std::exp(0.15)), std::exp(0.5), 1e-12);
  EXPECT_NEAR(At(std::exp(0.125)), std::exp(0.75), 1e-12);
  // lnE 23.35 lies between pairs 233 (lnS 1) and 234 (lnS 0), so the search reaches the last
  // interval.
  EXPECT_NEAR(At(std::exp(23.35)), std::exp(0.5), 1e-12);
}

TEST_F(InterpolationTest, ExtrapolatesAlongTheEndIntervals) {
  // Below: along pairs 0 and 1; above: along pairs 233 and 234.
  EXPECT_NEAR(At(std::exp(-0.1)), std::exp(-1.0), 1e-12);
  // lnE 23.5 is 0.1 past pair 234, and the last interval's slope of -10 takes lnS from 0 to -1.
  // Below the table, 0.1 before pair 0 with slope +10 likewise gives -1.
  EXPECT_NEAR(At(std::exp(23.5)), std::exp(-1.0), 1e-12);
}

TEST_F(InterpolationTest, GivesZeroAtZeroEnergyAndOverAFlatInterval) {
  EXPECT_EQ(InterpolateStoppingTable(0, table.lnE, table.lnS), 0);
  // Equal energies at pairs 233 and 234 flatten the interval used above the table, so the stopping
  // there is zero.
  table.lnE[234] = table.lnE[233];
  EXPECT_EQ(At(std::exp(23.5)), 0);
}

TEST(StoppingTableTest, CompoundsAreMatchedExactly) {
  EXPECT_EQ(CompoundIndex("air gas"), 1);
  EXPECT_EQ(CompoundIndex("gallium arsenide"), 3);
  EXPECT_EQ(CompoundIndex("sodium iodide"), 8);
  // A capital letter or a trailing blank is enough to miss, and an element's name is no compound.
  EXPECT_EQ(CompoundIndex("Gallium arsenide"), 0);
  EXPECT_EQ(CompoundIndex("gallium arsenide "), 0);
  EXPECT_EQ(CompoundIndex("silicon"), 0);
}

}  // namespace
