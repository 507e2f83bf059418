/*
 * Drives CIonforgeDlg through the headless backend as an operator would: typing into fields,
 * clicking, selecting and spinning. Each test then checks what the controls show and what the
 * station folder holds. The fixture's folder holds the demo's element files and a current beam, so
 * look-ups return the demo's masses and a commit writes real beam files. Every box a step should
 * show is queued with ExpectBox beforehand, PendingBoxes of 0 confirms that it appeared, and
 * ExitCodeOf captures the exits with code 1.
 */
#include "ionforge/main_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "common/beam/beam_at_target.h"
#include "common/frame/dialog_frame.h"
#include "common/frame/help_page.h"
#include "common/station/selection_marker.h"
#include "ionforge/ionforge_test_fixture.h"
#include "ionforge/main_dialog_template.h"
#include "platform/held_marker.h"
#include "platform/resources.h"
#include "testing/about_box.h"
#include "testing/committing_selection.h"
#include "testing/exit_code.h"

namespace {

using platform::Icon;

class IonforgeDialogTest : public IonforgeTest {
 protected:
  // Opening runs OnInitDialog, so each test starts with the starting values on screen and the
  // cyclotron already read.
  IonforgeDialogTest() { dialog.Open(); }

  void ExpectBox(const std::string& text, Icon icon) {
    backend.ExpectBox({.text = text, .caption = "Ionforge", .icon = icon});
  }
  void ExpectConfirmation(const std::string& name) {
    ExpectBox(name + " beam selected successfully.", Icon::Information);
  }
  void Search(const std::string& text) {
    dialog.UserSetText(kSearchTextId, text);
    dialog.UserClick(kSearchButtonId);
  }
  // Searches for the element's line and chooses it.
  void Choose(const std::string& line) {
    Search(line);
    // Exactly one list line is required, so the text given must pick out a single element.
    ASSERT_EQ(dialog.ListCount(kElementListId), 1) << line;
    dialog.UserSelect(kElementListId, 0);
  }
  void Type(int id, const std::string& text) { dialog.UserSetText(id, text); }
  std::string Shown(int id) { return dialog.GetItemText(id); }
  std::vector<std::string> Listed() { return dialog.State(kElementListId).items; }
  // A commit writes the beam's .tmp files before it completes, so their absence shows that no part
  // of a beam was written.
  bool NothingWritten() {
    return !folder.Exists("CurrentBeamNZAMeV.tmp") && !folder.Exists("CurrentBeamName.tmp");
  }

  CIonforgeDlg dialog;
};

TEST_F(IonforgeDialogTest, OpeningShowsTheStartingValuesAndReadsTheCyclotron) {
  using MenuItems = std::vector<std::pair<int, std::string>>;
  // The system menu gains a separator (id 0) and the About item.
  EXPECT_EQ(dialog.SystemMenu(), (MenuItems{{0, ""}, {kAboutCommand, "&About Ionforge..."}}));
  EXPECT_EQ(dialog.Icon(), platform::kProgramIcon);
  EXPECT_EQ(Shown(kAtomicNumberId), "0");
  EXPECT_EQ(Shown(kEnergyId), "0");
  EXPECT_EQ(Shown(kMassId), "");
  EXPECT_EQ(dialog.IsChecked(kMevPerAmuButtonId), 1);
  EXPECT_EQ(dialog.IsChecked(kMevButtonId), 0);
  EXPECT_EQ(Shown(kMessageId), "Entry example: 20 Ca (calcium) ");
  EXPECT_EQ(dialog.ListCount(kElementListId), 0);
  // DegraderFoilCount is shared program state, set again by each opening from the cyclotron it
  // reads.
  EXPECT_EQ(DegraderFoilCount, 6);
  EXPECT_TRUE(NothingWritten());

  folder.Write("CyclotronInUse.dat", "500\n");
  CIonforgeDlg k500;
  k500.Open();
  EXPECT_EQ(DegraderFoilCount, 10);

  // Without the cyclotron file, the next opening shows its opening error and ends with code 1.
  std::filesystem::remove("CyclotronInUse.dat");
  ExpectBox(
      "Error opening file CyclotronInUse.dat - please fix the problem and restart the "
      "program.",
      Icon::Error);
  CIonforgeDlg broken;
  EXPECT_EQ(ExitCodeOf([&] { broken.Open(); }), 1);
}

TEST_F(IonforgeDialogTest, TheAboutItemShowsIonforgesAboutBox) {
  ExpectAboutItemShows(backend, dialog, "About Ionforge", "Ionforge Version 2024");
}

TEST_F(IonforgeDialogTest, SearchListsTheMatchingLinesAndCountsThem) {
  struct Case {
    const char* text;
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {"Ca", {20}},
      {"ca", {6, 20, 21, 48, 55}},
      {"Zz", {}},
  };
  // Through the dialog, the list, MatchedElements and the count message must agree for each case.
  for (const Case& c : cases) {
    Search(c.text);
    EXPECT_EQ(dialog.MatchedElements, c.numbers) << c.text;
    EXPECT_EQ(Listed().size(), c.numbers.size());
    EXPECT_EQ(Shown(kMessageId), std::to_string(c.numbers.size()) + " match(es) found");
  }
  Search("Ca");
  EXPECT_EQ(Listed(), std::vector<std::string>{"20 Ca (calcium)"});
  // An empty search lists all 92 elements and leaves nothing selected.
  Search("");
  EXPECT_EQ(Listed().size(), 92u);
  EXPECT_EQ(Listed()[91], "92 U (uranium)");
  EXPECT_EQ(Shown(kMessageId), "92 match(es) found");
  EXPECT_EQ(dialog.ListCurSel(kElementListId), -1);
}

TEST_F(IonforgeDialogTest, ChoosingAnElementLooksUpItsMassSymbolAndName) {
  Choose("Ca");
  EXPECT_EQ(Shown(kAtomicNumberId), "20");
  EXPECT_EQ(Shown(kMassId), "39.963");
  EXPECT_EQ(Shown(kSymbolId), "Ca");
  // The name is padded to 13 characters by the look-up.
  EXPECT_EQ(Shown(kElementNameId), "calcium      ");
  EXPECT_EQ(dialog.ListCurSel(kElementListId), 0);

  // A one-letter symbol is padded to two characters; the list shows the
  // choice whatever was exchanged before.
  Choose("6 C (");
  EXPECT_EQ(Shown(kAtomicNumberId), "6");
  EXPECT_EQ(Shown(kSymbolId), "C ");
  EXPECT_EQ(Shown(kElementNameId), "carbon       ");
  Search("ca");
  // Index 3 of the "ca" matches 6, 20, 21, 48 and 55 is cadmium, Z 48.
  dialog.UserSelect(kElementListId, 3);
  EXPECT_EQ(Shown(kAtomicNumberId), "48");
  EXPECT_EQ(dialog.ListCurSel(kElementListId), 3);
}

TEST_F(IonforgeDialogTest, ChoosingAnElementPutsBackTheValuesLastTaken) {
  Type(kEnergyId, "15");
  Search("Ar");  // takes the values: energy 15
  Type(kEnergyId, "20");
  Type(kMassId, "41");
  // The typed energy 20 and mass 41 are never taken, so the exchange after the choice puts back
  // energy 15 and argon's looked-up mass 39.962.
  dialog.UserSelect(kElementListId, 0);
  EXPECT_EQ(Shown(kEnergyId), "15");
  EXPECT_EQ(Shown(kMassId), "39.962");
  EXPECT_EQ(Shown(kSearchTextId), "Ar");
}

TEST_F(IonforgeDialogTest, TheSpinStepsTheAtomicNumberAroundOneTo92) {
  struct Case {
    const char* typed;
    int step;
    int z;
  };
  // Values above 92 wrap to 1 whichever the step; 0 and 1 stepped down go to 92; the int maximum
  // plus 1 does not overflow.
  const Case cases[] = {
      {"20", 1, 21}, {"20", -1, 19}, {"92", 1, 1},  {"1", -1, 92},
      {"150", 1, 1}, {"150", -1, 1}, {"0", -1, 92}, {"2147483647", 1, 1},
  };
  for (const Case& c : cases) {
    Type(kAtomicNumberId, c.typed);
    dialog.UserSpin(kAtomicNumberSpinId, c.step);
    EXPECT_EQ(Shown(kAtomicNumberId), std::to_string(c.z)) << c.typed << " " << c.step;
  }
  // Each step looks the element up.
  Type(kAtomicNumberId, "91");
  // 91 stepped up gives 92, uranium, whose one-letter symbol is padded to 2 characters.
  dialog.UserSpin(kAtomicNumberSpinId, 1);
  EXPECT_EQ(Shown(kMassId), "238.04");
  EXPECT_EQ(Shown(kSymbolId), "U ");
  EXPECT_EQ(Shown(kElementNameId), "uranium      ");
}

TEST_F(IonforgeDialogTest, AnAtomicNumberFieldWithoutANumberKeepsTheStoredValues) {
  Choose("Ca");  // stored: Z 20, energy "0"
  // An empty atomic number field makes the integer exchange of UpdateData(true) fail and show its
  // box.
  Type(kAtomicNumberId, "");
  Type(kEnergyId, "25");
  ExpectBox("Enter an integer.", Icon::Exclamation);
  dialog.UserSpin(kAtomicNumberSpinId, 1);
  // The step goes on from the stored Z; the energy typed after it in the
  // exchange was not taken and gives way to the stored one.
  EXPECT_EQ(Shown(kAtomicNumberId), "21");
  EXPECT_EQ(Shown(kEnergyId), "0");
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(IonforgeDialogTest, TheEnergyFollowsItsUnitWhenThereIsAMass) {
  Type(kEnergyId, "15");
  // Without a mass, only the unit changes.
  dialog.UserClick(kMevButtonId);
  EXPECT_EQ(Shown(kEnergyId), "15");
  EXPECT_EQ(dialog.EnergyInMev, 1);
  Type(kMassId, "40");
  dialog.UserClick(kMevButtonId);  // already MeV: nothing to convert
  EXPECT_EQ(Shown(kEnergyId), "15");
  dialog.UserClick(kMevPerAmuButtonId);
  // 15 MeV divided by the mass 40 gives 0.375 MeV/u.
  EXPECT_EQ(Shown(kEnergyId), "0.375");
  EXPECT_EQ(dialog.EnergyInMev, 0);
  Type(kEnergyId, "15");
  dialog.UserClick(kMevButtonId);
  // 15 MeV/u times 40 gives 600 MeV, and the radio's value is taken into m_nEnergyUnit.
  EXPECT_EQ(Shown(kEnergyId), "600");
  EXPECT_EQ(dialog.m_nEnergyUnit, 1);
  // Text that is no number counts as 0.
  Type(kEnergyId, "abc");
  dialog.UserClick(kMevPerAmuButtonId);
  EXPECT_EQ(Shown(kEnergyId), "0");
}

TEST_F(IonforgeDialogTest, EachRefusalLeavesTheDialogOpenAndWritesNothing) {
  struct Case {
    const char* z;
    const char* energy;
    const char* mass;
    const char* refusal;
  };
  // Each case breaks one of the checks in UserDefinedBeamRefusal: Z outside 1 to 92, an energy not
  // above 0 (text reads as 0), too high an energy, or a mass that is missing or not above 0.
  const Case cases[] = {
      {"0", "15", "40", "Please specify projectile atomic number from 1 to 92."},
      {"93", "15", "40", "Please specify projectile atomic number from 1 to 92."},
      {"20", "0", "40", "Please specifiy a positive projectile energy."},
      {"20", "MeV", "40", "Please specifiy a positive projectile energy."},
      {"20", "300000.1", "40", "Please select projectile energy less than 300000 MeV."},
      {"20", "15", "", "Please specify a positive projectile atomic mass."},
      {"20", "15", "-4", "Please specify a positive projectile atomic mass."},
  };
  for (const Case& c : cases) {
    Type(kAtomicNumberId, c.z);
    Type(kEnergyId, c.energy);
    Type(kMassId, c.mass);
    ExpectBox(c.refusal, Icon::Error);
    // A refusal returns before the marker is taken and before any write, so the dialog stays open.
    dialog.UserClick(platform::kIdOk);
    EXPECT_EQ(backend.PendingBoxes(), 0u) << c.refusal;
    EXPECT_FALSE(dialog.Ended());
  }
  EXPECT_TRUE(NothingWritten());
  EXPECT_FALSE(folder.Exists("atempt.txt"));
}

TEST_F(IonforgeDialogTest, ASelectionInProgressRefusesTheBeamAndNothingIsWritten) {
  platform::HeldMarker running;  // another program's selection
  // Holding the marker as another program would makes the dialog's Take refuse.
  ASSERT_EQ(running.Hold(kSelectionMarker), platform::HeldMarker::Take::kCreated);
  ASSERT_TRUE(running.Write("layers\n"));
  Choose("Ca");
  Type(kEnergyId, "15");
  ExpectBox("Another selection of the layers or the beam is in progress - request ignored.",
            Icon::Exclamation);
  dialog.UserClick(platform::kIdOk);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_FALSE(dialog.Ended());
  EXPECT_TRUE(NothingWritten());
  EXPECT_FALSE(folder.Exists("atempt.txt"));
  EXPECT_TRUE(backend.StartedPrograms().empty());
  // The other program's marker keeps its contents: the refusal neither removes it nor writes into
  // it.
  EXPECT_EQ(folder.Read(kSelectionMarker), "layers\n");
}

// Another program's selection half way through its commit holds the
// marker: OK is refused and writes nothing, and the selection, going on,
// leaves its own files whole.
TEST_F(IonforgeDialogTest, OkDuringAnotherProgramsCommitIsRefusedAndWritesNothing) {
  Choose("Ca");
  Type(kEnergyId, "15");
  // A commit in progress refuses OK alike, whether it is a beam's or the layers'.
  for (SelectionKind committing : {SelectionKind::kBeam, SelectionKind::kLayers}) {
    ExpectRefusedDuringCommit(backend, folder, committing, [&] {
      ExpectBox("Another selection of the layers or the beam is in progress - request ignored.",
                Icon::Exclamation);
      dialog.UserClick(platform::kIdOk);
    });
    EXPECT_FALSE(dialog.Ended());
  }
}

TEST_F(IonforgeDialogTest, OkWithoutANumberInTheAtomicNumberFieldStopsAfterItsBox) {
  Choose("Ca");
  Type(kEnergyId, "15");
  Type(kAtomicNumberId, "");
  ExpectBox("Enter an integer.", Icon::Exclamation);
  dialog.UserClick(platform::kIdOk);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  // The failed exchange leaves the focus on the field that could not be read.
  EXPECT_EQ(dialog.Focus(), kAtomicNumberId);
  EXPECT_FALSE(dialog.Ended());
  EXPECT_TRUE(NothingWritten());
}

TEST_F(IonforgeDialogTest, OkWritesTheBeamAndCompletesTheSelection) {
  struct Case {
    const char* line;  // chosen from the list
    const char* energy;
    int unit;
    const char* mass;  // typed over the looked-up one; "" keeps it
    const char* definition;
    const char* name;
  };
  // Argon at 15 MeV/u with mass 39.9626 is 599.439 MeV in total. 600 MeV with mass 40 is named
  // 15.0 MeV/u. Carbon keeps its looked-up mass of 12, so 12.5 MeV/u gives 150 MeV, and its padded
  // symbol "C " leaves two spaces before the @.
  const Case cases[] = {
      {"Ar", "15", kMevPerAmuButtonId, "39.9626", "0   18   39.9626   599.439",
       "15.0 MeV/u Ar @ K150"},
      {"Ar", "600", kMevButtonId, "40", "0   18   40   600", "15.0 MeV/u Ar @ K150"},
      {"6 C (", "12.5", kMevPerAmuButtonId, "", "0   6   12   150", "12.5 MeV/u C  @ K150"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh dialog is opened for each case, since the previous one ended with OK.
    CIonforgeDlg fresh;
    fresh.Open();
    fresh.UserSetText(kSearchTextId, c.line);
    fresh.UserClick(kSearchButtonId);
    fresh.UserSelect(kElementListId, 0);
    // The unit is clicked before the energy is typed, so no conversion alters the typed value.
    fresh.UserClick(c.unit);
    fresh.UserSetText(kEnergyId, c.energy);
    if (*c.mass) fresh.UserSetText(kMassId, c.mass);
    ExpectConfirmation(c.name);
    fresh.UserClick(platform::kIdOk);
    ASSERT_EQ(backend.PendingBoxes(), 0u);
    EXPECT_TRUE(fresh.Ended());
    EXPECT_EQ(fresh.Result(), platform::kIdOk);
    EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.tmp"), c.definition);
    EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.dat"), std::string(c.definition) + "\n");
    EXPECT_EQ(folder.Read("CurrentBeamName.dat"), std::string(c.name) + "\n");
    EXPECT_EQ(folder.Read("CurrentBeamDELReB.dat").substr(0, 8), "0   0   ");
    // The first 22 characters of the log line are its date, time and their spacing.
    EXPECT_EQ(folder.Read("run2024").substr(22), std::string("New Ionforge: ") + c.name + "\n");
    EXPECT_FALSE(folder.Exists("atempt.txt"));
    EXPECT_FALSE(folder.Exists(kSelectionMarker));
    EXPECT_EQ(backend.StartedPrograms().back(), "TovrinW.exe");
    // Removed so that each case reads only its own log line.
    std::filesystem::remove("run2024");
  }
  const std::string history = folder.Read("HistoryOfAllBeams.dat");
  // Each of the three commits added one history entry for beam number 0.
  EXPECT_TRUE(std::regex_match(history, std::regex("(  0  [0-9/]{8}  [0-9:]{8}\n){3}"))) << history;
  EXPECT_EQ(folder.Read("HistoryOfCurrentBeam.dat").substr(0, 34),
            "Ionforge \nhas been selected on \n \n");
}

TEST_F(IonforgeDialogTest, TheNameCarriesTheSymbolShownAndTheCyclotronInUse) {
  // A Z typed by hand keeps the symbol of the element looked up last, or
  // none; the K500 (any value other than 150) names itself.
  folder.Write("CyclotronInUse.dat", "0\n");
  Type(kAtomicNumberId, "18");
  Type(kEnergyId, "4.5");
  Type(kMassId, "40");
  // 4.5 MeV/u is named as 4.50, and 4.5 times 40 gives the 180 MeV written.
  ExpectConfirmation("4.50 MeV/u  @ K500");
  dialog.UserClick(platform::kIdOk);
  EXPECT_EQ(folder.Read("CurrentBeamName.dat"), "4.50 MeV/u  @ K500\n");
  EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.dat"), "0   18   40   180\n");
}

TEST_F(IonforgeDialogTest, TheLimitItselfIsAcceptedAndWritten) {
  // Without a station mode file the completion ends the program at once,
  // before the (long) computation: what was written shows the acceptance.
  std::filesystem::remove("DemoStatus.dat");
  Type(kAtomicNumberId, "92");
  Type(kMassId, "238.04");
  dialog.UserClick(kMevButtonId);
  Type(kEnergyId, "300000");
  ExpectBox("Error opening file DemoStatus.dat - please fix the problem and restart the program.",
            Icon::Error);
  EXPECT_EQ(ExitCodeOf([&] { dialog.UserClick(platform::kIdOk); }), 1);
  EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.tmp"), "0   92   238.04   300000");
  // 300000 MeV over 238.04 is about 1260 MeV/u, which the name shows with three significant digits
  // as 1.26e+03.
  EXPECT_EQ(folder.Read("CurrentBeamName.tmp"), "1.26e+03 MeV/u  @ K150\n");
  EXPECT_TRUE(backend.StartedPrograms().empty());
  // The program ended during completion, yet no selection marker is left behind.
  EXPECT_FALSE(folder.Exists(kSelectionMarker)) << "nothing committed";
}

TEST_F(IonforgeDialogTest, ATraceThatCannotBeCreatedEndsTheProgram) {
  // A folder named atempt.txt stands where the trace file would be created, so the commit cannot
  // create its trace.
  folder.Write("atempt.txt/keep", "");
  Choose("Ca");
  Type(kEnergyId, "15");
  ExpectBox("Error opening file atempt.txt - please fix the problem and restart the program.",
            Icon::Error);
  EXPECT_EQ(ExitCodeOf([&] { dialog.UserClick(platform::kIdOk); }), 1);
  // The current beam file still holds the fixture's beam, because the failure comes before that
  // file is replaced.
  EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.dat"), "54   18   39.9624   375.647\n");
  EXPECT_TRUE(backend.StartedPrograms().empty());
}

TEST_F(IonforgeDialogTest, CancelStartsTovrinWAndWritesNothing) {
  Choose("Ca");
  Type(kEnergyId, "15");
  // Escape acts as Cancel.
  dialog.UserEscape();
  EXPECT_TRUE(dialog.Ended());
  EXPECT_EQ(dialog.Result(), platform::kIdCancel);
  EXPECT_EQ(backend.StartedPrograms(), std::vector<std::string>{"tovrinw.exe"});
  EXPECT_TRUE(NothingWritten());
}

TEST_F(IonforgeDialogTest, HelpOpensThePageFromTheButtonAndTheHelpCommand) {
  folder.Write("Ionforge.htm", "<html></html>");
  dialog.UserClick(kHelpButtonId);
  dialog.UserCommand(platform::kIdHelp);
  ASSERT_EQ(backend.ProcessCalls().size(), 2u);
  for (const platform::ProcessCall& call : backend.ProcessCalls())
    EXPECT_EQ(call.argv, std::vector<std::string>{"Ionforge.htm"});

  std::filesystem::remove(folder.path() / "Ionforge.htm");
  ExpectBox(HelpPageMissingText("Ionforge.htm"), Icon::Information);
  dialog.UserClick(kHelpButtonId);
  // Without the page, the button's box names the file, while the help command's box names Ionforge
  // without the extension.
  ExpectBox(HelpPageMissingText("Ionforge"), Icon::Information);
  dialog.UserCommand(platform::kIdHelp);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_FALSE(dialog.Ended());
}

}  // namespace
