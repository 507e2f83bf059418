/*
 * Runs WriteRangeTable for argon in silicon with legacy calculations and reads back the table from
 * its staging file. The tests cover where the grid starts and ends, a beam slower than one grid
 * step, which points compete for the highest LET, tables that cannot be staged, the tilt's effect
 * on depth and LET, and a failing pass.
 */
#include "common/beam/range_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/calc/calculation_run.h"
#include "common/calc/stopping_coefficients.h"
#include "common/frame/messages.h"
#include "common/replace_file.h"
#include "common/state/common_state.h"
#include "common/text_io.h"
#include "platform/headless_backend.h"
#include "testing/file_size_limit.h"
#include "testing/ordinary_user.h"
#include "testing/working_folder.h"

namespace {

// The table is staged beside the one in place until the beam files'
// commit takes it.
const std::string kStagedTable = StagingFileName("RangeTable.txt");

// The lines are: the title, a blank line, the column heading, a blank line, the rows, then a blank
// line, the highest-LET line and a final blank line.
std::vector<std::string> Rows(const std::string& table) {
  std::istringstream in(table);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The rows lie between the four heading lines and the three closing ones.
  return {lines.begin() + 4, lines.end() - 3};
}

class RangeTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCommonState("Plypicker");
    folder.CopyStationData();
    // A 1 selects legacy calculations. With 0, the selection tests end in the
    // missing-stopping-table error.
    folder.Write("DoLegacyCalculations.dat", "1\n");
    LoadStoppingCoefficients();
    input.beamName = "Ar";
    input.z = 18;
    input.mass = 40;
    input.substrate.LayerDensity = 2.33;
    input.substrate.ElementCount = 1;
    input.substrate.ElementZ[1] = 14;
    input.substrate.ElementMass[1] = 28.0855;
    input.substrate.ElementFraction[1] = 1;
    input.substrateName = "Si";
    input.tLabel = "deg";
    input.entryLet = 10;
  }
  std::vector<std::string> TableFrom(double entryEnergy) {
    input.entryEnergy = entryEnergy;
    CalculatorResults results;
    CalculationRun run;
    // Nothing commits the table here, so the rows come from the staging file and not from
    // RangeTable.txt.
    WriteRangeTable(nullptr, input, results, run);
    return Rows(folder.Read(kStagedTable));
  }
  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
  RangeTableInput input;
};

TEST_F(RangeTableTest, TheGridStartsAtThePointBelowTheEntry) {
  // trunc(1500.5) / 100 - 0.01 = 14.99, so both entry energies start the grid at the same goal.
  for (double e0 : {15.0, 15.005}) {
    std::vector<std::string> rows = TableFrom(e0);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[1].substr(0, 8), "   14.99") << e0;
    EXPECT_EQ(rows[2].substr(0, 8), "   14.98") << e0;
    EXPECT_EQ(rows.size(), 1u + 1499 + 1) << "entry, 14.99 down to 0.01, rest";
    EXPECT_EQ(rows[rows.size() - 2].substr(0, 8), "    0.01");
    EXPECT_EQ(rows.back().substr(0, 8), "    0.00");
  }
}

TEST_F(RangeTableTest, ASlowBeamHasOnlyItsEntryAndRest) {
  // 0.005 truncates to 0.00, which makes the first goal -0.01 fail the loop test, so only the pass
  // to rest runs.
  std::vector<std::string> rows = TableFrom(0.005);
  ASSERT_EQ(rows.size(), 2u);
  // 0.005 MeV/u times mass 40 is 0.2 MeV. With cosT at 1, the nominal and effective values are
  // equal.
  EXPECT_EQ(rows[0], StringPrintf("%8.2f %10.3f %7.1f %7.1f   %#8.4g   %#8.4g", 0.005, 0.2, 0.0,
                                  0.0, 10.0, 10.0));
}

TEST_F(RangeTableTest, ThePointAtRestDoesNotCompeteForTheHighestLet) {
  // An entry LET as low as the LET at rest: the entry keeps the highest.
  input.entryLet = 0;
  std::vector<std::string> rows = TableFrom(0.005);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.back().substr(0, 8), "    0.00");
  std::string table = folder.Read(kStagedTable);
  // E stays at the entry's 0.005 because the pass to rest never calls GridPoint.
  EXPECT_NE(table.find("\nHighest LET: 0,  highest effective LET: 0  at  E = 0.005 MeV/u  or  "
                       "0.2 MeV\n"),
            std::string::npos)
      << table;
}

// The table in place belongs to the committed beam: a new one that cannot
// be staged whole leaves it as it is, and no staging file behind.
TEST_F(RangeTableTest, ATableThatCannotBeStagedEndsTheProgramAndKeepsTheOne) {
  namespace fs = std::filesystem;
  input.entryEnergy = 15;
  const struct {
    const char* what;
    long bytes;  // the file size limit; -1 for none
    bool readOnly;
  } cases[] = {
      {"a full disk", 4096, false},
      {"a read-only table, for an ordinary user", -1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("RangeTable.txt", "the committed beam's table\n");
    if (c.readOnly) fs::permissions("RangeTable.txt", fs::perms::owner_read);
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    desk.ExpectBox({.text = "Error opening RangeTable.txt - please fix the problem and restart "
                            "the program.",
                    .icon = platform::Icon::Error});
    auto step = [&] {
      CalculatorResults results;
      CalculationRun run;
      WriteRangeTable(nullptr, input, results, run);
    };
    // The read-only case runs as an ordinary user because a privileged process could write the
    // file anyway. The other case caps file size below what the full table needs.
    EXPECT_EQ(c.readOnly ? ExitCodeAsOrdinaryUser(desk, folder.path(), step)
                         : ExitCodeUnderFileSizeLimit(desk, c.bytes, step),
              1);
    EXPECT_EQ(folder.Read("RangeTable.txt"), "the committed beam's table\n");
    EXPECT_FALSE(folder.Exists(kStagedTable));
    fs::permissions("RangeTable.txt", fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST_F(RangeTableTest, TiltHalvesDepthAndDoublesLet) {
  input.cosT = 0.5;
  std::vector<std::string> rows = TableFrom(1.0);
  std::istringstream last(rows.back());
  double e, total, depth, effectiveDepth, let, effectiveLet;
  last >> e >> total >> depth >> effectiveDepth >> let >> effectiveLet;
  // Both depths are printed to one decimal, so the halving holds only to about that rounding.
  EXPECT_NEAR(effectiveDepth, depth / 2, 0.06);
  EXPECT_NEAR(effectiveLet, 2 * let, 1e-3);
}

TEST_F(RangeTableTest, AFailingPassEndsTheTable) {
  input.mass = -40;  // the calculator refuses a negative energy
  backend.ExpectBox({.icon = platform::Icon::Error});
  // The first goal, -1.01, fails the loop test, so the pass to rest is the only pass and it raises
  // the one expected box.
  input.entryEnergy = -1;
  CalculatorResults results;
  CalculationRun run;
  RangeTableOutput output = WriteRangeTable(nullptr, input, results, run);
  // The failed pass adds no row and no depth, so the range stays 0 and the entry's LET of 10
  // remains the highest.
  EXPECT_EQ(output.nominalRange, 0);
  std::string table = folder.Read(kStagedTable);
  EXPECT_NE(table.find("Highest LET: 10"), std::string::npos);
}

}  // namespace
