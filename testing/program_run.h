// Runs one of the built programs for real in the current working folder,
// headless: a script plays the user and the programs it starts are written
// down instead of being started (or, where a test asks, really started).
#ifndef TOVRIN_TESTING_PROGRAM_RUN_H_
#define TOVRIN_TESTING_PROGRAM_RUN_H_

#include <string>
#include <vector>

struct ProgramRun {
  int exitCode = -1;
  std::string output;               // what the program wrote to stdout
  std::string errors;               // what the program wrote to stderr
  std::vector<std::string> starts;  // command lines it started
};

// program: an executable of the build ("IonpickerK150"); script: the
// actions (see platform/headless_script.h).
ProgramRun RunProgramScripted(const std::string& program, const std::string& script);

// The same, with the program's starts really made (starts stays empty)
// and environment ("NAME=value" entries) added to the program's own.
ProgramRun RunProgramStartingForReal(const std::string& program, const std::string& script,
                                     const std::vector<std::string>& environment);

// The program run with arguments and no script (Pageturner), environment
// added as above.
ProgramRun RunProgramWithArguments(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const std::vector<std::string>& environment);

#endif  // TOVRIN_TESTING_PROGRAM_RUN_H_
