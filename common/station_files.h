// Readers of the station's state files that more than one part of a
// program uses.
#ifndef TOVRIN_COMMON_STATION_FILES_H_
#define TOVRIN_COMMON_STATION_FILES_H_

// "CyclotronInUse.dat": false when it cannot be opened; otherwise cyclotron
// becomes 150 when the file's first integer is 150 and 500 for any other
// value (a file without a number keeps the value cyclotron held, made 150
// or 500 the same way).
bool ReadCyclotronInUse(int& cyclotron);

#endif  // TOVRIN_COMMON_STATION_FILES_H_
