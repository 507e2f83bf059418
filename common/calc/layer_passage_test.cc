/*
 * Exercises ComputeLayerPassage, which steps an ion through a layer toward a depth or energy goal,
 * fills CalculatorResults and appends to the calculation trace. The base fixture clears the global
 * coefficient tables and writes a legacy file of "0", so stopping tables are looked for. The
 * derived fixture loads the station's coefficients and writes "1", which selects the formulas.
 * Results start at sentinels, so a call that fails early can be seen to leave them alone.
 * TableUsed looks in the trace for iUse13=1.
 */
#include "common/calc/layer_passage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/calc/calculation_trace.h"
#include "common/calc/electronic_stopping.h"
#include "common/calc/nuclear_stopping.h"
#include "common/calc/stopping_coefficients.h"
#include "common/calc/stopping_table.h"
#include "common/text_io.h"
#include "testing/stopping_table_file.h"
#include "testing/working_folder.h"

namespace {

// Passed to ComputeLayerPassage as its mass and atomic-number arguments; brace initializers give
// rm1 first.
struct Ion {
  double rm1;
  int iz1;
};

const Ion kArgon40{39.962, 18};
const Ion kProton{1.0, 1};
const Ion kCarbon{12.0, 6};

CalculatorLayer Silicon(double thickness) {
  return SingleElementLayer(14, 28.086, 2.33, thickness);
}

// Air by mass: nitrogen, oxygen and argon.
CalculatorLayer Air(double density, double thickness) {
  CalculatorLayer layer = SingleElementLayer(7, 14.007, density, thickness);
  // The element arrays are used from index 1, so entry 0 is padding; the three fractions add up to
  // 1.
  layer.ElementCount = 3;
  layer.ElementZ = {0, 7, 8, 18};
  layer.ElementMass = {0, 14.007, 15.999, 39.948};
  layer.ElementFraction = {0, 0.755, 0.232, 0.013};
  return layer;
}

class LayerPassageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These tables are globals; clearing them keeps coefficients loaded by one test out of the
    // next.
    ElementCoefficientTable = {};
    GasCoefficientTable = {};
    // With "0" a stopping table file is sought, so an argon passage without one ends with code 5.
    folder.Write(kLegacyCalculationsFile, "0\n");
  }

  int Pass(const CalculatorLayer& layer, Ion ion, double energy, double goal, int match,
           int icompound = 0) {
    return ComputeLayerPassage(layer, ion.rm1, ion.iz1, energy, goal, match, icompound, results);
  }

  std::vector<std::string> TraceLines() const {
    std::istringstream in(folder.Read(kCalculationTraceFile));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  bool TableUsed() const {
    return folder.Read(kCalculationTraceFile).find("iUse13=1") != std::string::npos;
  }

  WorkingFolder folder;
  // Distinct sentinels that no passage here produces, so untouched results are recognisable.
  CalculatorResults results{11, 22, 33};
};

// The station's published coefficients loaded, and legacy calculations:
// the formulas for every ion.
class PublishedPassageTest : public LayerPassageTest {
 protected:
  void SetUp() override {
    LayerPassageTest::SetUp();
    folder.CopyStationData();
    LoadStoppingCoefficients();
    // Written after loading; only a file read as the integer 1 selects the formulas.
    folder.Write(kLegacyCalculationsFile, "1");
  }
};

void ExpectResults(const CalculatorResults& results, double depth, double energy, double let) {
  // Exact comparisons, for values taken straight from a goal, an entry or the sentinels; computed
  // values are checked with EXPECT_NEAR instead.
  EXPECT_EQ(results.Depth, depth);
  EXPECT_EQ(results.FinalEnergy, energy);
  EXPECT_EQ(results.Let, let);
}

// Precedence of the codes. A negative energy gives 1, even with an energy goal or no legacy file.
// A goal on the wrong side of the entry energy for the step direction gives 2. A zero energy gives
// 3, zeroing energy and LET but keeping depth. Only then does a missing legacy file give 7 and a
// missing table 5.
TEST_F(LayerPassageTest, ResultCodesAreDecidedInTheirOrder) {
  struct Case {
    const char* why;
    double energy;
    double goal;
    int match;
    double thickness;
    Ion ion;
    const char* legacy;  // null: no "DoLegacyCalculations.dat"
    int code;
    CalculatorResults after;
  } cases[] = {
      {"negative energy", -1, 5, kMatchDepth, 5, kArgon40, "0", 1, {11, 22, 33}},
      {"negative energy first", -1, 5, kMatchEnergy, 5, kArgon40, "0", 1, {11, 22, 33}},
      {"negative energy before files", -1, 5, kMatchDepth, 5, kArgon40, nullptr, 1, {11, 22, 33}},
      {"energy goal above", 10, 20, kMatchEnergy, 5, kArgon40, "0", 2, {11, 22, 33}},
      {"energy goal below, backwards", 10, 5, kMatchEnergy, -5, kArgon40, "0", 2, {11, 22, 33}},
      {"zero energy, goal above", 0, 5, kMatchEnergy, 5, kArgon40, "0", 2, {11, 22, 33}},
      {"zero energy", 0, 5, kMatchDepth, 5, kArgon40, "0", 3, {11, 0, 0}},
      {"zero energy, goal zero", 0, 0, kMatchEnergy, 5, kArgon40, "0", 3, {11, 0, 0}},
      {"zero energy before files", 0, 5, kMatchDepth, 5, kArgon40, nullptr, 3, {11, 0, 0}},
      {"no legacy file", 10, 5, kMatchDepth, 5, kArgon40, nullptr, 7, {11, 22, 33}},
      {"no legacy file, ion without table",
       10,
       5,
       kMatchDepth,
       5,
       kCarbon,
       nullptr,
       7,
       {11, 22, 33}},
      {"no stopping table", 10, 5, kMatchDepth, 5, kArgon40, "0", 5, {11, 22, 33}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Both files go each round, so a null legacy field really means no file, and the trace holds
    // this case alone.
    std::filesystem::remove(folder.path() / kLegacyCalculationsFile);
    std::filesystem::remove(folder.path() / kCalculationTraceFile);
    if (c.legacy) folder.Write(kLegacyCalculationsFile, c.legacy);
    results = {11, 22, 33};
    EXPECT_EQ(Pass(Silicon(c.thickness), c.ion, c.energy, c.goal, c.match), c.code);
    ExpectResults(results, c.after.Depth, c.after.FinalEnergy, c.after.Let);
    std::vector<std::string> trace = TraceLines();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace[0].rfind("match=", 0), 0u);
    // Among these codes only the missing-table case writes iUse13=1.
    EXPECT_EQ(TableUsed(), c.code == kNoStoppingTable);
  }
}

TEST_F(LayerPassageTest, ATableThatCannotBeUsedCountsAsMissing) {
  std::string full = ConstantStoppingTableText(10);
  // The first text drops the table's last line: searching back from size() - 2 skips the final
  // newline and finds the one before that line. The second puts two lines ahead of the whole
  // table. Both count as no table and leave the sentinels.
  for (const std::string& content :
       {full.substr(0, full.rfind('\n', full.size() - 2) + 1), "1 1\n0 1\n" + full}) {
    folder.Write("40ArSi.inp", content);
    EXPECT_EQ(Pass(Silicon(5), kArgon40, 10, 5, kMatchDepth), kNoStoppingTable);
    ExpectResults(results, 11, 22, 33);
  }
  // Text after a complete table is not read, so it does not spoil the table.
  folder.Write("40ArSi.inp", full + "more text that is not read\n");
  EXPECT_EQ(Pass(Silicon(5), kArgon40, 10, 5, kMatchDepth), kPassDone);
}

TEST_F(LayerPassageTest, TraceShowsEveryStepOfAShortPassage) {
  // A compound table of constant total stopping 100: steps of 0.001 MeV/u
  // go 1e-5 mg/cm2 deep at 1 MeV/u; the third step lands on the goal.
  folder.Write("1HAir.inp", ConstantStoppingTableText(100));
  CalculatorLayer layer = SingleElementLayer(7, 14.007, 0.0012, 2.5e-5);
  ASSERT_EQ(Pass(layer, kProton, 1, 2.5e-5, kMatchDepth, 1), kPassDone);
  // Each step loses 0.1% of the energy: 1 to 0.999 at depth 0.001 / 100 = 1e-5, then to 0.998001
  // at 1e-5 + 0.000999 / 100 = 1.999e-5. The last step is cut to the 5.01e-6 left, losing 100 ×
  // 5.01e-6 = 5.01e-4 to reach 0.9975, and the closing line repeats that point.
  EXPECT_EQ(folder.Read(kCalculationTraceFile),
            "match=1\tZ2=7\tE/A=1\tgoal=2.5e-05\tnumber of elements=1\n"
            "icompound=1   iz1=1   rm1=1   iUse13=1\n"
            "0\t1\t100\n"
            "1e-05\t0.999\t100\n"
            "1.999e-05\t0.998001\t100\n"
            "2.5e-05\t0.9975\t100\n"
            "2.5e-05\t0.9975\t100\n");
  EXPECT_EQ(results.Depth, 2.5e-5);
  EXPECT_NEAR(results.FinalEnergy, 0.9975, 1e-12);
  // The compound's LET: its total stopping less the elements' nuclear
  // stopping, weighted by mass.
  EXPECT_NEAR(results.Let + NuclearStopping({1, 1.0}, 7, 14.007, 997.5), 100, 1e-9);
  EXPECT_LT(results.Let, 100);
}

TEST_F(LayerPassageTest, FormulasCombineTheElementsByMassFraction) {
  // Proton coefficients that give stopping 1 eV/(1e15 atoms/cm2) at
  // 100 keV/u: in MeV cm2/mg that is 0.6022 / molar mass.
  for (int z : {6, 8}) {
    // Columns 9 to 16 hold A1-A8. With this fit the proton stopping at 100 keV/u is 2(1 + 1)/(3 +
    // 1) = 1, and the masses 6.022 and 12.044 turn it into 0.1 and 0.05 MeV cm2/mg.
    double* a = &ElementCoefficientTable[z][9];
    const double fit[8] = {1, 0, 1, 0, 2, 0, 100 * std::exp(1.0), 0};
    std::copy(fit, fit + 8, a);
  }
  CalculatorLayer layer = SingleElementLayer(6, 6.022, 2, 1);
  layer.ElementCount = 2;
  layer.ElementZ[2] = 8;
  layer.ElementMass[2] = 12.044;
  layer.ElementFraction = {0, 0.25, 0.75};
  // An energy goal at the entry energy, 0.1 MeV/u or 100 keV/u, ends the passage there, so the LET
  // is 0.25 × 0.1 + 0.75 × 0.05 = 0.0625; no table is used, though the legacy file says 0.
  ASSERT_EQ(Pass(layer, kProton, 0.1, 0.1, kMatchEnergy), kPassDone);
  EXPECT_NEAR(results.Let, 0.25 * 0.1 + 0.75 * 0.05, 1e-12);
  EXPECT_FALSE(TableUsed());
}

TEST_F(PublishedPassageTest, TheLegacyIntegerAndTheIonChooseTheTable) {
  folder.Write("40ArSi.inp", ConstantStoppingTableText(10));
  struct Case {
    const char* legacy;
    double rm1;
    bool table;
  } cases[] = {{"0", 39.962, true},       {"2", 39.962, true},    {"-1", 39.962, true},
               {"", 39.962, true},        {"text", 39.962, true}, {"1", 39.962, false},
               {" 1\r\n", 39.962, false}, {"0", 39.6, false}};
  // Empty, non-numeric, 0, 2 and -1 all keep the table. The integer 1, even with a leading space
  // and CR LF, selects the formulas. A mass of 39.6 finds no 40Ar table and falls to the formulas.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("legacy '") + c.legacy + "', mass " + std::to_string(c.rm1));
    folder.Write(kLegacyCalculationsFile, c.legacy);
    folder.Write(kCalculationTraceFile, "");
    ASSERT_EQ(Pass(Silicon(5), {c.rm1, 18}, 10, 0, kMatchDepth), kPassDone);
    EXPECT_EQ(TableUsed(), c.table);
    if (c.table) {
      EXPECT_EQ(TraceLines()[1],
                "icompound=0   iz1=18   rm1=" + FormatDefault(c.rm1) + "   iUse13=1");
      EXPECT_NEAR(results.Let, 10, 1e-9);
    } else {
      EXPECT_EQ(results.Let, ElectronicStopping({18, c.rm1}, 14, 28.086, 10 * c.rm1 * 1000, 0));
    }
  }
}

TEST_F(PublishedPassageTest, ACompoundIndexChoosesTheCompoundsTable) {
  folder.Write(kLegacyCalculationsFile, "0");
  folder.Write("84KrGaAs.inp", ConstantStoppingTableText(30));
  CalculatorLayer layer = SingleElementLayer(31, 69.723, 5.32, 1);
  layer.ElementCount = 2;
  layer.ElementZ[2] = 33;
  layer.ElementMass[2] = 74.922;
  layer.ElementFraction = {0, 0.482, 0.518};
  Ion krypton{83.912, 36};
  // Index 3 with krypton reads 84KrGaAs.inp. Its 30 is the total stopping, and the LET is that
  // less the weighted nuclear stopping, hence the loose tolerance.
  ASSERT_EQ(Pass(layer, krypton, 10, 10, kMatchEnergy, 3), kPassDone);
  EXPECT_TRUE(TableUsed());
  EXPECT_NEAR(results.Let, 30, 0.1);
  ASSERT_EQ(Pass(layer, krypton, 10, 10, kMatchEnergy, 0), kPassDone);
  EXPECT_NE(results.Let, 30) << "without the index, the formulas";
}

TEST_F(PublishedPassageTest, AnElementTableGivesTheElectronicPartOnly) {
  folder.Write(kLegacyCalculationsFile, "0");
  folder.Write("40ArSi.inp", ConstantStoppingTableText(10));
  ASSERT_EQ(Pass(Silicon(5), kArgon40, 0.5, 0, kMatchDepth), kPassDone);
  EXPECT_NEAR(results.Let, 10, 1e-9);
  // The steps use the total: the table's value plus the nuclear stopping.
  double total = 10 + NuclearStopping({18, 39.962}, 14, 28.086, 0.5 * 39.962 * 1000);
  // A zero depth goal leaves one step line: depth 0, entry energy, total stopping.
  EXPECT_EQ(TraceLines().back(), "0\t0.5\t" + FormatDefault(total));
}

TEST_F(PublishedPassageTest, AGoalMetAtTheEntryReturnsTheEntryValues) {
  double entry = ElectronicStopping({18, 39.962}, 14, 28.086, 15 * 39.962 * 1000, 0);
  for (int match : {kMatchDepth, kMatchEnergy}) {
    SCOPED_TRACE(match);
    folder.Write(kCalculationTraceFile, "");
    double goal = match == kMatchDepth ? 0 : 15;
    ASSERT_EQ(Pass(Silicon(100), kArgon40, 15, goal, match), kPassDone);
    ExpectResults(results, 0, 15, entry);
    EXPECT_EQ(TraceLines().size(), 2u) << "the call and the one step; no closing line";
  }
}

TEST_F(PublishedPassageTest, ALayerThickerThanTheRangeStopsTheIon) {
  ASSERT_EQ(Pass(Silicon(1e6), kArgon40, 15, 1e6, kMatchDepth), kPassDone);
  EXPECT_EQ(results.FinalEnergy, 0);
  // 600 MeV argon goes some 250 um into silicon: about 58 mg/cm2.
  EXPECT_GT(results.Depth, 45);
  EXPECT_LT(results.Depth, 70);
  std::vector<std::string> trace = TraceLines();
  EXPECT_EQ(trace.back(), FormatDefault(results.Depth) + "\t0\t0");
  EXPECT_GT(trace.size(), 10000u);
  EXPECT_LT(trace.size(), 14000u);
}

TEST_F(PublishedPassageTest, GoalsAreReachedExactly) {
  for (double depth : {1e-4, 0.37, 12.5, 40.0}) {
    ASSERT_EQ(Pass(Silicon(depth), kArgon40, 15, depth, kMatchDepth), kPassDone);
    // The last step is cut so the depth equals the goal exactly.
    EXPECT_EQ(results.Depth, depth);
    EXPECT_GT(results.FinalEnergy, 0);
  }
  double previousDepth = 0;
  for (double energy : {14.99, 7.5, 0.01, 1e-3}) {
    ASSERT_EQ(Pass(Silicon(1e6), kArgon40, 15, energy, kMatchEnergy), kPassDone);
    EXPECT_EQ(results.FinalEnergy, energy);
    EXPECT_GT(results.Depth, previousDepth);
    previousDepth = results.Depth;
  }
}

TEST_F(PublishedPassageTest, APassageInTwoPartsGoesAsFarAsOne) {
  ASSERT_EQ(Pass(Silicon(1e6), kArgon40, 15, 1e6, kMatchDepth), kPassDone);
  double range = results.Depth;
  ASSERT_EQ(Pass(Silicon(20), kArgon40, 15, 20, kMatchDepth), kPassDone);
  ASSERT_EQ(Pass(Silicon(1e6), kArgon40, results.FinalEnergy, 1e6, kMatchDepth), kPassDone);
  // The split moves where the steps fall, so the two ranges agree within 0.1% rather than exactly.
  EXPECT_NEAR(20 + results.Depth, range, range * 1e-3);
}

TEST_F(PublishedPassageTest, ANegativeThicknessRaisesTheEnergy) {
  // A negative thickness with a depth goal of -10 steps backwards, and the energy rises.
  ASSERT_EQ(Pass(Silicon(-10), kArgon40, 5, -10, kMatchDepth), kPassDone);
  EXPECT_EQ(results.Depth, -10);
  double raised = results.FinalEnergy;
  EXPECT_GT(raised, 5);
  // Forwards through the same layer the ion comes back to its energy.
  ASSERT_EQ(Pass(Silicon(10), kArgon40, raised, 10, kMatchDepth), kPassDone);
  EXPECT_NEAR(results.FinalEnergy, 5, 5e-3);
  // An energy goal above the entry, stepping backwards.
  ASSERT_EQ(Pass(Silicon(-10), kArgon40, 5, 6, kMatchEnergy), kPassDone);
  EXPECT_EQ(results.FinalEnergy, 6);
  EXPECT_LT(results.Depth, 0);
}

TEST_F(PublishedPassageTest, ALayerBelowTheDensityLimitIsAGas) {
  // Below 10000 keV/u the gas coefficients of N, O and Ar apply; above, the
  // elements' own high-energy fit, the same for both. A layer at the limit
  // is no gas.
  for (double energy : {1.0, 20.0}) {
    ASSERT_EQ(Pass(Air(0.0012, 1), kProton, energy, energy, kMatchEnergy), kPassDone);
    double gas = results.Let;
    // At kGasDensityLimit the layer is solid: LayerStopping takes gas only strictly below it.
    ASSERT_EQ(Pass(Air(kGasDensityLimit, 1), kProton, energy, energy, kMatchEnergy), kPassDone);
    // 1 MeV/u is 1000 keV/u, below the 10000 keV/u where the gas rows give way to the element's
    // high-energy fit; 20 MeV/u is above it.
    if (energy < 10)
      EXPECT_NE(gas, results.Let);
    else
      EXPECT_EQ(gas, results.Let);
  }
}

TEST_F(PublishedPassageTest, AtomicNumbersBeyondTheTablesHaveNoElectronicStopping) {
  // Only the nuclear stopping is left: a thin layer is crossed at once.
  CalculatorLayer heavy = SingleElementLayer(100, 257, 9, 1);
  ASSERT_EQ(Pass(heavy, kArgon40, 15, 1, kMatchDepth), kPassDone);
  EXPECT_EQ(results.Depth, 1);
  EXPECT_EQ(results.Let, 0);
  EXPECT_GT(results.FinalEnergy, 14.9);
  ASSERT_EQ(Pass(Silicon(1), {257, 100}, 1, 1, kMatchDepth), kPassDone);
  EXPECT_EQ(results.Let, 0);
  EXPECT_EQ(results.Depth, 1);
}

TEST_F(PublishedPassageTest, TheElementCountIsKeptWithinTheArrays) {
  // Without elements the formulas give no stopping: the ion stops at once.
  for (int count : {0, -1}) {
    CalculatorLayer layer = Silicon(10);
    // A count of 0 or -1 gives the formulas no elements, so zero stopping; the passage ends at
    // depth 0 with energy and LET 0.
    layer.ElementCount = count;
    ASSERT_EQ(Pass(layer, kArgon40, 15, 10, kMatchDepth), kPassDone);
    ExpectResults(results, 0, 0, 0);
    EXPECT_EQ(TraceLines().back(), "0\t0\t0");
  }
  // Beyond ten, the ten the layer holds; here elements 2 to 10 are empty.
  CalculatorLayer layer = Silicon(1);
  // The LET is silicon's alone, since elements 2 to 10 are empty; the header still shows the count
  // given, 11.
  layer.ElementCount = 11;
  folder.Write(kCalculationTraceFile, "");
  ASSERT_EQ(Pass(layer, kArgon40, 15, 15, kMatchEnergy), kPassDone);
  EXPECT_EQ(results.Let, ElectronicStopping({18, 39.962}, 14, 28.086, 15 * 39.962 * 1000, 0));
  EXPECT_EQ(TraceLines()[0], "match=3\tZ2=14\tE/A=15\tgoal=15\tnumber of elements=11");
}

TEST_F(PublishedPassageTest, AnEnergyThatIsNoNumberEndsThePassage) {
  // An infinite entry energy ends within a few lines with final energy 0.
  ASSERT_EQ(Pass(Silicon(10), kArgon40, INFINITY, 10, kMatchDepth), kPassDone);
  EXPECT_EQ(results.FinalEnergy, 0);
  EXPECT_LT(TraceLines().size(), 10u);
}

TEST_F(PublishedPassageTest, TheTraceIsAppendedToAndMayBeMissing) {
  folder.Write(kCalculationTraceFile, "earlier\n");
  ASSERT_EQ(Pass(Silicon(0), kArgon40, 15, 0, kMatchDepth), kPassDone);
  ASSERT_EQ(Pass(Silicon(0), kArgon40, 14, 0, kMatchDepth), kPassDone);
  std::vector<std::string> trace = TraceLines();
  // Each zero-goal passage appends a header and one step after the line already there: 1 + 2 + 2 =
  // 5, the second header at index 3.
  ASSERT_EQ(trace.size(), 5u);
  EXPECT_EQ(trace[0], "earlier");
  EXPECT_EQ(trace[3].rfind("match=1\tZ2=14\tE/A=14\t", 0), 0u);
  // A trace that cannot be opened changes nothing else.
  std::filesystem::remove(folder.path() / kCalculationTraceFile);
  // A directory at the trace's path cannot be opened as a file; the passage still reaches its
  // depth goal.
  std::filesystem::create_directory(folder.path() / kCalculationTraceFile);
  ASSERT_EQ(Pass(Silicon(1), kArgon40, 15, 1, kMatchDepth), kPassDone);
  EXPECT_EQ(results.Depth, 1);
}

}  // namespace
