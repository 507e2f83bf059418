// Which links of a help page lead on: only relative ones that stay in the
// folder of the first page, ".." and symbolic links resolved.
#include "pageturner/help_links.h"

#include <gtest/gtest.h>

#include "testing/working_folder.h"

namespace {

namespace fs = std::filesystem;
using pageturner::HelpLink;

TEST(HelpLinksTest, OnlyLinksThatStayInTheHelpFolderLeadOn) {
  WorkingFolder folder;
  folder.Write("help/TovrinW.htm", "");
  folder.Write("help/sub/Deep.htm", "");
  folder.Write("secret.txt", "");
  // Out.htm lies in help by name but links to secret.txt beside help, so only resolving the link
  // shows that it leads out.
  fs::create_symlink("../secret.txt", "help/Out.htm");
  // linked points to sub, inside help, so links through it lead on.
  fs::create_symlink("sub", "help/linked");
  fs::path helpFolder = pageturner::HelpFolderOf("help/TovrinW.htm");
  // The help folder is absolute and resolved, like the paths LiesIn compares it with.
  EXPECT_EQ(helpFolder, fs::canonical("help"));
  struct Case {
    const char* link;
    const char* from;
    HelpLink::Kind kind;
    const char* page;
  } cases[] = {
      {"Ionforge.htm", "help/TovrinW.htm", HelpLink::kPage, "help/Ionforge.htm"},
      {"sub/Deep.htm#usage", "help/TovrinW.htm", HelpLink::kPage, "help/sub/Deep.htm"},
      {"../TovrinW.htm", "help/sub/Deep.htm", HelpLink::kPage, "help/sub/../TovrinW.htm"},
      {"linked/Deep.htm", "help/TovrinW.htm", HelpLink::kPage, "help/linked/Deep.htm"},
      {"#usage", "help/TovrinW.htm", HelpLink::kWithinPage, ""},
      {"", "help/TovrinW.htm", HelpLink::kWithinPage, ""},
      {"../secret.txt", "help/TovrinW.htm", HelpLink::kRefused, ""},
      {"sub/../../secret.txt", "help/TovrinW.htm", HelpLink::kRefused, ""},
      {"%2E%2E/secret.txt", "help/TovrinW.htm", HelpLink::kRefused, ""},
      {"../../secret.txt", "help/sub/Deep.htm", HelpLink::kRefused, ""},
      {"../../../../etc/passwd", "help/TovrinW.htm", HelpLink::kRefused, ""},
      {"Out.htm", "help/TovrinW.htm", HelpLink::kRefused, ""},
      {"/etc/passwd", "help/TovrinW.htm", HelpLink::kRefused, ""},
      {"file:///etc/passwd", "help/TovrinW.htm", HelpLink::kRefused, ""},
      {"file:TovrinW.htm", "help/TovrinW.htm", HelpLink::kRefused, ""},
      {"http://example.com/etc/passwd", "help/TovrinW.htm", HelpLink::kRefused, ""},
      {"//example.com/etc/passwd", "help/TovrinW.htm", HelpLink::kRefused, ""},
      {"mailto:operator@example.com", "help/TovrinW.htm", HelpLink::kRefused, ""},
  };
  // Refused and within-page links must leave page empty; a page keeps the joined name unresolved,
  // as in help/sub/../TovrinW.htm, and loses the fragment, which QUrl's path leaves out.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    HelpLink target = pageturner::ResolveHelpLink(QUrl(c.link), c.from, helpFolder);
    EXPECT_EQ(target.kind, c.kind);
    EXPECT_EQ(target.page, fs::path(c.page));
  }
}

// A page named without a folder has an empty parent, which is taken as the working folder.
TEST(HelpLinksTest, APageInTheWorkingFolderLinksFromThere) {
  WorkingFolder folder;
  folder.Write("TovrinW.htm", "");
  fs::path helpFolder = pageturner::HelpFolderOf("TovrinW.htm");
  EXPECT_EQ(helpFolder, fs::canonical("."));
  HelpLink target = pageturner::ResolveHelpLink(QUrl("Gone.htm"), "TovrinW.htm", helpFolder);
  EXPECT_EQ(target.kind, HelpLink::kPage);
  // Joined to ".", the name reads ./Gone.htm; Gone.htm need not exist, as weakly_canonical
  // resolves only the part of a path that exists.
  EXPECT_EQ(target.page, "./Gone.htm");
  // One step above the working folder leaves the help folder and is refused.
  EXPECT_EQ(pageturner::ResolveHelpLink(QUrl("../TovrinW.htm"), "TovrinW.htm", helpFolder).kind,
            HelpLink::kRefused);
}

}  // namespace
