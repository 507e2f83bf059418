/*
 * Decides where a help link may lead: links with a scheme, a host or an absolute path are refused,
 * and a relative name, joined to the linking page's folder, is kept only when its resolved form
 * starts with the help folder.
 */
#include "pageturner/help_links.h"

#include <algorithm>

namespace pageturner {

namespace fs = std::filesystem;

namespace {

fs::path FolderOf(const fs::path& page) {
  fs::path folder = page.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// True when path, with its links and ".." resolved as far as it exists,
// lies in folder (itself resolved so).
bool LiesIn(const fs::path& path, const fs::path& folder) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(path, error);
  if (error) return false;
  // Whole components are compared: /w/help2/x does not lie in /w/help.
  auto [folderEnd, pathAt] =
      std::mismatch(folder.begin(), folder.end(), resolved.begin(), resolved.end());
  return folderEnd == folder.end();
}

}  // namespace

fs::path HelpFolderOf(const fs::path& page) {
  std::error_code error;
  fs::path folder = fs::weakly_canonical(FolderOf(page), error);
  // Empty on failure, which makes ResolveHelpLink refuse every page link.
  return error ? fs::path() : folder;
}

HelpLink ResolveHelpLink(const QUrl& link, const fs::path& from, const fs::path& helpFolder) {
  if (!link.scheme().isEmpty() || !link.authority().isEmpty()) return {};
  std::string name = link.path().toStdString();
  if (name.empty()) return {.kind = HelpLink::kWithinPage};
  if (name.front() == '/' || helpFolder.empty()) return {};
  fs::path page = FolderOf(from) / name;
  if (!LiesIn(page, helpFolder)) return {};
  return {.kind = HelpLink::kPage, .page = page};
}

}  // namespace pageturner
