// The fitted coefficients behind the stopping powers: one row per element
// and a grid row from "scoef.95a" and "scoef.95b", and the gas coefficients
// from "scoefgas.95". Rows and columns are numbered from 1, as the files
// and the formulas count them; index 0 is never used.
#ifndef TOVRIN_COMMON_CALC_STOPPING_COEFFICIENTS_H_
#define TOVRIN_COMMON_CALC_STOPPING_COEFFICIENTS_H_

#include <array>
#include <istream>
#include <string>

#include "common/text_io.h"

// Elements with coefficients: atomic numbers 1 to 92.
constexpr int kLastTabulatedElement = 92;
// Row 93 holds the interpolation grids of the heavy-ion formulas.
constexpr int kGridRow = 93;
constexpr int kElementColumns = 54;
// Three blocks of eight gas rows: hydrogen ions, helium ions, heavier ions.
constexpr int kGasRows = 24;
constexpr int kGasColumns = 11;
constexpr int kGasElementCount = 8;

using ElementCoefficientRows = std::array<std::array<double, kElementColumns + 1>, kGridRow + 1>;
using GasCoefficientRows = std::array<std::array<double, kGasColumns + 1>, kGasRows + 1>;

// Process-wide; zero until the first load, overwritten by every load.
extern ElementCoefficientRows ElementCoefficientTable;
extern GasCoefficientRows GasCoefficientTable;

// The columns of the element table that "scoef.95a" holds (1 to this);
// "scoef.95b" holds the rest.
constexpr int kFirstFileLastColumn = 16;

// Fills rows 1..rowCount, columns firstColumn..lastColumn, from the numbers
// of a coefficient file after its two heading lines. The entry whose number
// cannot be read and every later one keep what they held. True when the
// whole table was read.
template <typename Rows>
bool ReadCoefficientRows(std::istream& in, Rows& rows, int rowCount, int firstColumn,
                         int lastColumn) {
  std::string heading;
  ReadLine(in, heading);
  ReadLine(in, heading);
  for (int row = 1; row <= rowCount; ++row)
    for (int column = firstColumn; column <= lastColumn; ++column)
      if (!ReadValue(in, rows[row][column])) return false;
  return true;
}

// Reads "scoef.95a" (columns 1-16), "scoef.95b" (columns 17-54) and
// "scoefgas.95" from the working folder, each after two header lines. A file
// that cannot be opened is reported on standard output and leaves its part
// of the tables as it was; reading a file stops at its first number that
// cannot be read. Returns the name of the first file that could not be
// opened or did not hold its whole table, "" when all three did. Each file
// is read at every load, but parsed only when its text differs from that of
// its last whole read, whose numbers are used otherwise.
std::string LoadStoppingCoefficients();

// Position (1-8) of an element in the gas list H, He, N, O, Ne, Ar, Kr, Xe;
// 0 for any other element.
int GasIndex(int z);

// True for the atomic numbers that have a row of coefficients.
inline bool HasCoefficients(int z) { return z >= 1 && z <= kLastTabulatedElement; }

#endif  // TOVRIN_COMMON_CALC_STOPPING_COEFFICIENTS_H_
