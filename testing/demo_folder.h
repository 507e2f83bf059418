// The demo working folder that scripts/make_demo_folder.sh makes, made
// below a test's working folder, for tests that check what the demo holds
// or run programs in it.
#ifndef TOVRIN_TESTING_DEMO_FOLDER_H_
#define TOVRIN_TESTING_DEMO_FOLDER_H_

#include <filesystem>

#include "testing/working_folder.h"

// Makes "demo" below the folder from the repository's station data; returns
// its path, or an empty path when the script failed.
std::filesystem::path MakeDemoFolder(const WorkingFolder& folder);

#endif  // TOVRIN_TESTING_DEMO_FOLDER_H_
