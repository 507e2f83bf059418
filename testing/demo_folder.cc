#include "testing/demo_folder.h"

#include <stdlib.h>

#include "platform/process.h"

std::filesystem::path MakeDemoFolder(const WorkingFolder& folder) {
  setenv("TOVRIN_STATION_DATA", TOVRIN_STATION_DATA, 1);
  // The demo's runs are made by the TovrinW of this build.
  setenv("TOVRIN_BIN_DIR", TOVRIN_BIN_DIR, 1);
  std::filesystem::path demo = folder.path() / "demo";
  int status = platform::RunAndWaitFor(
      {"/bin/sh", TOVRIN_SOURCE_DIR "/scripts/make_demo_folder.sh", demo.string()});
  return status == 0 ? demo : std::filesystem::path();
}
