// Where a link on a help page may lead. The pages come with the station and
// link to one another by relative names; a link with a scheme, a host or an
// absolute path, or one that climbs out of the help folder (by ".." or a
// symbolic link), is not followed, so a page can show nothing but the help
// pages beside it.
#ifndef TOVRIN_PAGETURNER_HELP_LINKS_H_
#define TOVRIN_PAGETURNER_HELP_LINKS_H_

#include <QUrl>
#include <filesystem>

namespace pageturner {

struct HelpLink {
  enum Kind { kWithinPage, kPage, kRefused };
  Kind kind = kRefused;
  // kPage: the page, named from the folder of the page the link is on.
  std::filesystem::path page;
};

// The link as it is clicked on the page `from`; helpFolder is the folder of
// the first page shown, as made by HelpFolderOf.
HelpLink ResolveHelpLink(const QUrl& link, const std::filesystem::path& from,
                         const std::filesystem::path& helpFolder);

// The folder of a page with every ".." and symbolic link resolved.
std::filesystem::path HelpFolderOf(const std::filesystem::path& page);

}  // namespace pageturner

#endif  // TOVRIN_PAGETURNER_HELP_LINKS_H_
