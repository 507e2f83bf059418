/*
 * Tests that a run traces exactly what separate passes would, that it reads the legacy file and
 * the stopping tables once, and that missing files repeat their codes. It also tests that the
 * trace is appended to, emptied or left unopened as asked. Each test works in a working folder
 * with the station data copied, the coefficients loaded and the legacy file set to 1.
 */
#include "common/calc/calculation_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "common/calc/layer_passage.h"
#include "common/calc/stopping_coefficients.h"
#include "testing/stopping_table_file.h"
#include "testing/working_folder.h"

namespace {

constexpr double kArgonMass = 39.962;

CalculatorLayer Silicon(double thickness) {
  return SingleElementLayer(14, 28.086, 2.33, thickness);
}

class CalculationRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.CopyStationData();
    LoadStoppingCoefficients();
    folder.Write(kLegacyCalculationsFile, "1\n");
  }
  // Argon from 15 MeV/u through 50 mg/cm2 of silicon.
  int Pass(CalculationRun& run) {
    // Argon at 15 MeV/u toward a depth goal of 50 mg/cm2 matched by kMatchDepth, with no compound
    // index.
    return ComputeLayerPassage(Silicon(50), kArgonMass, 18, 15, 50, kMatchDepth, 0, results, run);
  }
  WorkingFolder folder;
  CalculatorResults results;
};

TEST_F(CalculationRunTest, ARunsTraceIsThatOfItsPassesRunOneByOne) {
  // Without a run, each call opens the trace itself and appends its pass; passes at 15, 14 and 13
  // MeV/u make the reference trace.
  for (int i = 0; i < 3; ++i)
    ComputeLayerPassage(Silicon(50), kArgonMass, 18, 15 - i, 50, kMatchDepth, 0, results);
  const std::string onePassEach = folder.Read(kCalculationTraceFile);
  ASSERT_FALSE(onePassEach.empty());
  {
    // Emptying first leaves only this run's three passes, which must equal the reference.
    CalculationRun run(TraceStart::kEmpty);
    for (int i = 0; i < 3; ++i)
      ComputeLayerPassage(Silicon(50), kArgonMass, 18, 15 - i, 50, kMatchDepth, 0, results, run);
  }
  EXPECT_EQ(folder.Read(kCalculationTraceFile), onePassEach);

  std::ostringstream elsewhere;
  {
    // A run on a caller's stream must write the same lines there and leave the file as it was.
    CalculationRun run(elsewhere, std::nullopt);
    for (int i = 0; i < 3; ++i)
      ComputeLayerPassage(Silicon(50), kArgonMass, 18, 15 - i, 50, kMatchDepth, 0, results, run);
  }
  EXPECT_EQ(elsewhere.str(), onePassEach);
  EXPECT_EQ(folder.Read(kCalculationTraceFile), onePassEach) << "the file untouched";
}

TEST_F(CalculationRunTest, TheLegacyFileAndTablesAreReadOncePerRun) {
  // A constant stopping table for argon in silicon; the legacy value 1 from SetUp keeps this first
  // run on the formulas regardless.
  folder.Write("40ArSi.inp", ConstantStoppingTableText(10));
  CalculationRun run;
  ASSERT_EQ(Pass(run), kPassDone);
  const double byFormulas = results.Let;
  // Changed during the run, the files are taken as they were at its first
  // pass; a new run reads them again.
  folder.Write(kLegacyCalculationsFile, "0\n");
  ASSERT_EQ(Pass(run), kPassDone);
  EXPECT_EQ(results.Let, byFormulas);

  // A new run reads the legacy file again, now 0, so it takes the table, whose constant 10 becomes
  // the LET; rewriting the table to 20 mid-run changes nothing.
  CalculationRun tables;
  ASSERT_EQ(Pass(tables), kPassDone);
  EXPECT_NEAR(results.Let, 10, 1e-9);
  folder.Write("40ArSi.inp", ConstantStoppingTableText(20));
  ASSERT_EQ(Pass(tables), kPassDone);
  EXPECT_NEAR(results.Let, 10, 1e-9);
}

TEST_F(CalculationRunTest, MissingFilesGiveTheirCodesAtEveryPass) {
  std::filesystem::remove(kLegacyCalculationsFile);
  CalculationRun noLegacy;
  EXPECT_EQ(Pass(noLegacy), kNoLegacyFile);
  folder.Write(kLegacyCalculationsFile, "0\n");
  EXPECT_EQ(Pass(noLegacy), kNoLegacyFile) << "read once: still missing for this run";

  // legacy given as 0 skips the file read and asks for a table; none has been written in this
  // test, so each pass returns the same code.
  CalculationRun noTable(TraceStart::kAppend, 0);
  EXPECT_EQ(Pass(noTable), kNoStoppingTable);
  EXPECT_EQ(Pass(noTable), kNoStoppingTable);
}

// An appending run after a trace line that a full disk cut starts its
// trace on a line of its own.
TEST_F(CalculationRunTest, AnAppendingRunStartsAfterALineTheDiskCut) {
  // No trailing newline, as after a cut write; the run's first line must then begin on a line of
  // its own.
  folder.Write(kCalculationTraceFile, "an earlier comp");
  {
    CalculationRun run(TraceStart::kAppend);
    Pass(run);
  }
  EXPECT_EQ(folder.Read(kCalculationTraceFile).rfind("an earlier comp\nmatch=1\tZ2=14\t", 0), 0u);
}

TEST_F(CalculationRunTest, AnEmptyingRunStartsTheTraceAfresh) {
  folder.Write(kCalculationTraceFile, "an earlier computation\n");
  {
    CalculationRun run(TraceStart::kAppend);
    // Opening to append without a pass must leave the earlier content untouched.
    EXPECT_TRUE(run.TraceOpened());
  }
  EXPECT_EQ(folder.Read(kCalculationTraceFile), "an earlier computation\n");
  {
    CalculationRun run(TraceStart::kEmpty);
    Pass(run);
  }
  EXPECT_EQ(folder.Read(kCalculationTraceFile).rfind("match=1\tZ2=14\tE/A=15\tgoal=50", 0), 0u);
  std::filesystem::remove(kCalculationTraceFile);
  // A directory at the trace's path cannot be opened as a file, so TraceOpened reports false.
  std::filesystem::create_directory(kCalculationTraceFile);
  EXPECT_FALSE(CalculationRun(TraceStart::kEmpty).TraceOpened());
}

}  // namespace
