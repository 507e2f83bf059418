// A typed key stops a run in TovrinW's real window (offscreen when there is
// no display), in every run of the window and whatever the operator
// clicked during it: the clicks and keys are Qt's own events, the timer's
// ticks and the boxes come from the headless desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/window_probe.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/station_state.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using platform::Answer;

// TovrinW started on a steady simulated beam (7800 counts a detector a
// tick, below every protection level), the device in the vacuum chamber
// behind wide slits, with Shotplanner's run 41 and no presets, so that only
// the operator stops a run.
class StopKeyWindowTest : public TovrinWTest {
 protected:
  StopKeyWindowTest() {
    WriteStartUpFiles();
    UseSimulatedStation();
    folder.Write("RunParameters.dat", "N\n41\t0\t0\t0\t0");
    folder.Write("RunNumberIncrement.dat", "1\n");
    folder.Write("LayerSummary.dat", "Si  FIX\n");
    backend.SetRandomSequence({16384});
    dialog.Open();
    // Slits open wide enough for the vacuum chamber.
    Positioner.Positions[kAxisU] = 1;
    Positioner.Positions[kAxisV] = 1;
    backend.Tick();  // a beam to run on
  }

  // "Run..." clicked, and OK to its question.
  void StartRun(int number) {
    backend.ExpectBox(
        {.text = "Click OK to start run #" + std::to_string(number) + ".", .answer = Answer::Ok});
    probe.ClickWithMouse(kRunButtonId);
    ASSERT_EQ(Flags.RunInProgress, 1) << "run " << number;
  }
  void ExpectSuspension(Answer answer) {
    backend.ExpectBox({.caption = "Are you sure?",
                       .buttons = platform::Buttons::YesNo,
                       .icon = platform::Icon::Question,
                       .answer = answer});
  }
  void ExpectTransmissionBox(const std::string& factor) {
    ExpectOkBox("Current beam transmission factor is " + factor, platform::Icon::Information);
  }
  // Runs one after the other in the window: in each, after a tick the
  // operator does what its entry says, a tick later types "s", and ends the
  // run with Yes to the question.
  void StopEachRunByKey(const std::vector<std::function<void()>>& operatorActions) {
    int number = 42;
    for (const auto& act : operatorActions) {
      SCOPED_TRACE("run " + std::to_string(number));
      ASSERT_NO_FATAL_FAILURE(StartRun(number++));
      backend.Tick();
      act();
      backend.Tick();
      ExpectSuspension(Answer::Yes);
      probe.TypeAtFocus("s");
      ASSERT_EQ(backend.TakeUnshownBoxes(), std::vector<std::string>{});
      ASSERT_EQ(Flags.RunInProgress, 0);
      ASSERT_EQ(dialog.GetItemText(kStatusEditId), "The run has ended.");
    }
  }
  int LoggedFluxIncreases() const {
    std::vector<std::string> messages = LogMessages();
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), [](const auto& m) {
      return m.starts_with("Beam transmission factor increased to ");
    }));
  }

  CTovrinWDlg dialog;
  platform::WindowProbe probe{dialog};
};

TEST_F(StopKeyWindowTest, AKeyStopsEveryRunOfTheWindow) {
  StopEachRunByKey({[] {}, [] {}, [] {}});
}

// The operator's click takes Qt's focus; the next tick gives it back to
// the keystroke trap.
TEST_F(StopKeyWindowTest, AKeyStopsARunAfterAClickOnAnyControl) {
  StopEachRunByKey({[&] {
                      ExpectTransmissionBox("1E-4.");
                      probe.ClickWithMouse(kShowTransmissionButtonId);
                    },
                    // The fluence display, which a run leaves writable.
                    [&] { probe.ClickWithMouse(kAxialGainEditId); }});
}

TEST_F(StopKeyWindowTest, TheSpaceBarAfterAClickStopsTheRunAndPressesNoButton) {
  StartRun(42);
  backend.Tick();
  ExpectTransmissionBox("3E-4.");
  probe.ClickWithMouse(kIncreaseFluxButtonId);
  backend.Tick();
  ExpectSuspension(Answer::No);
  probe.TypeAtFocus(" ");
  EXPECT_EQ(backend.TakeUnshownBoxes(), std::vector<std::string>{});
  EXPECT_EQ(backend.ShownBoxes().back().caption, "Are you sure?");
  EXPECT_EQ(LoggedFluxIncreases(), 1);
  EXPECT_EQ(LogMessages().back(), "Run resumed.");
}

}  // namespace
