/*
 * Reads which cyclotron the station uses from its state file, folded to 150 or 500.
 */
#include "common/station_files.h"

#include <fstream>

#include "common/text_io.h"

bool ReadCyclotronInUse(int& cyclotron) {
  std::ifstream in("CyclotronInUse.dat");
  if (!in) return false;
  ReadValue(in, cyclotron);
  cyclotron = cyclotron == 150 ? 150 : 500;
  return true;
}
