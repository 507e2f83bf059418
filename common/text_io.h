// Reading and writing the station's text files: lines without their line
// ends, white-space separated values that stay as they were when a read
// fails, and numbers in the default stream format.
#ifndef TOVRIN_COMMON_TEXT_IO_H_
#define TOVRIN_COMMON_TEXT_IO_H_

#include <istream>
#include <string>

// Reads one line without its line end; a trailing '\r' of a CR LF file is
// dropped too. False when nothing was left to read.
bool ReadLine(std::istream& in, std::string& line);

// Reads one white-space separated value. On failure the value keeps what it
// held (a plain stream read would store 0) and false is returned.
template <typename T>
bool ReadValue(std::istream& in, T& value) {
  T read{};
  if (!(in >> read)) return false;
  value = read;
  return true;
}

// The decimal number the text starts with, as a typed value is taken:
// leading white space skipped, then the longest number of the form
// [+-]digits[.digits][e[+-]digits] taken, the rest ignored. Text that does
// not start with one gives 0, and so does a number too large for a double.
double LeadingDecimalNumber(const std::string& text);

// A number as the default stream format writes it: "%g", six significant
// digits, in the "C" locale.
std::string FormatDefault(double value);

// printf-style formatting into a string, in the "C" locale's conventions
// that the programs keep.
std::string StringPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif  // TOVRIN_COMMON_TEXT_IO_H_
