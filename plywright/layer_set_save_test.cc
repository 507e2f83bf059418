// OK and Cancel: the edited set saved under a new name, made current and
// the beam recomputed; every check that keeps the dialog open; Cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "common/station/selection_marker.h"
#include "platform/held_marker.h"
#include "plywright/plywright_test_fixture.h"
#include "testing/beam_file_forms.h"
#include "testing/beam_hand_over_checks.h"
#include "testing/committing_selection.h"
#include "testing/file_size_limit.h"
#include "testing/ordinary_user.h"
#include "testing/outside_file.h"

namespace {

using platform::Icon;
using Names = std::vector<std::string>;

// Each test starts from a silicon substrate under 1 um of gold and 10 um of aluminium, held in
// Current.lay.
class LayerSetSaveTest : public PlywrightTest {
 protected:
  void SetUp() override { WriteStation({Substrate(), Gold(1), Aluminium(10)}); }

  // Every file of the working folder (or of in) with its content.
  std::map<std::string, std::string> FilesNow() const { return FilesNow(folder); }
  // Maps each regular file below the folder, users included, by relative path to its content; two
  // snapshots compare equal only if no file was written, added or removed.
  static std::map<std::string, std::string> FilesNow(const WorkingFolder& in) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(in.path()))
      if (entry.is_regular_file())
        files[entry.path().lexically_relative(in.path()).string()] =
            in.Read(entry.path().lexically_relative(in.path()).string());
    return files;
  }

  // Types the name and clicks OK, as the operator would.
  void SaveAs(const std::string& name) {
    dialog.UserSetText(kNewFileNameId, name);
    dialog.UserClick(platform::kIdOk);
  }
  // OK with a name that is refused: the box, then nothing else.
  void ExpectRefused(const std::string& name, const std::string& message) {
    // The box must be the next one shown, and after it the dialog stays open.
    ExpectBox(message, Icon::Error);
    SaveAs(name);
    EXPECT_EQ(backend.PendingBoxes(), 0u) << name;
    EXPECT_FALSE(dialog.Ended()) << name;
  }
};

TEST_F(LayerSetSaveTest, SavesTheEditedSetMakesItCurrentAndRecomputesTheBeam) {
  std::string resultBefore = folder.Read("CurrentBeamDELReB.dat");
  dialog.Open();
  // The gold's thickness becomes 2.5 um; clicking mil converts the aluminium's 10 um to 10 / 25.4
  // = 0.393701 mil.
  TypeThickness(1, "2.5");
  ClickUnit(2, kMil);  // 10 um of aluminium: 0.393701 mil
  // Checking row 1's rotation box marks the gold as rotating, which the summary writes as ROT.
  dialog.UserClick(kLayerRows[1].rotation);
  SaveAs("Edited");

  LayerRecord gold = Gold(2.5);
  gold.rotating = 1;
  LayerRecord aluminium = ElementLayer("aluminium", 13, 26.982, 2.702, 0.393701, kMil);
  EXPECT_EQ(folder.Read("Edited.lay"), LayerFileText({Substrate(), gold, aluminium}));
  // The old current file is left as it was; only the name file now points to the new one.
  EXPECT_EQ(folder.Read("Current.lay"), LayerFileText({Substrate(), Gold(1), Aluminium(10)}));
  // The staged file was renamed into Edited.lay, so it no longer exists.
  EXPECT_FALSE(folder.Exists("CurrentLayers.tmp"));
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Edited.lay\n");
  EXPECT_EQ(folder.Read("LayerSummary.dat"),
            "silicon   FIX   0 um\ngold   ROT   2.5 um\naluminium   FIX   0.393701 mil\n");
  EXPECT_EQ(folder.Read("CurrentLayersReversed.dat"),
            LayerFileText({aluminium, gold, Substrate()}));
  std::string details = folder.Read("LayerDetails.dat");
  EXPECT_EQ(details.rfind("Layer data from file \"Edited.lay\"\n\nLayer 0: silicon\n", 0), 0u);
  EXPECT_NE(details.find("   Layer thickness = 0.393701 mil\n"), std::string::npos);

  // The helpers check the recomputed beam and the hand-over that names Edited.lay, with
  // TovrinW.exe started next.
  ExpectBeamRecomputed(folder, resultBefore);
  ExpectBeamHandedOver(folder, backend, dialog, "Edited.lay", "TovrinW.exe");
  // A clean save shows no box at all.
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

// The committed beam in any sound form is copied back and carried through
// the saved layers, its line as it was; the selection completes.
TEST_F(LayerSetSaveTest, EveryFormOfASoundBeamFileIsCarriedThroughTheSavedLayers) {
  const std::string definition = "54   18   39.9624   599.436";
  // Each form runs with a folder, a backend and program globals of its own, so no form sees what
  // another left.
  for (const BeamFileForm& form : kBeamFileForms) {
    SCOPED_TRACE(form.what);
    ResetProgramGlobals("Plywright", 0);
    WorkingFolder here;
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    WriteStationIn(here, {Substrate(), Aluminium(10)});
    WriteCommittedBeamFilesIn(here, form);
    const std::string resultBefore = here.Read("CurrentBeamDELReB.dat");
    CPlywrightDlg opened;
    opened.Open();
    opened.UserSetText(kNewFileNameId, "Next");
    // No form may make OK throw, show a box or leave the selection marker behind.
    EXPECT_NO_THROW(opened.UserClick(platform::kIdOk));
    EXPECT_TRUE(desk.ShownBoxes().empty());
    EXPECT_EQ(desk.StartedPrograms(), Names{"TovrinW.exe"});
    EXPECT_FALSE(here.Exists(kSelectionMarker));
    EXPECT_EQ(here.Read("CurrentLayerFileName.dat"), "Next.lay\n");
    // The beam's definition and name come back in the layout CopiedBeamRecord derives for each
    // form.
    EXPECT_EQ(here.Read("CurrentBeamNZAMeV.dat"),
              CopiedBeamRecord(kBeamDefinitionBase, definition, form));
    EXPECT_EQ(here.Read("CurrentBeamName.dat"),
              CopiedBeamRecord(kBeamNameBase, "40Ar 15 MeV/u @ K150", form));
    EXPECT_NE(here.Read("CurrentBeamDELReB.dat"), resultBefore);
    // A positive energy at the device shows that the beam passed through the saved layers.
    EXPECT_GT(BeamEnergyAtDut, 0);
  }
}

// A link left at the staging name never takes the new set out of the
// folder, nor becomes the new layer file.
TEST_F(LayerSetSaveTest, TheStagedLayerFileIsMadeAnewNeverThroughALink) {
  OutsideFile outside;
  // A link stands at the staging name, pointing to a file outside the folder.
  outside.LinkAt("CurrentLayers.tmp");
  dialog.Open();
  SaveAs("Edited");
  // The staged file is made anew, so the outside file is untouched and the saved file is a plain
  // file, not the link.
  EXPECT_TRUE(outside.Untouched());
  EXPECT_TRUE(IsPlainFile("Edited.lay"));
  EXPECT_EQ(folder.Read("Edited.lay"), LayerFileText({Substrate(), Gold(1), Aluminium(10)}));
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Edited.lay\n");
}

TEST_F(LayerSetSaveTest, InModesZeroAndOneTheFileGoesToTheUsersFolder) {
  // Mode 1 puts the saved file under users/, while the name file keeps the bare name.
  WriteStation({Substrate(), Gold(1)}, 1);
  dialog.Open();
  SaveAs("Mine");
  EXPECT_EQ(folder.Read("users/Mine.lay"), LayerFileText({Substrate(), Gold(1)}));
  EXPECT_FALSE(folder.Exists("Mine.lay"));
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Mine.lay\n");
  EXPECT_EQ(backend.StartedPrograms(), Names{"TovrinW.exe"});
}

TEST_F(LayerSetSaveTest, ThicknessesOfPagesNeverShownKeepTheirValues) {
  // Twenty-five layers of aluminium, each 0.25 thick, over the substrate fill pages 0 to 2; page
  // 2, which holds layer 23, is never shown.
  std::vector<LayerRecord> layers(25, Aluminium(0.25));
  layers[0] = Substrate();
  layers[23].thickness = 1.234567891;
  WriteStation(layers);
  dialog.Open();
  TurnPages(1);
  // Row 3 of page 1 is layer 13; OK stores the page on screen before it saves.
  TypeThickness(3, "4.75");  // layer 13
  SaveAs("Paged");
  LayerTable saved;
  std::ifstream file("Paged.lay");
  ASSERT_EQ(ReadLayerRecords(file, EndOfListRule::kEndOfFile, saved), LayerReadStatus::kComplete);
  ASSERT_EQ(saved.last, 24);
  EXPECT_EQ(saved.layers[13].thickness, 4.75);
  // The stored 1.234567891 reaches the file as 1.23457, six significant digits, and is read back
  // that way.
  EXPECT_EQ(saved.layers[23].thickness, 1.23457) << "as the file writes it";
  // Layers on page 0, shown but never edited, keep their values.
  EXPECT_EQ(saved.layers[3].thickness, 0.25);
  EXPECT_EQ(saved.layers[24].name, "aluminium");
}

TEST_F(LayerSetSaveTest, TheFirstLayerWithoutAPositiveThicknessIsReported) {
  const struct {
    const char* what;
    std::vector<const char*> typed;  // rows 1 and 2 (gold, aluminium)
    const char* message;             // nullptr: saved
  } cases[] = {
      {"both fine", {"1", "2"}, nullptr},
      {"zero", {"0", "2"}, "Please enter a positive thickness for layer 1 (gold)."},
      {"two bad", {"-3", "abc"}, "Please enter a positive thickness for layer 1 (gold)."},
      {"second", {"1", "-0"}, "Please enter a positive thickness for layer 2 (aluminium)."},
  };
  // Layers are checked upward from 1 and only the first without a positive thickness is named:
  // "-3" on gold is reported before "abc" (0) on aluminium, and "-0" is not above 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WorkingFolder here;
    // The name buffer drops the gold's trailing blanks, so the message names "gold".
    WriteStationIn(here,
                   {Substrate(), ElementLayer("gold  ", 79, 196.967, 19.32, 1), Aluminium(10)});
    CPlywrightDlg opened;
    opened.Open();
    opened.UserSetText(kLayerRows[1].thickness, c.typed[0]);
    opened.UserSetText(kLayerRows[2].thickness, c.typed[1]);
    opened.UserSetText(kNewFileNameId, "Checked");
    if (c.message) ExpectBox(c.message, Icon::Error);
    opened.UserClick(platform::kIdOk);
    EXPECT_EQ(backend.PendingBoxes(), 0u);
    EXPECT_EQ(opened.Ended(), c.message == nullptr);
    EXPECT_EQ(here.Exists("Checked.lay"), c.message == nullptr);
    if (c.message) {
      // A refusal keeps the typed text in the edit.
      EXPECT_EQ(opened.GetItemText(kLayerRows[1].thickness), c.typed[0]);
    }
  }
}

TEST_F(LayerSetSaveTest, ASetTheBeamCouldNotPassIsRefusedBeforeAnythingIsWritten) {
  // Each set fails the beam computation's check through a negative layer density, a negative
  // substrate thickness or a substrate of zero density; the substrate may be 0 thick, but no less.
  const std::string unchanged = " - layer information remains unchanged.";
  LayerRecord porous = Gold(1);
  porous.density = -19.32;
  LayerRecord sunk = Substrate();
  sunk.thickness = -5;
  LayerRecord vacuum = Substrate();
  vacuum.density = 0;
  const struct {
    const char* what;
    std::vector<LayerRecord> layers;
    std::string message;
  } cases[] = {
      {"negative density",
       {Substrate(), porous, Aluminium(10)},
       "The density of the gold layer is not positive" + unchanged},
      {"negative substrate",
       {sunk, Aluminium(10)},
       "The thickness of the silicon layer is negative" + unchanged},
      {"substrate without density",
       {vacuum, Aluminium(10)},
       "The density of the silicon layer is not positive" + unchanged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WorkingFolder here;
    WriteStationIn(here, c.layers);
    CPlywrightDlg opened;
    opened.Open();
    opened.UserSetText(kNewFileNameId, "Refused");
    ExpectBox(c.message, Icon::Error);
    opened.UserClick(platform::kIdOk);
    EXPECT_EQ(backend.PendingBoxes(), 0u);
    EXPECT_FALSE(opened.Ended()) << "the edits stay for the operator to correct";
    // The refusal comes before the staged file is written, so neither it nor the new file exists,
    // and the current name stays.
    EXPECT_FALSE(here.Exists("CurrentLayers.tmp"));
    EXPECT_FALSE(here.Exists("Refused.lay"));
    EXPECT_EQ(here.Read("CurrentLayerFileName.dat"), "Current.lay\n");
  }
  // No case starts a program.
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

TEST_F(LayerSetSaveTest, ALayerFileThatDoesNotReachTheDiskIsNeverMade) {
  dialog.Open();
  dialog.UserSetText(kNewFileNameId, "Full");
  ExpectBox(
      "Error opening file CurrentLayers.tmp - please fix the problem and restart the "
      "program.",
      Icon::Error);
  // A size limit of 0 makes the staged write fail, so the program exits with 1 after the box, and
  // no layer file is made from the partial stage.
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, 0, [&] { dialog.UserClick(platform::kIdOk); }), 1);
  EXPECT_FALSE(folder.Exists("Full.lay"));
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Current.lay\n");
}

TEST_F(LayerSetSaveTest, ABlankNameIsRefusedBeforeTheStationModeIsRead) {
  dialog.Open();
  // The mode file is removed to show that a blank name is refused before the mode is read: no mode
  // error appears and no file changes.
  std::filesystem::remove("DemoStatus.dat");
  auto before = FilesNow();
  ExpectBox("Layer file name is blank - please specify the layer file name.", Icon::Error);
  dialog.UserEnter();  // Enter is OK
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_FALSE(dialog.Ended());
  EXPECT_EQ(FilesNow(), before);
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

TEST_F(LayerSetSaveTest, AnExistingNameIsRefused) {
  // Mode 3 keeps layer files in the working folder and mode 0 keeps them in users/, as UserFolder
  // gives them.
  for (int mode : {3, 0}) {
    SCOPED_TRACE(mode);
    WorkingFolder here;
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    WriteStationIn(here, {Substrate()}, mode);
    here.Write(UserFolder() + "Taken.lay", "kept");
    here.Write((mode == 0 ? "" : "users/") + std::string("Free.lay"), "other folder");
    CPlywrightDlg opened;
    opened.Open();
    // "Current" is refused too, because Current.lay, the current set itself, exists.
    for (const char* name : {"Taken", "Current"}) {
      desk.ExpectBox({.text = "Plase enter a unique layer file name.", .icon = Icon::Error});
      opened.UserSetText(kNewFileNameId, name);
      opened.UserClick(platform::kIdOk);
      // Each refusal leaves the dialog open and the existing file as it was.
      EXPECT_FALSE(opened.Ended()) << name;
    }
    EXPECT_EQ(here.Read(UserFolder() + "Taken.lay"), "kept");
    EXPECT_FALSE(here.Exists("CurrentLayers.tmp"));
    // The same name in the other folder is no obstacle.
    opened.UserSetText(kNewFileNameId, "Free");
    opened.UserClick(platform::kIdOk);
    // Free.lay is written in the mode's own folder, next to Taken.lay.
    EXPECT_TRUE(opened.Ended());
    EXPECT_EQ(here.Read(UserFolder() + "Free.lay"), LayerFileText({Substrate()}));
    EXPECT_EQ(desk.PendingBoxes(), 0u);
  }
}

TEST_F(LayerSetSaveTest, ANameAFileMayNotHoldIsRefusedAndTheStagedFileStays) {
  dialog.Open();
  for (const char* name :
       {"a/b", "a\\b", "C:x", "x*", "x?", "\"x\"", "<x", "x>", "a|b", "tab\t", ".", ".."}) {
    ExpectRefused(name, "Invalid characters in the specified layer file name.");
    // An invalid name is refused only after the staged file is written, so that file stays and
    // holds the unchanged set, the same text as Current.lay.
    EXPECT_EQ(folder.Read("CurrentLayers.tmp"), folder.Read("Current.lay")) << name;
  }
  // Longer than the name buffer takes with the extension: not cut, refused.
  ExpectRefused(std::string(124, 'n'), "Invalid characters in the specified layer file name.");
  // The file of the cut name, 123 n's with ".lay", is not made either.
  EXPECT_FALSE(folder.Exists(std::string(123, 'n') + ".lay"));
  SaveAs(std::string(123, 'n'));  // 127 characters with ".lay"
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), std::string(123, 'n') + ".lay\n");
  // The one process call is the successor started by the accepted save.
  EXPECT_EQ(backend.ProcessCalls().size(), 1u);
}

TEST_F(LayerSetSaveTest, ARenameThatFailsOtherwiseAsksForAnotherName) {
  WriteStation({Substrate()}, 0);
  dialog.Open();
  // With users/ removed in mode 0 there is no folder to rename into, so the rename fails without
  // the target existing, and another name is asked for.
  std::filesystem::remove_all("users");
  ExpectRefused("Lost",
                "Error creating the layer file - please enter a different layer file name.");
  // The staged file stays; the selection marker, taken before the rename, is let go.
  EXPECT_EQ(folder.Read("CurrentLayers.tmp"), LayerFileText({Substrate()}));
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Current.lay\n");
  EXPECT_FALSE(folder.Exists(kSelectionMarker)) << "nothing committed";
}

// Failures once the name is taken: those at a commit end the program as
// cancelled, the others with exit code 1; none starts a successor, and the
// beam is not recomputed.
TEST_F(LayerSetSaveTest, AFailureDuringTheSaveEndsTheProgramWithoutSuccessor) {
  // Failures at the name and summary commits end the dialog as cancelled and keep the new file;
  // the beam-file failures exit with 1 after the layers are committed, leaving the marker holding
  // "layers".
  const std::string restart = " - please fix the problem and restart the program.";
  const struct {
    const char* what;
    void (*spoil)();
    std::string message;
    std::optional<int> exitCode;   // nothing: the dialog ends as cancelled
    bool layersCommitted = false;  // the marker is left asking for them
  } cases[] = {
      {"station mode", [] { std::filesystem::remove("DemoStatus.dat"); },
       "Error opening file DemoStatus.dat" + restart, 1},
      {"staging file", [] { std::filesystem::create_directory("CurrentLayers.tmp"); },
       "Error opening file CurrentLayers.tmp" + restart, 1},
      {"name commit", [] { std::filesystem::remove("CurrentLayerFileName.dat"); },
       "Error deleting file CurrentLayerFileName.dat - layer parameters remain unchanged.",
       std::nullopt},
      {"summary commit", [] { std::filesystem::remove("LayerSummary.dat"); },
       "Error deleting file LayerSummary.dat" + restart, std::nullopt},
      {"beam name", [] { std::filesystem::remove("CurrentBeamName.dat"); },
       "Error opening file CurrentBeamName.dat" + restart, 1, true},
      {"broken beam definition",
       [] { std::ofstream("CurrentBeamNZAMeV.dat", std::ios::trunc) << "54   18\n"; },
       "Error opening file CurrentBeamNZAMeV.dat" + restart, 1, true},
      {"cyclotron", [] { std::filesystem::remove("CyclotronInUse.dat"); },
       "Error opening file CyclotronInUse.dat" + restart, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WorkingFolder here;
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    WriteStationIn(here, {Substrate(), Aluminium(10)});
    CPlywrightDlg opened;
    opened.Open();
    c.spoil();
    // The box carries the program's name as its caption.
    desk.ExpectBox({.text = c.message, .caption = "Plywright", .icon = Icon::Error});
    opened.UserSetText(kNewFileNameId, "Next");
    // ExitCodeOf yields no code when the dialog ends without the program exiting.
    EXPECT_EQ(ExitCodeOf([&] { opened.UserClick(platform::kIdOk); }), c.exitCode);
    EXPECT_EQ(desk.PendingBoxes(), 0u);
    if (!c.exitCode) {
      EXPECT_EQ(opened.Result(), platform::kIdCancel);
      EXPECT_TRUE(here.Exists("Next.lay")) << "the new file stays";
    }
    EXPECT_TRUE(desk.ProcessCalls().empty()) << "no successor";
    // The result file keeps the text WriteStationIn gave it, so no case recomputed the beam.
    EXPECT_EQ(here.Read("CurrentBeamDELReB.dat"), "54   0   500   10   100   599.436   50\n");
    // The marker remains only where the layers were committed before the failure.
    EXPECT_EQ(here.Exists(kSelectionMarker), c.layersCommitted);
    if (c.layersCommitted) {
      EXPECT_EQ(here.Read(kSelectionMarker), "layers\n");
    }
  }
}

// A read-only file of the beam carried through the saved set stays as it
// is for an ordinary user, who is told so before anything is committed: the
// new layer file stays, the set before stays current, and nothing is left
// to make again.
TEST_F(LayerSetSaveTest, AReadOnlyBeamFileRefusesTheSaveBeforeAnythingIsCommitted) {
  namespace fs = std::filesystem;
  // Read-only for owner, group and others.
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const RefusedBeamFile& c : RefusedBeamFiles()) {
    SCOPED_TRACE(c.file);
    WorkingFolder here;
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    WriteStationIn(here, {Substrate(), Aluminium(10)});
    // A file the station lacks is made, so there is one to make read-only.
    if (!here.Exists(c.file)) here.Write(c.file, "as the last computation left it\n");
    fs::permissions(c.file, readOnly);
    // The snapshot is taken before the dialog opens, so after the refused save only Next.lay may
    // be new.
    const std::map<std::string, std::string> before = FilesNow(here);
    CPlywrightDlg opened;
    opened.Open();
    // Each refused file expects its own series of boxes, in order.
    for (const auto& [text, icon] : c.boxes)
      desk.ExpectBox({.text = text, .caption = "Plywright", .icon = icon});
    opened.UserSetText(kNewFileNameId, "Next");
    // Running as an ordinary user makes the read-only permission bind; the program exits with 1.
    EXPECT_EQ(ExitCodeAsOrdinaryUser(desk, here.path(), [&] { opened.UserClick(platform::kIdOk); }),
              1);
    std::map<std::string, std::string> after = FilesNow(here);
    EXPECT_TRUE(after.contains("Next.lay")) << "the new file stays";
    for (const auto& [name, content] : before) EXPECT_EQ(after[name], content) << name;
    // The file's permissions are not changed either.
    EXPECT_EQ(fs::status(c.file).permissions(), readOnly);
    EXPECT_FALSE(here.Exists(kSelectionMarker)) << "nothing to make again";
  }
}

TEST_F(LayerSetSaveTest, ASelectionInProgressRefusesTheSaveAndNothingIsWritten) {
  platform::HeldMarker running;  // another program's selection
  // Hold creates the marker, and "beam" is written into it, as a beam selection in progress would
  // leave it.
  ASSERT_EQ(running.Hold(kSelectionMarker), platform::HeldMarker::Take::kCreated);
  ASSERT_TRUE(running.Write("beam\n"));
  dialog.Open();
  auto before = FilesNow();
  // The save meets the held marker and is refused with an exclamation box, writing nothing and
  // starting nothing.
  ExpectBox("Another selection of the layers or the beam is in progress - request ignored.",
            Icon::Exclamation);
  SaveAs("Next");
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_FALSE(dialog.Ended()) << "every edit kept for another try";
  EXPECT_EQ(FilesNow(), before);
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

// Another program's selection half way through its commit holds the
// marker: the save is refused and writes nothing, and the selection, going on,
// leaves its own files whole.
TEST_F(LayerSetSaveTest, ASaveDuringAnotherProgramsCommitIsRefusedAndWritesNothing) {
  dialog.Open();
  for (SelectionKind committing : {SelectionKind::kBeam, SelectionKind::kLayers}) {
    // The helper runs the save while another program's commit of the given kind holds the marker,
    // and checks that this commit's files stay whole.
    ExpectRefusedDuringCommit(backend, folder, committing, [&] {
      ExpectBox("Another selection of the layers or the beam is in progress - request ignored.",
                Icon::Exclamation);
      SaveAs("Next");
    });
    EXPECT_FALSE(dialog.Ended());
  }
}

TEST_F(LayerSetSaveTest, ABeamThatStopsInALayerHandsOverToStagehand) {
  dialog.Open();
  ClickUnit(1, kMillimetre);  // 1 um of gold becomes 0.001 mm
  // Typing 1 while in millimetres then gives 1 mm of gold, which stops the beam; the exclamation
  // box says so before the hand-over starts Stagehand.exe.
  TypeThickness(1, "1");
  backend.ExpectBox({.text = "Beam fully stopped in gold layer.", .icon = Icon::Exclamation});
  SaveAs("Thick");
  ExpectBeamHandedOver(folder, backend, dialog, "Thick.lay", "Stagehand.exe");
}

TEST_F(LayerSetSaveTest, CancelAsksAndNoKeepsEveryEdit) {
  dialog.Open();
  TypeThickness(1, "3");
  ClickUnit(2, kMillimetre);
  dialog.UserSetText(kNewFileNameId, "Later");
  auto before = FilesNow();
  // Escape and the close button each ask the same question; a No to either keeps the dialog, every
  // edit and every file.
  for (auto cancel : {&platform::Dialog::UserEscape, &platform::Dialog::UserClose}) {
    backend.ExpectBox({.text = "Discard all changes?",
                       .caption = "Plywright",
                       .buttons = platform::Buttons::YesNo,
                       .icon = Icon::Exclamation,
                       .defaultButton = 1,
                       .answer = platform::Answer::No});
    (dialog.*cancel)();
  }
  EXPECT_FALSE(dialog.Ended());
  EXPECT_EQ(Thickness(1), "3");
  EXPECT_EQ(dialog.Layers.layers[2].unit, kMillimetre);
  EXPECT_EQ(dialog.GetItemText(kNewFileNameId), "Later");
  EXPECT_EQ(FilesNow(), before);

  // A Yes through the Cancel button starts TovrinW.exe and exits with 1, still without writing any
  // file.
  backend.ExpectBox({.text = "Discard all changes?", .answer = platform::Answer::Yes});
  EXPECT_EQ(ExitCodeOf([&] { dialog.UserClick(platform::kIdCancel); }), 1);
  EXPECT_EQ(backend.StartedPrograms(), Names{"TovrinW.exe"});
  EXPECT_EQ(FilesNow(), before);
}

}  // namespace
