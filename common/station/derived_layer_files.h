// The files derived from the current layer set, in the working folder:
// "CurrentLayerFileName.dat" (staged as "filays.tmp"), "LayerSummary.dat",
// "CurrentLayersReversed.dat" and "LayerDetails.dat".
#ifndef TOVRIN_COMMON_STATION_DERIVED_LAYER_FILES_H_
#define TOVRIN_COMMON_STATION_DERIVED_LAYER_FILES_H_

#include <string>

#include "common/station/layer_reports.h"

namespace platform {
class Dialog;
}

constexpr const char* kCurrentLayerFileName = "CurrentLayerFileName.dat";
constexpr const char* kLayerSummary = "LayerSummary.dat";
constexpr const char* kLayersReversed = "CurrentLayersReversed.dat";
constexpr const char* kLayerDetails = "LayerDetails.dat";

// Replaces the committed file datName by the finished staging file tmpName
// in one step, so that datName never goes missing: a missing datName is
// reported with the deletion message and left alone, a failed rename with
// the renaming message (captioned "Plychooser"). False after a message.
bool CommitByRename(platform::Dialog* owner, const std::string& tmpName,
                    const std::string& datName);

enum class RegenerationResult {
  kDone,
  // Stopped with a message while the stored layer set stayed as it was or
  // at a commit; the caller returns the way its program does for that.
  kAbandoned,
  // Stopped with a message after which the program ends with exit code 1.
  kFatal,
};

// Makes the layer file at path (its folder included; passed through the
// name buffer) the current layer set: writes the staging files, commits
// them and rewrites "LayerDetails.dat". fileName is the bare name with
// ".lay"; names are the calling program's unit names.
RegenerationResult RegenerateDerivedLayerFiles(platform::Dialog* owner, const std::string& path,
                                               const std::string& fileName,
                                               const ThicknessUnitNames& names);

#endif  // TOVRIN_COMMON_STATION_DERIVED_LAYER_FILES_H_
