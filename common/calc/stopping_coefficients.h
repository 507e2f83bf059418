// The fitted coefficients behind the stopping powers: one row per element
// and a grid row from "scoef.95a" and "scoef.95b", and the gas coefficients
// from "scoefgas.95". Rows and columns are numbered from 1, as the files
// and the formulas count them; index 0 is never used.
#ifndef TOVRIN_COMMON_CALC_STOPPING_COEFFICIENTS_H_
#define TOVRIN_COMMON_CALC_STOPPING_COEFFICIENTS_H_

#include <array>
#include <functional>
#include <istream>
#include <string>
#include <string_view>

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
// The grid row's ionisation fractions (screening lengths) and energies per
// nucleon (target factors), each rising from column to column.
constexpr int kScreeningGridFirst = 22;
constexpr int kScreeningGridLast = 39;
constexpr int kEnergyGridFirst = 41;
constexpr int kEnergyGridLast = 54;

// What marks a coefficient file's rows as its own, beyond their number of
// columns (16, 38 and 11 numbers a row), so that one file's text in another
// file's place is refused instead of giving wrong stopping.
enum class CoefficientRowMark {
  kAtomicNumber,  // rows 1-92 begin with their element's atomic number
  kRisingGrids,   // the last row holds the two grids, each rising
  kGasElement,    // each row begins with its gas element's atomic number
};

// A coefficient file: after two heading lines (any text), the rows in
// order, each the numbers of columns firstColumn..lastColumn, on whatever
// lines they stand.
struct CoefficientFile {
  const char* name;
  int rows;
  int firstColumn;  // the table's column of each row's first number
  int lastColumn;
  CoefficientRowMark mark;
};

// Elements 1-92 (Z first, then masses, density, Fermi velocity, proton
// coefficients A1-A8) and a grid row that holds nothing used.
inline constexpr CoefficientFile kStoppingCoefficientsA{
    "scoef.95a", kGridRow, 1, kFirstFileLastColumn, CoefficientRowMark::kAtomicNumber};
// The same rows: proton coefficients above 10 MeV/u, screening lengths and
// target factors; the grid row holds the grids they are tabulated against.
inline constexpr CoefficientFile kStoppingCoefficientsB{"scoef.95b", kGridRow,
                                                        kFirstFileLastColumn + 1, kElementColumns,
                                                        CoefficientRowMark::kRisingGrids};
// Three blocks of the eight gas elements (Z, density, atomic density,
// proton coefficients A1-A8): for hydrogen, helium and heavier ions.
inline constexpr CoefficientFile kGasStoppingCoefficients{"scoefgas.95", kGasRows, 1, kGasColumns,
                                                          CoefficientRowMark::kGasElement};

// Fills rows 1..file.rows, columns file.firstColumn..file.lastColumn, from
// the file's text, a row at a time: the numbers (finite, in decimal
// notation, separated by any white space, line ends included) are taken in
// order, each row's count of them, and each row must be marked as the
// file's own. A number missing or one too many shifts the rows after it, so
// it shows as a later row's wrong mark, as grids that do not rise, as
// numbers running out, or as a number more on the line of the table's last
// number. The first row found not to fit, and every later one, keep what
// they held, and false is returned; true when the whole table was read.
// Lines after the table's last line are not read.
bool ParseCoefficientRows(std::string_view text, const CoefficientFile& file,
                          const std::function<double*(int row)>& rowStart);
template <typename Rows>
bool ReadCoefficientRows(std::string_view text, const CoefficientFile& file, Rows& rows) {
  return ParseCoefficientRows(text, file,
                              [&rows, &file](int row) { return &rows[row][file.firstColumn]; });
}

// Reads "scoef.95a" (columns 1-16), "scoef.95b" (columns 17-54) and
// "scoefgas.95" from the working folder, as ReadCoefficientRows does. A
// file that cannot be opened is reported on standard output and leaves its
// part of the tables as it was; reading a file stops at its first row that
// does not fit its table. Returns the name of the first file that could not
// be opened or did not hold its whole table, "" when all three did. Each
// file is read at every load, but parsed only when its text differs from
// that of its last whole read, whose numbers are used otherwise.
std::string LoadStoppingCoefficients();

// Position (1-8) of an element in the gas list H, He, N, O, Ne, Ar, Kr, Xe;
// 0 for any other element.
int GasIndex(int z);

// True for the atomic numbers that have a row of coefficients.
inline bool HasCoefficients(int z) { return z >= 1 && z <= kLastTabulatedElement; }

#endif  // TOVRIN_COMMON_CALC_STOPPING_COEFFICIENTS_H_
