/*
 * Checks ConvertThickness against values formatted with %g, as the radios show them, and checks
 * that converting to any unit and back returns the starting value within 1e-12.
 */
#include "plywright/thickness_units.h"

#include <gtest/gtest.h>

#include "common/station/layer_record.h"
#include "common/text_io.h"

namespace {

TEST(ConvertThicknessTest, TheStationsConversionsAsTheRadiosShowThem) {
  const struct {
    double t;
    int from;
    int to;
    double density;
    const char* shown;  // "%g"
  } cases[] = {
      {25.4, kMicrometre, kMil, 2.33, "1"},
      {1, kMil, kCentimetre, 2.33, "0.00254"},
      {10, kMilligramPerSquareCentimetre, kMicrometre, 2.33, "42.9185"},
      {1, kMil, kMilligramPerSquareCentimetre, 2.33, "5.9182"},
      {1500, kMicrometre, kMillimetre, 1, "1.5"},
      {1.5, kMillimetre, kCentimetre, 1, "0.15"},
      {0.15, kCentimetre, kMicrometre, 1, "1500"},
      {2, kCentimetre, kMil, 1, "787.402"},
      {2, kMillimetre, kMilligramPerSquareCentimetre, 19.32, "3864"},
      {3864, kMilligramPerSquareCentimetre, kCentimetre, 19.32, "0.2"},
      {100, kMilligramPerSquareCentimetre, kMil, 2.702, "14.5707"},
      {7, kMil, kMil, 2.33, "7"},
  };
  for (const auto& c : cases) {
    // Worked case: 10 mg/cm2 at density 2.33 gives 10 * 10 / 2.33 = 42.91845... um, which %g's six
    // significant digits turn into 42.9185.
    EXPECT_EQ(FormatDefault(ConvertThickness(c.t, c.from, c.to, c.density)), c.shown)
        << c.t << " from " << c.from << " to " << c.to;
  }
}

TEST(ConvertThicknessTest, EveryConversionComesBack) {
  for (int from = 0; from < 5; ++from) {
    for (int to = 0; to < 5; ++to) {
      // One value and density are used for all 25 pairs, the diagonal included.
      double there = ConvertThickness(12.5, from, to, 2.33);
      EXPECT_NEAR(ConvertThickness(there, to, from, 2.33), 12.5, 1e-12) << from << " " << to;
    }
  }
}

}  // namespace
