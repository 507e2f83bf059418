#include "common/calc/stopping_coefficients.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "common/text_io.h"

ElementCoefficientRows ElementCoefficientTable{};
GasCoefficientRows GasCoefficientTable{};

namespace {

// Fills rows 1..rowCount, columns firstColumn..lastColumn, from the file's
// numbers after its two header lines. The entry whose number cannot be read
// and every later one keep what they held. True when the whole table was
// read.
template <typename Rows>
bool ReadCoefficientFile(const char* name, Rows& rows, int rowCount, int firstColumn,
                         int lastColumn) {
  std::ifstream in = OpenInputFile(name);
  if (!in) {
    std::printf("\n%s not found.\n", name);
    std::fflush(stdout);
    return false;
  }
  std::string header;
  ReadLine(in, header);
  ReadLine(in, header);
  for (int row = 1; row <= rowCount; ++row)
    for (int column = firstColumn; column <= lastColumn; ++column)
      if (!ReadValue(in, rows[row][column])) return false;
  return true;
}

}  // namespace

std::string LoadStoppingCoefficients() {
  std::string incomplete;
  auto note = [&](bool whole, const char* name) {
    if (!whole && incomplete.empty()) incomplete = name;
  };
  note(ReadCoefficientFile("scoef.95a", ElementCoefficientTable, kGridRow, 1, 16), "scoef.95a");
  note(ReadCoefficientFile("scoef.95b", ElementCoefficientTable, kGridRow, 17, kElementColumns),
       "scoef.95b");
  note(ReadCoefficientFile("scoefgas.95", GasCoefficientTable, kGasRows, 1, kGasColumns),
       "scoefgas.95");
  return incomplete;
}

int GasIndex(int z) {
  static constexpr int kGasElements[kGasElementCount] = {1, 2, 7, 8, 10, 18, 36, 54};
  for (int i = 0; i < kGasElementCount; ++i)
    if (kGasElements[i] == z) return i + 1;
  return 0;
}
