/*
 * Copies named station files unchanged from the repository's scripts/demo-files folder into a
 * test's working folder, one helper per group of files, replacing any copy already there.
 */
#include "testing/demo_files.h"

#include <filesystem>
#include <initializer_list>

namespace {

void CopyDemoFiles(const WorkingFolder& folder, std::initializer_list<const char*> names) {
  // TOVRIN_SOURCE_DIR must be a string literal, since it is joined to the literal at compile time.
  const std::filesystem::path source = TOVRIN_SOURCE_DIR "/scripts/demo-files";
  // copy_file throws when a source file is missing, so a wrong name ends the test.
  for (const char* name : names)
    std::filesystem::copy_file(source / name, folder.path() / name,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

void CopyK150BeamList(const WorkingFolder& folder) {
  CopyDemoFiles(folder, {"ListOfBeamNamesK150.dat", "ListOfBeamZAMeVdataK150.dat"});
}

void CopyElementFiles(const WorkingFolder& folder) {
  CopyDemoFiles(folder, {"ChemicalElementIdentifiers.dat", "ChemicalElementSymbols.dat",
                         "ChemicalElementNames.dat"});
}
