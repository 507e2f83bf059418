#include "common/text_io.h"

#include <cctype>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

bool ReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

namespace {

// Index of the first character at or after i that is not a digit.
size_t SkipDigits(const std::string& text, size_t i) {
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

}  // namespace

double LeadingDecimalNumber(const std::string& text) {
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = i;
  i = SkipDigits(text, i);
  size_t integerDigits = i - digits;
  size_t fractionDigits = 0;
  if (i < text.size() && text[i] == '.') {
    size_t fraction = i + 1;
    i = SkipDigits(text, fraction);
    fractionDigits = i - fraction;
  }
  if (integerDigits + fractionDigits == 0) return 0;
  // An exponent counts only with at least one digit: "2e" and "2e+" are 2.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t exponent = i + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    size_t end = SkipDigits(text, exponent);
    if (end > exponent) i = end;
  }
  // The cut text holds only decimal characters, which strtod reads alike in
  // every locale the programs use ("C"); beyond a double it gives HUGE_VAL.
  std::string number = text.substr(start, i - start);
  return std::strtod(number.c_str(), nullptr);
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
