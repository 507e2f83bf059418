#include "pageturner/file_start.h"

#include <fstream>

#include "platform/process.h"

namespace pageturner {

namespace fs = std::filesystem;

std::optional<FileStart> ReadFileStart(const fs::path& path, size_t limit) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  FileStart start;
  // One byte past the limit tells whether there is more.
  start.bytes.resize(limit + 1);
  file.read(start.bytes.data(), static_cast<std::streamsize>(start.bytes.size()));
  if (file.bad()) return std::nullopt;
  start.bytes.resize(static_cast<size_t>(file.gcount()));
  start.fileSize = fs::file_size(path, error);
  if (error || start.fileSize < start.bytes.size()) start.fileSize = start.bytes.size();
  if (start.bytes.size() <= limit) return start;
  start.cut = true;
  start.bytes.resize(limit);
  // A line cut in half would read as a whole one.
  size_t lastLineEnd = start.bytes.rfind('\n');
  if (lastLineEnd != std::string::npos) start.bytes.resize(lastLineEnd + 1);
  return start;
}

std::string BreakLongLines(const std::string& text, size_t longest) {
  std::string out;
  out.reserve(text.size() + text.size() / longest);
  size_t lineLength = 0;
  for (char c : text) {
    if (c == '\n') {
      lineLength = 0;
    } else if (lineLength++ == longest) {
      out += '\n';
      lineLength = 1;
    }
    out += c;
  }
  return out;
}

namespace {

// bytes in megabytes of 1,000,000 bytes, to the nearest tenth ("5.2"):
// whole megabytes would say 6 of a file of 5.2.
std::string Megabytes(uintmax_t bytes) {
  uintmax_t tenths = bytes / 100'000 + (bytes % 100'000 >= 50'000 ? 1 : 0);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

std::string CutNotice(const FileStart& start) {
  return std::string(platform::kTextViewer) + " shows only the first " +
         Megabytes(start.bytes.size()) + " MB of this file (" + Megabytes(start.fileSize) +
         " MB in all).";
}

}  // namespace pageturner
