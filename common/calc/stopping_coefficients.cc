#include "common/calc/stopping_coefficients.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "common/text_io.h"

ElementCoefficientRows ElementCoefficientTable{};
GasCoefficientRows GasCoefficientTable{};

namespace {

// A coefficient file read into its part of a table; a file that cannot be
// opened is reported on standard output.
template <typename Rows>
bool ReadCoefficientFile(const char* name, Rows& rows, int rowCount, int firstColumn,
                         int lastColumn) {
  std::ifstream in = OpenInputFile(name);
  if (!in) {
    std::printf("\n%s not found.\n", name);
    std::fflush(stdout);
    return false;
  }
  return ReadCoefficientRows(in, rows, rowCount, firstColumn, lastColumn);
}

}  // namespace

std::string LoadStoppingCoefficients() {
  std::string incomplete;
  auto note = [&](bool whole, const char* name) {
    if (!whole && incomplete.empty()) incomplete = name;
  };
  note(ReadCoefficientFile("scoef.95a", ElementCoefficientTable, kGridRow, 1, kFirstFileLastColumn),
       "scoef.95a");
  note(ReadCoefficientFile("scoef.95b", ElementCoefficientTable, kGridRow, kFirstFileLastColumn + 1,
                           kElementColumns),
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
