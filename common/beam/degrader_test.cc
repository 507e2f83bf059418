/*
 * Table-driven checks of the degrader arithmetic, all at a tolerance of 0.05. They cover the mil
 * value the display shows for S and R, the foil and effective thickness the calculation takes for
 * a given foil count, and when S counts as misaligned.
 */
#include "common/beam/degrader.h"

#include <gtest/gtest.h>

#include "common/text_io.h"

namespace {

TEST(DegraderTest, DisplayShowsAnyOfTheTenFoils) {
  struct Case {
    double s, r;
    const char* mil;
  } cases[] = {
      {3.02, 0, "4.000"},
      {3.02, 60, "8.000"},
      {3.02, 120, "-8.000"},
      {3.5, 0, "3937.008"},
      {0, 0, "0.000"},
      {8, 0, "128.000"},
      {-0.5, 0, "0.000"},
      // At 90 degrees the cosine is 0, not the 1e-13 the station's pi
      // leaves: the display's limit, with or without a foil.
      {3.02, 90, "3937.008"},
      {0, 90, "3937.008"},
      {3.02, 270, "3937.008"},
      {3.02, -90, "3937.008"},
  };
  // S = 3.02 matches foil 3, which is 101.6 um or 4 mil. At R = 60 that becomes 8 mil, and at 120
  // it becomes -8. S = 3.5 matches no foil, so the limit of 99999.999 um shows as 3937.008 mil.
  for (const Case& c : cases)
    EXPECT_EQ(StringPrintf("%.3f", DegraderDisplayMil(c.s, c.r, 0.05)), c.mil)
        << "S " << c.s << " R " << c.r;
}

TEST(DegraderTest, CalculationUsesTheStationsFoilsOnly) {
  struct Case {
    double s, r;
    int foils;
    double thickness, effective;
  } cases[] = {
      {0, 0, 6, 0, 0},
      {-0.5, 0, 6, 0, 0},
      {3.02, 0, 6, 101.6, 101.6},
      {3.02, 120, 6, 101.6, 203.2},
      {8, 0, 6, kStoppingDegraderThickness, kStoppingDegraderThickness},
      {8, 0, 10, 3251.2, 3251.2},
      {3.2, 0, 10, kStoppingDegraderThickness, kStoppingDegraderThickness},
      {1, 90, 6, 25.4, kStoppingDegraderThickness},
  };
  // S = 8 gets foil 8 (3251.2 um) only when the station has ten foils. With six foils it falls
  // back to the stopping thickness.
  for (const Case& c : cases) {
    DegraderFoil foil = SelectDegraderFoil(c.s, c.r, 0.05, c.foils);
    EXPECT_DOUBLE_EQ(foil.thickness, c.thickness) << "S " << c.s;
    EXPECT_NEAR(foil.effectiveThickness, c.effective, 1e-9) << "S " << c.s << " R " << c.r;
  }
  EXPECT_NEAR(SelectDegraderFoil(3.02, 60, 0.05, 6).effectiveThickness, 203.2, 1e-6);
}

TEST(DegraderTest, MisalignmentNeedsAPositiveS) {
  struct Case {
    double s;
    bool misaligned;
  } cases[] = {{3.2, true},   {3.02, false}, {3.5, true}, {0, false},
               {-0.5, false}, {0.04, false}, {0.3, true}};
  // 0.04 lies within tolerance of 0, and 3.02 within tolerance of 3. A negative S is never
  // misaligned.
  for (const Case& c : cases) EXPECT_EQ(DegraderMisaligned(c.s, 0.05), c.misaligned) << c.s;
}

}  // namespace
