// Reading back the time stamps the station writes ("yy/mm/dd   HH:MM:SS",
// local time: the log's lines, the run files, the beam history), for tests
// that compare them with a clock.
#ifndef TOVRIN_TESTING_TIME_STAMPS_H_
#define TOVRIN_TESTING_TIME_STAMPS_H_

#include <ctime>
#include <string>

// The local time a stamp at the start of text names, blanks before it
// skipped; -1 when the text does not start with one.
std::time_t StampTime(const std::string& text);

#endif  // TOVRIN_TESTING_TIME_STAMPS_H_
