/*
 * Drives CIonpickerDlg through the headless backend over the fixture's station folder. Each test
 * opens a dialog, queues the message boxes it expects together with their answers, and simulates
 * clicks and typed text. It then checks the committed beam files, the history files, the run log,
 * the selection marker, the programs started and how the dialog ended. Boxes are queued before the
 * action that shows them, and several tests then check that none is still pending. The helpers
 * build the expected boxes, commit with a typed increment, and read the committed files' text.
 */
#include "ionpicker/main_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/frame/dialog_frame.h"
#include "common/station/selection_marker.h"
#include "ionpicker/beam_buttons.h"
#include "ionpicker/ionpicker_test_fixture.h"
#include "ionpicker/main_dialog_template.h"
#include "platform/held_marker.h"
#include "platform/resources.h"
#include "testing/about_box.h"
#include "testing/beam_file_forms.h"
#include "testing/committing_selection.h"
#include "testing/exit_code.h"
#include "testing/failing_rename.h"
#include "testing/file_size_limit.h"

namespace {

using platform::Answer;
using platform::Icon;

// The fixture's dialog is constructed with the fixture but opened by each test; tests that need a
// dialog opened on other files construct their own.
class IonpickerDialogTest : public IonpickerTest {
 protected:
  // The confirmation of a completed selection.
  void ExpectConfirmation(const std::string& name) {
    backend.ExpectBox({.text = name + " beam selected successfully.",
                       .caption = "Ionpicker",
                       .icon = Icon::Information});
  }
  void ExpectFatal(const std::string& text) {
    backend.ExpectBox({.text = text, .caption = "Ionpicker", .icon = Icon::Error});
  }
  void ExpectLargeCorrectionQuestion(Answer answer) {
    // Default button 1 and the queued answer make the dialog act as if the operator chose that
    // answer.
    backend.ExpectBox({.text = "Specified energy per nucleon correction seem large. Are you "
                               "sure?",
                       .caption = "Ionpicker",
                       .buttons = platform::Buttons::YesNo,
                       .icon = Icon::Exclamation,
                       .defaultButton = 1,
                       .answer = answer});
  }
  // OK with the increment typed first, on the fixture's dialog or another.
  void Commit(const std::string& increment = "") { CommitOn(dialog, increment); }
  // Static so that it also drives dialogs a test constructs itself; an empty increment leaves the
  // beam uncorrected.
  static void CommitOn(CIonpickerDlg& shown, const std::string& increment = "") {
    shown.UserSetText(kIncrementId, increment);
    shown.UserClick(platform::kIdOk);
  }
  // Lines 1 of the committed beam files.
  std::string Definition() { return folder.Read("CurrentBeamNZAMeV.dat"); }
  std::string Name() { return folder.Read("CurrentBeamName.dat"); }
  // Checks only the .tmp files the beam writing opens first; the committed files may be there from
  // the fixture.
  bool NothingWritten() {
    return !folder.Exists("CurrentBeamNZAMeV.tmp") && !folder.Exists("CurrentBeamName.tmp");
  }
  // The one checked beam button; -1 when more are checked.
  static int CheckedBeamButton(const CIonpickerDlg& shown) {
    // Zero when none is checked; a second checked button turns the result to -1, and it stays
    // there.
    int checked = 0;
    for (int id = 1008; id <= 1032; ++id)
      if (shown.IsChecked(id)) checked = checked ? -1 : id;
    return checked;
  }
  // A list of one beam, argon at 600 MeV (15 MeV/u), which is current.
  void ListOnlyArgonAt600Mev() {
    // Beam 51 is button 1, the list's only entry, so OK commits it without a click.
    folder.Write("ListOfBeamNamesK150.dat", "01  15.0 MeV/u 40Ar\n");
    folder.Write("ListOfBeamZAMeVdataK150.dat", "1   18   40   600\n");
    WriteBeam(folder, 51, 18, 40, 600, "15.0 MeV/u 40Ar @ K150");
  }
  // The start of a file, as long as the text it should start with.
  std::string Head(const std::string& file, const std::string& text) {
    return folder.Read(file).substr(0, text.size());
  }

  CIonpickerDlg dialog;
};

TEST_F(IonpickerDialogTest, OpeningSetsUpFrameHeadingsAndStationValues) {
  // The flag starts at 1 to show that opening writes it back to 0.
  folder.Write("UpdateHistory.dat", "1\n");
  dialog.Open();
  using MenuItems = std::vector<std::pair<int, std::string>>;
  // An entry with id 0 and no text comes before the About item.
  EXPECT_EQ(dialog.SystemMenu(), (MenuItems{{0, ""}, {kAboutCommand, "&About Ionpicker..."}}));
  EXPECT_EQ(dialog.Icon(), platform::kProgramIcon);
  const platform::Font big{"MS Sans Serif", 12};
  for (int id : {kLowEnergyHeadingId, kHighEnergyHeadingId, kProtonHeadingId})
    EXPECT_EQ(dialog.State(id).font, big) << id;
  EXPECT_EQ(dialog.State(kIonforgeLabelId).font, platform::Font{});
  EXPECT_EQ(dialog.GetItemText(kLowEnergyHeadingId), "9.4 MeV/u");
  EXPECT_EQ(dialog.GetItemText(kHighEnergyHeadingId), "15 MeV/u");
  EXPECT_EQ(dialog.GetItemText(kProtonHeadingId), "");
  EXPECT_EQ(dialog.GetItemText(kIonforgeLabelId), "Ionforge");
  EXPECT_EQ(dialog.IsChecked(kNoHistoryUpdateId), 0);
  EXPECT_EQ(dialog.NoHistoryUpdate, 0);
  EXPECT_EQ(folder.Read("UpdateHistory.dat"), "0\n");
  // Six foils for the K150 that the fixture's station uses; the K500 test gets ten.
  EXPECT_EQ(DegraderFoilCount, 6);
  EXPECT_TRUE(NothingWritten());
  EXPECT_FALSE(dialog.Ended());
}

TEST_F(IonpickerDialogTest, TheCurrentBeamPreselectsItsButton) {
  struct Case {
    const char* definition;  // "" : no file
    int checked;
  };
  // 54, 51, 66 and 70 are buttons 4, 1, 16 and 20, whose ids are 1011, 1008, 1023 and 1027. 57 and
  // 68 would be the hidden buttons 7 and 18, and 50, 71 and -2 fall outside 1 to 20; all of these
  // check 1028, the user-defined button.
  const Case cases[] = {
      {"54   18   39.9624   375.647\n", 1011},
      {"51   2   4.0026   37.6244\n", 1008},
      {"66   18   39.9624   599.436\n", 1023},
      {"70   29   62.9296   943.944\n", 1027},
      // An Ionforge beam, the hidden buttons, and numbers no button has.
      {"0   18   40   600\n", 1028},
      {"57   0   0   0\n", 1028},
      {"68   0   0   0\n", 1028},
      {"71   0   0   0\n", 1028},
      {"50   0   0   0\n", 1028},
      {"-2   0   0   0\n", 1028},
      {"abc\n", 1028},
      {"", 1028},
      // A file out of its layout is as good as none.
      {"55   18   39.9624   599.436\n", 1012},
      {"55   18\n", 1028},
      {"55   18   39.9624", 1028},
      {"55   18   39.9624   nan\n", 1028},
  };
  // A sound 55 checks button 5 (1012). A 55 cut after two fields, lacking its final newline, or
  // with nan for its energy checks 1028, as no file does.
  for (const Case& c : cases) {
    if (*c.definition)
      folder.Write("CurrentBeamNZAMeV.dat", c.definition);
    else
      std::filesystem::remove("CurrentBeamNZAMeV.dat");
    // A fresh dialog per case, since the button is chosen when the dialog opens.
    CIonpickerDlg fresh;
    fresh.Open();
    EXPECT_EQ(CheckedBeamButton(fresh), c.checked) << c.definition;
    EXPECT_EQ(BeamButtonId(fresh.SelectedButton), c.checked) << c.definition;
  }
}

TEST_F(IonpickerDialogTest, EveryFormOfASoundBeamFilePreselectsItsButton) {
  // Each form in kBeamFileForms is written over argon beam 54, and each must still check button 4.
  for (const BeamFileForm& form : kBeamFileForms) {
    WriteBeam(folder, 54, 18, kArgonMass, kArgonLowEnergy, "9.40 MeV/u 40Ar @ K150");
    WriteCommittedBeamFilesIn(folder, form);
    CIonpickerDlg fresh;
    fresh.Open();
    EXPECT_EQ(CheckedBeamButton(fresh), 1011) << form.what;
    EXPECT_EQ(fresh.SelectedButton, 4) << form.what;
  }
}

TEST_F(IonpickerDialogTest, OkRightAwayReselectsTheCurrentListedBeam) {
  dialog.Open();
  // The fixture's current beam is button 4, argon 54, so OK with no click commits it again.
  ExpectConfirmation("9.40 MeV/u 40Ar @ K150");
  Commit();
  EXPECT_EQ(Definition(), "54   18   39.9624   375.647\n");
  EXPECT_EQ(Name(), "9.40 MeV/u 40Ar @ K150\n");
  // The run log's entry is compared past its first 22 characters.
  EXPECT_EQ(folder.Read("run2024").substr(22), "New beam: 9.40 MeV/u 40Ar @ K150\n");
  EXPECT_EQ(folder.Read("HistoryOfAllBeams.dat").substr(0, 3), " 54");
  // The marker is gone once the selection completes; TovrinW is started and the dialog ends with
  // OK.
  EXPECT_FALSE(folder.Exists(kSelectionMarker));
  EXPECT_EQ(backend.StartedPrograms(), std::vector<std::string>{"TovrinW.exe"});
  EXPECT_TRUE(dialog.Ended());
  EXPECT_EQ(dialog.Result(), platform::kIdOk);
}

// A history whose last entry a full disk cut: once space is freed, the new
// entry starts a line of its own, so the current beam's history lists it.
TEST_F(IonpickerDialogTest, AnEntryAfterOneTheDiskCutIsListedAsTheBeams) {
  // The last entry lacks its newline; the new entry gets a newline written before it instead of
  // joining the cut line.
  folder.Write("HistoryOfAllBeams.dat", " 54  24/01/01  10:00:00\n 12  24/02/0");
  dialog.Open();
  ExpectConfirmation("9.40 MeV/u 40Ar @ K150");
  Commit();
  EXPECT_EQ(folder.Read("HistoryOfAllBeams.dat"),
            " 54  24/01/01  10:00:00\n 12  24/02/0\n 54  24/03/05  09:07:03\n");
  EXPECT_EQ(folder.Read("HistoryOfCurrentBeam.dat"),
            "9.40 MeV/u 40Ar @ K150 \nhas been selected on \n \n"
            "  24/01/01  10:00:00\n  24/03/05  09:07:03\n");
}

// An entry that a full disk cut to its number alone hides none of the
// selections after it: the beam's history lists both later days.
TEST_F(IonpickerDialogTest, SelectionsAfterAnEntryCutToItsNumberAreListed) {
  folder.Write("HistoryOfAllBeams.dat", " 65  24/01/01  10:00:00\n 65");
  for (int day : {5, 6}) {
    // Each day's selection is stamped with the backend's clock as set here.
    backend.SetNow(platform::LocalTime(2024, 3, day, 9, 7, 3));
    CIonpickerDlg selecting;
    selecting.Open();
    selecting.UserClick(1022);  // 20Ne at 15 MeV/u, button 15
    ExpectConfirmation("15.0 MeV/u 20Ne @ K150");
    CommitOn(selecting);
    // A commit that did not end the dialog stops the test here.
    ASSERT_TRUE(selecting.Ended());
  }
  // The cut " 65" gains its newline, and both later selections follow on lines of their own.
  EXPECT_EQ(folder.Read("HistoryOfAllBeams.dat"),
            " 65  24/01/01  10:00:00\n 65\n 65  24/03/05  09:07:03\n 65  24/03/06  09:07:03\n");
  EXPECT_EQ(folder.Read("HistoryOfCurrentBeam.dat"),
            "15.0 MeV/u 20Ne @ K150 \nhas been selected on \n \n"
            "  24/01/01  10:00:00\n  24/03/05  09:07:03\n  24/03/06  09:07:03\n");
}

TEST_F(IonpickerDialogTest, AClickedBeamIsWrittenWithItsNumberAndPaddedName) {
  dialog.Open();
  // 1020 is the first button of the 15 MeV/u group, button 13, which commits as beam 63.
  dialog.UserClick(1020);  // 4He at 15 MeV/u, button 13
  EXPECT_EQ(dialog.SelectedButton, 13);
  EXPECT_EQ(CheckedBeamButton(dialog), 1020);
  ExpectConfirmation("15.0 MeV/u 4He @ K150");
  Commit();
  EXPECT_EQ(Definition(), "63   2   4.0026   60.039\n");
  // The 21 characters are padded with one space to 22.
  EXPECT_EQ(Name(), "15.0 MeV/u 4He @ K150 \n");
  // The result file also starts with the beam number.
  EXPECT_EQ(folder.Read("CurrentBeamDELReB.dat").substr(0, 3), "63 ");
  const std::string heading = "15.0 MeV/u 4He @ K150 \nhas been selected on \n \n";
  EXPECT_EQ(Head("HistoryOfCurrentBeam.dat", heading), heading);
}

TEST_F(IonpickerDialogTest, AtTheK500BeamsAreNamedForItAndTenFoilsCount) {
  // The K500 puts " @ K500" after the listed name and sets ten foils.
  folder.Write("CyclotronInUse.dat", "500\n");
  dialog.Open();
  EXPECT_EQ(DegraderFoilCount, 10);
  ExpectConfirmation("9.40 MeV/u 40Ar @ K500");
  Commit();
  EXPECT_EQ(Name(), "9.40 MeV/u 40Ar @ K500\n");
}

TEST_F(IonpickerDialogTest, TheExchangeTakesTheIncrementAndTheCheckedButton) {
  dialog.Open();
  dialog.UserClick(1023);
  dialog.UserSetText(kIncrementId, "0.3");
  dialog.UpdateData(true);
  // The radio value is the zero-based position in the group: 1023 - 1008 = 15.
  EXPECT_EQ(dialog.m_nBeamButton, 15);  // 1023 is the group's sixteenth button
  EXPECT_EQ(dialog.m_strIncrement, "0.3");
  EXPECT_EQ(dialog.m_strLowEnergyHeading, "9.4 MeV/u");
  EXPECT_EQ(dialog.m_strIonforgeLabel, "Ionforge");
}

TEST_F(IonpickerDialogTest, TheUserDefinedButtonHandsOverToIonforgeAndEndsAtOnce) {
  // Once from an Ionforge beam, whose button is already checked, and once from listed beam 54.
  for (const char* beam : {"0   18   40   600\n", "54   18   39.9624   375.647\n"}) {
    folder.Write("CurrentBeamNZAMeV.dat", beam);
    CIonpickerDlg fresh;
    fresh.Open();
    fresh.UserClick(kUserDefinedButtonId);  // already checked for the Ionforge beam
    EXPECT_EQ(fresh.SelectedButton, kUserDefinedButton);
    // OK ends the program with code 1 without closing the dialog; it shows no box and writes
    // nothing.
    EXPECT_EQ(ExitCodeOf([&] { fresh.UserClick(platform::kIdOk); }), 1);
    EXPECT_FALSE(fresh.Ended());
  }
  EXPECT_EQ(backend.StartedPrograms(), (std::vector<std::string>{"Ionforge.exe", "Ionforge.exe"}));
  EXPECT_TRUE(NothingWritten());
  EXPECT_EQ(backend.ShownBoxes().size(), 0u);
}

TEST_F(IonpickerDialogTest, IncrementsUpToOneAreAppliedWithoutAQuestion) {
  struct Case {
    const char* increment;
    const char* definition;
    const char* name;
  };
  // Argon 54 is 375.647 MeV over 39.9624 u. An increment of 1 adds 39.9624, giving 415.609 (10.40
  // MeV/u); -1 gives 335.685; and 0.25 adds 9.9906, giving 385.638. The leading number of " 0.25
  // MeV/u" is read, while text or nothing counts as zero.
  const Case cases[] = {
      {"1", "54   18   39.9624   415.609\n", "10.40 MeV/u 40Ar @ K150"},
      {"-1", "54   18   39.9624   335.685\n", "8.40 MeV/u 40Ar @ K150"},
      {" 0.25 MeV/u", "54   18   39.9624   385.638\n", "9.65 MeV/u 40Ar @ K150"},
      // Not a number: the listed beam as it stands.
      {"abc", "54   18   39.9624   375.647\n", "9.40 MeV/u 40Ar @ K150"},
      {"", "54   18   39.9624   375.647\n", "9.40 MeV/u 40Ar @ K150"},
  };
  for (const Case& c : cases) {
    WriteBeam(folder, 54, 18, kArgonMass, kArgonLowEnergy, "9.40 MeV/u 40Ar @ K150");
    CIonpickerDlg fresh;
    fresh.Open();
    ExpectConfirmation(c.name);
    fresh.UserSetText(kIncrementId, c.increment);
    fresh.UserClick(platform::kIdOk);
    EXPECT_EQ(Definition(), c.definition) << c.increment;
    EXPECT_EQ(Name(), std::string(c.name) + "\n") << c.increment;
    // The history's label is the listed name.
    EXPECT_EQ(Head("HistoryOfCurrentBeam.dat", "9.40 MeV/u 40Ar @ K150 \n"),
              "9.40 MeV/u 40Ar @ K150 \n")
        << c.increment;
  }
  // No increment of at most 1 MeV/u in size asked a question.
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(IonpickerDialogTest, ALargerIncrementIsAskedAboutAndNoKeepsTheDialogOpen) {
  dialog.Open();
  ExpectLargeCorrectionQuestion(Answer::No);
  // 1.01 is just over the limit; the No answer leaves the committed beam as it was.
  Commit("1.01");
  EXPECT_TRUE(NothingWritten());
  EXPECT_FALSE(dialog.Ended());
  EXPECT_TRUE(backend.StartedPrograms().empty());
  EXPECT_EQ(Definition(), "54   18   39.9624   375.647\n");

  // The same dialog commits on Yes: 375.647 + 1.01 × 39.9624 = 416.009, which is 10.41 MeV/u.
  ExpectLargeCorrectionQuestion(Answer::Yes);
  ExpectConfirmation("10.41 MeV/u 40Ar @ K150");
  Commit("1.01");
  EXPECT_EQ(Definition(), "54   18   39.9624   416.009\n");
  EXPECT_TRUE(dialog.Ended());
}

TEST_F(IonpickerDialogTest, HalfAMevPerNucleonOn600MevArgonGives620) {
  ListOnlyArgonAt600Mev();
  dialog.Open();
  ExpectConfirmation("15.50 MeV/u 40Ar @ K150");
  Commit("0.5");
  // 600 + 0.5 × 40 = 620; the list's whole numbers are written as they stand.
  EXPECT_EQ(Definition(), "51   18   40   620\n");
  EXPECT_EQ(Name(), "15.50 MeV/u 40Ar @ K150\n");  // longer than 22: written whole
  EXPECT_EQ(folder.Read("run2024").substr(22), "New beam: 15.50 MeV/u 40Ar @ K150\n");
  // The history keeps the listed 15.0 label.
  EXPECT_EQ(Head("HistoryOfCurrentBeam.dat", "15.0 MeV/u 40Ar @ K150 \n"),
            "15.0 MeV/u 40Ar @ K150 \n");
}

TEST_F(IonpickerDialogTest, AnEnergyThatIsNotAboveZeroIsRefusedBeforeAnythingIsWritten) {
  ListOnlyArgonAt600Mev();
  // No staging file from earlier writing may remain, so NothingWritten speaks of this test's
  // commits only.
  std::filesystem::remove("CurrentBeamNZAMeV.tmp");
  std::filesystem::remove("CurrentBeamName.tmp");
  dialog.Open();
  struct Case {
    const char* increment;
    const char* report;
  } cases[] = {
      {"-20", "Error in Al degrader calculation: negative beam energy."},
      {"-15", "Error in Al degrader calculation - beam fully stopped."},
  };
  // Both increments are over 1 MeV/u and are asked about first. -20 gives 600 - 800 = -200 MeV,
  // which is reported as negative; -15 gives exactly 0, which is reported as fully stopped.
  for (const Case& c : cases) {
    ExpectLargeCorrectionQuestion(Answer::Yes);
    ExpectFatal(c.report);
    Commit(c.increment);
    EXPECT_EQ(backend.PendingBoxes(), 0u) << c.increment;
    EXPECT_TRUE(NothingWritten()) << c.increment;
    EXPECT_FALSE(dialog.Ended()) << c.increment;
  }
  // The unchanged definition and the absent history show that nothing reached the station.
  EXPECT_EQ(Definition(), "51   18   40   600\n");
  EXPECT_TRUE(backend.StartedPrograms().empty());
  EXPECT_FALSE(folder.Exists("HistoryOfAllBeams.dat"));
}

TEST_F(IonpickerDialogTest, ABeamThatDoesNotReachTheDiskIsNotSelected) {
  dialog.Open();
  dialog.UserClick(1023);
  ExpectFatal(
      "Error opening file CurrentBeamNZAMeV.tmp - please fix the problem and restart the "
      "program.");
  // A file size limit of 0 makes writing the definition's staging file fail, which ends the
  // program with code 1.
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, 0, [&] { Commit(); }), 1);
  // The committed files still hold beam 54, not the clicked button 16.
  EXPECT_EQ(Definition(), "54   18   39.9624   375.647\n");
  EXPECT_EQ(Name(), "9.40 MeV/u 40Ar @ K150\n");
  EXPECT_FALSE(folder.Exists("HistoryOfAllBeams.dat"));
  EXPECT_FALSE(folder.Exists(kSelectionMarker)) << "nothing committed";
}

TEST_F(IonpickerDialogTest, ASelectionInProgressRefusesTheBeamAndNothingIsWritten) {
  // Held as another program would hold it, the marker exists with nothing in it.
  platform::HeldMarker running;  // another program's selection
  ASSERT_EQ(running.Hold(kSelectionMarker), platform::HeldMarker::Take::kCreated);
  dialog.Open();
  backend.ExpectBox(
      {.text = "Another selection of the layers or the beam is in progress - request ignored.",
       .caption = "Ionpicker",
       .icon = Icon::Exclamation});
  // OK is refused with a warning, writes nothing and leaves the dialog open.
  Commit();
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_TRUE(NothingWritten());
  EXPECT_FALSE(dialog.Ended());
  EXPECT_TRUE(backend.StartedPrograms().empty());
  EXPECT_EQ(folder.Read(kSelectionMarker), "");

  // Once the other program has ended, its marker is taken over and this
  // selection completes it.
  running.Release();
  ExpectConfirmation("9.40 MeV/u 40Ar @ K150");
  Commit();
  EXPECT_TRUE(dialog.Ended());
  // After completion the marker holds "layers\n": as the message says, the empty marker stood for
  // both kinds, and only the beam is done here.
  EXPECT_EQ(folder.Read(kSelectionMarker), "layers\n") << "an empty marker asked for both";
}

// Another program's selection half way through its commit holds the
// marker: OK is refused and writes nothing, and the selection, going on,
// leaves its own files whole.
TEST_F(IonpickerDialogTest, OkDuringAnotherProgramsCommitIsRefusedAndWritesNothing) {
  dialog.Open();
  // Runs once while a beam commit holds the marker and once while a layers commit does, and each
  // is refused the same way.
  for (SelectionKind committing : {SelectionKind::kBeam, SelectionKind::kLayers}) {
    ExpectRefusedDuringCommit(backend, folder, committing, [&] {
      backend.ExpectBox(
          {.text = "Another selection of the layers or the beam is in progress - request ignored.",
           .caption = "Ionpicker",
           .icon = Icon::Exclamation});
      Commit();
    });
    EXPECT_FALSE(dialog.Ended());
  }
}

// A commit cut short after its first file leaves the marker; one that
// finds a file it cannot replace before the first has changed nothing and
// leaves none.
TEST_F(IonpickerDialogTest, ACommitThatEndsTheProgramLeavesTheMarkerOnceAFileChanged) {
  // In the first two cases, a folder where the third file or its staging name must go makes the
  // commit fail before any file is replaced; in the third, two renames succeed and the third
  // fails.
  const struct {
    const char* what;
    const char* folderAt;      // where the commit needs a file
    int renamesBeforeFailure;  // -1: none fails
    const char* markerAfter;
  } cases[] = {
      {"a folder at the third file", "CurrentBeamName.dat", -1, ""},
      {"a folder at the third file's staging name", "CurrentBeamName.dat.new", -1, ""},
      // A disk that errs half way, after the first two files were replaced.
      {"the third rename failing", "", 2, "beam\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string resultBefore = folder.Read("CurrentBeamDELReB.dat");
    if (*c.folderAt) {
      std::filesystem::remove(c.folderAt);
      std::filesystem::create_directory(c.folderAt);
    }
    CIonpickerDlg fresh;
    fresh.Open();
    // Both boxes are queued; the text of the exclamation box is not compared.
    ExpectFatal("Error opening file CurrentBeamName.dat.");
    backend.ExpectBox({.caption = "Ionpicker", .icon = Icon::Exclamation});
    {
      // Renames fail only while this object lives; -1 lets all succeed, so the folder cases fail
      // on their own.
      RenamesFailAfter failing(c.renamesBeforeFailure);
      EXPECT_EQ(ExitCodeOf([&] { fresh.UserClick(platform::kIdOk); }), 1);
    }
    EXPECT_EQ(backend.PendingBoxes(), 0u);
    EXPECT_EQ(folder.Read(kSelectionMarker), c.markerAfter);
    // The result file changes exactly in the case that leaves the marker behind.
    EXPECT_EQ(folder.Read("CurrentBeamDELReB.dat") != resultBefore, *c.markerAfter != '\0')
        << "committed";
    // Each case removes its folder and the marker, so the next case starts clean.
    if (*c.folderAt) std::filesystem::remove(c.folderAt);
    std::filesystem::remove(kSelectionMarker);
  }
}

TEST_F(IonpickerDialogTest, AShortOrMissingListedNameLeavesTheSuffixAlone) {
  // A first names line too short to reach past its index, a blank one, or none at all: each gives
  // an empty name.
  for (const char* names : {"01\n", "01  \n", "\n", ""}) {
    folder.Write("ListOfBeamNamesK150.dat", names);
    WriteBeam(folder, 51, 2, 4.0026, 37.6244, "9.40 MeV/u 4He @ K150");
    CIonpickerDlg fresh;
    fresh.Open();
    // The empty name leaves only the suffix, padded to 22 characters with 15 spaces; the record of
    // button 1 is written unchanged.
    ExpectConfirmation(" @ K150");
    fresh.UserClick(platform::kIdOk);
    EXPECT_EQ(Name(), " @ K150               \n") << names;
    EXPECT_EQ(Definition(), "51   2   4.0026   37.6244\n") << names;
  }
}

TEST_F(IonpickerDialogTest, TheHistoryCheckBoxTogglesTheFlagAndWritesNothing) {
  folder.Write("HistoryOfAllBeams.dat", " 54  24/01/01  10:00:00\n");
  dialog.Open();
  dialog.UserClick(kNoHistoryUpdateId);
  EXPECT_EQ(dialog.NoHistoryUpdate, 1);
  EXPECT_EQ(dialog.IsChecked(kNoHistoryUpdateId), 1);
  dialog.UserClick(kNoHistoryUpdateId);
  EXPECT_EQ(dialog.NoHistoryUpdate, 0);
  EXPECT_EQ(dialog.IsChecked(kNoHistoryUpdateId), 0);
  // A third click leaves the box checked for the commit; the toggling wrote nothing to
  // UpdateHistory.dat.
  dialog.UserClick(kNoHistoryUpdateId);
  EXPECT_EQ(folder.Read("UpdateHistory.dat"), "0\n");

  // Checked, the selection adds no entry and lists only the earlier dates.
  ExpectConfirmation("9.40 MeV/u 40Ar @ K150");
  Commit();
  EXPECT_EQ(folder.Read("HistoryOfAllBeams.dat"), " 54  24/01/01  10:00:00\n");
  EXPECT_EQ(folder.Read("HistoryOfCurrentBeam.dat"),
            "9.40 MeV/u 40Ar @ K150 \nhas been selected on \n \n  24/01/01  10:00:00\n");
  // The run log still gets its entry.
  EXPECT_EQ(folder.Read("run2024").substr(22), "New beam: 9.40 MeV/u 40Ar @ K150\n");
}

TEST_F(IonpickerDialogTest, ListFailuresEndTheProgramBeforeAnythingIsWritten) {
  struct Case {
    const char* file;
    const char* content;  // nullptr: the file is removed
    const char* message;
    bool folderInstead = false;  // a folder in its place
  };
  // Each case breaks one file after the dialog has opened, so only OK's reads can fail. The cases
  // are a removed names or records file, a folder in place of the names file, three records where
  // button 4 needs four, and a removed cyclotron file.
  const Case cases[] = {
      {"ListOfBeamNamesK150.dat", nullptr,
       "Error opening file ListOfBeamNamesK150.dat - please fix the problem and restart the "
       "program."},
      {"ListOfBeamZAMeVdataK150.dat", nullptr,
       "Error opening file ListOfBeamZAMeVdataK150.dat - please fix the problem and restart "
       "the program."},
      {"ListOfBeamNamesK150.dat", nullptr,
       "Error opening file ListOfBeamNamesK150.dat - please fix the problem and restart the "
       "program.",
       true},
      // Three records for the fourth button.
      {"ListOfBeamZAMeVdataK150.dat", "1 2 4 37\n2 7 14 131\n3 10 20 188\n",
       "Error reading file ListOfBeamZAMeVdataK150.dat - please fix the problem and restart "
       "the program."},
      {"CyclotronInUse.dat", nullptr,
       "Error opening file CyclotronInUse.dat - please fix the problem and restart the "
       "program."},
  };
  for (const Case& c : cases) {
    // The demo list is copied back each round, after the last case's file was removed.
    CopyK150BeamList(folder);
    CIonpickerDlg fresh;
    fresh.Open();
    if (c.content)
      folder.Write(c.file, c.content);
    else
      std::filesystem::remove(c.file);
    if (c.folderInstead) std::filesystem::create_directory(c.file);
    ExpectFatal(c.message);
    EXPECT_EQ(ExitCodeOf([&] { fresh.UserClick(platform::kIdOk); }), 1) << c.message;
    EXPECT_TRUE(NothingWritten()) << c.message;
    // remove_all also takes away the folder case's directory.
    std::filesystem::remove_all(c.file);
  }
  // No case started a program or changed the committed beam 54.
  EXPECT_TRUE(backend.StartedPrograms().empty());
  EXPECT_EQ(Definition(), "54   18   39.9624   375.647\n");
}

TEST_F(IonpickerDialogTest, StartUpFailuresEndTheProgram) {
  // Without the cyclotron file, opening ends with code 1, after the history flag has been written.
  std::filesystem::remove("CyclotronInUse.dat");
  ExpectFatal(
      "Error opening file CyclotronInUse.dat - please fix the problem and restart "
      "the program.");
  EXPECT_EQ(ExitCodeOf([&] { dialog.Open(); }), 1);

  // The cyclotron file is restored, so only writing the history flag fails; a folder in its place
  // cannot be opened for writing.
  folder.Write("CyclotronInUse.dat", "150\n");
  std::filesystem::remove("UpdateHistory.dat");
  std::filesystem::create_directory("UpdateHistory.dat");  // cannot be written
  ExpectFatal(
      "Error opening file UpdateHistory.dat - please fix the problem and restart "
      "the program");
  CIonpickerDlg fresh;
  EXPECT_EQ(ExitCodeOf([&] { fresh.Open(); }), 1);
  EXPECT_TRUE(backend.StartedPrograms().empty());
}

TEST_F(IonpickerDialogTest, CancelAndEscapeGoBackToTovrinWWithNothingWritten) {
  dialog.Open();
  dialog.UserClick(1023);
  // Cancel after a click writes nothing, starts TovrinW and ends the dialog with kIdCancel.
  dialog.UserClick(platform::kIdCancel);
  EXPECT_TRUE(dialog.Ended());
  EXPECT_EQ(dialog.Result(), platform::kIdCancel);

  CIonpickerDlg escaped;
  escaped.Open();
  // Escape takes the same path as Cancel.
  escaped.UserEscape();
  EXPECT_EQ(escaped.Result(), platform::kIdCancel);

  EXPECT_EQ(backend.StartedPrograms(), (std::vector<std::string>{"TovrinW.exe", "TovrinW.exe"}));
  EXPECT_TRUE(NothingWritten());
  EXPECT_FALSE(folder.Exists("HistoryOfAllBeams.dat"));
}

TEST_F(IonpickerDialogTest, TheAboutItemShowsIonpickersAboutBox) {
  dialog.Open();
  ExpectAboutItemShows(backend, dialog, "About Ionpicker", "Ionpicker Version 2024");
}

}  // namespace
