// Reading and writing the station's text files: lines without their line
// ends, white-space separated values that stay as they were when a read
// fails, numbers in the default stream format and in printf's conversions,
// and lines written in blocks.
#ifndef TOVRIN_COMMON_TEXT_IO_H_
#define TOVRIN_COMMON_TEXT_IO_H_

#include <ctime>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

// Opens a file for reading. A path that is not a regular file (a folder, a
// device) counts as a file that cannot be opened: the stream comes back
// failed, as for a missing file.
std::ifstream OpenInputFile(const std::string& name);

// Closes a file written through out. False when any write or the close
// failed (a full disk), so that the caller reports the file instead of
// relying on what it holds.
bool CloseWrittenFile(std::ofstream& out);

// All that is left to read of a stream, byte for byte.
std::string ReadRemainingText(std::istream& in);

// Reads one line without its line end; a trailing '\r' of a CR LF file is
// dropped too. False when nothing was left to read.
bool ReadLine(std::istream& in, std::string& line);

// Removes a UTF-8 byte order mark from the front of a file's first line: an
// editor on the station's desktop may save a file with one, and it belongs
// to none of the file's values.
void DropByteOrderMark(std::string& line);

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

// One printf conversion of a double, "%#<width>.<precision><conversion>",
// as the "C" locale writes it.
struct NumberFormat {
  char conversion = 'g';   // 'f' or 'g'
  int precision = 6;       // digits after the point ('f'), significant digits ('g')
  int width = 0;           // padded on the left with blanks up to this
  bool alternate = false;  // '#': 'g' keeps its point and trailing zeros
};

// Appends value to text as printf would write it in that format, in one
// pass and without a format string to parse: the range table and the trace
// write millions of numbers at high energies. A precision above 80, or one
// below 0 (printf's default, 6), goes through the C library instead.
void AppendNumber(std::string& text, double value, const NumberFormat& format);

// Appends an integer as "%d" writes it.
void AppendInteger(std::string& text, long long value);

// Lines made straight in a block of text that goes to a stream whole, when
// it is full and at the end: the range table and the trace have millions of
// lines at high energies, and a stream's write costs more per line than
// the line's making.
class BlockWriter {
 public:
  // out must outlive the writer.
  explicit BlockWriter(std::ostream& out) : out_(out) { block_.reserve(kBlockSize + kLineRoom); }
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;
  ~BlockWriter() { Flush(); }

  BlockWriter& Text(std::string_view text) {
    block_.append(text);
    return *this;
  }
  BlockWriter& Number(double value, const NumberFormat& format = {}) {
    AppendNumber(block_, value, format);
    return *this;
  }
  BlockWriter& Integer(long long value) {
    AppendInteger(block_, value);
    return *this;
  }
  void EndLine() {
    block_ += '\n';
    if (block_.size() >= kBlockSize) Flush();
  }

  // Writes what the block holds to the stream; before anything else writes
  // to the stream.
  void Flush();

 private:
  // Large enough to write few times, small enough that the memory freed
  // after a computation is not handed back to the system and asked for
  // again at the next.
  static constexpr size_t kBlockSize = 1 << 15;
  static constexpr size_t kLineRoom = 1024;  // for the line that fills it

  std::ostream& out_;
  std::string block_;
};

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
