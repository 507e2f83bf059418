#include "common/text_io.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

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

void DropByteOrderMark(std::string& line) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (line.starts_with(kMark)) line.erase(0, kMark.size());
}

std::string ReadRemainingText(std::istream& in) {
  std::string text;
  char chunk[16384];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, in.gcount());
  return text;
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

namespace {

// Room for any double in 'f' at the largest precision the fast path
// takes: a sign, 309 digits before the point, the point and 80 after it,
// and the byte AppendNumber keeps for the point '#' may add. The 'e' and
// 'g' forms are shorter.
constexpr int kNumberRoom = 400;
constexpr int kMaxFastPrecision = 80;
static_assert(1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + kMaxFastPrecision + 1 <=
              kNumberRoom);

// '#' writes the point even with no digit after it, before the exponent if
// there is one.
char* WithPoint(char* first, char* end) {
  char* e = std::find(first, end, 'e');
  if (std::find(first, e, '.') != e) return end;
  std::memmove(e + 1, e, end - e);
  *e = '.';
  return end + 1;
}

// std::to_chars into a buffer of kNumberRoom, which every number the fast
// path takes fits.
char* ToChars(char* first, char* last, double value, std::chars_format form, int precision) {
  return std::to_chars(first, last, value, form, precision).ptr;
}

// 10 to the power n, exactly for the precisions a format can ask.
double PowerOfTen(int n) {
  double power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}

// "%#.*g": the exponent of the "%.*e" form picks it or the "%.*f" form,
// which to_chars writes with the same rounding as printf; the zeros stay.
char* AlternateGeneral(char* first, char* last, double value, int precision) {
  int p = precision == 0 ? 1 : precision;
  char* end = ToChars(first, last, value, std::chars_format::scientific, p - 1);
  char* e = std::find(first, end, 'e');
  if (e == end) return end;  // inf or nan
  int exponent = 0;
  std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
  if (p > exponent && exponent >= -4) {
    return WithPoint(first,
                     ToChars(first, last, value, std::chars_format::fixed, p - 1 - exponent));
  }
  // The C library writes a value that rounding carries up to 10^p, such as
  // 9999.5 in "%#.4g", as "1.e+04", without the zeros after the point; the
  // range tables written so far hold its text, so it is kept. 10^p itself
  // is written with its zeros, "1.000e+04".
  if (exponent == p && std::fabs(value) < PowerOfTen(p)) {
    return WithPoint(first, ToChars(first, last, value, std::chars_format::scientific, 0));
  }
  return WithPoint(first, end);
}

// The conversion in one to_chars pass, or nullptr where the format is
// beyond what the buffer was sized for.
char* FastNumber(char* first, char* last, double value, const NumberFormat& format) {
  if (format.precision < 0 || format.precision > kMaxFastPrecision) return nullptr;
  if (format.conversion == 'f') {
    char* end = ToChars(first, last, value, std::chars_format::fixed, format.precision);
    return format.alternate && std::isfinite(value) ? WithPoint(first, end) : end;
  }
  if (format.alternate) return AlternateGeneral(first, last, value, format.precision);
  return ToChars(first, last, value, std::chars_format::general, format.precision);
}

// The same conversion by the C library, for what the fast path does not
// take; it is never met in the files the programs write.
void AppendNumberByPrintf(std::string& text, double value, const NumberFormat& format) {
  const char* printfFormat = format.conversion == 'f' ? (format.alternate ? "%#*.*f" : "%*.*f")
                                                      : (format.alternate ? "%#*.*g" : "%*.*g");
  text += StringPrintf(printfFormat, format.width, format.precision, value);
}

}  // namespace

void AppendNumber(std::string& text, double value, const NumberFormat& format) {
  char buffer[kNumberRoom];
  char* last = buffer + sizeof buffer - 1;  // room for the point '#' may add
  char* end = FastNumber(buffer, last, value, format);
  if (!end) return AppendNumberByPrintf(text, value, format);
  if (end - buffer < format.width) text.append(format.width - (end - buffer), ' ');
  text.append(buffer, end);
}

void AppendInteger(std::string& text, long long value) {
  char buffer[24];
  text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void BlockWriter::Flush() {
  out_.write(block_.data(), block_.size());
  block_.clear();
}

std::string FormatDefault(double value) {
  // "%g" in the "C" locale, without the cost of a stream.
  std::string text;
  AppendNumber(text, value, {});
  return text;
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
  // One pass into a stack buffer; only a longer text is formatted again.
  char buffer[256];
  int size = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  std::string text;
  if (size > 0 && static_cast<size_t>(size) < sizeof buffer) {
    text.assign(buffer, size);
  } else if (size > 0) {
    text.resize(size);
    std::vsnprintf(text.data(), size + 1, format, again);
  }
  va_end(again);
  return text;
}
