/*
 * Checks ReportCalculationError against a headless backend that matches each shown box with the
 * one it was told to expect. Every texted code must give an error box with an OK button and the
 * current caption, and the pass name must be spliced into the text. Any other code must show no
 * box at all.
 */
#include "common/beam/calculation_error.h"

#include <gtest/gtest.h>

#include "common/frame/messages.h"
#include "platform/headless_backend.h"

namespace {

using platform::Buttons;
using platform::Icon;

class CalculationErrorTest : public ::testing::Test {
 protected:
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

TEST_F(CalculationErrorTest, EachCodeHasItsTextInAnErrorBox) {
  struct Case {
    int code;
    const char* text;
  } cases[] = {
      {1, "Error in Al degrader calculation: negative beam energy."},
      {2, "Error in Al degrader calculation - beam energy steps are in the wrong direction."},
      {3, "Error in Al degrader calculation - beam fully stopped."},
      {5,
       " \n\nError - Stopping power table for the selected nuclide not found.\n\n"
       "Use Prefsmith to switch to legacy calculations and try again."},
      {7, "Error - unable to open DoLegacyCalculations.dat"}};
  // MessageCaption is changed before each round, so the box must take the caption in force at the
  // call, not a fixed program name.
  for (const char* caption : {"Tovrin", "Plywright", "Ionpicker"}) {
    MessageCaption = caption;
    for (const Case& c : cases) {
      backend.ExpectBox(
          {.text = c.text, .caption = caption, .buttons = Buttons::Ok, .icon = Icon::Error});
      ReportCalculationError(nullptr, c.code, "Al degrader");
      // With no expected box left waiting, this code showed exactly the box set up for it.
      EXPECT_EQ(backend.PendingBoxes(), 0u) << c.code;
    }
  }
}

TEST_F(CalculationErrorTest, ThePassNameGoesIntoTheText) {
  backend.ExpectBox({.text = "Error in silicon range calculation: negative beam energy."});
  ReportCalculationError(nullptr, 1, "silicon range");
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(CalculationErrorTest, CodesWithoutATextShowNothing) {
  // Zero, a negative code and the gaps between the texted codes must all stay silent.
  for (int code : {0, 4, 6, 8, -1}) ReportCalculationError(nullptr, code, "Al degrader");
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

}  // namespace
