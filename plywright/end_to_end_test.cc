// The built Plywright run for real, headless, in the demo folder: a script
// plays the operator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/station/layer_record.h"
#include "common/station/layer_reports.h"
#include "testing/demo_folder.h"
#include "testing/program_run.h"

namespace {

using Names = std::vector<std::string>;

// Reads whitespace-separated numbers up to the first token that is not one, so "66   18   39.9624"
// gives {66, 18, 39.9624} and an empty text gives an empty vector.
std::vector<double> Numbers(const std::string& text) {
  std::istringstream in(text);
  std::vector<double> numbers;
  for (double value; in >> value;) numbers.push_back(value);
  return numbers;
}

class PlywrightRunTest : public ::testing::Test {
 protected:
  // An empty path means the demo folder could not be made; moving into it lets relative names
  // below, such as "Thicker oxide.lay", resolve there.
  void SetUp() override {
    demo = MakeDemoFolder(folder);
    ASSERT_FALSE(demo.empty());
    std::filesystem::current_path(demo);
  }

  // Names are relative to the demo folder, so Read("BeamTest.lay") reads the demo's own layer
  // file.
  std::string Read(const std::string& name) const { return folder.Read("demo/" + name); }

  WorkingFolder folder;
  std::filesystem::path demo;
};

// The demo's set, upstream: Silicon (the substrate), 1 um of silicon
// dioxide, 2 um of aluminum, all rotating.
TEST_F(PlywrightRunTest, AThicknessAndAUnitChangedOnPageZeroAreSavedUnderANewName) {
  // Taken before the run, so that the beam result and the old layer file can be compared with what
  // the run leaves.
  std::string beamBefore = Read("CurrentBeamDELReB.dat");
  std::string original = Read("BeamTest.lay");
  // The script types 3 into the oxide's thickness, clicks the mil radio of the aluminium row,
  // types the new name and ends with the click that saves, as the files checked below show.
  ProgramRun run = RunProgramScripted("Plywright",
                                      "text 1007 3\n"  // silicon dioxide: 3 um
                                      "click 1034\n"   // aluminum: 2 um in mil
                                      "text 1006 Thicker oxide\n"
                                      "click 1\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // A save ends with exit code 0 and TovrinW.exe as the only program started.
  EXPECT_EQ(run.starts, Names{"TovrinW.exe"});

  LayerTable saved;
  std::ifstream file("Thicker oxide.lay");
  ASSERT_EQ(ReadLayerRecords(file, EndOfListRule::kEndOfFile, saved), LayerReadStatus::kComplete);
  ASSERT_EQ(saved.count(), 3);
  EXPECT_EQ(saved.layers[1].name, "Silicon dioxide");
  EXPECT_EQ(saved.layers[1].thickness, 3);
  EXPECT_EQ(saved.layers[1].unit, kMicrometre);
  // The oxide's element count survives the edit unchanged.
  EXPECT_EQ(saved.layers[1].elementCount, 2);
  // The aluminium's 2 um become 2 / 25.4 = 0.0787402 mil, written to six significant digits.
  EXPECT_EQ(saved.layers[2].thickness, 0.0787402);
  EXPECT_EQ(saved.layers[2].unit, kMil);
  EXPECT_EQ(Read("BeamTest.lay"), original) << "the old file is kept";

  // The name file holds the bare file name, with no folder, and a newline.
  EXPECT_EQ(Read("CurrentLayerFileName.dat"), "Thicker oxide.lay\n");
  EXPECT_EQ(Read("LayerSummary.dat"),
            "Silicon   ROT   0 um\nSilicon dioxide   ROT   3 um\nAluminum   ROT   0.0787402 mil\n");
  std::ostringstream reversed;
  // The reversed file is the saved records written from the last layer down to layer 0.
  for (int k = 2; k >= 0; --k) WriteLayerRecord(reversed, saved.layers[k]);
  EXPECT_EQ(Read("CurrentLayersReversed.dat"), reversed.str());
  std::string details = Read("LayerDetails.dat");
  EXPECT_EQ(details.rfind("Layer data from file \"Thicker oxide.lay\"\n\nLayer 0: Silicon\n", 0),
            0u);
  EXPECT_NE(details.find("\nLayer 2: Aluminum\n"), std::string::npos);
  EXPECT_NE(details.find("   Layer thickness = 0.0787402 mil\n"), std::string::npos);
  // By the end of the save every staged file has been renamed or removed.
  for (const char* staged :
       {"CurrentLayers.tmp", "filays.tmp", "LayerSummary.tmp", "CurrentLayersReversed.tmp"})
    EXPECT_FALSE(std::filesystem::exists(staged)) << staged;

  // The committed beam, carried through the thicker oxide: less energy at
  // the device than the demo's 593.642 MeV, the beam itself unchanged.
  std::vector<double> before = Numbers(beamBefore);
  std::vector<double> after = Numbers(Read("CurrentBeamDELReB.dat"));
  // Of the seven numbers, the test checks the first, the second, the energy at the device in the
  // third and the beam energy in the sixth.
  ASSERT_EQ(after.size(), 7u);
  EXPECT_EQ(after[0], 66);
  EXPECT_EQ(after[1], 0) << "no degrader";
  // The thicker oxide takes more energy from the beam, but less than a tenth of it.
  EXPECT_LT(after[2], before[2]);
  EXPECT_GT(after[2], 0.9 * before[2]);
  EXPECT_EQ(after[5], 599.436);
  // The staged copy of the result is left equal to the committed one.
  EXPECT_EQ(Read("CurrentBeamDELReB.tmp"), Read("CurrentBeamDELReB.dat"));
  EXPECT_EQ(Read("CurrentBeamNZAMeV.dat"), "66   18   39.9624   599.436\n");
  EXPECT_EQ(Read("CurrentBeamName.dat"), "15.0 MeV/u 40Ar @ K150\n");
  EXPECT_NE(Read("RangeTable.txt").find(" in Silicon at "), std::string::npos);
}

TEST_F(PlywrightRunTest, CancelAnsweredYesStartsTovrinWAndWritesNothing) {
  std::string summary = Read("LayerSummary.dat");
  // Escape after the typed 9 meets a No and the dialog stays open; the later click meets a Yes,
  // which ends the run with exit code 1.
  ProgramRun run = RunProgramScripted("Plywright",
                                      "text 1007 9\n"
                                      "box No Discard all changes?\n"
                                      "escape\n"
                                      "box Yes Discard all changes?\n"
                                      "click 2\n");
  EXPECT_EQ(run.exitCode, 1) << run.errors;
  EXPECT_EQ(run.starts, Names{"TovrinW.exe"});
  // The typed 9 reaches no file: the summary and the current name stay as the demo had them.
  EXPECT_EQ(Read("LayerSummary.dat"), summary);
  EXPECT_EQ(Read("CurrentLayerFileName.dat"), "BeamTest.lay\n");
}

}  // namespace
