/*
 * Tests each item of the reports list through a headless dialog opened on the start-up files. The
 * tests check which file the viewer is asked to show (by the name of its copy) and what the two
 * written reports contain. They also check which failures end the program with exit code 1, which
 * only show an error, and whether anything reaches the log. Viewed collects the arguments of every
 * text-viewing call the backend recorded, and ExpectFatal pairs an expected error box with the
 * exit code. The run summary and Diarypicker tests write a log with two runs in the folder the
 * station mode selects.
 */
#include "tovrinw/reports.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/station/run_summary_table.h"
#include "common/station/station_options.h"
#include "platform/headless_backend.h"
#include "testing/exit_code.h"
#include "testing/file_size_limit.h"
#include "testing/outside_file.h"
#include "testing/repaint_recorder.h"
#include "testing/run_files.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::Icon;
using Texts = std::vector<std::string>;

// The two opening-error texts differ only in the final full stop, so the text a failure shows
// tells which ending its caller passed.
std::string Restart(const std::string& name) {
  return "Error opening file " + name + " - please fix the problem and restart the program.";
}
std::string RestartNoStop(const std::string& name) {
  return "Error opening file " + name + " - please fix the problem and restart the program";
}

class ReportsTest : public TovrinWTest {
 protected:
  ReportsTest() {
    // The files are written before Open, so the dialog opens onto a complete set of station files;
    // each test then removes or replaces single files.
    WriteStartUpFiles();
    dialog.Open();
  }

  // The selection goes through the list as a user's would, so the selection-change handler runs.
  void Choose(ViewableReport item) { dialog.UserSelect(kReportsListId, item); }
  // The item ends the program with the error box and exit code 1.
  void ExpectFatal(ViewableReport item, const std::string& text) {
    ExpectError(text);
    // ExitCodeOf runs the choice so that the program's end can be caught and its code compared.
    EXPECT_EQ(ExitCodeOf([&] { Choose(item); }), 1) << text;
    // No expected box may remain unshown.
    EXPECT_EQ(backend.PendingBoxes(), 0u);
  }

  // The files the viewer was asked to show, by the names of their copies.
  Texts Viewed() const {
    Texts copies;
    for (const platform::ProcessCall& call : backend.ProcessCalls()) {
      // Only text-viewing calls count, so started programs such as the run-file viewer are left
      // out.
      if (call.kind == platform::ProcessCall::Kind::ViewText)
        copies.insert(copies.end(), call.argv.begin(), call.argv.end());
    }
    return copies;
  }

  CTovrinWDlg dialog;
};

// --- Station files shown as they are ----------------------------------------

TEST_F(ReportsTest, FileItemsShowACopyLogNothingAndKeepTheirSelection) {
  struct Case {
    ViewableReport item;
    const char* source;
    const char* copy;
  } cases[] = {
      {kLayerDetailsReport, "LayerDetails.dat", "Copy of LayerDetails(dat).txt"},
      {kRangeTableReport, "RangeTable.txt", "Copy of RangeTable(txt).txt"},
      {kBeamHistoryReport, "HistoryOfCurrentBeam.dat", "Copy of HistoryOfCurrentBeam(dat).txt"},
  };
  for (const Case& c : cases) {
    // Each source gets its own content, so its copy can be compared with it.
    folder.Write(c.source, std::string("what ") + c.source + " holds\n");
    Choose(c.item);
    // In the copy's name the source's extension moves into brackets: LayerDetails.dat is shown as
    // Copy of LayerDetails(dat).txt.
    EXPECT_EQ(Viewed().back(), c.copy);
    EXPECT_EQ(folder.Read(c.copy), folder.Read(c.source));
    // The selection stays on the item after it is handled.
    EXPECT_EQ(dialog.ListCurSel(kReportsListId), c.item);
  }
  EXPECT_EQ(Viewed().size(), 3u);
  // run2024 is the log named in the start-up files, as the settings report shows; its absence
  // means no log line was written.
  EXPECT_FALSE(folder.Exists("run2024")) << "no log line";
  EXPECT_FALSE(dialog.Ended());
}

TEST_F(ReportsTest, AMissingFileIsLeftToTheViewer) {
  // Without the file no copy is made and no viewer is asked; only the error box appears, and the
  // program goes on.
  fs::remove("LayerDetails.dat");
  ExpectError("Error opening file LayerDetails.dat");
  Choose(kLayerDetailsReport);
  EXPECT_TRUE(Viewed().empty());
  EXPECT_FALSE(dialog.Ended());
}

TEST_F(ReportsTest, UserFileContentsStartsTheRunFileViewerBesideTovrinW) {
  Choose(kUserFileContentsReport);
  EXPECT_EQ(backend.StartedPrograms(), Texts{"Tracereader.exe"});
  // Once the program cannot be started the choice gives an exclamation box, but no log line and no
  // end.
  backend.MarkMissing("Tracereader");
  ExpectOkBox("Unable to start Tracereader.exe", Icon::Exclamation);
  Choose(kUserFileContentsReport);
  EXPECT_FALSE(folder.Exists("run2024"));
  EXPECT_FALSE(dialog.Ended());
}

TEST_F(ReportsTest, NoSelectionDoesNothing) {
  // -1 is the list's no-selection index, so the handler reaches its default branch.
  dialog.ListSetCurSel(kReportsListId, -1);
  dialog.OnLbnSelchangeReports();
  EXPECT_TRUE(backend.ProcessCalls().empty());
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

// --- The log ----------------------------------------------------------------

TEST_F(ReportsTest, LogFileReadsTheStationModeAgainAndShowsTheLogWhereItLies) {
  // The trailing blanks and the second line are not part of the name read, which is BeamTest.
  folder.Write("CurrentLogFileName.dat", "BeamTest  \nsecond line\n");
  folder.Write("users/BeamTest", "the users' log\n");
  folder.Write("BeamTest", "the working folder's log\n");
  // The mode is read anew from DemoStatus.dat on each choice: modes 0 and 1 show the users' copy
  // of the log, modes 2 and 3 the working folder's.
  for (int mode : {0, 1, 2, 3}) {
    folder.Write("DemoStatus.dat", std::to_string(mode));
    Choose(kLogFileReport);
    EXPECT_EQ(StationMode, mode);
    EXPECT_EQ(Viewed().back(), "Copy of BeamTest.txt");
    EXPECT_EQ(folder.Read("Copy of BeamTest.txt"),
              mode <= 1 ? "the users' log\n" : "the working folder's log\n");
  }
  EXPECT_EQ(dialog.m_strLogFileName, "BeamTest");
}

TEST_F(ReportsTest, LogFileEndsTheProgramWithoutItsStationFiles) {
  // With only the log-name file gone, that file's error is shown. Once DemoStatus.dat is gone as
  // well, its error comes first, because the mode is read first.
  fs::remove("CurrentLogFileName.dat");
  ExpectFatal(kLogFileReport, Restart("CurrentLogFileName.dat"));
  fs::remove("DemoStatus.dat");
  ExpectFatal(kLogFileReport, Restart("DemoStatus.dat"));
  EXPECT_TRUE(Viewed().empty());
}

// --- User options -----------------------------------------------------------

TEST_F(ReportsTest, UserOptionsReportsThePreferencesInWordsAndTheLevels) {
  // The preferences may be separated by blanks. Among the levels, 2.5 -1 gives 0.25, 1.0 7 gives
  // 1e+07, 3.0 4 gives 30000 and 1.0 3 gives 1000, as the report below shows.
  folder.Write("Options.dat",
               "Y N Y N Y N Y\n71 14 2.5 12\n2.5 -1 1.0 7 3.0 4 1.0 3\n0.05 0.1 0.2\n");
  // A fixed local time makes the report's first line predictable.
  backend.SetNow(platform::LocalTime(2024, 3, 5, 9, 7, 3));
  Choose(kUserOptionsReport);
  // The file's fields 1 to 7 stand in the order 1, 7, 2, 6, 3, 4, 5.
  EXPECT_EQ(folder.Read("UserOptions.txt"),
            "2024/03/05   09:07:03\n\n\n"
            "USER OPTIONS\n\n\n"
            "Preferences:\n\n"
            "Detector counts WILL be included in run files.\n"
            "Time-stamped diagnostics will be excluded in runfiles.\n"
            "Contents of the run file will NOT be displayed automatically when the run ends.\n"
            "Contents of the run file will NOT be printed automatically when the run ends.\n"
            "Information will NOT be displayed in pop-up windows.\n"
            "Warnings WILL be displayed in pop-up windows.\n"
            "Detected hardware WILL be reported.\n"
            "LET and range calculations are done in the legacy mode.\n\n\n"
            "Tolerances:\n\n"
            "Low uniformity warning level (%) = 71\n"
            "High central shift warning level (%) = 14\n"
            "Axial gain range factor = 2.5\n"
            "Calibration factor deviation warning level (%) = 12\n"
            "Background flux level = 0.25\n"
            "High flux warning level = 1e+07\n"
            "Detector-saving counting rate threshold [ions/s] = 30000\n"
            "Low statistics flux warning level = 1000\n"
            "Degrader offset warning level = 0.05\n"
            "Narrow horizontal slit aperture warning level (in.) = 0.1\n"
            "Narrow vertical slit aperture warning level (in.) = 0.2\n");
  // Only the report's copy is viewed.
  EXPECT_EQ(Viewed(), Texts{"Copy of UserOptions(txt).txt"});
  // As with every reading, the station's levels take the file's values.
  EXPECT_EQ(CurrentStationOptions.LowUniformityLevel, 71);
  EXPECT_EQ(CurrentStationOptions.HighCentralShiftLevel, 14);
  EXPECT_EQ(CurrentStationOptions.AxialGainRangeFactor, 2.5);
  EXPECT_DOUBLE_EQ(CurrentStationOptions.BackgroundFluxLevel, 0.25);
  // Writing the report adds no line to the log.
  EXPECT_FALSE(folder.Exists("run2024"));
}

TEST(UserOptionsReportTest, OnlyAnUpperCaseYGivesTheFirstTextAndLegacyZeroNoLine) {
  StationOptions options;
  // Setting every preference to lower-case 'y' shows that case matters: each field gives its
  // second text.
  for (char StationOptions::*field :
       {&StationOptions::CountsInRunFile, &StationOptions::ShowRunFileAtEnd,
        &StationOptions::SuppressInfoPopups, &StationOptions::SuppressWarningPopups,
        &StationOptions::ReportDetectedHardware, &StationOptions::PrintRunFileAtEnd,
        &StationOptions::ExcludeDiagnostics})
    options.*field = 'y';
  std::string report = UserOptionsReport(options, 0, 0);
  const std::string preferences =
      "Preferences:\n\n"
      "Detector counts will NOT be included in run files.\n"
      "Time-stamped diagnostics will NOT be excluded in runfiles.\n"
      "Contents of the run file will NOT be displayed automatically when the run ends.\n"
      "Contents of the run file will NOT be printed automatically when the run ends.\n"
      "Information WILL be displayed in pop-up windows.\n"
      "Warnings WILL be displayed in pop-up windows.\n"
      "Detected hardware will NOT be reported.\n"
      "\n\nTolerances:\n\n";
  EXPECT_NE(report.find(preferences), std::string::npos) << report;
  // A legacy value of 2 adds no line either; only 1 does.
  EXPECT_EQ(UserOptionsReport(options, 2, 0).find("legacy"), std::string::npos);
}

TEST_F(ReportsTest, UserOptionsEndsTheProgramWhenAFileFails) {
  // A directory at the report's name makes its creation fail. The legacy flag and then the options
  // are removed in turn, and each of those reads comes before the report, so it fails first and
  // uses the no-stop ending.
  fs::create_directory("UserOptions.txt");
  ExpectFatal(kUserOptionsReport, Restart("UserOptions.txt"));
  fs::remove("DoLegacyCalculations.dat");
  ExpectFatal(kUserOptionsReport, RestartNoStop("DoLegacyCalculations.dat"));
  fs::remove("Options.dat");
  ExpectFatal(kUserOptionsReport, RestartNoStop("Options.dat"));
  EXPECT_TRUE(Viewed().empty());
}

// A report is made anew: a link left at its name is replaced, and what it
// pointed to outside the folder stays as it was.
TEST_F(ReportsTest, AReportIsMadeAnewNeverThroughALink) {
  // Links to one file outside the folder are placed at both report names.
  OutsideFile outside;
  for (const char* name : {"UserOptions.txt", "CurrentSettings.txt"}) outside.LinkAt(name);
  Choose(kUserOptionsReport);
  Choose(kCurrentSettingsReport);
  // Both reports were written, yet the outside file is unchanged and each name now holds a plain
  // file.
  EXPECT_TRUE(outside.Untouched());
  EXPECT_TRUE(IsPlainFile("UserOptions.txt"));
  EXPECT_TRUE(IsPlainFile("CurrentSettings.txt"));
}

TEST_F(ReportsTest, AReportTheDiskCannotTakeIsReportedLikeOneThatCannotBeCreated) {
  // The user-options report ends its text with a full stop, the settings report without one.
  const std::pair<ViewableReport, std::string> cases[] = {
      {kUserOptionsReport, Restart("UserOptions.txt")},
      {kCurrentSettingsReport, RestartNoStop("CurrentSettings.txt")}};
  for (const auto& [item, text] : cases) {
    // The box is met in a child, so each case has a desktop of its own.
    platform::HeadlessBackend local;
    platform::ScopedBackend here(local);
    // The box must carry the caption Tovrin and the error icon. The 100-byte limit below lets the
    // creation succeed and makes the close fail, which gives the same text as a failed creation.
    local.ExpectBox({.text = text, .caption = "Tovrin", .icon = Icon::Error});
    // Room for the first lines only.
    EXPECT_EQ(ExitCodeUnderFileSizeLimit(local, 100, [&, item = item] { Choose(item); }), 1)
        << text;
  }
}

// --- Current settings -------------------------------------------------------

class CurrentSettingsTest : public ReportsTest {
 protected:
  void SetPosition(int axis, const std::string& text) {
    // Sets the position as the dialog shows it, which is what the report reads.
    dialog.ShowText(kAxisPositionIds[axis], dialog.m_strAxisPosition[axis], text);
  }
};

TEST_F(CurrentSettingsTest, TheReportShowsWhatTheDialogShowsAndTheLayerSummary) {
  // Update reads the bias file again before the report is written.
  folder.Write("CurrentBiasX9.dat", "1\t2\t3\t4\t5\t6\t7\t8\t9\n");
  folder.Write("LayerSummary.dat", "Silicon   FIX   0 um\nAluminum  ROT   2 um\n");
  SetPosition(kAxisX, "-12.500");     // seven characters: one blank before
  SetPosition(kAxisZ, "123456.789");  // longer than the field: whole
  SetPosition(kAxisR, "45.000");
  SetPosition(kAxisS, "3.000");
  // The positions are right-aligned in an eight-character field, followed by the axis unit; longer
  // values stand whole, and unset axes show 0.000. U and V keep their aperture names.
  Choose(kCurrentSettingsReport);
  EXPECT_EQ(folder.Read("CurrentSettings.txt"),
            "Log file name                       : run2024\n"
            "Selected beam                       : 15.0 MeV/u 40Ar @ K150\n"
            "Al degrader thickness (mil)         : 0.000\n"
            "Number of layers (layer file name)  : 2 (BeamTest)\n"
            "Beam energy (MeV/amu)               : 14.9\n"
            "Beam energy (MeV)                   : 593.6\n"
            "Target material                     : Silicon  \n"
            "Nominal LET (MeVcm2/mg)             : 7.76\n"
            "Nominal range (um)                  : 225.7\n"
            "Effective LET (MeVcm2/mg)           : 7.76\n"
            "Effective range (um)                : 225.7\n"
            "DUT location                        : Vacuum chamber\n"
            "Position set name                   : Home position\n"
            "Detector bias (V)                   : 1 2 3 4 5 6 7 8 9\n"
            "\n"
            "DUT X coordinate                    :  -12.500 Xmm\n"
            "DUT Y coordinate                    :    0.000 Ymm\n"
            "DUT Z coordinate                    : 123456.789 Zmm\n"
            "DUT tilt angle                      :    0.000 Tdeg\n"
            "Aperture width                      :    0.000 Umm\n"
            "Aperture height                     :    0.000 Vmm\n"
            "Selected Al degrader number         :    3.000 Sfoil\n"
            "Degrader rotation angle             :   45.000 Rdeg\n"
            "\n"
            "Layer summary:\n"
            "Silicon   FIX   0 um\n"
            "Aluminum  ROT   2 um\n"
            "\n");
  EXPECT_EQ(Viewed(), Texts{"Copy of CurrentSettings(txt).txt"});
  // The bias row on the dialog shows the values that Update read again.
  EXPECT_EQ(dialog.GetItemText(kBiasRowIds[0]), "      1      6      2");
  EXPECT_FALSE(folder.Exists("run2024"));
}

TEST_F(CurrentSettingsTest, TheLogNameStandsWithoutItsFolderAndTheSlitsKeepTheirNames) {
  folder.Write("CurrentLogFileName.dat", "BeamTest\n");
  // An empty layer summary still reads successfully.
  folder.Write("LayerSummary.dat", "");
  // The location is in air, yet the slits keep their aperture names.
  dialog.ShowText(kDutLocationEditId, dialog.m_strDutLocation, "In-air");
  // Mode 0 keeps the log under users/ and mode 2 in the working folder; either way the line shows
  // only the name.
  for (int mode : {0, 2}) {
    StationMode = mode;
    Choose(kCurrentSettingsReport);
    const std::string report = folder.Read("CurrentSettings.txt");
    EXPECT_EQ(report.rfind("Log file name                       : BeamTest\n", 0), 0u) << mode;
    EXPECT_NE(report.find("\nAperture width        "), std::string::npos);
    EXPECT_NE(report.find("\nAperture height       "), std::string::npos);
    // An empty layer summary gives one empty line.
    const std::string end = "\nLayer summary:\n\n";
    EXPECT_EQ(report.substr(report.size() - end.size()), end);
  }
  EXPECT_EQ(dialog.m_strLogFileName, "BeamTest");
}

TEST_F(CurrentSettingsTest, AFileThatFailsEndsTheProgram) {
  // Update fails first, as it fails for its own button.
  fs::remove("CurrentBiasX9.dat");
  ExpectFatal(kCurrentSettingsReport, Restart("CurrentBiasX9.dat"));
  // Update's failure writes its own termination line, and that is the only log message.
  EXPECT_EQ(LogMessages(), Texts{"Error opening file CurrentBiasX9.dat - program terminated."});
  folder.Write("CurrentBiasX9.dat", "0\n");
  // With the bias file restored, a directory at the report's name makes creation fail with the
  // no-stop ending.
  fs::create_directory("CurrentSettings.txt");
  ExpectFatal(kCurrentSettingsReport, RestartNoStop("CurrentSettings.txt"));
  fs::remove("CurrentSettings.txt");
  // With the report's name freed, the layer summary now fails after the report file has been
  // created.
  fs::remove("LayerSummary.dat");
  ExpectFatal(kCurrentSettingsReport, RestartNoStop("LayerSummary.dat"));
  // The log's name is read before the layer summary.
  fs::remove("CurrentLogFileName.dat");
  ExpectFatal(kCurrentSettingsReport, Restart("CurrentLogFileName.dat"));
  EXPECT_TRUE(Viewed().empty());
}

// --- The run summary table --------------------------------------------------

class RunSummaryItemTest : public ReportsTest {
 protected:
  // The log "BeamTest" with two finished runs, in the folder the user
  // folder rule gives for the mode.
  void WriteLog(int mode) {
    StationMode = mode;
    // The folder follows SignalHardwarePresent for the mode, matching where the table builder
    // looks for the runs.
    const std::string folderPart = SignalHardwarePresent(mode) ? "users/" : "";
    folder.Write("CurrentLogFileName.dat", "BeamTest\n");
    for (int i = 0; i < 2; ++i) {
      // The runs are named after the log with .#00 and .#01; the builder also tries .#02, which is
      // absent, and then ends, as the status texts show.
      const std::string name = "BeamTest.#0" + std::to_string(i);
      folder.Write(folderPart + name, RunFileOpening() + SummaryBlockText(i + 1, name));
    }
  }
  static std::string TwoRunTable() {
    // The table starts with an empty line, then its head and another empty line, then one row per
    // run.
    return "\n" + RunSummaryTableHead() + "\n\n" + SummaryBlockRow(1, "BeamTest.#00") + "\n" +
           SummaryBlockRow(2, "BeamTest.#01") + "\n";
  }
};

TEST_F(RunSummaryItemTest, BuildsTheTableInTheUserFolderShowsItThenClearsTheStatus) {
  WriteLog(0);
  dialog.ShowStatus("Beam available to the users.");
  // Records every text the status edit was painted with, so the progress lines can be checked in
  // order.
  RepaintRecorder paints(dialog, kStatusEditId);
  Choose(kRunSummaryReport);
  // The table is written beside the runs, under users/ for mode 0, with the log's name and .rep.
  EXPECT_EQ(folder.Read("users/BeamTest.rep"), TwoRunTable());
  EXPECT_FALSE(folder.Exists("BeamTest.rep"));
  EXPECT_EQ(paints.texts,
            (Texts{"Processing file users/BeamTest.#00", "Processing file users/BeamTest.#01",
                   "Processing file users/BeamTest.#02", "users/BeamTest.rep created successfully!",
                   ""}));
  EXPECT_EQ(Viewed(), Texts{"Copy of BeamTest(rep).txt"});
  EXPECT_EQ(folder.Read("Copy of BeamTest(rep).txt"), TwoRunTable());
  // The Clear handler's line, in the user folder's log.
  EXPECT_EQ(LogMessages("users/BeamTest"), Texts{"Status bar cleared."});
  EXPECT_EQ(dialog.m_strStatus, "");
  EXPECT_EQ(dialog.m_strLogFileName, "BeamTest");
  // The selection stays on the item.
  EXPECT_EQ(dialog.ListCurSel(kReportsListId), kRunSummaryReport);
}

TEST_F(RunSummaryItemTest, TheFixtureLogGivesTallymansTable) {
  // A known log gives a known table, and building it a second time overwrites the first with the
  // same contents.
  CopyRunSummaryFixture(folder);
  folder.Write("CurrentLogFileName.dat", "BeamTest\n");
  Choose(kRunSummaryReport);
  EXPECT_EQ(folder.Read("BeamTest.rep"), FixtureRunSummaryTable());
  // Twice in a row gives the same table.
  Choose(kRunSummaryReport);
  EXPECT_EQ(folder.Read("BeamTest.rep"), FixtureRunSummaryTable());
}

TEST_F(RunSummaryItemTest, ATableThatCannotBeWrittenIsReportedAndNothingElseHappens) {
  WriteLog(3);
  // In mode 3 the table goes to the working folder, where a directory blocks it. This failure is
  // not fatal and leaves the status and the log untouched.
  fs::create_directory("BeamTest.rep");
  dialog.ShowStatus("Beam available to the users.");
  ExpectError(Restart("BeamTest.rep"));
  Choose(kRunSummaryReport);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_TRUE(Viewed().empty());
  EXPECT_FALSE(folder.Exists("BeamTest")) << "no log line";
  EXPECT_EQ(dialog.m_strStatus, "Beam available to the users.");
  EXPECT_FALSE(dialog.Ended());
}

TEST_F(RunSummaryItemTest, WithoutTheLogsNameTheProgramEnds) {
  fs::remove("CurrentLogFileName.dat");
  ExpectFatal(kRunSummaryReport, Restart("CurrentLogFileName.dat"));
}

// --- Diarypicker ------------------------------------------------------------

class DiarypickerTest : public RunSummaryItemTest {
 protected:
  void ClickDiarypicker() {
    // The button is enabled first so that the click is delivered.
    dialog.EnableItem(kDiarypickerButtonId, true);
    dialog.UserClick(kDiarypickerButtonId);
  }
};

TEST_F(DiarypickerTest, TheTableIsBuiltBeforeDiarypickerTakesOver) {
  WriteLog(3);
  // The click builds the table, logs the click, starts Diarypicker.exe and closes the dialog with
  // OK; no viewer opens, and TovrinW.run is no longer present afterwards.
  ClickDiarypicker();
  EXPECT_EQ(folder.Read("BeamTest.rep"), TwoRunTable());
  EXPECT_EQ(dialog.m_strStatus, "BeamTest.rep created successfully!");
  EXPECT_EQ(LogMessages("BeamTest"), Texts{"Clicked Diarypicker."});
  EXPECT_EQ(backend.StartedPrograms(), Texts{"Diarypicker.exe"});
  EXPECT_TRUE(Viewed().empty());
  // The exit path ran.
  EXPECT_TRUE(dialog.Ended());
  EXPECT_EQ(dialog.Result(), platform::kIdOk);
  EXPECT_FALSE(folder.Exists("TovrinW.run"));
}

TEST_F(DiarypickerTest, ATableThatCannotBeWrittenKeepsTovrinWAndItsLog) {
  WriteLog(3);
  fs::create_directory("BeamTest.rep");
  ExpectError(Restart("BeamTest.rep"));
  // When the table fails, Diarypicker is not started and no log line is written, so TovrinW.run
  // remains and the dialog stays open.
  ClickDiarypicker();
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_FALSE(folder.Exists("BeamTest"));
  EXPECT_TRUE(backend.StartedPrograms().empty());
  EXPECT_FALSE(dialog.Ended());
  EXPECT_TRUE(folder.Exists("TovrinW.run"));
}

}  // namespace
