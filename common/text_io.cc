#include "common/text_io.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

bool ReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

double LeadingDecimalNumber(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
  // from_chars takes no '+', and it takes "inf" and "nan", which are no
  // decimal numbers: a digit or a point must follow the sign.
  const char* digits = begin < end && (*begin == '+' || *begin == '-') ? begin + 1 : begin;
  if (digits == end || !(std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.'))
    return 0;
  double value = 0;
  auto result =
      std::from_chars(*begin == '+' ? digits : begin, end, value, std::chars_format::general);
  return result.ec == std::errc() && std::isfinite(value) ? value : 0;
}

std::string FormatDefault(double value) {
  // to_chars with a precision is "%g" in the "C" locale, without the cost of
  // a stream: the range calculator writes three numbers per step.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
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
