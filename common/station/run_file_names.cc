#include "common/station/run_file_names.h"

std::string RunFileName(const std::string& logPath, int index) {
  return logPath + ".#" + kRunFileAlphabet[index / 36] + kRunFileAlphabet[index % 36];
}

std::string RunFileHeader() {
  return "\n"
         "FLUX = 150 * Calibration factor * (TLC + TRC + BLC + BRC) / CLKC\n"
         "eFLUENCE =  eFLUENCE + 2.5 * Calibration factor * (TLC + TRC + BLC + BRC) * "
         "|cos(DUT tilt angle)|\n"
         "\n"
         "                               CLKC          TLC          TRC          BLC"
         "          BRC      UNIF(%)         FLUX       eFLUENCE\n"
         "\n";
}
