// The demo working folder that scripts/make_demo_folder.sh makes, made
// below a test's working folder, for tests that check what the demo holds
// or run programs in it.
#ifndef TOVRIN_TESTING_DEMO_FOLDER_H_
#define TOVRIN_TESTING_DEMO_FOLDER_H_

#include <filesystem>
#include <string>
#include <vector>

#include "testing/working_folder.h"

// Makes "demo" below the folder from the repository's station data; returns
// its path, or an empty path when the script failed.
std::filesystem::path MakeDemoFolder(const WorkingFolder& folder);

// Runs a copy of the maker (script) with the arguments in the current
// folder, on this build's programs and the repository's station data;
// returns its exit status.
int RunDemoFolderMaker(const std::filesystem::path& script,
                       const std::vector<std::string>& arguments);

// The repository's maker.
std::filesystem::path DemoFolderMaker();

#endif  // TOVRIN_TESTING_DEMO_FOLDER_H_
