// Reading and writing the station's text files: lines without their line
// ends, white-space separated values that stay as they were when a read
// fails, and numbers in the default stream format.
#ifndef TOVRIN_COMMON_TEXT_IO_H_
#define TOVRIN_COMMON_TEXT_IO_H_

#include <ctime>
#include <fstream>
#include <istream>
#include <sstream>
#include <string>

// Opens a file for reading. A path that is not a regular file (a folder, a
// device) counts as a file that cannot be opened: the stream comes back
// failed, as for a missing file.
std::ifstream OpenInputFile(const std::string& name);

// Closes a file written through out. False when any write or the close
// failed (a full disk), so that the caller reports the file instead of
// relying on what it holds.
bool CloseWrittenFile(std::ofstream& out);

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

// Reads one white-space separated token that must be a value of T as a
// whole: "2.5" is no int, "1e999", "nan" and "inf" are no double, and a
// number beyond T is none either. On failure the value keeps what it held
// and false is returned.
template <typename T>
bool ReadWholeValue(std::istream& in, T& value) {
  std::string token;
  if (!(in >> token)) return false;
  std::istringstream parsed(token);
  T read{};
  if (!(parsed >> read) || parsed.peek() != std::istringstream::traits_type::eof()) return false;
  value = read;
  return true;
}

// Reads the first value of a regular file into value, which keeps what it
// held when the file holds none. False when the file cannot be opened.
template <typename T>
bool ReadFirstValue(const std::string& name, T& value) {
  std::ifstream in = OpenInputFile(name);
  if (!in) return false;
  ReadValue(in, value);
  return true;
}

// The decimal number that starts the text, after leading white space (the
// longest one there is: "1.5 MeV" gives 1.5). Text that does not start with
// one gives 0, and so do infinities, "not a number" and numbers out of
// range, which no value typed into a field can mean.
double LeadingNumber(const std::string& text);

// A number as the default stream format writes it: "%g", six significant
// digits, in the "C" locale.
std::string FormatDefault(double value);

// The time in the local time zone, formatted by strftime; "" for a time the
// calendar cannot hold.
std::string FormatLocalTime(std::time_t time, const char* format);

// printf-style formatting into a string, in the "C" locale's conventions
// that the programs keep.
std::string StringPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif  // TOVRIN_COMMON_TEXT_IO_H_
