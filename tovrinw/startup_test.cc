/*
 * Drives the dialog's start-up against files written into a test folder and a headless backend. It
 * then checks what the window shows, which files the start-up writes and how each failure ends.
 * Most cases call WriteStartUpFiles to lay down a full set of start-up files, overwrite or remove
 * one of them, and open a dialog. Looping cases reset the program-wide state and remove the
 * TovrinW.run marker on every pass, because a leftover marker makes the next start-up ask about a
 * previous instance. Failures are checked by registering the expected box before opening and
 * reading the exit code through ExitCodeOf.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/beam/beam_at_target.h"
#include "common/station/selection_marker.h"
#include "common/station/station_options.h"
#include "platform/resources.h"
#include "testing/beam_file_forms.h"
#include "testing/exit_code.h"
#include "testing/station_options_checks.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::Icon;

// Builds the exact failure text the start-up shows for a file it cannot open or read, full stop
// included.
std::string Restart(const std::string& name) {
  return "Error opening file " + name + " - please fix the problem and restart the program.";
}

// Shares one dialog per test; looping tests construct their own dialog for each case so that no
// state carries over from the previous pass.
class StartUpTest : public TovrinWTest {
 protected:
  // Opens the dialog, which runs the start-up.
  void StartUp() { dialog.Open(); }
  // The start-up ends with the error box and exit code 1.
  void ExpectStartUpFailure(const std::string& text) {
    // The box is registered before the start-up runs, so the backend can match it when it appears.
    ExpectError(text);
    EXPECT_EQ(ExitCodeOf([&] { StartUp(); }), 1);
    // No pending boxes means the expected error box was actually shown and consumed.
    EXPECT_EQ(backend.PendingBoxes(), 0u);
    // Timer 1 is started only by a start-up that completes, so a failure must leave it off.
    EXPECT_FALSE(backend.TimerRunning(dialog, 1));
  }
  std::string Text(int id) const { return dialog.GetItemText(id); }

  // Opened by StartUp, so a test that writes or removes files must do so before calling it.
  CTovrinWDlg dialog;
};

// Checks the window after a start-up from the default files in mode 3, with a fixed user and
// computer name.
TEST_F(StartUpTest, TheWindowShowsTheStationsState) {
  WriteStartUpFiles();
  backend.SetNames("operator", "station");
  StartUp();
  // Pairs each control id with its exact text; trailing and leading spaces are part of the
  // expectation.
  const std::pair<int, const char*> shown[] = {
      {1000, "run2024"},
      {1001, "15.0 MeV/u 40Ar @ K150"},
      {1003, "0.000"},
      {1083, "2 (BeamTest)"},
      {1078, "14.9"},
      {1079, "593.6"},
      {1002, "Silicon  "},
      {1004, "7.76"},
      {1005, "225.7"},
      {1006, "7.76"},
      {1007, "225.7"},
      {1047, "Vacuum chamber"},
      {1075, "Home position"},
      {1037, "Xmm"},
      {1040, "Tdeg"},
      {1044, "Rdeg"},  // the seventh word beside R
      {1043, "Sfoil"},
      {1020, "0.000"},
      {1027, "0.000"},
      {1113, "    350      0    342"},
      {1115, "      0    335      0"},
      {1116, "    339      0    345"},
      {1008, "Tuning done"},
      {1126, "User: operator (station)"},
      {1062, "Flux (ions/(cm\xB2s)):"},
      {1059, "Uniformity (%):"},
      {1063, "Central shift (%):"},
      {1064, "Axial gain:"},
      {1065, ""},
      {1080, "Status:"},
      {1018, ""},
      {1053, ""},
      {1045, ""},
  };
  // Streaming the id names the failing control in the message.
  for (const auto& [id, text] : shown) EXPECT_EQ(Text(id), text) << id;
  EXPECT_EQ(dialog.State(kReportsListId).items,
            (std::vector<std::string>{"User file contents", "Run summary", "Layer details",
                                      "Log file", "User options", "Current settings", "Range table",
                                      "Beam history"}));
  // These labels and edits all carry the same dialog font after start-up.
  for (int id : {kFluxLabelId, kUniformityLabelId, kStatusLabelId, kUniformityEditId, kFluxEditId,
                 kDoseEditId, kCalibrationDisplayEditId, kCountCentreEditId, kStatusEditId})
    EXPECT_EQ(dialog.State(id).font, (platform::Font{"MS Sans Serif", 12})) << id;
  // Mode 3: simulated counts and shutters.
  EXPECT_FALSE(dialog.State(kTrefoilPictureId).visible);
  EXPECT_TRUE(dialog.State(kCrossedTrefoilPictureId).visible);
  EXPECT_TRUE(dialog.State(kCloseS1ButtonId).enabled);   // Close S1
  EXPECT_FALSE(dialog.State(kOpenS1ButtonId).enabled);   // Open S1
  EXPECT_TRUE(dialog.State(kOpenS2ButtonId).enabled);    // Open S2
  EXPECT_FALSE(dialog.State(kCloseS2ButtonId).enabled);  // Close S2
  EXPECT_EQ(dialog.IsChecked(kShieldOutRadioId), 1);     // shield OUT
  EXPECT_TRUE(dialog.State(kIncreaseFluxButtonId).enabled);
  EXPECT_FALSE(dialog.State(kExitProgramButtonId).enabled);
  // The default CyclotronInUse.dat selects the K150, which has six degrader foils.
  EXPECT_EQ(Cyclotron, 150);
  EXPECT_EQ(DegraderFoilCount, 6);
  EXPECT_TRUE(backend.TimerRunning(dialog, 1));
  // Without a positioner marker the start-up does not wait, so no ticks pass.
  EXPECT_EQ(backend.TickCount(), 0) << "no marker, no wait";
  EXPECT_TRUE(backend.ShownBoxes().empty());
  // The start-up creates its own instance marker.
  EXPECT_TRUE(folder.Exists("TovrinW.run"));
  EXPECT_EQ(folder.Read("StagehandLog.dat"), "\nThe following entries are by TovrinW:\n\n");
  // 599.436 MeV between the record's 400 and 700 MeV.
  EXPECT_EQ(folder.Read("CurrentBiasX9.dat"), "350\t342\t339\t345\t335\t0\t0\t0\t0\n");
  EXPECT_EQ(folder.Read("ShieldStatus.dat"), "0\n");
  // The log file named run2024 is created only once a line is logged.
  EXPECT_FALSE(folder.Exists("run2024")) << "nothing to log";
}

// Mode 0 is real hardware: the plain trefoil shows, and the simulated flux and transmission
// controls stay disabled.
TEST_F(StartUpTest, RealHardwareShowsTheTrefoilAndKeepsTheFluxButtonsOff) {
  WriteStartUpFiles({.mode = 0});
  StartUp();
  EXPECT_TRUE(dialog.State(kTrefoilPictureId).visible);
  EXPECT_FALSE(dialog.State(kCrossedTrefoilPictureId).visible);
  for (int id : {kIncreaseFluxButtonId, kDecreaseFluxButtonId, kShowTransmissionButtonId})
    EXPECT_FALSE(dialog.State(id).enabled) << id;
  // The shutter buttons stay as they are; their handlers do nothing.
  for (int id : {kCloseS1ButtonId, kOpenS1ButtonId, kCloseS2ButtonId, kOpenS2ButtonId})
    EXPECT_TRUE(dialog.State(id).enabled) << id;
  // The shutters keep their starting state, S1 open and S2 closed.
  EXPECT_EQ(BeamLine.S1Closed, 0);
  EXPECT_EQ(BeamLine.S2Closed, 1);
}

// Removes each required file in turn; the start-up must end with that file's message and exit code
// 1, yet still leave TovrinW.run behind.
TEST_F(StartUpTest, EachRequiredFileEndsTheStartUpWithItsMessageAndLeavesTheMarker) {
  struct Case {
    const char* file;
    std::string message;
  } cases[] = {
      {"CyclotronInUse.dat", Restart("CyclotronInUse.dat")},
      {"SkipInfoMessages.dat", Restart("SkipInfoMessagse.dat")},
      {"DemoStatus.dat", Restart("DemoStatus.dat")},
      {"CurrentLogFileName.dat", Restart("CurrentLogFileName.dat")},
      {"Options.dat",
       "Error opening file Options.dat - please fix the problem and restart the program"},
      {"TargetLocation.dat", Restart("TargetLocation.dat")},
      {"VacK150.dat", Restart("VacK150.dat")},
      {"StagehandStatus.dat", Restart("StagehandStatus.dat")},
      {"CurrentBeamName.dat", Restart("CurrentBeamName.dat")},
      {"CurrentBeamNZAMeV.dat", Restart("CurrentBeamNZAMeV.dat")},
      {"CurrentBeamDELReB.dat", Restart("CurrentBeamDELReB.dat")},
      {"LayerSummary.dat", Restart("LayerSummary.dat")},
      {"CurrentLayerFileName.dat", Restart("CurrentLayerFileName.dat")},
      {"LastComment.dat", Restart("LastComment.dat")},
      {"CalibrationFactor.dat",
       "Error opening file CalibrationFactor.dat - please fix the problem and restart the program"},
      {"ShieldStatus.dat", Restart("ShieldStatus.dat")},
      {"DetectorBiasLog.dat", Restart("DetectorBiasLog.dat")},
      {"DACgainCorrectionFactor.dat", Restart("DACgainCorrectionFactor.dat")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // This loop also resets the state shared with the other programs before every case.
    ResetCommonState("Tovrin");
    ResetTovrinWState();
    WriteStartUpFiles();
    // Removing the marker first lets the check below show that this start-up created it before
    // failing.
    fs::remove("TovrinW.run");
    fs::remove(c.file);
    CTovrinWDlg opened;
    ExpectError(c.message);
    EXPECT_EQ(ExitCodeOf([&] { opened.Open(); }), 1);
    EXPECT_EQ(backend.PendingBoxes(), 0u);
    EXPECT_TRUE(folder.Exists("TovrinW.run"));
    EXPECT_FALSE(backend.TimerRunning(opened, 1));
  }
}

// A directory placed where a written file belongs makes that write fail, and the start-up must end
// with the file's message.
TEST_F(StartUpTest, FilesStartUpWritesEndItWhenTheyCannotBeWritten) {
  for (const char* file : {"StagehandLog.dat", "CurrentBiasX9.dat", "TovrinW.run"}) {
    SCOPED_TRACE(file);
    ResetTovrinWState();
    WriteStartUpFiles();
    // remove_all, because an earlier pass may have left TovrinW.run as a directory.
    fs::remove_all("TovrinW.run");
    folder.Write(std::string(file) + "/x", "");  // a folder in its place
    CTovrinWDlg opened;
    ExpectError(Restart(file));
    EXPECT_EQ(ExitCodeOf([&] { opened.Open(); }), 1);
    // Clears the directory so that the next pass can write this file again.
    fs::remove_all(file);
  }
}

TEST_F(StartUpTest, ATargetLocationWithoutASetupFileNamesNoFile) {
  WriteStartUpFiles();
  folder.Write("TargetLocation.dat", "2\n");
  // Location 2 has no setup file, so the message carries an empty name, hence the two spaces
  // before the dash.
  ExpectStartUpFailure("Error opening file  - please fix the problem and restart the program.");
}

// Only "150" selects the K150; any other value, 0 and 999 included, reads as 500 with ten foils
// and VacK500.dat. A shield value of 7 reads as IN, and only the K150 writes it back, as "1\n".
TEST_F(StartUpTest, TheCyclotronChoosesFoilsSetupFileAndTheShieldsWriteBack) {
  struct Case {
    const char* cyclotron;
    int read, foils;
    const char* setupFile;
    const char* shieldAfter;
  } cases[] = {{"150", 150, 6, "VacK150.dat", "1\n"},
               {"500", 500, 10, "VacK500.dat", "7"},
               {"0", 500, 10, "VacK500.dat", "7"},
               {"999", 500, 10, "VacK500.dat", "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cyclotron);
    ResetTovrinWState();
    WriteStartUpFiles();
    fs::remove("TovrinW.run");
    folder.Write("CyclotronInUse.dat", c.cyclotron);
    folder.Write("ShieldStatus.dat", "7");
    folder.Write(c.setupFile, "Xa Ya Za Ta Ua Va Ra Sa\n");
    CTovrinWDlg opened;
    opened.Open();
    EXPECT_EQ(Cyclotron, c.read);
    EXPECT_EQ(DegraderFoilCount, c.foils);
    EXPECT_EQ(opened.GetItemText(kAxisLabelIds[0]), "Xa");
    EXPECT_EQ(BeamLine.ShieldStatus, 1);
    EXPECT_EQ(opened.IsChecked(kShieldInRadioId), 1);
    EXPECT_EQ(folder.Read("ShieldStatus.dat"), c.shieldAfter);
  }
}

// Any negative stored shield value reads as OUT, and the K150 rewrites the file as "0\n".
TEST_F(StartUpTest, ANegativeShieldValueIsOutAndWrittenBackAtTheK150) {
  WriteStartUpFiles();
  folder.Write("ShieldStatus.dat", "-2");
  StartUp();
  EXPECT_EQ(dialog.m_nShield, 0);
  EXPECT_EQ(dialog.IsChecked(kShieldOutRadioId), 1);
  EXPECT_EQ(folder.Read("ShieldStatus.dat"), "0\n");
}

// The expected strings divide by cos R: with S = 3.02, 4.000 at R = 0 becomes 8.000 at R = 60 (cos
// 0.5) and -8.000 at R = 120 (cos -0.5).
TEST_F(StartUpTest, TheDegraderDisplayTakesAnyOfTenFoilsAndTheSignOfCosR) {
  struct Case {
    double s, r;
    const char* mil;
  } cases[] = {{3.02, 0, "4.000"}, {3.02, 60, "8.000"}, {3.02, 120, "-8.000"}, {3.5, 0, "3937.008"},
               {0, 0, "0.000"},    {8, 0, "128.000"},   {0.04, 0, "0.000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.s) + " " + std::to_string(c.r));
    ResetTovrinWState();
    WriteStartUpFiles();  // tolerance 0.05, the K150 with six foils
    fs::remove("TovrinW.run");
    WritePositions(folder, 0, c.r, c.s);
    CTovrinWDlg opened;
    opened.Open();
    EXPECT_EQ(opened.GetItemText(kDegraderEditId), c.mil);
  }
}

// Energy, energy per nucleon and LET use one decimal from 10 up, two from 1 and three below:
// 123.456 gives 123.5, 123.456/40 = 3.086 gives 3.09, and 9.876/40 = 0.247 gives 0.247. Range
// always shows one decimal, so 0.04 gives 0.0. A mass of 0 shows "Infinite!".
TEST_F(StartUpTest, BeamDisplaysUseTheThreeStepFormat) {
  struct Case {
    const char* results;
    double mass;
    const char* energy;
    const char* perNucleon;
    const char* let;
    const char* range;
  } cases[] = {{"66 0 123.456 37 0.04 1 1\n", 40, "123.5", "3.09", "37.0", "0.0"},
               {"66 0 9.876 0.5 50 1 1\n", 40, "9.88", "0.247", "0.500", "50.0"},
               {"66 0 10 10 1234.56 1 1\n", 0, "10.0", "Infinite!", "10.0", "1234.6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.results);
    ResetTovrinWState();
    WriteStartUpFiles();
    fs::remove("TovrinW.run");
    folder.Write("CurrentBeamDELReB.dat", c.results);
    // The mass is the case's own; Z 18 and 599.436 MeV stay fixed.
    folder.Write("CurrentBeamNZAMeV.dat", "66 18 " + std::to_string(c.mass) + " 599.436\n");
    CTovrinWDlg opened;
    opened.Open();
    EXPECT_EQ(opened.GetItemText(kBeamEnergyEditId), c.energy);
    EXPECT_EQ(opened.GetItemText(kEnergyPerNucleonEditId), c.perNucleon);
    EXPECT_EQ(opened.GetItemText(kNominalLetEditId), c.let);
    EXPECT_EQ(opened.GetItemText(kNominalRangeEditId), c.range);
    EXPECT_EQ(opened.GetItemText(kEffectiveLetEditId), c.let);  // T = 0
  }
}

// A sound beam file reads the same in every form: the beam, its results
// and the bias estimated from them.
TEST_F(StartUpTest, EveryFormOfASoundBeamFileIsRead) {
  for (const BeamFileForm& form : kBeamFileForms) {
    SCOPED_TRACE(form.what);
    ResetTovrinWState();
    WriteStartUpFiles();
    fs::remove("TovrinW.run");
    WriteCommittedBeamFilesIn(folder, form);
    // A separate headless backend receives this dialog's boxes and timers for the pass, so its
    // counts start empty.
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    CTovrinWDlg opened;
    EXPECT_NO_THROW(opened.Open());
    EXPECT_EQ(desk.ShownBoxes().size(), 0u);
    EXPECT_TRUE(desk.TimerRunning(opened, 1));
    EXPECT_EQ(CurrentBeam.BeamZ, 18);
    // Exact comparisons: every form must yield the same parsed values.
    EXPECT_EQ(CurrentBeam.BeamTotalEnergy, 599.436);
    EXPECT_EQ(HighestLetEnergy, 28.3733);
    const std::pair<int, const char*> shown[] = {
        {1001, "15.0 MeV/u 40Ar @ K150"},
        {1078, "14.9"},
        {1079, "593.6"},
        {1004, "7.76"},
        {1005, "225.7"},
        {1113, "    350      0    342"},
    };
    for (const auto& [id, text] : shown) EXPECT_EQ(opened.GetItemText(id), text) << id;
    EXPECT_EQ(folder.Read("CurrentBiasX9.dat"), "350\t342\t339\t345\t335\t0\t0\t0\t0\n");
  }
}

// An empty or blank name, a missing field, a word where a number belongs, or a line without its
// closing newline each end the start-up exactly as a missing file does.
TEST_F(StartUpTest, ABeamFileOutOfItsLayoutEndsTheStartUpAsAMissingOneDoes) {
  // Nothing is shown as if it were the beam (a beam energy of 0.000,
  // "Infinite!", a blank name).
  const struct {
    const char* file;
    const char* content;
  } cases[] = {
      {"CurrentBeamName.dat", ""},
      {"CurrentBeamName.dat", "   \n"},
      {"CurrentBeamNZAMeV.dat", ""},
      {"CurrentBeamNZAMeV.dat", "66   18   39.96"},
      {"CurrentBeamNZAMeV.dat", "66   18   forty   599.436\n"},
      {"CurrentBeamDELReB.dat", ""},
      {"CurrentBeamDELReB.dat", "66   0   593.642   7.75799   225.675   599.436"},
      {"CurrentBeamDELReB.dat", "66   0   593.642   7.75799\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": \"" + c.content + "\"");
    ResetTovrinWState();
    WriteStartUpFiles();
    fs::remove("TovrinW.run");
    folder.Write(c.file, c.content);
    CTovrinWDlg opened;
    ExpectError(Restart(c.file));
    EXPECT_EQ(ExitCodeOf([&] { opened.Open(); }), 1);
    EXPECT_EQ(backend.PendingBoxes(), 0u);
    EXPECT_FALSE(backend.TimerRunning(opened, 1));
  }
}

// A selection marker left from an earlier selection only warns, naming the layers, the beam, or
// both when the marker is empty. The start-up goes on with the timer running and leaves the marker
// untouched.
TEST_F(StartUpTest, ASelectionThatDidNotEndProperlyIsWarnedOfAndTheStartUpGoesOn) {
  const struct {
    const char* marker;
    const char* what;
  } cases[] = {{"layers\n", "the layers"}, {"beam\n", "the beam"}, {"", "the layers and the beam"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetTovrinWState();
    WriteStartUpFiles();
    fs::remove("TovrinW.run");
    folder.Write(kSelectionMarker, c.marker);
    CTovrinWDlg opened;
    backend.ExpectBox({.text = std::string("The last selection of ") + c.what +
                               " did not end properly - the beam parameters shown may be "
                               "incorrect. Please select " +
                               c.what + " again before starting a run.",
                       .caption = "Tovrin",
                       .buttons = platform::Buttons::Ok,
                       .icon = Icon::Exclamation});
    opened.Open();
    EXPECT_EQ(backend.PendingBoxes(), 0u);
    // The way to the selection programs stays open.
    EXPECT_TRUE(backend.TimerRunning(opened, 1));
    for (int id : {kLoadLayersButtonId, kEditLayersButtonId})
      EXPECT_TRUE(opened.State(id).enabled) << id;
    // The beam is still read and shown as usual.
    EXPECT_EQ(opened.GetItemText(kNominalLetEditId), "7.76");
    EXPECT_EQ(folder.Read(kSelectionMarker), c.marker) << "left for a selection to end";
  }
}

// At T = 60, cos T is 0.5: LET 7.76 divided by it gives 15.5, and range 225.7 multiplied by it
// gives about 112.8.
TEST_F(StartUpTest, TheEffectiveValuesFollowTheTiltAtStartUp) {
  WriteStartUpFiles({.t = 60});
  StartUp();
  EXPECT_EQ(Text(kAxisPositionIds[3]), "60.000");
  EXPECT_EQ(Text(kEffectiveLetEditId), "15.5");
  EXPECT_EQ(Text(kEffectiveRangeEditId), "112.8");
}

// The layer count is the number of summary lines, and the substrate comes from the first of them.
// A layer file name that does not end in ".lay" shows empty brackets.
TEST_F(StartUpTest, LayerCountAndNames) {
  struct Case {
    const char* summary;
    const char* layerFile;
    const char* layers;
    const char* substrate;
  } cases[] = {{"Si   FIX   0 um\nOx   ROT   1 um\nAl   ROT   2 um\n", "BeamTest.lay\n",
                "3 (BeamTest)", "Si  "},
               {"", "BeamTest.lay\n", "0 (BeamTest)", ""},
               {"Si   FIX   0 um\n", "ab\n", "1 ()", "Si  "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summary);
    ResetTovrinWState();
    WriteStartUpFiles();
    fs::remove("TovrinW.run");
    folder.Write("LayerSummary.dat", c.summary);
    folder.Write("CurrentLayerFileName.dat", c.layerFile);
    CTovrinWDlg opened;
    opened.Open();
    EXPECT_EQ(opened.GetItemText(kLayersEditId), c.layers);
    EXPECT_EQ(opened.GetItemText(kTargetSubstrateEditId), c.substrate);
  }
}

// A negative stored factor means locked: memory keeps its absolute value and the lock logs a
// single line.
TEST_F(StartUpTest, ANegativeStoredFactorLocksItWithOneLogLine) {
  WriteStartUpFiles();
  folder.Write("CalibrationFactor.dat", "-12.3");
  StartUp();
  EXPECT_EQ(CurrentCalibrationFactor, 12.3);
  EXPECT_TRUE(dialog.m_bCalibrationLocked);
  EXPECT_EQ(dialog.IsChecked(kLockCheckId), 1);
  EXPECT_TRUE(dialog.State(kPadlockPictureId).visible);
  EXPECT_EQ(LogMessages(), std::vector<std::string>{"Calibration factor locked"});
}

// "-0" parses to zero, which is not below zero, so the factor stays unlocked and nothing is
// logged.
TEST_F(StartUpTest, ALockedZeroComesBackUnlocked) {
  WriteStartUpFiles();
  folder.Write("CalibrationFactor.dat", "-0");
  StartUp();
  EXPECT_EQ(CurrentCalibrationFactor, 0);
  EXPECT_FALSE(dialog.m_bCalibrationLocked);
  EXPECT_FALSE(dialog.State(kPadlockPictureId).visible);
  EXPECT_FALSE(folder.Exists("run2024"));
}

TEST_F(StartUpTest, OnlyTheProgramWideLevelsOfTheOptionsAreKept) {
  WriteStartUpFiles();
  // The second line's numbers pair as mantissa and exponent: 2.0 1 gives 20, 5.0 6 gives 5e6 and
  // 4.0 4 gives 40000, all of which appear in the kept levels.
  folder.Write("Options.dat",
               "Y Y Y Y Y Y N\n60 20 3.0 15\n2.0 1 5.0 6 4.0 4 1.0 3\n0.05 0.2 0.2\n");
  const StationOptions kept = CurrentStationOptions;
  StartUp();
  // The run command reads the flags and the other fields itself.
  EXPECT_EQ(CurrentStationOptions, WithLevels(kept, {60, 20, 3.0, 20, 5e6, 40000}));
}

// Aborting at the positioner's leftover marker exits before TovrinW.run is written; the tick count
// shows that the start-up waited first.
TEST_F(StartUpTest, AGuardAbortCreatesNoMarker) {
  WriteStartUpFiles();
  folder.Write("Stagehand.run", "");
  backend.ExpectBox(
      {.text = "The positioning program did not end properly.", .answer = platform::Answer::Abort});
  EXPECT_EQ(ExitCodeOf([&] { StartUp(); }), 1);
  EXPECT_FALSE(folder.Exists("TovrinW.run"));
  EXPECT_EQ(backend.TickCount(), 4000);
}

// Choosing Ignore at the previous-instance box overwrites the marker with empty content and lets
// the start-up finish.
TEST_F(StartUpTest, AnIgnoredPreviousInstanceIsReplacedByThisOne) {
  WriteStartUpFiles();
  folder.Write("TovrinW.run", "left behind");
  backend.ExpectBox({.text = "Previous instance of this program did not end properly. \n"
                             "Using more than one program to control the same hardware in the "
                             "same way can lead to unpredictable results. \n\n"
                             "Click ABORT to terminate this instance, RETRY to re-check the "
                             "status of the other program, or IGNORE to continue running this "
                             "instance.",
                     .defaultButton = 1,
                     .answer = platform::Answer::Ignore});
  StartUp();
  EXPECT_EQ(folder.Read("TovrinW.run"), "");
  EXPECT_TRUE(backend.TimerRunning(dialog, 1));
}

// A refused timer ends the program with the usual failure checks.
TEST_F(StartUpTest, ATimerThePlatformRefusesEndsTheProgram) {
  WriteStartUpFiles();
  backend.RefuseTimers(true);
  ExpectStartUpFailure("Timer 1 is not available!");
}

// A 300-character user name is cut to 255, and a 128-character comment is cut to its first 127.
TEST_F(StartUpTest, NamesAreCutTo255CharactersAndTheCommentTo127) {
  WriteStartUpFiles();
  backend.SetNames(std::string(300, 'u'), "pc");
  folder.Write("LastComment.dat", std::string(127, 'c') + "d\n");
  StartUp();
  EXPECT_EQ(Text(kUserNameTextId), "User: " + std::string(255, 'u') + " (pc)");
  EXPECT_EQ(Text(kCommentEditId), std::string(127, 'c'));
}

// The log file's name is read again for every log line, so a change after start-up moves both the
// display and the log's destination.
TEST_F(StartUpTest, EveryLogLineShowsTheLogsNameAgain) {
  WriteStartUpFiles();
  StartUp();
  folder.Write("CurrentLogFileName.dat", "another\n");
  dialog.UserClick(kLockCheckId);  // Lock logs a line
  EXPECT_EQ(Text(kLogFileEditId), "another");
  EXPECT_EQ(dialog.m_strLogFileName, "another");
  EXPECT_EQ(LogMessages("another"), std::vector<std::string>{"Calibration factor locked"});
}

}  // namespace
