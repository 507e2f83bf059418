#include "plypicker/layer_file_list.h"

#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool HasLayerExtension(const std::string& name) {
  static const std::string kExtension = ".lay";
  if (name.size() < kExtension.size()) return false;
  std::string tail = name.substr(name.size() - kExtension.size());
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == kExtension;
}

}  // namespace

std::vector<std::string> LayerFileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::string name = it->path().filename().string();
    std::error_code kind;
    if (HasLayerExtension(name) && it->is_regular_file(kind)) names.push_back(name);
  }
  return names;
}
