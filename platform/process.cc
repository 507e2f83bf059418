#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

extern char** environ;

namespace platform {

namespace fs = std::filesystem;

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (char c : commandLine) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

std::string ExecutableFolder() {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.parent_path().string();
}

namespace {

bool IsExecutableFile(const fs::path& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// A file in folder whose name equals name without regard to case.
std::optional<std::string> FindInFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return std::nullopt;
  fs::path exact = fs::path(folder) / name;
  if (IsExecutableFile(exact)) return exact.string();
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::string entryName = entry.path().filename().string();
    if (strcasecmp(entryName.c_str(), name.c_str()) == 0 && IsExecutableFile(entry.path()))
      return entry.path().string();
  }
  return std::nullopt;
}

std::vector<char*> ArgvPointers(const std::vector<std::string>& argv) {
  std::vector<char*> pointers;
  for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::optional<std::string> ResolveProgram(const std::string& word) {
  std::string name = word;
  if (name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".exe") == 0)
    name.resize(name.size() - 4);
  // A name with a folder part could reach into the working folder.
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  if (auto found = FindInFolder(ExecutableFolder(), name)) return found;
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // A relative entry ("", ".", "bin", "../x") is taken from the working
    // folder, which is never searched.
    if (!fs::path(folder).is_absolute()) continue;
    if (auto found = FindInFolder(folder, name)) return found;
  }
  return std::nullopt;
}

bool StartDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::optional<std::string> program = ResolveProgram(argv[0]);
  if (!program) return false;
  // The program gets its own name, not the command line's spelling of it
  // ("TovrinW.exe"), as when it is started by hand.
  std::vector<std::string> named = argv;
  named[0] = fs::path(*program).filename().string();
  std::vector<char*> args = ArgvPointers(named);
  int errorPipe[2];
  if (pipe2(errorPipe, O_CLOEXEC) != 0) return false;
  // Fork twice so the started program is nobody's child to wait for; the
  // pipe carries the grandchild's exec failure back, or closes on success.
  pid_t child = fork();
  if (child < 0) {
    close(errorPipe[0]);
    close(errorPipe[1]);
    return false;
  }
  if (child == 0) {
    setsid();
    pid_t grandchild = fork();
    if (grandchild == 0) {
      execv(program->c_str(), args.data());
      int code = errno;
      (void)!write(errorPipe[1], &code, sizeof code);
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  close(errorPipe[1]);
  int status = 0;
  waitpid(child, &status, 0);
  int execError = 0;
  ssize_t got = read(errorPipe[0], &execError, sizeof execError);
  close(errorPipe[0]);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

int RunAndWaitFor(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::string program = argv[0];
  if (program.find('/') == std::string::npos) {
    std::optional<std::string> found = ResolveProgram(program);
    if (!found) return -1;
    program = *found;
  }
  std::vector<char*> args = ArgvPointers(argv);
  pid_t pid;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, args.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool OpenPageInViewer(const std::string& path) {
  // The viewer reports a page it cannot read in its own window; a missing
  // page is a failure here, as the shell's "open" reports it.
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  return StartDetached({kTextViewer, path});
}

bool ViewWithTextViewer(const std::string& path) { return StartDetached({kTextViewer, path}); }

bool PrintThroughViewer(const std::string& path) {
  return StartDetached({kTextViewer, "--print", path});
}

}  // namespace platform
