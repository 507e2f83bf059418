/*
 * Drives CPlypickerDlg through the headless backend in a station working folder and checks what
 * each user action leaves behind: the listed files, the message boxes and their icons, the files
 * written, the programs started and the exit code. Start-up tests cover the list, the cyclotron
 * value and missing station files. Selection tests cover the confirmation boxes and the guard on
 * OK and Browse. Browse tests cover the summary text, the 100-layer limit, read failures and the
 * selection marker, and the rest cover Cancel, Enter, Help and About. Each box is queued with
 * ExpectBox before the action that shows it, and a PendingBoxes count of zero afterwards checks
 * that every queued box appeared.
 */
#include "plypicker/main_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/frame/dialog_frame.h"
#include "common/frame/help_page.h"
#include "common/station/selection_marker.h"
#include "platform/resources.h"
#include "plypicker/plypicker_test_fixture.h"
#include "testing/about_box.h"
#include "testing/committing_selection.h"
#include "testing/exit_code.h"
#include "testing/file_size_limit.h"

namespace {

using platform::Icon;
using platform::ProcessCall;
using Names = std::vector<std::string>;

// Adds a snapshot of the folder's contents, so tests can show that an action wrote, renamed and
// removed nothing.
class MainDialogTest : public PlypickerTest {
 protected:
  // Every file name in the working folder and below it.
  Names FilesNow() const {
    Names names;
    // Paths are made relative to the folder, and sub-folders such as users/ are walked too, so two
    // snapshots of the same folder compare equal.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
      names.push_back(entry.path().lexically_relative(folder.path()).string());
    // Sorting makes the comparison independent of the order in which the directory iterator yields
    // its entries.
    std::sort(names.begin(), names.end());
    return names;
  }
};

// --- Start-up --------------------------------------------------------------

TEST_F(MainDialogTest, OpeningAddsTheAboutItemAndTheIcon) {
  // With no argument, WriteStation uses mode 3.
  WriteStation();
  dialog.Open();
  // Opening appends an entry with id 0 and no text, then the About item whose text comes from
  // kPlypickerAbout.
  EXPECT_EQ(dialog.SystemMenu(), (std::vector<std::pair<int, std::string>>{
                                     {0, ""}, {kAboutCommand, "&About Plypicker..."}}));
  EXPECT_EQ(dialog.Icon(), platform::kProgramIcon);
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

// Modes 0 and 1 read layer files from users/, and modes 2 and 3 from the working folder itself.
// Each mode lists only the three .lay files of its own folder.
TEST_F(MainDialogTest, TheListShowsTheLayerFilesOfTheUserFolderSorted) {
  const struct {
    int mode;
    Names listed;
  } cases[] = {
      {0, {"Current.lay", "b.lay", "user.LAY"}},
      {1, {"Current.lay", "b.lay", "user.LAY"}},
      {2, {"Current.lay", "Z.lay", "a.lay"}},
      {3, {"Current.lay", "Z.lay", "a.lay"}},
  };
  // Each case gets its own WorkingFolder and dialog, so files from one mode cannot leak into the
  // next mode's list.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    WorkingFolder here;
    setup.mode = c.mode;
    WriteStationFiles(here, setup);
    // Current.lay is written into the mode's user folder, so it appears in every mode's list.
    here.Write((c.mode <= 1 ? "users/" : "") + std::string("Current.lay"), "");
    here.Write("users/b.lay", "");
    here.Write("users/user.LAY", "");
    // The entries written from here on must be left out where they are not in the user folder.
    // notes.txt and a.layer are excluded by their extension, folder.lay because it is a directory,
    // and inside.lay because it lies one level down.
    here.Write("users/notes.txt", "");
    here.Write("Z.lay", "");
    here.Write("a.lay", "");
    here.Write("a.layer", "");
    here.Write("folder.lay/inside.lay", "");
    CPlypickerDlg opened;
    opened.Open();
    // The match on ".lay" ignores case (user.LAY is listed), but the order is plain byte order:
    // 'C' (67) < 'Z' (90) < 'a' (97) < 'b' (98) < 'u' (117).
    EXPECT_EQ(opened.State(kLayerListId).items, c.listed);
    // Nothing is selected on opening, so the dialog starts with no current choice.
    EXPECT_EQ(opened.ListCurSel(kLayerListId), -1);
    // Opening also stores the mode it read from the station files in the global StationMode.
    EXPECT_EQ(StationMode, c.mode);
  }
}

TEST_F(MainDialogTest, AMissingUserFolderListsNothing) {
  WriteStation(0);
  // A missing user folder is not treated as an error: no box is queued, and the list is simply
  // empty.
  std::filesystem::remove_all(folder.path() / "users");
  dialog.Open();
  EXPECT_EQ(dialog.ListCount(kLayerListId), 0);
}

TEST_F(MainDialogTest, TheCyclotronDecidesTheDegraderFoils) {
  const struct {
    int inFile;
    int cyclotron;
    int foils;
  } cases[] = {{150, 150, 6}, {500, 500, 10}, {0, 500, 10}, {9999, 500, 10}};
  for (const auto& c : cases) {
    setup.cyclotron = c.inFile;
    WriteStation();
    CPlypickerDlg opened;
    opened.Open();
    EXPECT_EQ(opened.m_nCyclotron, c.cyclotron) << c.inFile;
    EXPECT_EQ(DegraderFoilCount, c.foils) << c.inFile;
  }
}

TEST_F(MainDialogTest, AStationFileMissingAtStartEndsTheProgramWithoutSuccessor) {
  // Each loop pass rewrites the station and then removes just one file, so every failure is tested
  // on its own.
  for (const char* missing : {"DemoStatus.dat", "CyclotronInUse.dat"}) {
    WriteStation();
    std::filesystem::remove(missing);
    ExpectBox(OpeningErrorText(missing), Icon::Error);
    CPlypickerDlg opened;
    // A missing station file ends the program with code 1 during Open itself.
    EXPECT_EQ(ExitCodeOf([&] { opened.Open(); }), 1) << missing;
    EXPECT_EQ(backend.PendingBoxes(), 0u);
  }
  // Unlike the Cancel path, this failure starts no successor program.
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

// --- Selection ---------------------------------------------------------------

TEST_F(MainDialogTest, EverySelectionIsConfirmedAndRemembered) {
  WriteStation();
  WriteLayerFile("Thin.lay", {Substrate(), Gold(1)});
  dialog.Open();
  EXPECT_EQ(dialog.SelectedLayerFileName, "");
  // Picking the same name again still shows a box: three selections give three boxes. None of them
  // ends the dialog or starts a program.
  for (const char* name : {"Thin.lay", "Current.lay", "Thin.lay"}) {
    ExpectSelectionBox(name);
    dialog.UserSelect(kLayerListId, IndexOf(name));
    EXPECT_EQ(backend.PendingBoxes(), 0u);
    EXPECT_EQ(dialog.SelectedLayerFileName, name);
  }
  EXPECT_EQ(backend.ShownBoxes().size(), 3u);
  EXPECT_FALSE(dialog.Ended());
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

TEST_F(MainDialogTest, ASelectionChangeWithoutASelectedEntryEndsTheProgram) {
  WriteStation();
  dialog.Open();
  ExpectBox("Error selecting file from the list.", Icon::Error);
  // Index -1 delivers a selection-change notice with nothing selected. The handler treats this as
  // fatal: exit code 1 and no successor program.
  EXPECT_EQ(ExitCodeOf([&] { dialog.UserSelect(kLayerListId, -1); }), 1);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

TEST_F(MainDialogTest, OkOrBrowseBeforeASelectionIsIgnored) {
  WriteStation();
  // Both buttons pass through the same guard. Each shows the exclamation box, keeps the dialog
  // open and leaves the folder's files as they were.
  for (int button : {kActivateButtonId, kBrowseButtonId}) {
    // A fresh dialog for each button keeps the first button's click from affecting the second.
    CPlypickerDlg opened;
    opened.Open();
    Names before = FilesNow();
    ExpectBox("No file selected - request ignored.", Icon::Exclamation);
    opened.UserClick(button);
    EXPECT_EQ(backend.PendingBoxes(), 0u) << button;
    EXPECT_FALSE(opened.Ended()) << button;
    EXPECT_EQ(FilesNow(), before) << button;
  }
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

// --- Browse ------------------------------------------------------------------

TEST_F(MainDialogTest, BrowseShowsASummaryWithTwoBlanksBeforeTheUnit) {
  // Mode 0 keeps Kapton.lay under users/ and mode 3 keeps it in the working folder. Each mode runs
  // in its own folder and backend so its calls and boxes are counted alone.
  for (int mode : {0, 3}) {
    SCOPED_TRACE(mode);
    WorkingFolder here;
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    setup.mode = mode;
    WriteStationFiles(here, setup);
    WriteLayerSet(here, "Current.lay", {Substrate(), Aluminium(10)}, mode <= 1);
    LayerRecord foil = ElementLayer("polyimide", 6, 12.011, 1.42, 2.5, kMil, 1);
    here.Write(UserFolder() + "Kapton.lay", LayerFileText({Substrate(), foil, Gold(0.25)}));
    std::string summaryBefore = here.Read("LayerSummary.dat");

    CPlypickerDlg opened;
    opened.Open();
    desk.ExpectBox({.text = "File Kapton.lay has been selected."});
    opened.UserSelect(kLayerListId, 1);  // after "Current.lay"
    opened.UserClick(kBrowseButtonId);

    // Each summary line holds the name, FIX or ROT, and the thickness, joined by three blanks.
    // Only the unit is preceded by two blanks.
    std::string summary =
        "silicon   FIX   0  um\npolyimide   ROT   2.5  mil\ngold   FIX   0.25  um\n";
    EXPECT_EQ(here.Read("LayerSummary.tmp"), summary);
    EXPECT_EQ(here.Read("Copy of LayerSummary(tmp).txt"), summary);
    // Browse writes the staging summary and the viewer's copy, but leaves LayerSummary.dat and
    // CurrentLayerFileName.dat unchanged, so browsing commits nothing.
    EXPECT_EQ(here.Read("LayerSummary.dat"), summaryBefore);
    EXPECT_EQ(here.Read("CurrentLayerFileName.dat"), "Current.lay\n");
    // The single process call is the viewer opening the copy by name; the dialog stays open
    // afterwards.
    ASSERT_EQ(desk.ProcessCalls().size(), 1u);
    EXPECT_EQ(desk.ProcessCalls()[0].kind, ProcessCall::Kind::ViewText);
    EXPECT_EQ(desk.ProcessCalls()[0].argv, Names{"Copy of LayerSummary(tmp).txt"});
    EXPECT_FALSE(opened.Ended());
    EXPECT_EQ(desk.ShownBoxes().size(), 1u);
  }
}

TEST_F(MainDialogTest, BrowseKeepsEveryLayerOfAFileWithAShortName) {
  WriteStation();
  WriteLayerFile("Short.lay", {Substrate(), Gold(1), Aluminium(3)});
  std::string text = folder.Read("Short.lay");
  // Renaming the gold layer to "Au" gives a two-letter name; the summary must still hold all three
  // layers, in order.
  text.replace(text.find("gold"), 4, "Au");
  folder.Write("Short.lay", text);
  OpenAndSelect("Short.lay");
  dialog.UserClick(kBrowseButtonId);
  EXPECT_EQ(folder.Read("LayerSummary.tmp"),
            "silicon   FIX   0  um\nAu   FIX   1  um\naluminium   FIX   3  um\n");
}

TEST_F(MainDialogTest, BrowseOfMoreThanAHundredLayersEndsTheProgram) {
  WriteStation();
  // 101 records is one more than the limit stated in the box.
  WriteLayerFile("Many.lay", std::vector<LayerRecord>(101, Aluminium(1)));
  OpenAndSelect("Many.lay");
  ExpectBox("Number of layers exceeds program design maximum of 100 - load layer program aborted.",
            Icon::Error);
  EXPECT_EQ(ExitCodeOf([&] { dialog.UserClick(kBrowseButtonId); }), 1);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  // Unlike a read failure, this exit starts nothing, not even TovrinW.
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

TEST_F(MainDialogTest, BrowseOfAHundredLayersShowsThemAll) {
  WriteStation();
  WriteLayerFile("Full.lay", std::vector<LayerRecord>(100, Aluminium(1)));
  OpenAndSelect("Full.lay");
  dialog.UserClick(kBrowseButtonId);
  std::string summary = folder.Read("LayerSummary.tmp");
  // Exactly 100 layers is accepted, and gives one newline-ended summary line per layer.
  EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 100);
}

TEST_F(MainDialogTest, ALayerFileBrowseCannotReadReturnsThroughCancel) {
  const struct {
    const char* what;
    bool present;
    const char* content;
    const char* message;
  } cases[] = {
      {"gone", false, "", "Error opening file Stack.lay - layer information remains unchanged."},
      {"broken", true, "silicon\n2.33\t1\t0\n14\t28.0855\n",
       "Error reading file Stack.lay - layer information remains unchanged."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WorkingFolder here;
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    WriteStationFiles(here, setup);
    here.Write("Stack.lay", c.content);
    CPlypickerDlg opened;
    opened.Open();
    // The file is removed after Open, so it is still listed at index 0, but Browse can no longer
    // open it.
    if (!c.present) std::filesystem::remove("Stack.lay");
    desk.ExpectBox({.text = "File Stack.lay has been selected."});
    opened.UserSelect(kLayerListId, 0);
    desk.ExpectBox({.text = c.message, .caption = "Plypicker", .icon = Icon::Error});
    EXPECT_EQ(ExitCodeOf([&] { opened.UserClick(kBrowseButtonId); }), 1);
    EXPECT_EQ(desk.PendingBoxes(), 0u);
    // Both failures take the Cancel path. The start of TovrinW is the only process call, so no
    // viewer is run.
    EXPECT_EQ(desk.StartedPrograms(), Names{"TovrinW.exe"});
    EXPECT_EQ(desk.ProcessCalls().size(), 1u) << "nothing is viewed";
  }
}

// Browse writes the staging file that a layer selection renames into
// place: it holds the marker while it writes, so that a selection another
// program starts meanwhile is refused, and lets it go as it found it,
// since it commits nothing.
TEST_F(MainDialogTest, BrowseHoldsTheMarkerWhileItWritesAndLeavesItAsFound) {
  // Browse runs once with no marker and once with a marker already holding "beam\n".
  for (const char* found : {"", "beam\n"}) {
    SCOPED_TRACE(found);
    WorkingFolder here;
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    WriteStationFiles(here, setup);
    here.Write("Thin.lay", LayerFileText({Substrate(), Gold(1)}));
    if (*found) here.Write(kSelectionMarker, found);
    CPlypickerDlg opened;
    opened.Open();
    desk.ExpectBox({.text = "File Thin.lay has been selected."});
    opened.UserSelect(kLayerListId, 0);
    opened.UserClick(kBrowseButtonId);
    EXPECT_EQ(here.Read("LayerSummary.tmp"), "silicon   FIX   0  um\ngold   FIX   1  um\n");
    // Browse leaves either state as it found it: the marker is neither created nor cleared, and
    // its text is unchanged.
    EXPECT_EQ(here.Exists(kSelectionMarker), *found != '\0');
    EXPECT_EQ(here.Read(kSelectionMarker), found);
  }

  // Held while it writes: the limit message comes after the staging file
  // is made.
  WriteStation();
  // With 101 layers, the limit box appears after the staging file is written. Its whileOpen check
  // shows that a layers selection is refused while the box is up.
  WriteLayerFile("Many.lay", std::vector<LayerRecord>(101, Aluminium(1)));
  OpenAndSelect("Many.lay");
  backend.ExpectBox(
      {.text = "Number of layers exceeds program design maximum of 100 - load layer program "
               "aborted.",
       .whileOpen = [] { EXPECT_TRUE(SelectionRefusedElsewhere(SelectionKind::kLayers)); }});
  EXPECT_EQ(ExitCodeOf([&] { dialog.UserClick(kBrowseButtonId); }), 1);
  // The marker is gone even when the program ends through the limit.
  EXPECT_FALSE(folder.Exists(kSelectionMarker));
}

// The copy the viewer shows is made under the marker too: a selection
// started meanwhile would stage another set's summary in its place.
TEST_F(MainDialogTest, BrowseCopiesTheSummaryUnderTheMarker) {
  WriteStation();
  WriteLayerFile("Thin.lay", {Substrate(), Gold(1)});
  OpenAndSelect("Thin.lay");
  // With the viewer marked missing, the Pageturner box appears after the copy is made. Its
  // whileOpen check sees both the finished copy and the held marker.
  backend.MarkViewerMissing(true);
  backend.ExpectBox(
      {.text = "Unable to start Pageturner",
       .whileOpen = [&] {
         EXPECT_EQ(folder.Read("Copy of LayerSummary(tmp).txt"),
                   "silicon   FIX   0  um\ngold   FIX   1  um\n");
         EXPECT_TRUE(SelectionRefusedElsewhere(SelectionKind::kLayers));
       }});
  dialog.UserClick(kBrowseButtonId);
  // Once the box is closed, Browse releases the marker.
  EXPECT_FALSE(folder.Exists(kSelectionMarker));
}

TEST_F(MainDialogTest, ABrowseSummaryThatDoesNotReachTheDiskIsNotShown) {
  WriteStation();
  WriteLayerFile("Thin.lay", {Substrate(), Gold(1)});
  OpenAndSelect("Thin.lay");
  ExpectBox("Error opening file LayerSummary.tmp - layer information remains unchanged.",
            Icon::Error);
  // The Cancel path; the viewer is not started.
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, 0, [&] { dialog.UserClick(kBrowseButtonId); }), 1);
  // The copy for the viewer is never made, because the staging write failed first.
  EXPECT_FALSE(folder.Exists("Copy of LayerSummary(tmp).txt"));
}

// --- Cancel, Enter, help and About ---------------------------------------------

TEST_F(MainDialogTest, CancelEscAndTheCloseBoxStartTovrinWAndEndWithCodeOne) {
  WriteStation();
  const struct {
    const char* what;
    void (*act)(CPlypickerDlg&);
  } ways[] = {
      {"Cancel", [](CPlypickerDlg& d) { d.UserClick(platform::kIdCancel); }},
      {"Esc", [](CPlypickerDlg& d) { d.UserEscape(); }},
      {"close box", [](CPlypickerDlg& d) { d.UserClose(); }},
  };
  // Each way gets its own backend, so StartedPrograms shows only its own start. All three end with
  // code 1 and result Cancel, start TovrinW and show no box.
  for (const auto& way : ways) {
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    CPlypickerDlg opened;
    opened.Open();
    EXPECT_EQ(ExitCodeOf([&] { way.act(opened); }), 1) << way.what;
    EXPECT_EQ(desk.StartedPrograms(), Names{"TovrinW.exe"}) << way.what;
    EXPECT_TRUE(desk.ShownBoxes().empty()) << way.what;
    EXPECT_EQ(opened.Result(), platform::kIdCancel) << way.what;
  }
}

TEST_F(MainDialogTest, EnterClosesTheDialogActivatingNothing) {
  WriteStation();
  WriteLayerFile("Thin.lay", {Substrate(), Gold(1)});
  OpenAndSelect("Thin.lay");
  Names before = FilesNow();
  // Enter ends the dialog with result OK, but does none of the activation work. No file changes
  // and no process runs, and the current layer file name stays Current.lay.
  dialog.UserEnter();
  EXPECT_TRUE(dialog.Ended());
  EXPECT_EQ(dialog.Result(), platform::kIdOk);
  EXPECT_EQ(FilesNow(), before);
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Current.lay\n");
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

TEST_F(MainDialogTest, HelpOpensThePageAndExplainsWhenItCannot) {
  WriteStation();
  dialog.Open();
  folder.Write("Plypicker.htm", "<html></html>");
  // The first click finds Plypicker.htm and opens it without a box.
  dialog.UserClick(platform::kIdHelp);
  std::filesystem::remove(folder.path() / "Plypicker.htm");
  ExpectBox(HelpPageMissingText("Plypicker.htm"), Icon::Information);
  // After the page is removed, the information box appears. An OpenDocument call is still
  // recorded, so both clicks leave one each.
  dialog.UserClick(platform::kIdHelp);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  ASSERT_EQ(backend.ProcessCalls().size(), 2u);
  for (const ProcessCall& call : backend.ProcessCalls()) {
    EXPECT_EQ(call.kind, ProcessCall::Kind::OpenDocument);
    EXPECT_EQ(call.argv, Names{"Plypicker.htm"});
  }
  EXPECT_FALSE(dialog.Ended());
}

TEST_F(MainDialogTest, TheSystemMenuItemOpensPlypickersAboutBox) {
  WriteStation();
  dialog.Open();
  // The check is shared with the other programs, given Plypicker's caption and version text.
  ExpectAboutItemShows(backend, dialog, "About Plypicker", "Plypicker Version 2024");
}

}  // namespace
