// Starting other programs without a shell: every argument is one word of an
// argument vector, so blanks, brackets and '#' in a file name mean nothing.
#ifndef TOVRIN_PLATFORM_PROCESS_H_
#define TOVRIN_PLATFORM_PROCESS_H_

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Splits a command line into words at blanks and tabs; a double-quoted
// stretch stays one word.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// The program a command line's first word names: "TovrinW.exe" and
// "tovrinw" both name TovrinW. Looked up, without regard to case and with a
// trailing ".exe" dropped, in the running program's folder and then on PATH,
// never in the working folder. Empty when nothing matches.
std::optional<std::string> ResolveProgram(const std::string& word);

// Folder of the running executable.
std::string ExecutableFolder();

// Starts argv[0] (resolved as above) and does not wait for it; the program
// gets the name it was found under as its argv[0]. False when the program
// cannot be found or started.
bool StartDetached(const std::vector<std::string>& argv);

// Starts argv[0] (resolved as above, or a path) in the working folder and
// waits for it; its exit status, or -1 when it could not run.
int RunAndWaitFor(const std::vector<std::string>& argv);

// The suite's own viewer, built beside the programs: it shows a text file
// or a help page ("Pageturner FILE") and prints through the CUPS client
// ("Pageturner --print FILE").
inline constexpr char kTextViewer[] = "Pageturner";

// Each starts the viewer on path as StartDetached does. A help page that is
// not a file fails as the shell's "open" reports it.
bool OpenPageInViewer(const std::string& path);
bool ViewWithTextViewer(const std::string& path);
bool PrintThroughViewer(const std::string& path);

}  // namespace platform

#endif  // TOVRIN_PLATFORM_PROCESS_H_
