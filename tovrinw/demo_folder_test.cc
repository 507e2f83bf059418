// The demo working folder that scripts/make_demo_folder.sh makes holds
// every file TovrinW's start-up reads, in the layouts the readers expect,
// and what the day its programs played left, all of it stamped before the
// folder was made. The maker replaces no folder it did not make.
#include "testing/demo_folder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/beam/beam_at_target.h"
#include "common/frame/messages.h"
#include "common/state/common_state.h"
#include "common/station/selection_marker.h"
#include "common/station/station_files.h"
#include "common/station/station_mode.h"
#include "common/text_io.h"
#include "platform/headless_backend.h"
#include "platform/process.h"
#include "testing/time_stamps.h"
#include "testing/working_folder.h"

namespace {

namespace fs = std::filesystem;

class DemoFolderTest : public ::testing::Test {
 protected:
  DemoFolderTest() {
    demo = MakeDemoFolder(folder);
    made = std::time(nullptr);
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
  std::time_t made;  // when the maker had finished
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
  SelectionMarker marker(SelectionKind::kBeam);
  EXPECT_TRUE(RecomputeBeamAtTarget(nullptr, marker).committed);
  EXPECT_EQ(BeamStoppedFlag, 0) << "the demo beam reaches the device";
  EXPECT_EQ(Lines("CurrentBeamDELReB.dat")[0], committed);
}

// Plypicker made BeamTest.lay the current set and wrote the files derived
// from it (its unit names carry a blank of their own).
TEST_F(DemoFolderTest, TheDerivedLayerFilesFollowTheLayerFile) {
  EXPECT_EQ(Lines("CurrentLayerFileName.dat"), std::vector<std::string>{"BeamTest.lay"});
  std::vector<std::string> layers = Lines("BeamTest.lay");  // mode 3: working folder
  EXPECT_EQ(Lines("LayerSummary.dat"),
            (std::vector<std::string>{"Silicon   ROT   0  um", "Silicon dioxide   ROT   1  um",
                                      "Aluminum   ROT   2  um"}));
  std::vector<std::string> reversed = Lines("CurrentLayersReversed.dat");
  ASSERT_EQ(reversed.size(), layers.size());
  EXPECT_EQ(layers.front(), "Silicon");
  EXPECT_EQ(reversed.front(), "Aluminum");
  EXPECT_EQ(Lines("LayerDetails.dat")[0], "Layer data from file \"BeamTest.lay\"");
}

// The beam and the layers are chosen as at the station, through Ionpicker
// and Plypicker: the range table and the beam history are theirs, and the
// log records the selection before the runs.
TEST_F(DemoFolderTest, TheBeamAndLayerSelectionsLeaveTheirReports) {
  std::vector<std::string> table = Lines("RangeTable.txt");
  ASSERT_GT(table.size(), 5u);
  EXPECT_EQ(table[0].rfind("15.0 MeV/u 40Ar @ K150   at ", 0), 0u) << table[0];
  EXPECT_NE(table[0].find(" MeV)   in Silicon at "), std::string::npos) << table[0];
  EXPECT_EQ(table[2].rfind("   MeV/u        MeV", 0), 0u) << table[2];
  EXPECT_EQ(table[table.size() - 2].rfind("Highest LET: ", 0), 0u);

  std::vector<std::string> selections = Lines("HistoryOfAllBeams.dat");
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_EQ(selections[0].substr(0, 3), " 66");
  EXPECT_EQ(Lines("HistoryOfCurrentBeam.dat"),
            (std::vector<std::string>{"15.0 MeV/u 40Ar @ K150 ", "has been selected on ", " ",
                                      selections[0].substr(3)}));

  std::vector<std::string> log = Lines("demo-log");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].substr(22), "New beam: 15.0 MeV/u 40Ar @ K150");
}

// The day the programs played ended before the folder was made: a TovrinW
// started at once writes its log lines after the last one there.
TEST_F(DemoFolderTest, EveryTimeStampLiesBeforeTheFolderWasMade) {
  std::vector<std::string> log = Lines("demo-log");
  ASSERT_GT(log.size(), 3u);
  std::time_t previous = 0;
  for (const std::string& line : log) {
    std::time_t stamped = StampTime(line);
    EXPECT_NE(stamped, -1) << line;
    EXPECT_LE(stamped, made) << line;
    EXPECT_GE(stamped, previous) << "out of order: " << line;
    previous = stamped;
  }
  for (const std::string& line : Lines("HistoryOfAllBeams.dat")) {
    EXPECT_NE(StampTime(line.substr(3)), -1) << line;
    EXPECT_LE(StampTime(line.substr(3)), made) << line;
  }
}

// The maker makes a new or empty folder into the demo, and replaces a
// folder only when it made it itself; any other folder that holds
// something keeps what it holds, a link at the marker's name too. A name
// that begins with "-" is a name.
TEST(DemoFolderMakerTest, ReplacesOnlyAFolderItMade) {
  WorkingFolder folder;
  fs::create_directory("empty");
  folder.Write("mine/thesis.txt", "five years");
  folder.Write("-mine/thesis.txt", "five years");
  fs::create_directory_symlink("mine", "link");
  folder.Write("linked/thesis.txt", "five years");
  fs::create_symlink("../mine/thesis.txt", "linked/.tovrin-demo-folder");
  const struct {
    const char* name;
    const char* added;  // a file put into the folder after the run before
    bool made;
  } cases[] = {
      {"-x", nullptr, true},      {"-x", "-x/notes.txt", true}, {"empty", nullptr, true},
      {"mine", nullptr, false},   {"-mine", nullptr, false},    {"link", nullptr, false},
      {"linked", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.added) folder.Write(c.added, "added");
    int status = RunDemoFolderMaker(DemoFolderMaker(), {c.name});
    EXPECT_EQ(status == 0, c.made) << status;
    EXPECT_EQ(folder.Exists(std::string(c.name) + "/demo-log"), c.made);
    if (c.added) {
      EXPECT_FALSE(folder.Exists(c.added));
    }
  }
  EXPECT_EQ(folder.Read("mine/thesis.txt"), "five years");
  EXPECT_EQ(folder.Read("-mine/thesis.txt"), "five years");
  EXPECT_EQ(folder.Read("linked/thesis.txt"), "five years");
  EXPECT_TRUE(fs::is_symlink("link"));
}

// A copy of the repository's scripts in repo/ below the working folder, so
// that the demo/ a maker run replaces is the test's.
class RepositoryDemoFolderTest : public ::testing::Test {
 protected:
  RepositoryDemoFolderTest() {
    fs::create_directories("repo/scripts");
    fs::copy_file(DemoFolderMaker(), maker);
    for (const char* files : {"help", "demo-files"})
      fs::create_directory_symlink(DemoFolderMaker().parent_path() / files,
                                   fs::path("repo/scripts") / files);
    folder.Write("repo/demo/old-run.txt", "from an older demo");
  }

  // Runs the copy from repo/, as scripts/demo.sh runs the maker.
  int RunMaker(const std::vector<std::string>& arguments) {
    fs::current_path(folder.path() / "repo");
    int status = RunDemoFolderMaker(folder.path() / maker, arguments);
    fs::current_path(folder.path());
    return status;
  }

  WorkingFolder folder;
  const fs::path maker = "repo/scripts/make_demo_folder.sh";
};

// Run without a folder, the maker replaces the repository's demo/ (even
// one made before the makers left their marker), also named as "demo"
// from the repository, as scripts/demo.sh names it.
TEST_F(RepositoryDemoFolderTest, ReplacesTheRepositorysDemoFolder) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, std::vector<std::string>{"demo"}}) {
    SCOPED_TRACE(arguments.size());
    folder.Write("repo/demo/old-run.txt", "from an older demo");
    fs::remove("repo/demo/.tovrin-demo-folder");  // the marker of the run before
    EXPECT_EQ(RunMaker(arguments), 0);
    EXPECT_FALSE(folder.Exists("repo/demo/old-run.txt"));
    EXPECT_TRUE(folder.Exists("repo/demo/demo-log"));
  }
}

// An empty name is a mistake (an unset variable), never the default.
TEST_F(RepositoryDemoFolderTest, AnEmptyNameIsRefusedAndReplacesNothing) {
  EXPECT_EQ(RunMaker({""}), 2);
  EXPECT_EQ(folder.Read("repo/demo/old-run.txt"), "from an older demo");
  EXPECT_FALSE(folder.Exists("repo/demo/demo-log"));
}

}  // namespace
