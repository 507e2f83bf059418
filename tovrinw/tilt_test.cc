#include <gtest/gtest.h>

#include <filesystem>

#include "common/beam/beam_at_target.h"
#include "common/station/selection_marker.h"
#include "common/text_io.h"
#include "testing/beam_file_forms.h"
#include "testing/committing_selection.h"
#include "testing/exit_code.h"
#include "testing/failing_rename.h"
#include "testing/ordinary_user.h"
#include "testing/sample_layers.h"
#include "testing/station_folder.h"
#include "tovrinw/display_texts.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using platform::Answer;
using platform::Icon;

constexpr const char* kSelectionInProgress =
    "Another selection of the layers or the beam is in progress - request ignored.";
constexpr const char* kBeamSelectionFailed =
    "The beam selection process failed or remained incomplete - some beam parameters may be "
    "incorrect. Please fix the problem, restart the program, and try again.";
constexpr const char* kBeamIncomplete =
    "The beam selection process is incomplete - some beam parameters will be incorrect. Please "
    "fix the problem and restart the program.";
constexpr const char* kAssumeQuestion =
    "The program will be set to assume that T = 0 deg until the main Tovrin window closes.";

class TiltTest : public TovrinWTest {
 protected:
  void SetNominal(double let, double range) {
    NominalLet = let;
    NominalRange = range;
    dialog.m_strNominalLet = FormatThreeStep(let);
    dialog.m_strNominalRange = StringPrintf("%.1f", range);
  }
  CTovrinWDlg dialog;
};

TEST_F(TiltTest, EffectiveValuesFollowTheCosineOfTheTilt) {
  struct Case {
    double t, let, range;
    const char* effectiveLet;
    const char* effectiveRange;
  } cases[] = {{0, 37.0, 50.0, "37.0", "50.0"},   {60, 37.0, 50.0, "74.0", "25.0"},
               {120, 37.0, 50.0, "74.0", "25.0"}, {60, 4.2, 50.0, "8.40", "25.0"},
               {0, 0.5, 0.04, "0.500", "0.0"},    {60, 0, 0, "0", "0"},
               {0, 9.99, 10, "9.99", "10.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.t) + " " + std::to_string(c.let));
    Positioner.Positions[kAxisT] = c.t;
    SetNominal(c.let, c.range);
    dialog.UpdateEffectiveLetAndRange();
    EXPECT_EQ(dialog.GetItemText(kEffectiveLetEditId), c.effectiveLet);
    EXPECT_EQ(dialog.GetItemText(kEffectiveRangeEditId), c.effectiveRange);
    EXPECT_EQ(dialog.m_strEffectiveLet, c.effectiveLet);
  }
}

// At T = 90 the cosine is 0, not the 1e-13 the station's pi leaves: the
// effective values have nothing to show, and the edits keep their texts
// until the next exchange with the controls.
TEST_F(TiltTest, AtNinetyDegreesTheEffectiveValuesShowNothingNew) {
  for (double t : {90.0, -90.0, 270.0}) {
    SCOPED_TRACE(t);
    Positioner.Positions[kAxisT] = t;
    SetNominal(37.0, 50.0);
    dialog.SetItemText(kEffectiveLetEditId, "before");
    dialog.SetItemText(kEffectiveRangeEditId, "before");
    dialog.UpdateEffectiveLetAndRange();
    EXPECT_EQ(dialog.GetItemText(kEffectiveLetEditId), "before");
    EXPECT_EQ(dialog.GetItemText(kEffectiveRangeEditId), "before");
    EXPECT_EQ(dialog.m_strEffectiveLet, "37.0");
    EXPECT_EQ(dialog.m_strEffectiveRange, "50.0");
  }
}

TEST_F(TiltTest, PositionsAreCountsOverScalePlusOffsetAndTCanBeTakenAsZero) {
  Positioner.Setup.AxisScale = {1000, 0, 1, 1000, 1, 1, 1, 1};
  Positioner.Setup.AxisOffset = {-2.5, 7, 0, 0, 0, 0, 0, 0};
  Positioner.Status.MotorCounts = {12345, 500, 3, 60000, 0, 0, 45, 2};
  dialog.UpdatePositionDisplay();
  EXPECT_EQ(dialog.GetItemText(kAxisPositionIds[0]), "9.845");
  EXPECT_EQ(dialog.GetItemText(kAxisPositionIds[1]), "0.000");  // scale 0
  EXPECT_EQ(dialog.GetItemText(kAxisPositionIds[3]), "60.000");
  EXPECT_EQ(dialog.GetItemText(kAxisPositionIds[6]), "45.000");  // R, the seventh axis
  EXPECT_EQ(dialog.GetItemText(kAxisPositionIds[7]), "2.000");   // S, the eighth
  dialog.m_bAssumeTZero = true;
  dialog.UpdatePositionDisplay();
  EXPECT_EQ(dialog.GetItemText(kAxisPositionIds[3]), "0.000");
  EXPECT_EQ(Positioner.Positions[kAxisT], 0);
}

// The check box recomputes the committed beam in a station folder: argon
// through a rotating aluminium foil onto silicon, the device tilted by 60
// degrees.
class AssumeTZeroTest : public TiltTest {
 protected:
  AssumeTZeroTest() { WriteStation(dialog); }
  void WriteStation(CTovrinWDlg& shown) {
    StationSetup setup;
    setup.t = 60;
    WriteStationFiles(folder, setup);
    WriteBeam(folder, 66, 18, 39.9624, 599.436, "15.0 MeV/u 40Ar @ K150");
    folder.Write("CurrentBeamDELReB.dat", "66   0   1   1   1   599.436   1\n");
    WriteLayerSet(folder, "Stack.lay", {Substrate(), Aluminium(20, kMicrometre, 1)}, false);
    ReadSetupFile("VacK150.dat", Positioner.Setup);
    ReadPositionerStatus(Positioner.Status);
    shown.UpdatePositionDisplay();
  }
  void ExpectQuestion(Answer answer) {
    backend.ExpectBox({.text = kAssumeQuestion,
                       .caption = "Tovrin",
                       .buttons = platform::Buttons::OkCancel,
                       .icon = Icon::Exclamation,
                       .defaultButton = 1,
                       .answer = answer});
  }
  double CommittedLet() const {
    std::istringstream in(folder.Read("CurrentBeamDELReB.dat"));
    double value[4] = {};
    for (double& v : value) in >> v;
    return value[3];
  }
};

TEST_F(AssumeTZeroTest, CancelLeavesEverythingAsItWas) {
  ExpectQuestion(Answer::Cancel);
  dialog.UserClick(kAssumeTZeroCheckId);
  EXPECT_FALSE(dialog.m_bAssumeTZero);
  EXPECT_EQ(dialog.IsChecked(kAssumeTZeroCheckId), 0);
  EXPECT_EQ(dialog.GetItemText(kAxisPositionIds[3]), "60.000");
  EXPECT_FALSE(folder.Exists("run2024"));
  EXPECT_EQ(folder.Read("CurrentBeamDELReB.dat"), "66   0   1   1   1   599.436   1\n");
}

TEST_F(AssumeTZeroTest, OkRecomputesForAnUntiltedDeviceAndUncheckingGoesBack) {
  ExpectQuestion(Answer::Ok);
  dialog.UserClick(kAssumeTZeroCheckId);
  EXPECT_TRUE(dialog.m_bAssumeTZero);
  EXPECT_EQ(dialog.IsChecked(kAssumeTZeroCheckId), 1);
  EXPECT_EQ(dialog.GetItemText(kAxisPositionIds[3]), "0.000");
  double untiltedLet = NominalLet;
  EXPECT_GT(untiltedLet, 1);
  EXPECT_NEAR(CommittedLet(), untiltedLet, 1e-4 * untiltedLet);
  EXPECT_EQ(dialog.GetItemText(kNominalLetEditId), FormatThreeStep(untiltedLet));
  EXPECT_EQ(dialog.GetItemText(kEffectiveLetEditId), dialog.GetItemText(kNominalLetEditId));
  EXPECT_EQ(dialog.GetItemText(kEffectiveRangeEditId), dialog.GetItemText(kNominalRangeEditId));
  EXPECT_EQ(dialog.GetItemText(kTargetSubstrateEditId), "silicon");
  EXPECT_EQ(dialog.GetItemText(kBeamEnergyEditId), StringPrintf("%.0f", BeamEnergyAtDut));

  ExpectOkBox("The program will be set to use the actual value of the T coordinate.",
              Icon::Exclamation);
  dialog.UserClick(kAssumeTZeroCheckId);
  EXPECT_FALSE(dialog.m_bAssumeTZero);
  EXPECT_EQ(dialog.GetItemText(kAxisPositionIds[3]), "60.000");
  // Twice the aluminium along the tilted path: less energy, another LET;
  // the effective LET is the nominal one over cos 60.
  EXPECT_NE(NominalLet, untiltedLet);
  EXPECT_EQ(dialog.GetItemText(kEffectiveLetEditId), FormatThreeStep(2 * NominalLet));
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{
                               "The program is temporarily set to assume that T = 0 deg.",
                               "The program is set to use the actual value of the T coordinate.",
                           }));
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(AssumeTZeroTest, TheCommittedBeamIsRecomputedNotAStaleSelection) {
  // A selection that failed elsewhere left another beam in the ".tmp" files.
  folder.Write("CurrentBeamNZAMeV.tmp", "51   2   4.0026   37.6244");
  folder.Write("CurrentBeamName.tmp", "9.40 MeV/u 4He @ K150\n");
  ExpectQuestion(Answer::Ok);
  dialog.UserClick(kAssumeTZeroCheckId);
  EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.dat"), "66   18   39.9624   599.436\n");
  EXPECT_EQ(folder.Read("CurrentBeamName.dat"), "15.0 MeV/u 40Ar @ K150\n");
}

// The committed beam in any sound form is carried again, its line as it
// was.
TEST_F(AssumeTZeroTest, EveryFormOfASoundBeamFileIsRecomputed) {
  const std::string definition = "66   18   39.9624   599.436";
  const std::string name = "15.0 MeV/u 40Ar @ K150";
  for (const BeamFileForm& form : kBeamFileForms) {
    SCOPED_TRACE(form.what);
    WriteBeam(folder, 66, 18, 39.9624, 599.436, name);
    folder.Write("CurrentBeamDELReB.dat", "66   0   1   1   1   599.436   1\n");
    WriteCommittedBeamFilesIn(folder, form);
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    desk.ExpectBox({.text = kAssumeQuestion, .answer = Answer::Ok});
    CTovrinWDlg fresh;
    EXPECT_NO_THROW(fresh.UserClick(kAssumeTZeroCheckId));
    EXPECT_EQ(desk.PendingBoxes(), 0u);
    EXPECT_EQ(desk.ShownBoxes().size(), 1u);
    EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.dat"),
              CopiedBeamRecord(kBeamDefinitionBase, definition, form));
    EXPECT_EQ(folder.Read("CurrentBeamName.dat"), CopiedBeamRecord(kBeamNameBase, name, form));
    EXPECT_GT(CommittedLet(), 1);
    EXPECT_NEAR(CommittedLet(), NominalLet, 1e-4 * NominalLet);
  }
}

TEST_F(AssumeTZeroTest, AStoppedBeamShowsZeroes) {
  WriteLayerSet(folder, "Thick.lay", {Substrate(), Gold(1, kMillimetre)}, false);
  ExpectQuestion(Answer::Ok);
  ExpectOkBox("Beam fully stopped in gold layer.", Icon::Exclamation);
  dialog.UserClick(kAssumeTZeroCheckId);
  for (int id : {kEnergyPerNucleonEditId, kBeamEnergyEditId, kNominalLetEditId, kEffectiveLetEditId,
                 kNominalRangeEditId, kEffectiveRangeEditId})
    EXPECT_EQ(dialog.GetItemText(id), "0") << id;
  EXPECT_EQ(dialog.GetItemText(kTargetSubstrateEditId), "gold");
}

// Another program's selection half way through its commit holds the
// marker: a click either way is refused and writes nothing, the check box
// shows what the values shown were computed for, and the selection, going
// on, leaves its own files whole.
TEST_F(AssumeTZeroTest, AClickDuringAnotherProgramsCommitIsRefusedAndWritesNothing) {
  const struct {
    const char* what;
    bool checkedBefore;
    SelectionKind committing;
  } cases[] = {
      {"setting against a beam", false, SelectionKind::kBeam},
      {"clearing against a beam", true, SelectionKind::kBeam},
      {"setting against layers", false, SelectionKind::kLayers},
      {"clearing against layers", true, SelectionKind::kLayers},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove("run2024");
    CTovrinWDlg shown;
    WriteStation(shown);
    if (c.checkedBefore) {
      ExpectQuestion(Answer::Ok);
      shown.UserClick(kAssumeTZeroCheckId);
    }
    const std::string letShown = shown.GetItemText(kNominalLetEditId);
    const std::string tShown = shown.GetItemText(kAxisPositionIds[3]);
    ExpectRefusedDuringCommit(backend, folder, c.committing, [&] {
      if (!c.checkedBefore) ExpectQuestion(Answer::Ok);
      ExpectOkBox(kSelectionInProgress, Icon::Exclamation);
      shown.UserClick(kAssumeTZeroCheckId);
    });
    EXPECT_EQ(shown.m_bAssumeTZero, c.checkedBefore);
    EXPECT_EQ(shown.IsChecked(kAssumeTZeroCheckId), c.checkedBefore ? 1 : 0);
    EXPECT_EQ(shown.GetItemText(kNominalLetEditId), letShown);
    EXPECT_EQ(shown.GetItemText(kAxisPositionIds[3]), tShown);
  }
}

// The other way round: while TovrinW recomputes, it holds the marker, and
// a selection that another program starts meanwhile is refused.
TEST_F(AssumeTZeroTest, ASelectionStartedWhileTovrinWRecomputesIsRefused) {
  ExpectQuestion(Answer::Ok);
  dialog.UserClick(kAssumeTZeroCheckId);
  backend.ExpectBox({.text = "The program will be set to use the actual value of the T coordinate.",
                     .whileOpen = [&] {
                       EXPECT_EQ(folder.Read(kSelectionMarker), "beam\n");
                       EXPECT_TRUE(SelectionRefusedElsewhere(SelectionKind::kBeam));
                     }});
  dialog.UserClick(kAssumeTZeroCheckId);
  EXPECT_FALSE(dialog.m_bAssumeTZero);
  EXPECT_FALSE(folder.Exists(kSelectionMarker)) << "completed";
}

// Copying back beam files of two beams makes them no whole beam: a marker
// that asks for the beam still asks for it after the recomputation. A
// recomputation cut short in its commit asks for the beam; one refused
// before it leaves the marker as it found it.
TEST_F(AssumeTZeroTest, TheRecomputationMarksOnlyWhatItLeavesIncomplete) {
  folder.Write(kSelectionMarker, "beam\n");
  ExpectQuestion(Answer::Ok);
  dialog.UserClick(kAssumeTZeroCheckId);
  EXPECT_TRUE(dialog.m_bAssumeTZero);
  EXPECT_NEAR(CommittedLet(), NominalLet, 1e-4 * NominalLet) << "recomputed";
  EXPECT_EQ(folder.Read(kSelectionMarker), "beam\n");
  std::filesystem::remove(kSelectionMarker);

  // As an ordinary user, to whom a read-only file is one.
  const struct {
    const char* what;
    bool readOnly;             // the third file; else a folder at its staging name
    int renamesBeforeFailure;  // -1: none fails
    const char* secondBox;
    const char* markerAfter;  // nullptr: none
  } cases[] = {
      {"a folder at the third file's staging name", false, -1, kBeamSelectionFailed, nullptr},
      // A disk that errs half way: after the three copies back, the commit
      // replaced its first two files.
      {"the commit's third rename failing", false, 5, kBeamIncomplete, "beam\n"},
      {"the third file read-only, found before the first is replaced", true, -1,
       kBeamSelectionFailed, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CTovrinWDlg shown;
    WriteStation(shown);
    if (c.readOnly)
      std::filesystem::permissions("CurrentBeamName.dat", std::filesystem::perms::owner_read);
    else if (c.renamesBeforeFailure < 0)
      std::filesystem::create_directory("CurrentBeamName.dat.new");
    ExpectQuestion(Answer::Ok);
    ExpectError("Error opening file CurrentBeamName.dat.");
    ExpectOkBox(c.secondBox, Icon::Exclamation);
    EXPECT_EQ(ExitCodeAsOrdinaryUser(backend, folder.path(),
                                     [&] {
                                       RenamesFailAfter failing(c.renamesBeforeFailure);
                                       shown.UserClick(kAssumeTZeroCheckId);
                                     }),
              1);
    EXPECT_EQ(folder.Exists(kSelectionMarker), c.markerAfter != nullptr);
    if (c.markerAfter) {
      EXPECT_EQ(folder.Read(kSelectionMarker), c.markerAfter);
    }
    std::filesystem::remove("CurrentBeamName.dat.new");
    std::filesystem::remove(kSelectionMarker);
  }
}

// The recomputation takes the positioner in again; what it shows of the
// station files is what the start-up showed of them.
TEST_F(TiltTest, TheRecomputedPositionerShowsAsAtStartUp) {
  WriteStartUpFiles();
  folder.Write("StagehandStatus.dat", "Beam centre, row 2  \n0\n0 0 0 0 0 0 0 0\n");
  dialog.Open();
  const std::string atStartUp = dialog.GetItemText(kDutPositionEditId);
  EXPECT_EQ(atStartUp, "Beam centre, row 2");
  backend.ExpectBox({.text = kAssumeQuestion,
                     .caption = "Tovrin",
                     .buttons = platform::Buttons::OkCancel,
                     .icon = Icon::Exclamation,
                     .defaultButton = 1,
                     .answer = Answer::Ok});
  dialog.UserClick(kAssumeTZeroCheckId);
  EXPECT_EQ(dialog.m_strDutPosition, atStartUp);
  dialog.UpdateData(false);
  EXPECT_EQ(dialog.GetItemText(kDutPositionEditId), atStartUp);
  EXPECT_EQ(dialog.GetItemText(kAxisLabelIds[3]), "Tdeg");
  EXPECT_EQ(dialog.GetItemText(kDutLocationEditId), "Vacuum chamber");
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

}  // namespace
