/*
 * Tests command-line splitting and the lookup and starting of programs. Each fixture test gets a
 * fresh temporary folder that is both first on PATH and the working folder. It holds a shell
 * script, Recorder, that appends each argument it gets to args.txt. Programs started detached are
 * not waited for, so their output is read by polling until the file stops changing.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(SplitCommandLineTest, SplitsAtBlanksAndKeepsQuotedWords) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"TovrinW.exe", {"TovrinW.exe"}},
      {"  notepad   file.txt ", {"notepad", "file.txt"}},
      {"notepad \"Copy of a(b).txt\"", {"notepad", "Copy of a(b).txt"}},
      {"", {}},
      {"a\tb", {"a", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

// A folder on PATH holding a program that writes its arguments, one a line,
// to args.txt in the working folder.
class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tovrin-bin-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    folder_ = pattern;
    oldPath_ = getenv("PATH") ? getenv("PATH") : "";
    // The system folders stay on PATH for the tools the scripts call, such as tr.
    setenv("PATH", (folder_.string() + ":/usr/bin:/bin").c_str(), 1);
    previous_ = fs::current_path();
    // The scripts write their files relative to the working folder, so the files land in folder_,
    // where the tests read them.
    fs::current_path(folder_);
    Install("Recorder", "for a in \"$@\"; do echo \"$a\" >> args.txt; done\n");
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  void Install(const std::string& name, const std::string& body) {
    fs::path file = folder_ / name;
    std::ofstream(file) << "#!/bin/sh\n" << body;
    // The owner's execute permission is what lets the lookup accept the script as a program.
    fs::permissions(file, fs::perms::owner_all);
  }
  // Waits for a detached program to leave its file behind and stop writing
  // it (up to ten seconds, for a busy machine).
  std::string ReadWhenThere(const std::string& name) {
    std::string content;
    // 200 polls of 50 ms make the ten seconds. The loop stops only when two reads in a row agree
    // and are not empty; on timeout it returns the last read, which may be empty.
    for (int i = 0; i < 200; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::stringstream now;
      now << std::ifstream(folder_ / name).rdbuf();
      if (!now.str().empty() && now.str() == content) break;
      content = now.str();
    }
    return content;
  }
  fs::path folder_;
  fs::path previous_;
  std::string oldPath_;
};

TEST_F(ProcessTest, NamesMatchWithoutCaseAndWithoutExe) {
  for (const char* word : {"Recorder", "recorder.exe", "RECORDER.EXE"}) {
    auto found = ResolveProgram(word);
    ASSERT_TRUE(found.has_value()) << word;
    EXPECT_EQ(fs::path(*found).filename(), "Recorder");
  }
  EXPECT_FALSE(ResolveProgram("Stagehand.exe").has_value());
  // The file exists in the working folder, yet a word holding a slash is refused outright.
  EXPECT_FALSE(ResolveProgram("./Recorder").has_value());
  EXPECT_FALSE(ResolveProgram("").has_value());
}

TEST_F(ProcessTest, TheWorkingFolderIsNotSearched) {
  // With folder_ off PATH, Recorder is only in the working folder, which the lookup never
  // searches.
  setenv("PATH", "/usr/bin:/bin", 1);
  EXPECT_FALSE(ResolveProgram("Recorder").has_value());
  // Relative PATH entries lead into the working folder too.
  fs::create_directory(folder_ / "bin");
  Install("bin/Recorder", "exit 0\n");
  const std::string here = folder_.filename().string();
  // Each entry leads into folder_ or its bin: "", ".", "./" and "bin/.." name folder_ itself,
  // "../" plus here reaches it through its parent, and "bin" holds bin/Recorder. All are skipped
  // because none is absolute.
  for (const std::string& relative :
       std::vector<std::string>{"", ".", "./", "bin", "bin/..", "../" + here}) {
    setenv("PATH", (relative + ":/usr/bin:/bin").c_str(), 1);
    EXPECT_FALSE(ResolveProgram("Recorder").has_value()) << relative;
  }
}

TEST_F(ProcessTest, ArgumentsArriveAsWholeWords) {
  // Blanks, brackets, '#' and ';' would split or end a shell command, and "$HOME" would be
  // expanded; each must arrive unchanged as part of one argument.
  std::string name = "Copy of run7(#0a) ;rm x.txt";
  ASSERT_TRUE(StartDetached({"recorder.exe", name, "$HOME"}));
  EXPECT_EQ(ReadWhenThere("args.txt"), name + "\n$HOME\n");
}

TEST_F(ProcessTest, AStartedProgramCarriesTheNameItWasFoundUnder) {
  fs::create_symlink("/bin/sh", folder_ / "Namer");
  // The shell writes its own command line; "; true" keeps it from handing
  // its process over to tr.
  ASSERT_TRUE(
      StartDetached({"namer.exe", "-c", "tr '\\0' '\\n' < /proc/$$/cmdline > cmdline.txt; true"}));
  // The cmdline file separates arguments with NUL bytes, which tr turns into lines, so the first
  // line is argv[0]: "Namer", not the spelling "namer.exe".
  std::string cmdline = ReadWhenThere("cmdline.txt");
  EXPECT_EQ(cmdline.substr(0, cmdline.find('\n')), "Namer");
}

TEST_F(ProcessTest, ViewsPrintsAndHelpPagesGoToTheSuitesViewer) {
  Install(kTextViewer, "for a in \"$@\"; do echo \"$a\" >> args.txt; done\n");
  std::ofstream(folder_ / "TovrinW.htm") << "<html></html>\n";
  struct Case {
    bool (*show)(const std::string&);
    std::string file;
    std::string arguments;
  } cases[] = {
      {ViewWithTextViewer, "Copy of run7(#0a).txt", "Copy of run7(#0a).txt\n"},
      {PrintThroughViewer, "Copy of run7(#0a).txt", "--print\nCopy of run7(#0a).txt\n"},
      {OpenPageInViewer, "TovrinW.htm", "TovrinW.htm\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    // Recorder appends, so the file is removed to make each case read only its own arguments.
    fs::remove(folder_ / "args.txt");
    ASSERT_TRUE(c.show(c.file));
    EXPECT_EQ(ReadWhenThere("args.txt"), c.arguments);
  }
  // A page that is not there fails before anything starts.
  EXPECT_FALSE(OpenPageInViewer("Plywright.htm"));
  // Without the viewer nothing can be shown.
  fs::remove(folder_ / kTextViewer);
  // With the viewer gone from PATH, the lookup fails and nothing starts.
  EXPECT_FALSE(ViewWithTextViewer("Copy of run7(#0a).txt"));
}

TEST_F(ProcessTest, MissingProgramsFailToStart) {
  EXPECT_FALSE(StartDetached({"Glowkeeper.exe"}));
  EXPECT_FALSE(StartDetached({}));
}

TEST_F(ProcessTest, RunAndWaitReturnsTheExitStatus) {
  Install("Upload.bat", "echo done > upload.txt\nexit 3\n");
  // argv[0] holds a slash, so no lookup happens; because the call waits, upload.txt exists as soon
  // as it returns, with no polling needed.
  EXPECT_EQ(RunAndWaitFor({"/bin/sh", "Upload.bat"}), 3);
  EXPECT_TRUE(fs::exists(folder_ / "upload.txt"));
  EXPECT_EQ(RunAndWaitFor({"NoSuchProgram"}), -1);
}

}  // namespace
}  // namespace platform
