#include "common/text_io.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <vector>

std::ifstream OpenInputFile(const std::string& name) {
  std::error_code error;
  if (std::filesystem::is_regular_file(name, error)) return std::ifstream(name);
  std::ifstream none;
  none.setstate(std::ios::failbit);
  return none;
}

bool CloseWrittenFile(std::ofstream& out) {
  // A failed write leaves the stream bad; the close flushes what is left.
  if (out.is_open()) out.close();
  return !out.fail();
}

bool ReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

double LeadingNumber(const std::string& text) {
  const char* first = text.data();
  const char* end = first + text.size();
  while (first != end && std::isspace(static_cast<unsigned char>(*first))) ++first;
  // from_chars takes a minus sign but not a plus sign.
  if (first != end && *first == '+' && first + 1 != end && first[1] != '-') ++first;
  double value = 0;
  auto result = std::from_chars(first, end, value);
  return result.ec == std::errc() && std::isfinite(value) ? value : 0;
}

std::string FormatDefault(double value) {
  // to_chars with a precision is "%g" in the "C" locale, without the cost of
  // a stream: the range calculator writes three numbers per step.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

std::string FormatLocalTime(std::time_t time, const char* format) {
  char text[128];
  // std::localtime: the programs are single-threaded.
  const std::tm* local = std::localtime(&time);
  return std::string(text, local ? std::strftime(text, sizeof text, format, local) : 0);
}

std::string StringPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::vector<char> buffer(size > 0 ? size + 1 : 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, again);
  va_end(again);
  return std::string(buffer.data(), size > 0 ? size : 0);
}
