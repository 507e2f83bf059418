/*
 * Starts a built program as a child process whose stdout and stderr go to files in a fresh
 * temporary side folder, waits for it, and reads those files back into a ProgramRun before
 * deleting the folder. The three public functions differ only in the script, start recording,
 * arguments and extra environment they hand to RunProgram.
 */
#include "testing/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// The process's own environment, copied after the added entries so that each child also inherits
// the test's variables.
extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& file) {
  std::stringstream content;
  content << std::ifstream(file).rdbuf();
  return content.str();
}

// script: none for a run without a headless script.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string* script, bool recordStarts,
                      const std::vector<std::string>& extraEnvironment) {
  // The script and the records stay outside the working folder.
  std::string pattern = (fs::temp_directory_path() / "tovrin-run-XXXXXX").string();
  // mkdtemp fills in the Xs in place; if it fails, the result is a default ProgramRun with exit
  // code -1 and empty texts.
  if (!mkdtemp(pattern.data())) return {};
  fs::path side = pattern;

  std::vector<std::string> environment = extraEnvironment;
  if (script) {
    std::ofstream(side / "script") << *script;
    environment.push_back("TOVRIN_HEADLESS_SCRIPT=" + (side / "script").string());
  }
  if (recordStarts) environment.push_back("TOVRIN_HEADLESS_STARTS=" + (side / "starts").string());
  // The entries above come first, so they win over the test's own.
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  // envp points into the strings of environment, so environment must not grow or be destroyed
  // before posix_spawn has run.
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  // posix_spawn does no PATH search, so the program is named by its full path under the build's
  // bin folder.
  std::string path = (fs::path(TOVRIN_BIN_DIR) / program).string();
  std::string output = (side / "output").string();
  std::string errors = (side / "errors").string();
  std::vector<std::string> words = {path};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ProgramRun run;
  pid_t pid;
  // When the spawn fails, exitCode stays -1, and any output file that was never made reads back as
  // an empty text.
  if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal also gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  run.output = ReadWhole(output);
  run.errors = ReadWhole(errors);
  // The starts file exists only when the child wrote it; otherwise starts stays empty.
  std::istringstream starts(ReadWhole(side / "starts"));
  for (std::string line; std::getline(starts, line);) run.starts.push_back(line);
  fs::remove_all(side);
  return run;
}

}  // namespace

ProgramRun RunProgramScripted(const std::string& program, const std::string& script) {
  return RunProgram(program, {}, &script, true, {});
}

ProgramRun RunProgramStartingForReal(const std::string& program, const std::string& script,
                                     const std::vector<std::string>& environment) {
  return RunProgram(program, {}, &script, false, environment);
}

ProgramRun RunProgramWithArguments(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const std::vector<std::string>& environment) {
  return RunProgram(program, arguments, nullptr, false, environment);
}
