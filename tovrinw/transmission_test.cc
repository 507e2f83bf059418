/*
 * Tests the pure step functions from a table, and tests the three flux buttons through a dialog
 * over a headless backend and a temporary folder. Each button test queues its expected boxes
 * before the click. It then checks the file, the log lines and that no box is left pending.
 */
#include "tovrinw/transmission.h"

#include <gtest/gtest.h>

#include <climits>

#include "testing/exit_code.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

using platform::Icon;

struct Factor {
  int m, e;
};

TEST(TransmissionStepTest, StepsRunInFactorsOfAboutThreeAndNeverAboveOne) {
  // Each case gives a start factor and the results of one step up and one step down. Mantissas 2
  // and 0 step as 1 does, and 3E2 shows that a step up to 1E0 or beyond ends at 1E0.
  struct Case {
    Factor from, up, down;
  } cases[] = {
      {{1, 0}, {1, 0}, {3, -1}},
      {{3, -1}, {1, 0}, {1, -1}},
      {{1, -1}, {3, -1}, {3, -2}},
      {{3, -2}, {1, -1}, {1, -2}},
      {{1, -5}, {3, -5}, {3, -6}},
      {{2, -1}, {3, -1}, {3, -2}},
      {{3, 2}, {1, 0}, {1, 2}},
      {{0, -3}, {3, -3}, {3, -4}},
      // At the edge of an int the exponent stays.
      {{1, INT_MIN}, {3, INT_MIN}, {3, INT_MIN}},
      {{3, INT_MAX}, {1, 0}, {1, INT_MAX}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from.m) + "E" + std::to_string(c.from.e));
    TransmissionFactor from{c.from.m, c.from.e};
    TransmissionFactor up = IncreasedTransmission(from);
    TransmissionFactor down = DecreasedTransmission(from);
    EXPECT_EQ(up.TransmissionMantissa, c.up.m);
    EXPECT_EQ(up.TransmissionExponent, c.up.e);
    EXPECT_EQ(down.TransmissionMantissa, c.down.m);
    EXPECT_EQ(down.TransmissionExponent, c.down.e);
  }
}

TEST(TransmissionStepTest, DecreasingGoesOnWithoutLimit) {
  TransmissionFactor factor;
  // There are two steps per decade, so forty steps down from 1E0 end at 1E-20. The expectation
  // therefore takes the default factor to be 1E0.
  for (int i = 0; i < 40; ++i) factor = DecreasedTransmission(factor);
  EXPECT_EQ(factor.TransmissionMantissa, 1);
  EXPECT_EQ(factor.TransmissionExponent, -20);
}

class TransmissionButtonsTest : public TovrinWTest {
 protected:
  // Names the log run2024, so the click's log lines can be read back with LogMessages.
  TransmissionButtonsTest() { UseLog(); }
  void ExpectReport(const std::string& factor) {
    ExpectOkBox("Current beam transmission factor is " + factor, Icon::Information);
  }
  CTovrinWDlg dialog;
};

TEST_F(TransmissionButtonsTest, EachStepIsStoredLoggedAndReported) {
  folder.Write("DemoTransmissionFactor.dat", "1\t0\n");
  // Stepping up from 1E0 changes nothing, yet the file is still rewritten, the line is logged and
  // the box is shown.
  ExpectReport("1E0.");
  dialog.UserClick(
      kIncreaseFluxButtonId);  // Increase: stays 1E0, still written, logged and reported
  EXPECT_EQ(folder.Read("DemoTransmissionFactor.dat"), "1\t0\n");
  ExpectReport("3E-1.");
  dialog.UserClick(kDecreaseFluxButtonId);
  EXPECT_EQ(folder.Read("DemoTransmissionFactor.dat"), "3\t-1\n");
  // A factor changed outside TovrinW counts at the next click.
  folder.Write("DemoTransmissionFactor.dat", "  3 2  ");
  ExpectReport("1E2.");
  dialog.UserClick(kDecreaseFluxButtonId);
  EXPECT_EQ(folder.Read("DemoTransmissionFactor.dat"), "1\t2\n");
  ExpectReport("1E2.");
  dialog.UserClick(kShowTransmissionButtonId);  // Show: nothing written or logged
  EXPECT_EQ(folder.Read("DemoTransmissionFactor.dat"), "1\t2\n");
  EXPECT_EQ(LogMessages(), (std::vector<std::string>{
                               "Beam transmission factor increased to 1E0.",
                               "Beam transmission factor reduced to 3E-1.",
                               "Beam transmission factor reduced to 1E2.",
                           }));
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(TransmissionButtonsTest, AMissingFileEndsTheProgramAndIsNeverCreated) {
  // Every button opens the file first, so each click ends with exit code 1 and no log line, and
  // the file is never created.
  for (int button : {kIncreaseFluxButtonId, kDecreaseFluxButtonId, kShowTransmissionButtonId}) {
    ExpectError(
        "Error opening file DemoTransmissionFactor.dat - please fix the problem and "
        "restart the program.");
    EXPECT_EQ(ExitCodeOf([&] { dialog.UserClick(button); }), 1) << button;
  }
  EXPECT_FALSE(folder.Exists("DemoTransmissionFactor.dat"));
  EXPECT_TRUE(LogMessages().empty());
}

}  // namespace
