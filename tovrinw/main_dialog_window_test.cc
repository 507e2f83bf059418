// TovrinW's main dialog in a real window (offscreen when there is no
// display): every control is there as the table says, its caption fits,
// the reports list builds a table and opens every report of a fresh demo
// folder, and screenshots of the window land in the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "common/frame/about_dialog.h"
#include "common/frame/dialog_frame.h"
#include "common/frame/file_viewer.h"
#include "platform/qt/window_probe.h"
#include "testing/about_box.h"
#include "testing/demo_folder.h"
#include "testing/run_files.h"
#include "tovrinw/calibration_progress.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/reports.h"
#include "tovrinw/run_accumulation.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using platform::ControlKind;
using platform::ShownControl;

// What the one-second timer shows of a running station, on top of what the
// start-up shows.
void FillWithRunningValues(CTovrinWDlg& d) {
  const std::pair<int, const char*> texts[] = {{1036, "96"},
                                               {1045, "1.02e+04"},
                                               {1046, "4"},
                                               {1048, "1.03"},
                                               {1053, "1.000"},
                                               {1030, "10213"},
                                               {1031, "9987"},
                                               {1033, "40102"},
                                               {1034, "10055"},
                                               {1035, "9930"},
                                               {1018, "Beam available to the users."},
                                               {1109, "Refresh in 1000 cnts"}};
  for (const auto& [id, text] : texts) d.SetItemText(id, text);
}

class MainDialogWindowTest : public TovrinWTest {
 protected:
  MainDialogWindowTest() {
    WriteStartUpFiles();
    dialog.Open();
  }
  CTovrinWDlg dialog;
};

TEST_F(MainDialogWindowTest, EveryControlIsShownWithItsCaptionStateAndPlace) {
  platform::WindowProbe probe(dialog);
  EXPECT_EQ(probe.Title(), "Tovrin 2024");
  const auto& controls = dialog.Controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    const platform::ControlSpec& declared = controls[i];
    SCOPED_TRACE(std::to_string(declared.id) + " " + declared.caption);
    ShownControl shown = probe.ControlAt(i);
    EXPECT_EQ(shown.widgetClass, WidgetClassFor(declared.kind));
    bool addressed = declared.id != platform::kNoId;
    EXPECT_EQ(shown.text, addressed ? dialog.GetItemText(declared.id) : declared.caption);
    EXPECT_EQ(shown.visible, addressed ? dialog.State(declared.id).visible : true);
    EXPECT_EQ(shown.enabled, addressed ? dialog.State(declared.id).enabled : true);
    platform::Rect place = probe.ToPixels(declared.rect);
    EXPECT_EQ(shown.pixels.x, place.x);
    EXPECT_EQ(shown.pixels.y, place.y);
    EXPECT_EQ(shown.pixels.width, place.width);
    EXPECT_EQ(shown.pixels.height, place.height);
    if (declared.kind == ControlKind::Picture) {
      EXPECT_TRUE(shown.hasPicture);
    }
  }
  // The operator's buttons start disabled, the user's enabled.
  EXPECT_FALSE(probe.Control(kExitProgramButtonId).enabled);
  EXPECT_TRUE(probe.Control(kRunButtonId).enabled);
  EXPECT_FALSE(probe.Control(kPercentCheckId).visible);
}

TEST_F(MainDialogWindowTest, EveryCaptionFitsItsControl) {
  FillWithRunningValues(dialog);
  platform::WindowProbe probe(dialog);
  EXPECT_EQ(platform::CaptionsThatDoNotFit(probe, dialog), std::vector<std::string>{});
}

// The texts the status line shows while the station works: the beam line
// adjusting, a run and a calibration starting, going on and ending.
std::vector<std::string> RuntimeStatusTexts() {
  RunSettings run;
  run.RunNumber = 128;
  run.EventsPreset = 100000;
  RunAccumulators sums;
  sums.LiveTime = 3;
  sums.EventSum = 54321;
  CalibrationMeasurement calibration;
  calibration.ExpectedError = 1;
  return {"The beam parameters are being adjusted - please wait. ",
          "Wait - setting up for the measurement...",
          "Running...",
          "Running.....",
          RunStatusText(run, sums),
          CalibrationStatusText(sums, calibration),
          "The run has ended."};
}

TEST_F(MainDialogWindowTest, TheStatusLineShowsTheStartOfEveryText) {
  platform::WindowProbe probe(dialog);
  int longerThanTheEdit = 0;
  for (const std::string& text : RuntimeStatusTexts()) {
    SCOPED_TRACE(text);
    dialog.ShowStatus(text);
    probe.ProcessEvents();
    ShownControl shown = probe.Control(kStatusEditId);
    EXPECT_EQ(shown.text, text);
    EXPECT_EQ(shown.firstShownCharacter, 0);
    if (shown.textWidth > shown.pixels.width) ++longerThanTheEdit;
  }
  // The case that matters: texts the edit cannot show whole.
  EXPECT_GE(longerThanTheEdit, 2);
}

TEST_F(MainDialogWindowTest, ADisabledEditHasTheDialogsFaceColour) {
  // The user controls are off during a run; the calibration entry is empty.
  dialog.SetItemText(kCalibrationFactorEditId, "");
  dialog.DisableUserControls();
  platform::WindowProbe probe(dialog);
  ShownControl disabled = probe.Control(kCalibrationFactorEditId);
  ShownControl readOnly = probe.Control(kStatusEditId);
  ASSERT_FALSE(disabled.enabled);
  ASSERT_TRUE(readOnly.enabled);
  EXPECT_EQ(disabled.background, readOnly.background);
  EXPECT_NE(disabled.background, 0xFFFFFFu);
}

TEST_F(MainDialogWindowTest, TheAboutBoxOpensFromTheWindowsMenu) {
  platform::WindowProbe probe(dialog);
  ASSERT_EQ(probe.MenuItems(),
            (std::vector<std::pair<int, std::string>>{{kAboutCommand, "&About TovrinW..."}}));
  ShownAboutBox shown;
  ExpectAboutBox(backend, shown);
  probe.ChooseMenuItem(kAboutCommand);
  EXPECT_EQ(shown.version, "Tovrin Version 2024");
}

TEST_F(MainDialogWindowTest, ScreenshotsOfTheWindowAreWrittenToTheBuildFolder) {
  {
    platform::WindowProbe probe(dialog);
    EXPECT_TRUE(probe.SaveScreenshot(TOVRIN_SCREENSHOT_DIR "/TovrinW-window.png"));
  }
  FillWithRunningValues(dialog);
  platform::WindowProbe probe(dialog);
  EXPECT_TRUE(probe.SaveScreenshot(TOVRIN_SCREENSHOT_DIR "/TovrinW-window-running.png"));
}

TEST_F(MainDialogWindowTest, TheAboutBoxShowsItsTextsInFull) {
  CAboutDlg about(kTovrinWAbout);
  about.Open();
  platform::WindowProbe probe(about);
  EXPECT_EQ(probe.Title(), "About TovrinW");
  EXPECT_EQ(probe.Control(kAboutVersionId).text, "Tovrin Version 2024");
  EXPECT_EQ(platform::CaptionsThatDoNotFit(probe, about), std::vector<std::string>{});
  EXPECT_TRUE(probe.SaveScreenshot(TOVRIN_SCREENSHOT_DIR "/TovrinW-about.png"));
}

// The reports list widget: choosing "Run summary" builds the log's table,
// and the window shows the status line cleared afterwards.
TEST_F(MainDialogWindowTest, ChoosingRunSummaryInTheListBuildsTheLogsTable) {
  CopyRunSummaryFixture(folder);
  folder.Write("CurrentLogFileName.dat", "BeamTest\n");
  platform::WindowProbe probe(dialog);
  probe.SelectRow(kReportsListId, kRunSummaryReport);
  probe.ProcessEvents();
  EXPECT_EQ(folder.Read("BeamTest.rep"), FixtureRunSummaryTable());
  EXPECT_EQ(probe.Control(kStatusEditId).text, "");
  EXPECT_EQ(probe.Control(kReportsListId).selection, kRunSummaryReport);
  EXPECT_EQ(LogMessages("BeamTest").back(), "Status bar cleared.");
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

// TovrinW on a fresh demo folder, as scripts/demo.sh starts it.
class DemoFolderWindowTest : public TovrinWTest {
 protected:
  DemoFolderWindowTest() : demo(MakeDemoFolder(folder)) {
    EXPECT_FALSE(demo.empty());
    std::filesystem::current_path(demo);
    dialog.Open();
  }
  std::string Read(const std::string& name) const { return folder.Read("demo/" + name); }

  std::filesystem::path demo;
  CTovrinWDlg dialog;
};

// Every item of the reports list, chosen in the window, opens without a
// box: the outside run-file viewer starts, and each report's file (the
// demo's own, or one the item writes) reaches the viewer as a whole copy.
TEST_F(DemoFolderWindowTest, EveryItemOfTheReportsListOpens) {
  const struct {
    ViewableReport item;
    const char* shown;  // the program started, or the file the copy is of
    bool writtenByTheItem;
  } items[] = {
      {kUserFileContentsReport, kRunFileViewerProgram, false},
      {kRunSummaryReport, "demo-log.rep", true},
      {kLayerDetailsReport, "LayerDetails.dat", false},
      {kLogFileReport, "demo-log", false},
      {kUserOptionsReport, kUserOptionsFile, true},
      {kCurrentSettingsReport, kCurrentSettingsFile, true},
      {kRangeTableReport, "RangeTable.txt", false},
      {kBeamHistoryReport, "HistoryOfCurrentBeam.dat", false},
  };
  ASSERT_EQ(std::size(items), static_cast<size_t>(kReportCount));
  platform::WindowProbe probe(dialog);
  for (const auto& [item, shown, writtenByTheItem] : items) {
    SCOPED_TRACE(kReportItems[item]);
    const bool started = item == kUserFileContentsReport;
    // A file the viewer cannot copy would end the test in a box.
    if (!started && !writtenByTheItem && !std::filesystem::is_regular_file(shown)) {
      ADD_FAILURE() << "the demo folder has no " << shown;
      continue;
    }
    const size_t callsBefore = backend.ProcessCalls().size();
    probe.SelectRow(kReportsListId, item);
    probe.ProcessEvents();
    ASSERT_EQ(backend.ProcessCalls().size(), callsBefore + 1);
    const platform::ProcessCall& call = backend.ProcessCalls().back();
    EXPECT_TRUE(call.succeeded);
    if (started) {
      EXPECT_EQ(call.kind, platform::ProcessCall::Kind::Start);
      EXPECT_EQ(call.argv, std::vector<std::string>{shown});
    } else {
      EXPECT_EQ(call.kind, platform::ProcessCall::Kind::ViewText);
      EXPECT_EQ(call.argv, std::vector<std::string>{FileCopyName(shown)});
      EXPECT_FALSE(Read(shown).empty());
      EXPECT_EQ(Read(FileCopyName(shown)), Read(shown));
    }
    EXPECT_EQ(probe.Control(kReportsListId).selection, item);
  }
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

}  // namespace
