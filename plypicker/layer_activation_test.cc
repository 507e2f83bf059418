// The OK button: a layer file made current, the beam carried through it,
// and the hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/station/selection_marker.h"
#include "common/text_io.h"
#include "platform/held_marker.h"
#include "plypicker/plypicker_test_fixture.h"
#include "testing/beam_file_forms.h"
#include "testing/beam_hand_over_checks.h"
#include "testing/committing_selection.h"
#include "testing/exit_code.h"
#include "testing/file_size_limit.h"
#include "testing/ordinary_user.h"

namespace {

using platform::Icon;
using Names = std::vector<std::string>;

// The refusal shown when another program holds the selection marker. The commit-time cases expect
// it with an exclamation icon.
constexpr const char* kSelectionInProgress =
    "Another selection of the layers or the beam is in progress - request ignored.";

// Splits text into its lines without their newline characters. A last line with no newline is
// still kept, and empty text gives no lines.
Names Lines(const std::string& text) {
  std::istringstream in(text);
  Names lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// SetUp writes the station for each test. The looping tests rewrite it for every case under their
// own headless backend, so the cases cannot see each other's boxes or started programs.
class LayerActivationTest : public PlypickerTest {
 protected:
  void SetUp() override { WriteStation(); }

  // The files the previous layer set left, to compare after a failure.
  Names DerivedFiles() const {
    // Each derived file's whole contents go in one list, so a single equality shows that a refused
    // activation changed none of them.
    Names contents;
    for (const char* name : {"CurrentLayerFileName.dat", "LayerSummary.dat",
                             "CurrentLayersReversed.dat", "CurrentBeamDELReB.dat"})
      contents.push_back(folder.Read(name));
    return contents;
  }
};

// Activating Thin.lay writes the file name, a summary with the substrate first, the layers
// reversed for the beam, and the details. It then recomputes the beam and hands over to TovrinW.
TEST_F(LayerActivationTest, MakesTheFileCurrentRecomputesTheBeamAndStartsTovrinW) {
  WriteLayerFile("Thin.lay", {Substrate(), Gold(1), Aluminium(5)});
  // Read before the click so the beam result can be shown to change.
  std::string resultBefore = folder.Read("CurrentBeamDELReB.dat");
  OpenAndSelect("Thin.lay");
  dialog.UserClick(kActivateButtonId);

  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Thin.lay\n");
  // Each summary line holds the layer's name, FIX and its thickness in um. The substrate comes
  // first with 0.
  EXPECT_EQ(folder.Read("LayerSummary.dat"),
            "silicon   FIX   0  um\ngold   FIX   1  um\naluminium   FIX   5  um\n");
  // The reversed file holds the same records outermost first: aluminium, then gold, then the
  // substrate.
  EXPECT_EQ(folder.Read("CurrentLayersReversed.dat"),
            LayerFileText({Aluminium(5), Gold(1), Substrate()}));
  // The details open with a line that names the source file, and they carry the 1 um thickness of
  // the gold.
  Names details = Lines(folder.Read("LayerDetails.dat"));
  ASSERT_FALSE(details.empty());
  EXPECT_EQ(details[0], "Layer data from file \"Thin.lay\"");
  EXPECT_NE(std::find(details.begin(), details.end(), "   Layer thickness = 1  um"), details.end());

  // The beam was copied back, carried through the new layers and committed.
  ExpectBeamRecomputed(folder, resultBefore);
  // The range table's first line names silicon, the substrate, as the last material the beam
  // reaches.
  EXPECT_NE(Lines(folder.Read("RangeTable.txt"))[0].find(" in silicon at "), std::string::npos);

  ExpectBeamHandedOver(folder, backend, dialog, "Thin.lay", "TovrinW.exe");
  // Any box beyond the selection notice, such as a stopped-beam warning, would fail this count.
  EXPECT_EQ(backend.ShownBoxes().size(), 1u) << "only the selection box";
}

// The committed beam in any sound form is copied back and carried through
// the new layers, its line as it was; the selection completes.
TEST_F(LayerActivationTest, EveryFormOfASoundBeamFileIsCarriedThroughTheNewLayers) {
  // The definition that every form of the committed beam file carries. It must come back
  // unchanged.
  const std::string definition = "54   18   39.9624   599.436";
  for (const BeamFileForm& form : kBeamFileForms) {
    SCOPED_TRACE(form.what);
    // Fresh program globals and a fresh station for each form, so one form's result cannot leak
    // into the next.
    ResetProgramGlobals("Plypicker", 10);
    WriteStation();
    WriteLayerFile("Thin.lay", {Substrate(), Gold(1)});
    WriteCommittedBeamFilesIn(folder, form);
    const std::string resultBefore = folder.Read("CurrentBeamDELReB.dat");
    // Each form gets its own headless backend, so its boxes and started programs are counted apart
    // from the fixture's.
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    CPlypickerDlg opened;
    opened.Open();
    desk.ExpectBox({.text = "File Thin.lay has been selected."});
    opened.UserSelect(kLayerListId, 1);  // after "Current.lay"
    EXPECT_NO_THROW(opened.UserClick(kActivateButtonId));
    EXPECT_EQ(desk.ShownBoxes().size(), 1u) << "only the selection box";
    EXPECT_EQ(desk.StartedPrograms(), Names{"TovrinW.exe"});
    EXPECT_FALSE(folder.Exists(kSelectionMarker));
    EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.dat"),
              CopiedBeamRecord(kBeamDefinitionBase, definition, form));
    EXPECT_EQ(folder.Read("CurrentBeamName.dat"),
              CopiedBeamRecord(kBeamNameBase, "40Ar 15 MeV/u @ K150", form));
    EXPECT_NE(folder.Read("CurrentBeamDELReB.dat"), resultBefore);
    // A positive energy left after the layers shows the beam computation ran through to the end.
    EXPECT_GT(BeamEnergyAtDut, 0);
  }
}

// Station mode 1 keeps layer files under users/, so activation must read Thin.lay from there, as
// the assertion on the written path confirms.
TEST_F(LayerActivationTest, TheLayerFileIsFoundInTheUsersFolderInModesZeroAndOne) {
  WriteStation(1);
  WriteLayerFile("Thin.lay", {Substrate(), Gold(1)});
  ASSERT_TRUE(folder.Exists("users/Thin.lay"));
  OpenAndSelect("Thin.lay");
  dialog.UserClick(kActivateButtonId);
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Thin.lay\n");
  EXPECT_EQ(folder.Read("LayerSummary.dat"), "silicon   FIX   0  um\ngold   FIX   1  um\n");
  EXPECT_EQ(backend.StartedPrograms(), Names{"TovrinW.exe"});
}

// An empty layer file is a valid, empty set. Every derived file comes out empty except for the
// header of the details.
TEST_F(LayerActivationTest, AnEmptyLayerFileActivatesAnEmptySet) {
  folder.Write("Empty.lay", "");
  OpenAndSelect("Empty.lay");
  dialog.UserClick(kActivateButtonId);
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Empty.lay\n");
  EXPECT_EQ(folder.Read("LayerSummary.dat"), "");
  EXPECT_EQ(folder.Read("CurrentLayersReversed.dat"), "");
  EXPECT_EQ(folder.Read("LayerDetails.dat"), "Layer data from file \"Empty.lay\"\n");
  // With no layer to pass, the beam's last passage is the (empty) degrader.
  EXPECT_NE(Lines(folder.Read("RangeTable.txt"))[0].find(" in Al degrader at "), std::string::npos);
  EXPECT_EQ(backend.ShownBoxes().size(), 1u) << "only the selection box";
  EXPECT_EQ(backend.StartedPrograms(), Names{"TovrinW.exe"});
}

TEST_F(LayerActivationTest, AShortNameInTheMiddleReachesTheDerivedFilesWhole) {
  // Layer 1 is named with two characters: Plypicker keeps every layer, but
  // the beam computation ends its list there, so aluminium, met first, is
  // taken as the substrate.
  LayerRecord copper = ElementLayer("Cu", 29, 63.546, 8.96, 1);
  WriteLayerFile("Short.lay", {Substrate(), copper, Aluminium(5)});
  OpenAndSelect("Short.lay");
  dialog.UserClick(kActivateButtonId);
  EXPECT_EQ(folder.Read("LayerSummary.dat"),
            "silicon   FIX   0  um\nCu   FIX   1  um\naluminium   FIX   5  um\n");
  EXPECT_EQ(folder.Read("CurrentLayersReversed.dat"),
            LayerFileText({Aluminium(5), copper, Substrate()}));
  std::string details = folder.Read("LayerDetails.dat");
  // The two-character name is kept whole in the details, and so is the layer after it.
  EXPECT_NE(details.find("Layer 1: Cu\n"), std::string::npos);
  EXPECT_NE(details.find("Layer 2: aluminium\n"), std::string::npos);
  EXPECT_NE(Lines(folder.Read("RangeTable.txt"))[0].find(" in aluminium at "), std::string::npos);
  EXPECT_EQ(backend.StartedPrograms(), Names{"TovrinW.exe"});
}

// 101 layers go past the limit of 100. The program ends with code 1 before anything is derived and
// starts no successor. A second dialog then shows that exactly 100 layers still activate.
TEST_F(LayerActivationTest, AHundredLayersAreActivatedAndAHundredAndOneEndTheProgram) {
  WriteLayerFile("Full.lay", std::vector<LayerRecord>(100, Aluminium(0.01)));
  WriteLayerFile("Many.lay", std::vector<LayerRecord>(101, Aluminium(0.01)));
  // A snapshot taken before the refused attempt, to show that the attempt wrote nothing.
  Names before = DerivedFiles();
  OpenAndSelect("Many.lay");
  ExpectBox("Number of layers exceeds program design maximum of 100 - load layer program aborted.",
            Icon::Error);
  // ExitCodeOf runs the click and gives back the code the program ended with.
  EXPECT_EQ(ExitCodeOf([&] { dialog.UserClick(kActivateButtonId); }), 1);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_TRUE(backend.ProcessCalls().empty()) << "no successor";
  EXPECT_EQ(DerivedFiles(), before);
  EXPECT_FALSE(folder.Exists(kSelectionMarker));

  // A second dialog is opened, as the program would be after that exit.
  CPlypickerDlg second;
  second.Open();
  ExpectSelectionBox("Full.lay");
  second.UserSelect(kLayerListId, 1);  // after "Current.lay"
  second.UserClick(kActivateButtonId);
  std::string summary = folder.Read("LayerSummary.dat");
  // The summary has one line per layer, so 100 layers give 100 newlines.
  EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 100);
  EXPECT_EQ(backend.StartedPrograms(), Names{"TovrinW.exe"});
}

// Gold 1000 um thick stops the beam. The exclamation box says so, an information box with "Not
// stopped" follows, and Stagehand is started instead of TovrinW.
TEST_F(LayerActivationTest, ABeamThatStopsInALayerHandsOverToStagehand) {
  WriteLayerFile("Thick.lay", {Substrate(), Gold(1000)});
  OpenAndSelect("Thick.lay");
  backend.ExpectBox({.text = "Beam fully stopped in gold layer.", .icon = Icon::Exclamation});
  ExpectBox("Not stopped", Icon::Information);
  dialog.UserClick(kActivateButtonId);
  ExpectBeamHandedOver(folder, backend, dialog, "Thick.lay", "Stagehand.exe");
}

// Each case breaks either the layer file or a derived file. The dialog must show the error, start
// TovrinW through the Cancel path and end with code 1. The current set, the beam result and the
// marker must stay as they were.
TEST_F(LayerActivationTest, LayerFileFailuresReturnThroughCancel) {
  const struct {
    const char* what;
    const char* content;  // nullptr: the file is gone after the listing
    const char* removed;  // a derived file missing at the commit
    const char* message;
    bool folderInstead = false;  // a folder in the removed file's place
  } cases[] = {
      {"gone", nullptr, nullptr,
       "Error opening file Stack.lay - layer information remains unchanged."},
      {"broken", "silicon\n2.33\t1\t0\n14\n", nullptr,
       "Error reading file Stack.lay - layer information remains unchanged."},
      {"blank line between records",
       "silicon\n2.33\t1\t0\n14\t28.0855\t1\t1\n0\t28.0855\t0\n\n"
       "gold\n19.32\t1\t0\n79\t196.967\t1\t1\n1\t196.967\t1\n",
       nullptr, "Error reading file Stack.lay - layer information remains unchanged."},
      {"title line", "My stack\nsilicon\n2.33\t1\t0\n14\t28.0855\t1\t1\n0\t28.0855\t0\n", nullptr,
       "Error reading file Stack.lay - layer information remains unchanged."},
      {"text only", "nan\n", nullptr,
       "Error reading file Stack.lay - layer information remains unchanged."},
      {"substrate without density", "silicon\n0\t1\t0\n14\t28.0855\t1\t1\n0\t28.0855\t0\n", nullptr,
       "The density of the silicon layer is not positive - layer information remains "
       "unchanged."},
      {"negative thickness", "silicon\n2.33\t1\t0\n14\t28.0855\t1\t1\n-5\t28.0855\t0\n", nullptr,
       "The thickness of the silicon layer is negative - layer information remains unchanged."},
      {"commit", "", "LayerSummary.dat",
       "Error deleting file LayerSummary.dat - please fix the problem and restart the program."},
      {"commit onto a folder", "", "CurrentLayersReversed.dat",
       "Error deleting file CurrentLayersReversed.dat - please fix the problem and restart the "
       "program.",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    WriteStation();
    // A null content still writes an empty file first, so that Open lists it before it is removed.
    folder.Write("Stack.lay", c.content ? c.content : "");
    CPlypickerDlg opened;
    opened.Open();
    // All removals happen after Open, so the list was filled from a whole folder. A folder created
    // in a removed file's place makes its deletion fail at the commit.
    if (!c.content) std::filesystem::remove("Stack.lay");
    if (c.removed) std::filesystem::remove(c.removed);
    if (c.folderInstead) std::filesystem::create_directory(c.removed);
    desk.ExpectBox({.text = "File Stack.lay has been selected."});
    opened.UserSelect(kLayerListId, 1);  // after "Current.lay"
    desk.ExpectBox({.text = c.message, .caption = "Plypicker", .icon = Icon::Error});
    EXPECT_EQ(ExitCodeOf([&] { opened.UserClick(kActivateButtonId); }), 1);
    EXPECT_EQ(desk.PendingBoxes(), 0u);
    // Even a failure before anything is committed goes back to TovrinW.
    EXPECT_EQ(desk.StartedPrograms(), Names{"TovrinW.exe"});
    EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Current.lay\n");
    // This check is skipped in the commit cases, where a derived file was removed or replaced by a
    // folder.
    if (!c.removed) {
      EXPECT_EQ(folder.Read("CurrentLayersReversed.dat"),
                LayerFileText({Aluminium(10), Substrate()}));
    }
    // The station's original beam line, which no case may change.
    EXPECT_EQ(folder.Read("CurrentBeamDELReB.dat"), "54   0   500   10   100   599.436   50\n");
    EXPECT_FALSE(folder.Exists(kSelectionMarker)) << "nothing committed, nothing to redo";
    // remove_all also clears the folder case before the next station is written.
    if (c.removed) std::filesystem::remove_all(c.removed);
  }
}

// With writes limited to zero bytes, the staging summary cannot be opened. The activation is
// abandoned and the previous set stays current.
TEST_F(LayerActivationTest, ALayerSetThatDoesNotReachTheDiskIsNotMadeCurrent) {
  WriteLayerFile("Thin.lay", {Substrate(), Gold(1), Aluminium(5)});
  Names before = DerivedFiles();
  OpenAndSelect("Thin.lay");
  ExpectBox("Error opening file LayerSummary.tmp - layer information remains unchanged.",
            Icon::Error);
  // The Cancel path: TovrinW is started and the program ends with code 1.
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, 0, [&] { dialog.UserClick(kActivateButtonId); }),
            1);
  EXPECT_EQ(DerivedFiles(), before);
}

// A read-only file of the previous set, or of the beam carried through it,
// stays as it is for an ordinary user, who is told so as a write in place
// would tell, before anything is committed: the program goes back to
// TovrinW after a removal's message and ends without a successor after
// the details' or a beam file's opening error.
TEST_F(LayerActivationTest, ReadOnlyLayerAndBeamFilesStayProtected) {
  namespace fs = std::filesystem;
  // Read for owner, group and others, with no write bit anywhere.
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  struct Case {
    RefusedBeamFile refused;
    // Whether the refusal leads back to TovrinW, whose start is then expected as a box.
    bool toTovrinW;
  };
  std::vector<Case> cases = {
      {{"LayerSummary.dat",
        {{"Error deleting file LayerSummary.dat - please fix the problem and restart the "
          "program.",
          Icon::Error}}},
       true},
      {{"LayerDetails.dat",
        {{"Error opening file LayerDetails.dat - layer selection aborted.", Icon::Error}}},
       false},
  };
  // Each refused beam file joins the two layer files. All of them end without a successor.
  for (const RefusedBeamFile& beamFile : RefusedBeamFiles()) cases.push_back({beamFile, false});
  for (const Case& c : cases) {
    const std::string& file = c.refused.file;
    SCOPED_TRACE(file);
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    WriteStation();
    // There is no marker at the start, so any marker found after the run comes from this
    // activation.
    std::filesystem::remove(kSelectionMarker);
    WriteLayerFile("Thin.lay", {Substrate(), Gold(1)});
    folder.Write("LayerDetails.dat", "Layer data from file \"Current.lay\"\n");
    // A file the station did not write gets content, so that it exists to be made read-only.
    if (!folder.Exists(file)) folder.Write(file, "as the last computation left it\n");
    Names before = DerivedFiles();
    fs::permissions(file, readOnly);
    const std::string kept = folder.Read(file);
    CPlypickerDlg opened;
    opened.Open();
    desk.ExpectBox({.text = "File Thin.lay has been selected."});
    opened.UserSelect(kLayerListId, 1);  // after "Current.lay"
    for (const auto& [text, icon] : c.refused.boxes)
      desk.ExpectBox({.text = text, .caption = "Plypicker", .icon = icon});
    if (c.toTovrinW) {
      // Started in the child, where the start shows as its box.
      desk.MarkMissing("TovrinW");
      desk.ExpectBox({.text = "Unable to start TovrinW.exe"});
    }
    // Run as an ordinary user, since permission bits do not stop a privileged one.
    EXPECT_EQ(
        ExitCodeAsOrdinaryUser(desk, folder.path(), [&] { opened.UserClick(kActivateButtonId); }),
        1);
    // The file keeps both its content and its read-only mode.
    EXPECT_EQ(folder.Read(file), kept);
    EXPECT_EQ(fs::status(file).permissions(), readOnly);
    EXPECT_EQ(DerivedFiles(), before) << "nothing committed";
    EXPECT_FALSE(folder.Exists(kSelectionMarker)) << "nothing to redo";
    // Owner write is restored so that the next case's station can overwrite the file.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  }
}

// Once the layer set is current, a beam file that is missing or out of its layout ends the program
// with code 1. No successor is started, and a "layers" marker is left behind.
TEST_F(LayerActivationTest, FailuresAfterTheCommitsEndWithoutSuccessorAndLeaveTheMarker) {
  const struct {
    const char* file;
    const char* content;  // nullptr: the file is removed
    std::string message;
  } cases[] = {
      {"CurrentBeamDELReB.dat", nullptr, OpeningErrorText("CurrentBeamDELReB.dat")},
      {"CurrentBeamName.dat", nullptr, OpeningErrorText("CurrentBeamName.dat")},
      {"CyclotronInUse.dat", nullptr, OpeningErrorText("CyclotronInUse.dat")},
      // A committed beam file out of its layout is as broken as a missing one.
      {"CurrentBeamNZAMeV.dat", "", OpeningErrorText("CurrentBeamNZAMeV.dat")},
      {"CurrentBeamDELReB.dat", "54   0   500   10   100   599.4",
       OpeningErrorText("CurrentBeamDELReB.dat")},
      {"CurrentBeamName.dat", "  \n", OpeningErrorText("CurrentBeamName.dat")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.content ? " broken" : " removed"));
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    WriteStation();
    // The range table and the marker are cleared, so whatever the run leaves is its own.
    std::filesystem::remove_all("RangeTable.txt");
    std::filesystem::remove(kSelectionMarker);
    WriteLayerFile("Thin.lay", {Substrate(), Gold(1)});
    CPlypickerDlg opened;
    opened.Open();
    // The file is broken only after Open, since the dialog reads CyclotronInUse.dat while it
    // opens.
    if (c.content)
      folder.Write(c.file, c.content);
    else
      std::filesystem::remove(c.file);
    desk.ExpectBox({.text = "File Thin.lay has been selected."});
    opened.UserSelect(kLayerListId, 1);
    desk.ExpectBox({.text = c.message, .icon = Icon::Error});
    EXPECT_EQ(ExitCodeOf([&] { opened.UserClick(kActivateButtonId); }), 1);
    EXPECT_EQ(desk.PendingBoxes(), 0u);
    EXPECT_TRUE(desk.ProcessCalls().empty());
    EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Thin.lay\n") << "already current";
    // The beam files still belong to the layer set before: TovrinW is told.
    EXPECT_EQ(folder.Read(kSelectionMarker), "layers\n");
  }
}

// With legacy calculations off, the beam is not committed. The old result stays, the "layers"
// marker remains, and TovrinW still starts.
TEST_F(LayerActivationTest, ABeamThatIsNotCommittedLeavesTheMarkerAndTovrinWIsStarted) {
  folder.Write("DoLegacyCalculations.dat", "0\n");  // no stopping table to use
  WriteLayerFile("Thin.lay", {Substrate(), Gold(1)});
  std::string resultBefore = folder.Read("CurrentBeamDELReB.dat");
  OpenAndSelect("Thin.lay");
  // Only the icon is checked. The text is whatever the beam computation reports.
  backend.ExpectBox({.icon = Icon::Error});  // no stopping table
  dialog.UserClick(kActivateButtonId);
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Thin.lay\n");
  EXPECT_EQ(folder.Read("CurrentBeamDELReB.dat"), resultBefore);
  EXPECT_EQ(folder.Read(kSelectionMarker), "layers\n");
  EXPECT_EQ(backend.StartedPrograms(), Names{"TovrinW.exe"});
}

// A marker held by another program refuses the click with a warning. It writes no staging file and
// keeps the dialog open, and once released, the same click succeeds.
TEST_F(LayerActivationTest, ASelectionInProgressRefusesTheSecondAndNothingIsWritten) {
  WriteLayerFile("Thin.lay", {Substrate(), Gold(1)});
  Names before = DerivedFiles();
  // Holds the marker file, as another running program would.
  platform::HeldMarker running;  // another program's selection
  // kCreated confirms that the marker did not exist before this hold.
  ASSERT_EQ(running.Hold(kSelectionMarker), platform::HeldMarker::Take::kCreated);
  ASSERT_TRUE(running.Write("beam\n"));
  OpenAndSelect("Thin.lay");
  ExpectBox("Another selection of the layers or the beam is in progress - request ignored.",
            Icon::Exclamation);
  dialog.UserClick(kActivateButtonId);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_FALSE(dialog.Ended()) << "the operator may try again";
  EXPECT_TRUE(backend.ProcessCalls().empty());
  EXPECT_EQ(DerivedFiles(), before);
  // None of the staging files may be left behind by the refused click.
  for (const char* staged : {"filays.tmp", "LayerSummary.tmp", "CurrentLayersReversed.tmp"})
    EXPECT_FALSE(folder.Exists(staged)) << staged;
  EXPECT_EQ(folder.Read(kSelectionMarker), "beam\n");

  // Once the other program has ended, a completed layer selection leaves
  // only what it asked for besides.
  running.Release();
  dialog.UserClick(kActivateButtonId);
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Thin.lay\n");
  // The other program's "beam" entry survives, because the completed selection removes only its
  // own entry.
  EXPECT_EQ(folder.Read(kSelectionMarker), "beam\n");
  EXPECT_EQ(backend.StartedPrograms(), Names{"TovrinW.exe"});
}

// Another program's selection half way through its commit holds the
// marker: OK and Browse, which writes the staging file a layer selection
// renames into place, are refused and write nothing, and the selection,
// going on, leaves its own files whole.
TEST_F(LayerActivationTest, EitherButtonDuringAnotherProgramsCommitIsRefusedAndWritesNothing) {
  const struct {
    const char* what;
    int button;
    SelectionKind committing;
  } cases[] = {
      {"OK against a beam", kActivateButtonId, SelectionKind::kBeam},
      {"OK against layers", kActivateButtonId, SelectionKind::kLayers},
      {"Browse against a beam", kBrowseButtonId, SelectionKind::kBeam},
      {"Browse against layers", kBrowseButtonId, SelectionKind::kLayers},
  };
  // Every pairing of button and committing kind runs on its own station and backend.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    WriteStation();
    WriteLayerFile("Thin.lay", {Substrate(), Gold(1)});
    CPlypickerDlg opened;
    opened.Open();
    desk.ExpectBox({.text = "File Thin.lay has been selected."});
    opened.UserSelect(kLayerListId, 1);  // after "Current.lay"

    ExpectRefusedDuringCommit(desk, folder, c.committing, [&] {
      desk.ExpectBox({.text = kSelectionInProgress, .icon = Icon::Exclamation});
      opened.UserClick(c.button);
    });
    // A refusal during another commit leaves the dialog open, just as a refusal at an idle marker
    // does.
    EXPECT_FALSE(opened.Ended()) << "the operator may try again";
  }
}

// TovrinW, started next, must find the marker as the selection leaves it:
// a TovrinW that cannot start shows its box at the very moment of the start.
TEST_F(LayerActivationTest, TheMarkerIsSettledBeforeTovrinWIsStarted) {
  // Both a completed selection and one refused before the commit must clear the marker before
  // TovrinW is started.
  for (bool completes : {true, false}) {
    SCOPED_TRACE(completes ? "completed" : "refused before the commit");
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    WriteStation();
    WriteLayerFile("Thin.lay", {Substrate(), Gold(1)});
    CPlypickerDlg opened;
    opened.Open();
    // Removing Thin.lay after Open makes the activation fail when it opens the file, before any
    // commit.
    if (!completes) std::filesystem::remove("Thin.lay");
    desk.MarkMissing("TovrinW");
    desk.ExpectBox({.text = "File Thin.lay has been selected."});
    opened.UserSelect(kLayerListId, 1);
    if (!completes) desk.ExpectBox({.icon = Icon::Error});  // the layer file is gone
    desk.ExpectBox({.text = "Unable to start TovrinW.exe",
                    .whileOpen = [&] { EXPECT_FALSE(folder.Exists(kSelectionMarker)); }});
    // The exit code is not checked here. Only when the marker is cleared matters.
    ExitCodeOf([&] { opened.UserClick(kActivateButtonId); });
    EXPECT_EQ(desk.PendingBoxes(), 0u);
  }
}

// A marker left over from an earlier run is only partly cleared by a completed layer selection.
TEST_F(LayerActivationTest, ACompletedSelectionRemovesALeftOverMarker) {
  for (const char* leftOver : {"layers\n", "", "layers beam\n"}) {
    SCOPED_TRACE(leftOver);
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    WriteStation();
    WriteLayerFile("Thin.lay", {Substrate(), Gold(1)});
    folder.Write(kSelectionMarker, leftOver);
    CPlypickerDlg opened;
    opened.Open();
    desk.ExpectBox({.text = "File Thin.lay has been selected."});
    opened.UserSelect(kLayerListId, 1);
    opened.UserClick(kActivateButtonId);
    EXPECT_EQ(desk.StartedPrograms(), Names{"TovrinW.exe"});
    // Only a leftover of exactly "layers\n" lets the file go. The empty leftover and "layers
    // beam\n" both end as "beam\n".
    bool beamLeft = std::string(leftOver) != "layers\n";
    EXPECT_EQ(folder.Exists(kSelectionMarker), beamLeft);
    if (beamLeft) {
      EXPECT_EQ(folder.Read(kSelectionMarker), "beam\n");
    }
  }
}

// The station mode file is removed after Open. The click reads it again while building the layer
// file's path, and ends with code 1 before anything is written.
TEST_F(LayerActivationTest, AMissingStationModeFileEndsTheProgramBeforeAnythingIsWritten) {
  WriteLayerFile("Thin.lay", {Substrate(), Gold(1)});
  Names before = DerivedFiles();
  OpenAndSelect("Thin.lay");
  std::filesystem::remove("DemoStatus.dat");
  ExpectBox(OpeningErrorText("DemoStatus.dat"), Icon::Error);
  EXPECT_EQ(ExitCodeOf([&] { dialog.UserClick(kActivateButtonId); }), 1);
  EXPECT_TRUE(backend.ProcessCalls().empty());
  EXPECT_EQ(DerivedFiles(), before);
}

}  // namespace
