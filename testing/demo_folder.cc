/*
 * Runs the demo folder maker under /bin/sh on this build's programs and station data and waits for
 * its exit status; MakeDemoFolder uses it to build "demo" below a working folder.
 */
#include "testing/demo_folder.h"

#include <stdlib.h>

#include "platform/process.h"

std::filesystem::path DemoFolderMaker() { return TOVRIN_SOURCE_DIR "/scripts/make_demo_folder.sh"; }

int RunDemoFolderMaker(const std::filesystem::path& script,
                       const std::vector<std::string>& arguments) {
  // Overwriting replaces any value the test environment already set, and the variable stays set in
  // this process afterwards.
  setenv("TOVRIN_STATION_DATA", TOVRIN_STATION_DATA, 1);
  // The demo's day is played by the programs of this build.
  setenv("TOVRIN_BIN_DIR", TOVRIN_BIN_DIR, 1);
  std::vector<std::string> argv = {"/bin/sh", script.string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return platform::RunAndWaitFor(argv);
}

std::filesystem::path MakeDemoFolder(const WorkingFolder& folder) {
  std::filesystem::path demo = folder.path() / "demo";
  // A nonzero status gives an empty path, which the caller must check.
  return RunDemoFolderMaker(DemoFolderMaker(), {demo.string()}) == 0 ? demo
                                                                     : std::filesystem::path();
}
