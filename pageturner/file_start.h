// What of a file Pageturner puts in its view. A text view lays out a few
// megabytes of ordinary lines at once, but needs tens of seconds for tens of
// megabytes and minutes for one line of a megabyte, and a file of gigabytes
// does not fit in memory at all: so a large file shows its first part only,
// and a very long line is shown in pieces, one below the other.
#ifndef TOVRIN_PAGETURNER_FILE_START_H_
#define TOVRIN_PAGETURNER_FILE_START_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace pageturner {

// The most of a file that is shown (bytes), and the longest piece of a line.
inline constexpr size_t kShownBytes = 4'000'000;
inline constexpr size_t kLongestShownLine = 1000;

struct FileStart {
  std::string bytes;  // the whole file, or its first part ending with a whole line
  uintmax_t fileSize = 0;
  bool cut = false;  // true when bytes is only the first part
};

// The first limit bytes of the regular file at path (its name's bytes as
// they are), cut back to the end of its last whole line where it has one;
// nullopt when path is not a regular file or cannot be read.
std::optional<FileStart> ReadFileStart(const std::filesystem::path& path,
                                       size_t limit = kShownBytes);

// text with every line longer than longest broken into pieces of that many
// characters (Windows-1252: one byte each).
std::string BreakLongLines(const std::string& text, size_t longest = kLongestShownLine);

// The line that tells what part of a file is shown, in megabytes of
// 1,000,000 bytes to the nearest tenth: "Pageturner shows only the first
// 4.0 MB of this file (3221.2 MB in all)."
std::string CutNotice(const FileStart& start);

}  // namespace pageturner

#endif  // TOVRIN_PAGETURNER_FILE_START_H_
