// Pageturner's command line, and the built program answering a wrong one.
#include "pageturner/arguments.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/program_run.h"
#include "testing/working_folder.h"

namespace {

// Names with spaces, parentheses or a byte above 127 come through unchanged, and "--" lets a name
// such as "--print" or "-x.txt" be the file.
TEST(ArgumentsTest, AFileToShowOrToPrint) {
  struct Case {
    std::vector<const char*> words;  // after the program's name
    bool print;
    const char* file;
  } cases[] = {
      {{"Copy of run7(#0a).txt"}, false, "Copy of run7(#0a).txt"},
      {{"--print", "Copy of x(dat).txt"}, true, "Copy of x(dat).txt"},
      {{"--", "--print"}, false, "--print"},
      {{"--print", "--", "-x.txt"}, true, "-x.txt"},
      {{"Copy of M\xFCller(rep).txt"}, false, "Copy of M\xFCller(rep).txt"},
  };
  for (const Case& c : cases) {
    // argv[0] is the program's name, which ParseArguments skips.
    std::vector<const char*> argv = {"Pageturner"};
    argv.insert(argv.end(), c.words.begin(), c.words.end());
    std::optional<pageturner::Arguments> arguments =
        pageturner::ParseArguments(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(arguments) << c.file;
    EXPECT_EQ(arguments->print, c.print) << c.file;
    EXPECT_EQ(arguments->file, c.file);
  }
}

// Refused lists: no file, options without a file, unknown options, two files, an option after the
// file, a repeated "--print" and an empty name.
TEST(ArgumentsTest, AWrongArgumentListIsRefused) {
  std::vector<std::vector<const char*>> cases = {
      {},
      {"--print"},
      {"--"},
      {"--print", "--"},
      {"--view", "x.txt"},
      {"-p", "x.txt"},
      {"x.txt", "y.txt"},
      {"x.txt", "--print"},
      {"--print", "--print", "x.txt"},
      {""},
  };
  for (const std::vector<const char*>& words : cases) {
    std::vector<const char*> argv = {"Pageturner"};
    argv.insert(argv.end(), words.begin(), words.end());
    // The cases have no names, so the message gives the word count and the first word.
    EXPECT_FALSE(pageturner::ParseArguments(static_cast<int>(argv.size()), argv.data()))
        << argv.size() - 1 << " words, first " << (words.empty() ? "" : words[0]);
  }
}

TEST(ArgumentsTest, PageturnerGivenAWrongArgumentListShowsTheUsage) {
  WorkingFolder folder;
  // A file really named "--print" exists, so the refusal shows that a lone "--print" is taken as
  // the option, not as a file to show.
  folder.Write("--print", "a file of that name is not shown\n");
  // Without a display a window or a box could not hang the test either.
  ProgramRun run = RunProgramWithArguments("Pageturner", {"--print"},
                                           {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="});
  // The program answers a wrong list with exit code 2 and only the usage line, newline included,
  // on its errors.
  EXPECT_EQ(run.exitCode, 2) << run.errors;
  EXPECT_EQ(run.errors, "usage: Pageturner [--print] [--] FILE\n");
}

}  // namespace
