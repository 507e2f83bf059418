/*
 * Reads beam n of the K150 list: its name comes from line n of the names file, and its ion and
 * energy from the nth group of four numbers in the records file.
 */
#include "ionpicker/listed_beam.h"

#include <fstream>

#include "common/frame/messages.h"
#include "common/station/station_files.h"
#include "common/text_io.h"

namespace {

std::string RecordMissingText() {
  return "Error reading file " + std::string(kBeamRecordsFile) +
         " - please fix the problem and restart the program.";
}

}  // namespace

std::string ReadListedBeamName(platform::Dialog* owner, int n) {
  std::string line = FileLineOrExit(owner, kBeamNamesFile, n);
  if (line.size() <= kListedNamePrefix) return "";
  return line.substr(kListedNamePrefix, kListedNameLength);
}

ListedBeamRecord ReadListedBeamRecord(platform::Dialog* owner, int n) {
  std::ifstream in = OpenInputFile(kBeamRecordsFile);
  if (!in) FailFatally(owner, OpeningErrorText(kBeamRecordsFile));
  ListedBeamRecord record;
  // Each pass reads one whole record over the last, so after n passes the record holds the nth;
  // the index is read and dropped.
  for (int i = 0; i < n; ++i) {
    int index = 0;
    if (!ReadValue(in, index) || !ReadValue(in, record.z) || !ReadValue(in, record.mass) ||
        !ReadValue(in, record.energy))
      FailFatally(owner, RecordMissingText());
  }
  return record;
}
