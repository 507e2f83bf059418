/*
 * Converts a thickness between the five unit codes by indexing a 5-by-5 table of functions with
 * the from and to codes. Lengths are scaled by fixed factors, and mg/cm2 is linked to them through
 * the density in g/cm3.
 */
#include "plywright/thickness_units.h"

#include "common/station/layer_record.h"

namespace {

using Conversion = double (*)(double t, double density);

// Fills the diagonal, so converting to the same unit returns t unchanged and ignores the density.
constexpr Conversion kSame = [](double t, double) { return t; };

// By [from][to]. Each product is evaluated from left to right as written,
// so that the rounding is the same whichever way a value goes.
constexpr Conversion kConversions[5][5] = {
    {kSame, [](double t, double) { return t / 1000; }, [](double t, double) { return t / 10000; },
     [](double t, double) { return t / 25.4; }, [](double t, double r) { return t * r / 10; }},
    {[](double t, double) { return t * 1000; }, kSame, [](double t, double) { return t / 10; },
     [](double t, double) { return t * 1000 / 25.4; },
     [](double t, double r) { return t * 1000 * r / 10; }},
    {[](double t, double) { return t * 10000; }, [](double t, double) { return t * 10; }, kSame,
     [](double t, double) { return t * 10000 / 25.4; },
     [](double t, double r) { return t * 10000 * r / 10; }},
    {[](double t, double) { return t * 25.4; }, [](double t, double) { return t * 25.4 / 1000; },
     [](double t, double) { return t * 2.54 / 1000; }, kSame,
     [](double t, double r) { return t * 25.4 * r / 10; }},
    {[](double t, double r) { return t * 10 / r; },
     [](double t, double r) { return t * 10 / r / 1000; },
     [](double t, double r) { return t * 10 / r / 10000; },
     [](double t, double r) { return t * 10 / r / 25.4; }, kSame},
};

// The table's size rests on mg/cm2 being the last of five codes, so a new unit needs a new row and
// a new column.
static_assert(kMilligramPerSquareCentimetre == 4, "one row and column per unit code");

}  // namespace

// Both codes index the table directly and must lie in 0 to 4; for example, from 3 (mil) to 0 (um)
// picks t * 25.4, so 1 mil gives 25.4.
double ConvertThickness(double t, int from, int to, double density) {
  return kConversions[from][to](t, density);
}
