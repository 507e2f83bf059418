#include "common/appended_lines.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Whether the file name holds bytes and the last of them is not a line end.
bool EndsInsideALine(const std::string& name) {
  std::ifstream in(name, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  return in.get() != '\n';
}

}  // namespace

std::ofstream OpenForAppendingLines(const std::string& name, std::string_view firstText) {
  std::ofstream out;
  std::error_code error;
  const fs::file_status status = fs::symlink_status(name, error);
  if (fs::is_symlink(status)) {
    out.setstate(std::ios::failbit);
    return out;
  }
  // Only a file has a last line to end; a folder fails the open below.
  const bool ownLineEnd = firstText.starts_with('\n');
  const bool cut = !ownLineEnd && fs::is_regular_file(status) && EndsInsideALine(name);
  out.open(name, std::ios::binary | std::ios::app);
  if (out && cut) out << '\n';
  if (out) out << firstText;
  return out;
}

std::uintmax_t SizeBeforeAppend(const std::string& name) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(name, error);
  return error ? 0 : size;
}

bool CutBackTo(const std::string& name, std::uintmax_t bytes) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(name, error);
  if (!fs::is_regular_file(status)) return false;  // a link, a folder, nothing
  const std::uintmax_t size = fs::file_size(name, error);
  if (error) return false;
  if (size > bytes) fs::resize_file(name, bytes, error);
  return !error;
}
