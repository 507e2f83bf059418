// The demo working folder that scripts/make_demo_folder.sh makes holds
// every file TovrinW's start-up reads, in the layouts the readers expect.
#include "testing/demo_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/beam/beam_at_target.h"
#include "common/frame/messages.h"
#include "common/state/common_state.h"
#include "common/station/station_files.h"
#include "common/station/station_mode.h"
#include "common/text_io.h"
#include "platform/headless_backend.h"
#include "platform/process.h"
#include "testing/working_folder.h"

namespace {

namespace fs = std::filesystem;

class DemoFolderTest : public ::testing::Test {
 protected:
  DemoFolderTest() {
    demo = MakeDemoFolder(folder);
    EXPECT_FALSE(demo.empty());
    fs::current_path(demo);
  }

  // The white-space separated tokens of a file.
  static std::vector<std::string> Tokens(const std::string& name) {
    std::ifstream in(name);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
  }

  static std::vector<std::string> Lines(const std::string& name) {
    std::ifstream in(name);
    std::vector<std::string> lines;
    for (std::string line; ReadLine(in, line);) lines.push_back(line);
    return lines;
  }

  static bool AllNumbers(const std::vector<std::string>& tokens, size_t from) {
    for (size_t i = from; i < tokens.size(); ++i) {
      std::istringstream in(tokens[i]);
      double value;
      if (!(in >> value) || !in.eof()) return false;
    }
    return true;
  }

  WorkingFolder folder;
  fs::path demo;
};

TEST_F(DemoFolderTest, EveryFileTheStartUpReadsIsThere) {
  for (const char* name : {"CyclotronInUse.dat",
                           "SkipInfoMessages.dat",
                           "DemoStatus.dat",
                           "CurrentLogFileName.dat",
                           "Options.dat",
                           "TargetLocation.dat",
                           "VacK150.dat",
                           "StagehandStatus.dat",
                           "CurrentBeamName.dat",
                           "CurrentBeamNZAMeV.dat",
                           "CurrentBeamDELReB.dat",
                           "LayerSummary.dat",
                           "CurrentLayerFileName.dat",
                           "LastComment.dat",
                           "CalibrationFactor.dat",
                           "ShieldStatus.dat",
                           "DACgainCorrectionFactor.dat",
                           "DetectorBiasLog.dat",
                           "DemoTransmissionFactor.dat",
                           "DoLegacyCalculations.dat",
                           "CurrentLayersReversed.dat",
                           "LayerDetails.dat",
                           "RunParameters.dat",
                           "RunNumberIncrement.dat",
                           "scoef.95a",
                           "scoef.95b",
                           "scoefgas.95"})
    EXPECT_TRUE(fs::exists(name)) << name;
  EXPECT_TRUE(fs::is_directory("users"));
}

TEST_F(DemoFolderTest, EveryProgramsHelpPageIsThereAndLinksTheOthers) {
  EXPECT_TRUE(fs::is_regular_file("TovrinW.htm"));
  std::string main = folder.Read("demo/TovrinW.htm");
  for (const char* page : {"Plypicker.htm", "Plywright.htm", "Ionforge.htm"}) {
    EXPECT_TRUE(fs::is_regular_file(page)) << page;
    EXPECT_NE(main.find(std::string("href=\"") + page), std::string::npos) << page;
  }
}

TEST_F(DemoFolderTest, TheStationIsK150InModeThreeWithTheDeviceInVacuum) {
  int mode = -1;
  ASSERT_TRUE(ReadStationMode(mode));
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(Lines("DemoStatus.dat"), std::vector<std::string>{"3"});
  int cyclotron = 0;
  ASSERT_TRUE(ReadCyclotronInUse(cyclotron));
  EXPECT_EQ(cyclotron, 150);
  EXPECT_EQ(Tokens("TargetLocation.dat"), std::vector<std::string>{"1"});
  EXPECT_EQ(Tokens("DoLegacyCalculations.dat"), std::vector<std::string>{"1"});
}

TEST_F(DemoFolderTest, SetupStatusAndOptionsHoldTheirCountsOfValues) {
  for (const char* setup : {"VacK150.dat", "VacK500.dat", "AirK150.dat", "AirK500.dat"}) {
    std::vector<std::string> tokens = Tokens(setup);
    ASSERT_EQ(tokens.size(), 8u + 8 * 5 + 8 * 2) << setup;
    EXPECT_TRUE(AllNumbers(tokens, 8)) << setup;
  }
  std::vector<std::string> status = Lines("StagehandStatus.dat");
  EXPECT_EQ(status[0], "Beam centre");
  std::vector<std::string> counts = Tokens("StagehandStatus.dat");
  EXPECT_EQ(counts.size(), 2u + 17);  // the name's two words, then 17 integers
  EXPECT_TRUE(AllNumbers(counts, 2));
  std::vector<std::string> options = Tokens("Options.dat");
  ASSERT_EQ(options.size(), 22u);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(options[i].size(), 1u);
  EXPECT_TRUE(AllNumbers(options, 7));
}

TEST_F(DemoFolderTest, TheBeamFilesDescribeOneBeam) {
  std::vector<std::string> definition = Tokens("CurrentBeamNZAMeV.dat");
  std::vector<std::string> result = Tokens("CurrentBeamDELReB.dat");
  ASSERT_EQ(definition.size(), 4u);
  ASSERT_EQ(result.size(), 7u);
  EXPECT_EQ(definition[0], result[0]);
  EXPECT_EQ(Lines("CurrentBeamName.dat")[0].size(), 22u);
  // The bias log has a record for it: 21 integers each.
  std::vector<std::string> bias = Tokens("DetectorBiasLog.dat");
  ASSERT_EQ(bias.size() % 21, 0u);
  bool found = false;
  for (size_t i = 0; i < bias.size(); i += 21) found |= bias[i] == definition[0];
  EXPECT_TRUE(found);
}

TEST_F(DemoFolderTest, TheCommittedBeamIsWhatTheComputationGives) {
  std::string committed = Lines("CurrentBeamDELReB.dat")[0];
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed(backend);
  ResetCommonState("Tovrin");
  ASSERT_TRUE(ReadStationMode(StationMode));
  DegraderFoilCount = 6;
  EXPECT_TRUE(RecomputeBeamAtTarget(nullptr).committed);
  EXPECT_EQ(BeamStoppedFlag, 0) << "the demo beam reaches the device";
  EXPECT_EQ(Lines("CurrentBeamDELReB.dat")[0], committed);
}

TEST_F(DemoFolderTest, TheDerivedLayerFilesFollowTheLayerFile) {
  EXPECT_EQ(Lines("CurrentLayerFileName.dat"), std::vector<std::string>{"BeamTest.lay"});
  std::vector<std::string> layers = Lines("BeamTest.lay");  // mode 3: working folder
  std::vector<std::string> summary = Lines("LayerSummary.dat");
  ASSERT_EQ(summary.size(), 3u);
  EXPECT_EQ(summary[0], "Silicon   ROT   0 um");
  std::vector<std::string> reversed = Lines("CurrentLayersReversed.dat");
  ASSERT_EQ(reversed.size(), layers.size());
  EXPECT_EQ(layers.front(), "Silicon");
  EXPECT_EQ(reversed.front(), "Aluminum");
  EXPECT_EQ(Lines("LayerDetails.dat")[0], "Layer data from file \"BeamTest.lay\"");
}

}  // namespace
