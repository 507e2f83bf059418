/*
 * Tests the element file readers against the demo's element files, copied into a temporary station
 * folder. The tests cover search matching, line and word limits, look-ups by line Z, and the exit
 * with code 1 when a file is missing or the coefficient table is not whole. A headless backend is
 * installed for each test. Every expected error box is queued with ExpectBox before the call that
 * shows it, and PendingBoxes of 0 checks that each one appeared.
 */
#include "ionforge/element_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/headless_backend.h"
#include "testing/demo_files.h"
#include "testing/exit_code.h"
#include "testing/station_folder.h"

namespace {

class ElementFilesTest : public ::testing::Test {
 protected:
  ElementFilesTest() {
    // Resets the program's shared state under the name Ionforge, which the expected error boxes
    // below carry as their caption.
    ResetProgramGlobals("Ionforge", 0);
    folder.CopyStationData();
    CopyElementFiles(folder);
  }

  // Keeps only the atomic numbers, so the cases compare which elements matched and in what order,
  // without the line text.
  static std::vector<int> Numbers(const std::vector<ElementMatch>& matches) {
    std::vector<int> numbers;
    for (const ElementMatch& match : matches) numbers.push_back(match.z);
    return numbers;
  }

  WorkingFolder folder;
  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
};

TEST_F(ElementFilesTest, TheSearchIsACaseSensitivePartOfTheLine) {
  struct Case {
    const char* text;
    std::vector<int> numbers;
  };
  // The search is a plain find: "Ca" hits only calcium, while "ca" also hits the lower-case names
  // of carbon, scandium, cadmium and caesium, and "9" hits any line holding a 9 anywhere.
  const Case cases[] = {
      {"Ca", {20}},
      {"ca", {6, 20, 21, 48, 55}},  // carbon, calcium, scandium, cadmium, caesium
      {"(C", {}},
      {"9", {9, 19, 29, 39, 49, 59, 69, 79, 89, 90, 91, 92}},
      {"92 U (uranium)", {92}},
      {"Zz", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Numbers(SearchElementIdentifiers(nullptr, c.text)), c.numbers) << c.text;

  // An empty text is found in every line, so all 92 lines come back in order; index 19 is Z 20.
  std::vector<ElementMatch> all = SearchElementIdentifiers(nullptr, "");
  ASSERT_EQ(all.size(), 92u);
  EXPECT_EQ(all[19].z, 20);
  EXPECT_EQ(all[19].line, "20 Ca (calcium)");
}

TEST_F(ElementFilesTest, IdentifierLinesBeyondTheirLimitOrMissingStayInTheirEntry) {
  const std::string demoIdentifiers = folder.Read("ChemicalElementIdentifiers.dat");
  // "1 H (hydrogen)" is 14 characters, and 65 dots bring it to exactly 79, so the cut at the limit
  // drops "tail".
  const std::string longLine = "1 H (hydrogen)" + std::string(65, '.') + "tail";
  folder.Write("ChemicalElementIdentifiers.dat",
               longLine + "\r\n2 He (helium)\n\n4 Be (beryllium)\n");
  std::vector<ElementMatch> all = SearchElementIdentifiers(nullptr, "");
  ASSERT_EQ(all.size(), 92u);
  EXPECT_EQ(all[0].line, longLine.substr(0, 79));
  EXPECT_EQ(all[1].line, "2 He (helium)");
  EXPECT_EQ(all[3].line, "4 Be (beryllium)");
  for (int z : {3, 5, 92}) EXPECT_EQ(all[z - 1].line, "") << z;
  EXPECT_TRUE(SearchElementIdentifiers(nullptr, "tail").empty());
  EXPECT_EQ(Numbers(SearchElementIdentifiers(nullptr, "e")), (std::vector<int>{1, 2, 4}));

  // Lines after the 92nd are never listed.
  folder.Write("ChemicalElementIdentifiers.dat", demoIdentifiers + "93 Np (neptunium)\n");
  // The loop reads only kElementCount lines, so a 93rd line is never listed.
  EXPECT_TRUE(SearchElementIdentifiers(nullptr, "Np").empty());
}

TEST_F(ElementFilesTest, LookUpsTakeLineZOfEachFile) {
  // Each value comes from row or line Z: the mass from scoef.95a, the symbol and name from their
  // own files.
  EXPECT_EQ(LookUpElementMass(nullptr, 20), "39.963");
  EXPECT_EQ(LookUpElementMass(nullptr, 1), "1.008");
  EXPECT_EQ(LookUpElementMass(nullptr, 92), "238.04");
  EXPECT_EQ(LookUpElementSymbol(nullptr, 20), "Ca");
  EXPECT_EQ(LookUpElementSymbol(nullptr, 92), "U");
  EXPECT_EQ(LookUpElementName(nullptr, 91), "protactinium");
}

TEST_F(ElementFilesTest, WordsBeyondTheirLimitAreCutAndMissingWordsReadEmpty) {
  // "Hydr" is cut to 3 characters. The leading spaces before the name are skipped by the word
  // read, and the word is then cut to 15 characters.
  folder.Write("ChemicalElementSymbols.dat", "Hydr extra\n\nLi\n");
  folder.Write("ChemicalElementNames.dat", "  hydrogenhydrogenhydrogen\r\n\nlithium\n");
  EXPECT_EQ(LookUpElementSymbol(nullptr, 1), "Hyd");
  EXPECT_EQ(LookUpElementName(nullptr, 1), "hydrogenhydroge");
  // An empty line does not take the next line's word; nor does a line
  // past the end of the file read anything.
  EXPECT_EQ(LookUpElementSymbol(nullptr, 2), "");
  EXPECT_EQ(LookUpElementName(nullptr, 2), "");
  EXPECT_EQ(LookUpElementSymbol(nullptr, 3), "Li");
  EXPECT_EQ(LookUpElementName(nullptr, 20), "");
}

// A coefficient file that does not hold its whole table, or holds another
// file's, is broken, as the range calculator counts it: its opening
// message, never a request for the operator's mass or a wrong mass.
TEST_F(ElementFilesTest, ACoefficientFileWithoutItsWholeTableEndsTheProgram) {
  const std::string whole = folder.Read("scoef.95a");
  // Another table's file, an empty file, half of the table, a row with a non-number, plain junk
  // and raw bytes: each fails ReadCoefficientRows, so it reads as the file that cannot be opened.
  // The explicit length 9 keeps the embedded zero byte, where the literal alone would end the
  // string.
  const std::string cases[] = {
      folder.Read("scoef.95b"),
      folder.Read("scoefgas.95"),
      "",
      whole.substr(0, whole.size() / 2),
      "heading\nheading\n  1   1   1.008\n  2   x   4.003\n",
      "garbage",
      std::string("\x7F"
                  "ELF\0\x01\xFF\xFE",
                  9),
  };
  for (const std::string& content : cases) {
    folder.Write("scoef.95a", content);
    // Queued per case, so each call must show exactly one opening error box before it exits.
    backend.ExpectBox({.text = "Error opening file scoef.95a - please fix the problem and "
                               "restart the program.",
                       .caption = "Ionforge",
                       .icon = platform::Icon::Error});
    // Streams the content's size to name the failing case, since some contents are not printable.
    EXPECT_EQ(ExitCodeOf([] { LookUpElementMass(nullptr, 1); }), 1) << content.size();
  }
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

TEST_F(ElementFilesTest, AFileThatCannotBeOpenedEndsTheProgram) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"ChemicalElementIdentifiers.dat", [] { SearchElementIdentifiers(nullptr, "Ca"); }},
      {"scoef.95a", [] { LookUpElementMass(nullptr, 20); }},
      {"ChemicalElementSymbols.dat", [] { LookUpElementSymbol(nullptr, 20); }},
      {"ChemicalElementNames.dat", [] { LookUpElementName(nullptr, 20); }},
  };
  for (const auto& [file, call] : cases) {
    // Each removal stays in effect for the later cases, which still pass because each call opens
    // only its own file.
    std::filesystem::remove(file);
    backend.ExpectBox({.text = std::string("Error opening file ") + file +
                               " - please fix the problem and restart the program.",
                       .caption = "Ionforge",
                       .icon = platform::Icon::Error});
    EXPECT_EQ(ExitCodeOf(call), 1) << file;
  }
  EXPECT_EQ(backend.PendingBoxes(), 0u);
}

}  // namespace
