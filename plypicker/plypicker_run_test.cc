// The built Plypicker run for real, headless, in a station working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/text_io.h"
#include "plypicker/plypicker_test_fixture.h"
#include "testing/demo_folder.h"
#include "testing/program_run.h"

namespace {

using Names = std::vector<std::string>;

class PlypickerRunTest : public PlypickerTest {
 protected:
  // Each test starts from a station whose Thin.lay holds silicon, 2 um of gold and 20 um of
  // aluminium, and runs the built program under a script.
  void SetUp() override {
    WriteStation();
    WriteLayerFile("Thin.lay", {Substrate(), Gold(2), Aluminium(20)});
  }
  // The script lines that select the second listed file, name.
  static std::string SelectSecond(const std::string& name) {
    // A "box" line declares the next expected message box. "select 1017 1" picks index 1 of the
    // list, the second sorted entry after Current.lay.
    return "box Ok File " + name + " has been selected.\nselect 1017 1\n";
  }
};

TEST_F(PlypickerRunTest, ASelectedFileBecomesCurrentAndTovrinWIsStarted) {
  std::string rangeTableBefore = folder.Read("RangeTable.txt");
  // "click 1011" presses the activate button. A successful activation ends with code 0 and starts
  // TovrinW.
  ProgramRun run = RunProgramScripted("Plypicker", SelectSecond("Thin.lay") + "click 1011\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.starts, Names{"TovrinW.exe"});

  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Thin.lay\n");
  EXPECT_EQ(folder.Read("LayerSummary.dat"),
            "silicon   FIX   0  um\ngold   FIX   2  um\naluminium   FIX   20  um\n");
  // The reversed set lists aluminium first, then gold, then the silicon substrate: the opposite of
  // the file's order.
  EXPECT_EQ(folder.Read("CurrentLayersReversed.dat"),
            LayerFileText({Aluminium(20), Gold(2), Substrate()}));
  std::string details = folder.Read("LayerDetails.dat");
  EXPECT_EQ(details.rfind("Layer data from file \"Thin.lay\"\n\nLayer 0: silicon\n", 0), 0u);
  EXPECT_NE(details.find("Layer 2: aluminium\n"), std::string::npos);
  EXPECT_NE(details.find("   Layer thickness = 20  um\n"), std::string::npos);
  // Every staging file that activation uses is gone afterwards: each was renamed into place or
  // removed.
  for (const char* tmp : {"filays.tmp", "LayerSummary.tmp", "CurrentLayersReversed.tmp"})
    EXPECT_FALSE(folder.Exists(tmp)) << tmp;

  // The committed beam carried through the new layers and committed again.
  std::istringstream result(folder.Read("CurrentBeamDELReB.dat"));
  std::vector<double> fields;
  for (double value; result >> value;) fields.push_back(value);
  // The result file must hold seven whitespace-separated numbers.
  ASSERT_EQ(fields.size(), 7u);
  // The 54 matches the first value written to CurrentBeamNZAMeV.dat below.
  EXPECT_EQ(fields[0], 54);
  // The energy at the device must lie between half and all of the beam energy after crossing 2 um
  // of gold and 20 um of aluminium.
  EXPECT_GT(fields[2], 0.5 * kArgonEnergy);  // energy at the device
  EXPECT_LT(fields[2], kArgonEnergy);
  // The result's staging file is left behind with the same contents as the committed one.
  EXPECT_EQ(folder.Read("CurrentBeamDELReB.tmp"), folder.Read("CurrentBeamDELReB.dat"));
  EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.dat"),
            "54   18   " + FormatDefault(kArgonMass) + "   " + FormatDefault(kArgonEnergy) + "\n");
  EXPECT_EQ(folder.Read("CurrentBeamName.dat"), "40Ar 15 MeV/u @ K150\n");
  std::string rangeTable = folder.Read("RangeTable.txt");
  // The range table is rewritten and starts with the beam name.
  EXPECT_NE(rangeTable, rangeTableBefore);
  EXPECT_EQ(rangeTable.rfind("40Ar 15 MeV/u @ K150   at ", 0), 0u);
  // It quotes the device energy rounded with %.0f: a field of 12.6, for example, would appear as
  // "(13 MeV)".
  EXPECT_NE(rangeTable.find(StringPrintf("(%.0f MeV)   in silicon at", fields[2])),
            std::string::npos);
}

TEST_F(PlypickerRunTest, ABlankLineBetweenRecordsKeepsTheCurrentSetAndReturnsToTovrinW) {
  // Read whole, the millimetre of gold would stop the beam; it must not
  // silently vanish behind the blank line.
  folder.Write("Gap.lay", LayerFileText({Substrate()}) + "\n" + LayerFileText({Gold(1000)}));
  std::string resultBefore = folder.Read("CurrentBeamDELReB.dat");
  ProgramRun run = RunProgramScripted(
      "Plypicker", SelectSecond("Gap.lay") +
                       "box Ok Error reading file Gap.lay - layer information remains unchanged.\n"
                       "click 1011\n");
  // The read error takes the Cancel path: code 1 and TovrinW started. The name, the reversed
  // layers and the beam result all stay those of Current.lay.
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  EXPECT_EQ(run.starts, Names{"TovrinW.exe"});
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Current.lay\n");
  EXPECT_EQ(folder.Read("CurrentLayersReversed.dat"), LayerFileText({Aluminium(10), Substrate()}));
  EXPECT_EQ(folder.Read("CurrentBeamDELReB.dat"), resultBefore);
}

TEST_F(PlypickerRunTest, CancelStartsTovrinWAndEndsWithCodeOne) {
  std::string summaryBefore = folder.Read("LayerSummary.dat");
  // "click 2" presses Cancel. The committed summary is left as it was.
  ProgramRun run = RunProgramScripted("Plypicker", "click 2\n");
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  EXPECT_EQ(run.starts, Names{"TovrinW.exe"});
  EXPECT_EQ(folder.Read("LayerSummary.dat"), summaryBefore);
}

TEST_F(PlypickerRunTest, EnterEndsWithCodeZeroAndStartsNothing) {
  // Pressing Enter after a selection ends with code 0, unlike Cancel, yet starts nothing and
  // commits nothing, unlike a click on 1011.
  ProgramRun run = RunProgramScripted("Plypicker", SelectSecond("Thin.lay") + "enter\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(run.starts.empty());
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Current.lay\n");
}

}  // namespace

namespace {

TEST(PlypickerDemoTest, TheDemoFolderOffersLayerFilesToChooseFrom) {
  WorkingFolder folder;
  std::filesystem::path demo = MakeDemoFolder(folder);
  ASSERT_FALSE(demo.empty());
  // The program works in the current directory, so the test moves into the demo folder first.
  std::filesystem::current_path(demo);
  // Listed: BareDie.lay, BeamTest.lay, Kapton.lay.
  ProgramRun run = RunProgramScripted("Plypicker",
                                      "box Ok File Kapton.lay has been selected.\n"
                                      "select 1017 2\n"
                                      "click 1011\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.starts, std::vector<std::string>{"TovrinW.exe"});
  std::ifstream name("CurrentLayerFileName.dat"), summary("LayerSummary.dat");
  std::stringstream names, lines;
  names << name.rdbuf();
  lines << summary.rdbuf();
  EXPECT_EQ(names.str(), "Kapton.lay\n");
  // The names keep the capitals used in the demo's own layer files.
  EXPECT_EQ(lines.str(), "Silicon   FIX   0  um\nPolyimide   ROT   25  um\n");
}

// The fault the marker mends, with the real programs: a Plypicker that
// ends after committing the layers but before the beam computed for them
// leaves Kapton's layers beside the results of the set before (LET 7.76,
// range 225.7 um). TovrinW warns at start-up and refuses to run until the
// layers are selected again, after which it shows Kapton's own results.
TEST(PlypickerDemoTest, ASelectionCutShortIsReportedByTovrinWUntilItIsMadeAgain) {
  WorkingFolder folder;
  std::filesystem::path demo = MakeDemoFolder(folder);
  ASSERT_FALSE(demo.empty());
  std::filesystem::current_path(demo);
  const std::string selectKapton = "box Ok File Kapton.lay has been selected.\nselect 1017 2\n";
  // A coefficient file gone ends the computation once the layers are
  // committed, and so the program.
  std::filesystem::rename("scoef.95a", "scoef.95a.away");
  ProgramRun cut = RunProgramScripted(
      "Plypicker", selectKapton +
                       "box Ok Error opening file scoef.95a - please fix the problem and restart "
                       "the program.\n"
                       "click 1011\n");
  // Without this exit, the marker check below would have no interrupted selection to show.
  ASSERT_EQ(cut.exitCode, 1) << cut.errors;
  // The coefficient file is put back before the next runs, which compute with it.
  std::filesystem::rename("scoef.95a.away", "scoef.95a");
  // The marker still names the layers, because the program ended between committing them and
  // committing the beam.
  EXPECT_EQ(folder.Read("demo/SelectionInProgress.run"), "layers\n");

  const std::string runFileBefore = folder.Read("demo/RunFileName.dat");
  // The script expects the start-up warning, dumps the controls, and expects the refusal box once
  // control 1029 is clicked.
  ProgramRun refused = RunProgramScripted(
      "TovrinW",
      "box Ok The last selection of the layers did not end properly - the beam parameters shown "
      "may be incorrect. Please select the layers again before starting a run.\n"
      "controls\n"
      "box Ok The last selection of the layers did not end properly - run aborted. Please select "
      "the layers again.\n"
      "click 1029\n");
  EXPECT_EQ(refused.exitCode, 4) << refused.errors;  // the window stays open
  // The controls show Kapton as the chosen set, while 1004 still holds the earlier set's value.
  EXPECT_NE(refused.output.find("1083\t2 (Kapton)\n"), std::string::npos) << refused.output;
  EXPECT_NE(refused.output.find("1004\t7.76\n"), std::string::npos) << "the set before's LET";
  EXPECT_EQ(folder.Read("demo/RunFileName.dat"), runFileBefore) << "no run file made";
  EXPECT_NE(folder.Read("demo/demo-log")
                .find("The last selection of the layers did not end properly - run aborted.\n"),
            std::string::npos);
  std::filesystem::remove("TovrinW.run");

  // Run again with the coefficient file back, the selection completes with code 0 and the marker
  // is removed.
  ProgramRun again = RunProgramScripted("Plypicker", selectKapton + "click 1011\n");
  ASSERT_EQ(again.exitCode, 0) << again.errors;
  EXPECT_FALSE(std::filesystem::exists("SelectionInProgress.run"));
  ProgramRun trusted = RunProgramScripted("TovrinW", "controls\n");
  EXPECT_EQ(trusted.exitCode, 4) << trusted.errors;
  // No "box [" entry appears in TovrinW's errors. Controls 1004 and 1005 now hold 7.99 and 210.9.
  EXPECT_EQ(trusted.errors.find("box ["), std::string::npos) << trusted.errors;
  EXPECT_NE(trusted.output.find("1004\t7.99\n"), std::string::npos) << trusted.output;
  EXPECT_NE(trusted.output.find("1005\t210.9\n"), std::string::npos) << trusted.output;
}

}  // namespace
