#include "common/beam/beam_selection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "common/beam/beam_at_target.h"
#include "common/frame/messages.h"
#include "common/station/selection_marker.h"
#include "common/station/station_mode.h"
#include "platform/dialog.h"
#include "platform/headless_backend.h"
#include "platform/program_exit.h"
#include "testing/exit_code.h"
#include "testing/file_size_limit.h"
#include "testing/outside_file.h"
#include "testing/sample_layers.h"
#include "testing/station_folder.h"

namespace {

using platform::Icon;

// The exit code of a child that started something before it ended.
constexpr int kSomethingStarted = 9;

class BeamSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramGlobals("Ionpicker", 6);
    WriteStationFiles(folder, StationSetup{});
    WriteBeam(folder, 54, 18, kArgonMass, kArgonEnergy, "40Ar 15 MeV/u @ K150  ");
    WriteLayerSet(folder, "Stack.lay", {Substrate()}, false);
  }
  BeamSelection Listed() {
    return {"New beam: ", "40Ar 15 MeV/u @ K150  ", 54, "40Ar 15 MeV/u @ K150", 0, false};
  }
  void ExpectConfirmation() {
    backend.ExpectBox({.text = "40Ar 15 MeV/u @ K150 beam selected successfully.",
                       .caption = "Ionpicker",
                       .icon = Icon::Information});
  }
  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
  platform::Dialog dialog{platform::DialogTemplate{102, "Ionpicker K150"}};
  SelectionMarker marker{SelectionKind::kBeam};
};

TEST_F(BeamSelectionTest, RecordsTheBeamAndHandsOverToTovrinW) {
  ExpectConfirmation();
  CompleteBeamSelection(dialog, Listed(), marker);
  EXPECT_EQ(folder.Read("run2024").substr(22), "New beam: 40Ar 15 MeV/u @ K150\n");
  EXPECT_EQ(folder.Read("HistoryOfAllBeams.dat"), " 54  24/03/05  09:07:03\n");
  EXPECT_EQ(folder.Read("HistoryOfCurrentBeam.dat"),
            "40Ar 15 MeV/u @ K150 \nhas been selected on \n \n  24/03/05  09:07:03\n");
  ASSERT_EQ(backend.ProcessCalls().size(), 2u);
  EXPECT_EQ(backend.ProcessCalls()[0].argv,
            (std::vector<std::string>{"Copy of HistoryOfCurrentBeam(dat).txt"}));
  EXPECT_EQ(backend.StartedPrograms(), (std::vector<std::string>{"TovrinW.exe"}));
  EXPECT_TRUE(dialog.Ended());
  EXPECT_EQ(dialog.Result(), platform::kIdOk);
  EXPECT_TRUE(folder.Exists("CurrentBeamDELReB.dat"));
}

// Every file the completion writes whole is made anew: a link left at its
// name is replaced, and what it pointed to outside the folder stays as it
// was.
TEST_F(BeamSelectionTest, ItsFilesAreMadeAnewNeverThroughALink) {
  const char* written[] = {"atempt.txt", "RangeTable.txt", "HistoryOfCurrentBeam.dat",
                           "Copy of HistoryOfCurrentBeam(dat).txt"};
  OutsideFile outside;
  for (const char* name : written) outside.LinkAt(name);
  ExpectConfirmation();
  CompleteBeamSelection(dialog, Listed(), marker);
  EXPECT_TRUE(outside.Untouched());
  for (const char* name : written) EXPECT_TRUE(IsPlainFile(name)) << name;
  EXPECT_EQ(folder.Read("Copy of HistoryOfCurrentBeam(dat).txt"),
            folder.Read("HistoryOfCurrentBeam.dat"));
}

// An entry the history cannot take ends the program before the beam is
// confirmed, its history written or anything started. The history is made
// larger than anything the computation writes, so that a size limit at it
// stops only the entry.
TEST_F(BeamSelectionTest, AHistoryEntryTheDiskCannotTakeEndsTheSelectionUnconfirmed) {
  constexpr std::uintmax_t kHistorySize = 64 << 20;
  folder.Write("HistoryOfAllBeams.dat", "");
  std::filesystem::resize_file("HistoryOfAllBeams.dat", kHistorySize);  // sparse
  backend.ExpectBox({.text = "Error opening file HistoryOfAllBeams.dat - please fix the problem "
                             "and restart the program.",
                     .caption = "Ionpicker",
                     .icon = Icon::Error});
  auto complete = [&] {
    try {
      CompleteBeamSelection(dialog, Listed(), marker);
    } catch (const platform::ProgramExit&) {
      // Whether the child started a viewer or a program, told by its code.
      if (!backend.ProcessCalls().empty() || !backend.StartedPrograms().empty())
        platform::FatalExit(kSomethingStarted);
      throw;
    }
  };
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, kHistorySize, complete), 1);
  EXPECT_EQ(std::filesystem::file_size("HistoryOfAllBeams.dat"), kHistorySize);
  EXPECT_EQ(folder.Read("run2024").substr(22), "New beam: 40Ar 15 MeV/u @ K150\n");
  EXPECT_TRUE(folder.Exists("CurrentBeamDELReB.dat")) << "the beam was committed";
  EXPECT_FALSE(folder.Exists("HistoryOfCurrentBeam.dat"));
  EXPECT_FALSE(folder.Exists("Copy of HistoryOfCurrentBeam(dat).txt"));
}

TEST_F(BeamSelectionTest, AStoppedBeamGoesToThePositioningProgram) {
  WritePositions(folder, 0, 0, 8);
  backend.ExpectBox({.text = "Beam fully stopped in Al degrader.", .icon = Icon::Exclamation});
  ExpectConfirmation();
  CompleteBeamSelection(dialog, Listed(), marker);
  EXPECT_EQ(backend.StartedPrograms(), (std::vector<std::string>{"Stagehand.exe"}));
  EXPECT_EQ(BeamStoppedFlag, 0);
}

// Only a flag of 1 skips Ionforge's entry: any other number adds it. A
// missing flag (Ionpicker never ran in this folder) ends the program after
// the log line, before the entry.
TEST_F(BeamSelectionTest, IonforgeReadsTheHistoryFlagAndRemovesTheTrace) {
  const char* selected = "15.0 MeV/u Ar @ K150 beam selected successfully.";
  struct Case {
    const char* flag;  // nullptr: no file
    bool added;
    const char* box;
    std::optional<int> exitCode;
  } cases[] = {
      {"1\n", false, selected, std::nullopt},
      {"0\n", true, selected, std::nullopt},
      {"2\n", true, selected, std::nullopt},
      {"-1\n", true, selected, std::nullopt},
      {nullptr, false,
       "Error opening file UpdateHistory.dat - please fix the problem and restart the program", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag ? c.flag : "missing");
    std::filesystem::remove("UpdateHistory.dat");
    if (c.flag) folder.Write("UpdateHistory.dat", c.flag);
    folder.Write("HistoryOfAllBeams.dat", "  0  24/01/01  10:00:00\n");
    std::filesystem::remove("run2024");
    backend.ExpectBox({.text = c.box});
    EXPECT_EQ(ExitCodeOf([&] {
                CompleteBeamSelection(
                    dialog,
                    {"New Ionforge: ", "15.0 MeV/u Ar @ K150", 0, "Ionforge", std::nullopt, true},
                    marker);
              }),
              c.exitCode);
    EXPECT_EQ(backend.PendingBoxes(), 0u);
    EXPECT_EQ(
        folder.Read("HistoryOfAllBeams.dat"),
        std::string("  0  24/01/01  10:00:00\n") + (c.added ? "  0  24/03/05  09:07:03\n" : ""));
    EXPECT_EQ(folder.Read("run2024").substr(22), "New Ionforge: 15.0 MeV/u Ar @ K150\n");
    if (!c.exitCode) {
      EXPECT_FALSE(folder.Exists("atempt.txt"));
    }
  }
}

TEST_F(BeamSelectionTest, AFailedComputationRecordsNothingButStillHandsOver) {
  folder.Write("DoLegacyCalculations.dat", "0\n");
  backend.ExpectBox({.icon = Icon::Error});  // no stopping table
  CompleteBeamSelection(dialog, Listed(), marker);
  EXPECT_FALSE(folder.Exists("run2024"));
  EXPECT_FALSE(folder.Exists("HistoryOfAllBeams.dat"));
  EXPECT_EQ(backend.StartedPrograms(), (std::vector<std::string>{"TovrinW.exe"}));
  EXPECT_EQ(BeamCalculationOk, 1);
  EXPECT_TRUE(dialog.Ended());
}

TEST_F(BeamSelectionTest, TheMarkerEndsWithTheCommitBeforeAnythingIsRecordedOrStarted) {
  // A left-over marker asking for the beam and the layers: this selection
  // makes the beam whole, not the layer files.
  folder.Write(kSelectionMarker, "layers beam\n");
  ASSERT_TRUE(marker.Take(&dialog));
  backend.ExpectBox({.text = "40Ar 15 MeV/u @ K150 beam selected successfully.",
                     .whileOpen = [&] { EXPECT_EQ(folder.Read(kSelectionMarker), "layers\n"); }});
  CompleteBeamSelection(dialog, Listed(), marker);
  EXPECT_EQ(folder.Read(kSelectionMarker), "layers\n");

  std::filesystem::remove(kSelectionMarker);
  SelectionMarker fresh(SelectionKind::kBeam);
  ASSERT_TRUE(fresh.Take(&dialog));
  ExpectConfirmation();
  CompleteBeamSelection(dialog, Listed(), fresh);
  EXPECT_FALSE(folder.Exists(kSelectionMarker));
}

TEST_F(BeamSelectionTest, AComputationThatCommitsNothingLeavesTheMarkerAsFound) {
  folder.Write("DoLegacyCalculations.dat", "0\n");
  for (const char* found : {"", "layers\n"}) {
    SCOPED_TRACE(found);
    if (*found) folder.Write(kSelectionMarker, found);
    SelectionMarker taken(SelectionKind::kBeam);
    ASSERT_TRUE(taken.Take(&dialog));
    backend.ExpectBox({.icon = Icon::Error});  // no stopping table
    CompleteBeamSelection(dialog, Listed(), taken);
    EXPECT_EQ(folder.Exists(kSelectionMarker), *found != '\0');
    EXPECT_EQ(folder.Read(kSelectionMarker), found);
  }
}

}  // namespace
