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
// and every later one keep what they held.
template <typename Rows>
void ReadCoefficientFile(const char* name, Rows& rows, int rowCount, int firstColumn,
                         int lastColumn) {
  std::ifstream in(name);
  if (!in) {
    std::printf("\n%s not found.\n", name);
    std::fflush(stdout);
    return;
  }
  std::string header;
  ReadLine(in, header);
  ReadLine(in, header);
  for (int row = 1; row <= rowCount; ++row)
    for (int column = firstColumn; column <= lastColumn; ++column)
      if (!ReadValue(in, rows[row][column])) return;
}

}  // namespace

void LoadStoppingCoefficients() {
  ReadCoefficientFile("scoef.95a", ElementCoefficientTable, kGridRow, 1, 16);
  ReadCoefficientFile("scoef.95b", ElementCoefficientTable, kGridRow, 17, kElementColumns);
  ReadCoefficientFile("scoefgas.95", GasCoefficientTable, kGasRows, 1, kGasColumns);
}

int GasIndex(int z) {
  static constexpr int kGasElements[kGasElementCount] = {1, 2, 7, 8, 10, 18, 36, 54};
  for (int i = 0; i < kGasElementCount; ++i)
    if (kGasElements[i] == z) return i + 1;
  return 0;
}
