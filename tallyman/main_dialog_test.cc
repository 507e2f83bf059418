/*
 * Drives CTallymanDlg through the headless backend in the fixture's working folder: opening lists
 * logs and tables, choosing a log asks and on Yes writes and views the table, choosing a table
 * asks before viewing, and OK, Esc and the About item act on the frame. Every expected box is
 * queued before the user action that shows it, and tests then check none is left pending. Viewed()
 * reads the viewer calls the backend recorded, so nothing is really displayed.
 */
#include "tallyman/main_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/frame/dialog_frame.h"
#include "common/station/run_summary_table.h"
#include "common/station/station_mode.h"
#include "platform/resources.h"
#include "tallyman/tallyman_test_fixture.h"
#include "testing/about_box.h"
#include "testing/repaint_recorder.h"
#include "testing/run_files.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;
using Names = std::vector<std::string>;

// ChooseLog queues the question before selecting because the box is shown while the selection is
// being handled.
class TallymanDialogTest : public TallymanTest {
 protected:
  // The log "BeamTest" with two finished runs.
  void WriteLog() {
    // The log itself holds one line; its run files are BeamTest.#00 and BeamTest.#01, each a run
    // file opening followed by summary blocks numbered 1 and 2.
    folder.Write("BeamTest", "24/03/15   14:05:09   Clicked Run.\n");
    for (int i = 0; i < 2; ++i) {
      std::string name = "BeamTest.#0" + std::to_string(i);
      folder.Write(name, RunFileOpening() + SummaryBlockText(i + 1, name));
    }
  }

  void ChooseLog(const std::string& name, Answer answer) {
    ExpectQuestion("Create report for file " + name + "? ", answer);
    SelectLog(name);
  }
  void SelectLog(const std::string& name) {
    dialog.UserSelect(kLogListId, IndexOf(kLogListId, name));
  }

  std::string Status() const { return dialog.GetItemText(kStatusEditId); }
};

// --- Opening and the lists --------------------------------------------------

TEST_F(TallymanDialogTest, OpeningAddsTheAboutItemAndTheIconAndListsTheFolder) {
  // The names cover each exclusion: run files and tables by their extension, other extensions,
  // entries under users/, and below, directories, one of them named like a table.
  for (const char* name : {"zeta", "Alpha", "BeamTest", "BeamTest.#00", "BeamTest.rep", "OLD.REP",
                           "notes.txt", "table.rep.txt", "users/inner", "users/inner.rep"})
    folder.Write(name, "");
  fs::create_directory("folder");
  fs::create_directory("dir.rep");
  dialog.Open();
  // Opening appends to the system menu an entry with id 0 and no text, then the About item.
  EXPECT_EQ(dialog.SystemMenu(), (std::vector<std::pair<int, std::string>>{
                                     {0, ""}, {kAboutCommand, "&About Tallyman..."}}));
  EXPECT_EQ(dialog.Icon(), platform::kProgramIcon);
  // Sorted; only plain files; no run file or table is offered as a log.
  EXPECT_EQ(Items(kLogListId), (Names{"Alpha", "BeamTest", "zeta"}));
  // OLD.REP is listed, so the table extension is matched without regard to case; table.rep.txt and
  // the directory dir.rep are not.
  EXPECT_EQ(Items(kReportListId), (Names{"BeamTest.rep", "OLD.REP"}));
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(dialog.IsChecked(kPreviewCheckId), 0);
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

TEST_F(TallymanDialogTest, RefreshListsTheFolderAfresh) {
  folder.Write("first", "");
  dialog.Open();
  folder.Write("second", "");
  folder.Write("second.rep", "");
  // Removing first after opening shows that Refresh drops stale entries as well as adding new
  // ones.
  fs::remove("first");
  dialog.UserClick(kRefreshButtonId);
  EXPECT_EQ(Items(kLogListId), Names{"second"});
  EXPECT_EQ(Items(kReportListId), Names{"second.rep"});
}

// --- Building a table -------------------------------------------------------

TEST_F(TallymanDialogTest, YesBuildsTheTableShowsItAndListsIt) {
  WriteLog();
  dialog.Open();
  // The recorder keeps every text the status control was painted with, so the messages the final
  // status overwrites can still be checked.
  RepaintRecorder paints(dialog, kStatusEditId);
  ChooseLog("BeamTest", Answer::Yes);

  const std::string table = folder.Read("BeamTest.rep");
  // The table is a blank line, the head, another blank line, then one row per run file in order,
  // each ending with a newline.
  EXPECT_EQ(table, "\n" + RunSummaryTableHead() + "\n\n" + SummaryBlockRow(1, "BeamTest.#00") +
                       "\n" + SummaryBlockRow(2, "BeamTest.#01") + "\n");
  // The status names BeamTest.#02, which WriteLog never writes, before the success text, so the
  // build announces an index before finding it absent.
  EXPECT_EQ(paints.texts, (Names{"Creating report - please wait...", "Processing file BeamTest.#00",
                                 "Processing file BeamTest.#01", "Processing file BeamTest.#02",
                                 "BeamTest.rep created successfully!"}));
  EXPECT_EQ(Status(), "BeamTest.rep created successfully!");
  // The viewer gets a copy whose name turns ".rep" into "(rep)" and adds ".txt"; its content
  // equals the table.
  EXPECT_EQ(Viewed(), Names{"Copy of BeamTest(rep).txt"});
  EXPECT_EQ(folder.Read("Copy of BeamTest(rep).txt"), table);
  // The lists are filled again: the new table is there and nothing is
  // selected.
  EXPECT_EQ(Items(kReportListId), Names{"BeamTest.rep"});
  // The refresh after building clears the selection, so ListCurSel gives -1.
  EXPECT_EQ(dialog.ListCurSel(kLogListId), -1);
  EXPECT_FALSE(dialog.Ended());
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(TallymanDialogTest, NoClearsTheStatusAndWritesNothing) {
  WriteLog();
  dialog.Open();
  ChooseLog("BeamTest", Answer::No);
  EXPECT_EQ(Status(), "");
  // On No no refresh follows, so the log stays selected.
  EXPECT_EQ(dialog.ListCurSel(kLogListId), IndexOf(kLogListId, "BeamTest"));
  EXPECT_FALSE(folder.Exists("BeamTest.rep"));
  EXPECT_TRUE(Viewed().empty());
}

TEST_F(TallymanDialogTest, ThePreviewShowsTheLogBeforeTheQuestion) {
  WriteLog();
  dialog.Open();
  // The click alone updates m_bPreviewLogFile; no OK is needed.
  dialog.UserClick(kPreviewCheckId);
  EXPECT_TRUE(dialog.m_bPreviewLogFile);
  ChooseLog("BeamTest", Answer::No);
  // With the preview on, the log's copy is viewed even though the answer is No.
  EXPECT_EQ(Viewed(), Names{"Copy of BeamTest.txt"});
  EXPECT_EQ(folder.Read("Copy of BeamTest.txt"), folder.Read("BeamTest"));

  dialog.UserClick(kPreviewCheckId);
  EXPECT_FALSE(dialog.m_bPreviewLogFile);
  EXPECT_EQ(dialog.IsChecked(kPreviewCheckId), 0);
  ChooseLog("BeamTest", Answer::No);
  // Once unchecked, only the first preview remains, so the count stays at one.
  EXPECT_EQ(Viewed().size(), 1u);
}

TEST_F(TallymanDialogTest, ClearEmptiesTheStatusLine) {
  WriteLog();
  dialog.Open();
  ChooseLog("BeamTest", Answer::Yes);
  ASSERT_NE(Status(), "");
  dialog.UserClick(kClearButtonId);
  EXPECT_EQ(Status(), "");
  // Clear empties both the control and the member bound to it.
  EXPECT_EQ(dialog.m_strStatus, "");
}

TEST_F(TallymanDialogTest, NeitherTheStationModeNorTheUserFolderCounts) {
  // StationMode 0 and a users folder holding its own log and run file change neither what is
  // listed nor where the table is written.
  StationMode = 0;
  folder.Write("users/Hidden", "");
  folder.Write("users/Hidden.#00", RunFileOpening() + SummaryBlockText(1, "Hidden.#00"));
  WriteLog();
  dialog.Open();
  EXPECT_EQ(Items(kLogListId), Names{"BeamTest"});
  ChooseLog("BeamTest", Answer::Yes);
  EXPECT_TRUE(folder.Exists("BeamTest.rep"));
  EXPECT_FALSE(folder.Exists("users/BeamTest.rep"));
}

TEST_F(TallymanDialogTest, ATableThatCannotBeCreatedIsReportedAndTallymanStaysOpen) {
  WriteLog();
  // A directory named BeamTest.rep makes the table's file impossible to open for writing.
  fs::create_directory("BeamTest.rep");
  dialog.Open();
  ExpectQuestion("Create report for file BeamTest? ", Answer::Yes);
  ExpectError("Error opening file BeamTest.rep - please fix the problem and restart the program.");
  SelectLog("BeamTest");
  // The status keeps the text set before the failure, and nothing is viewed.
  EXPECT_EQ(Status(), "Creating report - please wait...");
  EXPECT_TRUE(Viewed().empty());
  EXPECT_FALSE(dialog.Ended());
  EXPECT_EQ(backend.PendingBoxes(), 0u);

  // The next try, once the way is clear, builds it.
  fs::remove("BeamTest.rep");
  ChooseLog("BeamTest", Answer::Yes);
  EXPECT_EQ(Status(), "BeamTest.rep created successfully!");
}

TEST_F(TallymanDialogTest, ALogNameTooLongForItsRunFilesIsRefused) {
  // A 124-character name is refused with the same error as an unopenable table, naming name.rep,
  // and no table joins the list.
  const std::string name(124, 'n');
  folder.Write(name, "");
  dialog.Open();
  ExpectQuestion("Create report for file " + name + "? ", Answer::Yes);
  ExpectError("Error opening file " + name +
              ".rep - please fix the problem and restart the program.");
  SelectLog(name);
  EXPECT_EQ(Items(kReportListId), Names{});
  EXPECT_TRUE(Viewed().empty());
}

TEST_F(TallymanDialogTest, NoSelectedEntryIsAnError) {
  dialog.Open();
  // Calling the handlers with nothing selected shows each list's selection error instead of a
  // question.
  ExpectError("Error selecting log file from the list");
  dialog.OnLbnSelchangeLogFiles();
  ExpectError("Error selecting report file from the list");
  dialog.OnLbnSelchangeReportFiles();
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_FALSE(dialog.Ended());
}

// --- Viewing a table --------------------------------------------------------

TEST_F(TallymanDialogTest, ATableIsShownAfterYesOnly) {
  folder.Write("a.rep", "table a\n");
  folder.Write("b.rep", "table b\n");
  dialog.Open();
  ExpectQuestion("View report file a.rep? ", Answer::No);
  // Index 0 is a.rep because the list is sorted.
  dialog.UserSelect(kReportListId, 0);
  EXPECT_TRUE(Viewed().empty());
  ExpectQuestion("View report file b.rep? ", Answer::Yes);
  dialog.UserSelect(kReportListId, 1);
  EXPECT_EQ(Viewed(), Names{"Copy of b(rep).txt"});
  EXPECT_EQ(folder.Read("Copy of b(rep).txt"), "table b\n");
  EXPECT_EQ(dialog.SelectedReportName, "b.rep");
}

TEST_F(TallymanDialogTest, AReportGoneSinceTheListWasFilledIsReportedByTheViewer) {
  folder.Write("a.rep", "table a\n");
  dialog.Open();
  // The list still offers a.rep after its removal; the error then comes from the viewer, not the
  // dialog.
  fs::remove("a.rep");
  ExpectQuestion("View report file a.rep? ", Answer::Yes);
  ExpectError("Error opening file a.rep");
  dialog.UserSelect(kReportListId, 0);
  EXPECT_FALSE(dialog.Ended());
}

// --- The frame --------------------------------------------------------------

TEST_F(TallymanDialogTest, OkAndEscCloseTheDialogAndStartNothing) {
  for (bool byEscape : {false, true}) {
    // A fresh dialog for each pass, since the first ends; Esc ends with Cancel's id even though
    // that button is hidden.
    CTallymanDlg shown;
    shown.Open();
    if (byEscape)
      shown.UserEscape();
    else
      shown.UserClick(platform::kIdOk);
    EXPECT_TRUE(shown.Ended());
    EXPECT_EQ(shown.Result(), byEscape ? platform::kIdCancel : platform::kIdOk);
  }
  // Neither way out starts a program or the viewer.
  EXPECT_TRUE(backend.ProcessCalls().empty());
}

TEST_F(TallymanDialogTest, TheAboutItemOpensTheAboutBox) {
  dialog.Open();
  ExpectAboutItemShows(backend, dialog, "About Tallyman", "Tallyman Version 2024");
}

}  // namespace
