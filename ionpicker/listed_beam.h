// The K150 cyclotron's beam list, written by the station's operators:
// "ListOfBeamNamesK150.dat" (line n names the beam of button n) and
// "ListOfBeamZAMeVdataK150.dat" (record n, four white-space separated
// numbers, holds its ion and energy). Ionpicker is the only reader.
#ifndef TOVRIN_IONPICKER_LISTED_BEAM_H_
#define TOVRIN_IONPICKER_LISTED_BEAM_H_

#include <string>

namespace platform {
class Dialog;
}

constexpr const char* kBeamNamesFile = "ListOfBeamNamesK150.dat";
constexpr const char* kBeamRecordsFile = "ListOfBeamZAMeVdataK150.dat";

// A name line's leading characters that are not part of the name (its
// index), and the most characters of the name that are kept.
constexpr int kListedNamePrefix = 4;
constexpr int kListedNameLength = 17;

struct ListedBeamRecord {
  int z = 0;          // atomic number
  double mass = 0;    // u
  double energy = 0;  // total, MeV
};

// Line n of the names file without its first four characters, cut to 17;
// empty when the file has fewer lines. A names file that cannot be opened
// shows its opening error and ends the program with exit code 1.
std::string ReadListedBeamName(platform::Dialog* owner, int n);

// Record n of the records file (the first number of each record is an
// index that nothing uses). A file that cannot be opened, or that ends or
// holds something other than a number before record n is complete, shows
// its error and ends the program with exit code 1: a beam made up of
// another record's values would be committed as if it were listed.
ListedBeamRecord ReadListedBeamRecord(platform::Dialog* owner, int n);

#endif  // TOVRIN_IONPICKER_LISTED_BEAM_H_
