// The files derived from the current layer set, in the working folder:
// "CurrentLayerFileName.dat" (staged as "filays.tmp"), "LayerSummary.dat",
// "CurrentLayersReversed.dat" and "LayerDetails.dat".
#ifndef TOVRIN_COMMON_STATION_DERIVED_LAYER_FILES_H_
#define TOVRIN_COMMON_STATION_DERIVED_LAYER_FILES_H_

#include <functional>
#include <string>

#include "common/station/layer_reports.h"

class SelectionMarker;
namespace platform {
class Dialog;
}

constexpr const char* kCurrentLayerFileName = "CurrentLayerFileName.dat";
constexpr const char* kLayerSummary = "LayerSummary.dat";
constexpr const char* kLayersReversed = "CurrentLayersReversed.dat";
constexpr const char* kLayerDetails = "LayerDetails.dat";
// The summary's staging file, which a program may also show on its own.
constexpr const char* kSummaryTmp = "LayerSummary.tmp";

// Replaces the committed file datName by the finished staging file tmpName
// in one step, so that datName never goes missing; the new file keeps
// datName's permissions. A missing datName is reported with the deletion
// message and left alone, a failed rename with the renaming message
// (captioned "Plychooser"). False after a message.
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

// Writes the summary of the layer file at path to "LayerSummary.tmp" alone,
// as the current layer set's regeneration would stage it (the same messages
// for a file that cannot be read or written whole), and commits nothing.
// path must already have passed through the name buffer, as below. The
// caller holds the marker of a layer selection, whose staging file this is.
RegenerationResult StageLayerSummary(platform::Dialog* owner, const std::string& path,
                                     const ThicknessUnitNames& names);

// Makes the layer file at path the current layer set for the selection
// that holds marker: writes the staging files, looks at every file the
// commit replaces (a read-only one is refused before anything is
// committed), calls checkBeam, tells the marker that the commit begins,
// commits them and replaces "LayerDetails.dat" whole. checkBeam looks at
// the files that carrying the beam through the new layers replaces next
// and ends the program on one that cannot be replaced, so that a layer set
// is never committed without its beam. path (its folder included) must
// already have passed through the name buffer: it is opened and shown in
// messages as given. fileName is the bare name with ".lay"; names are the
// calling program's unit names.
RegenerationResult RegenerateDerivedLayerFiles(platform::Dialog* owner, SelectionMarker& marker,
                                               const std::string& path, const std::string& fileName,
                                               const ThicknessUnitNames& names,
                                               const std::function<void()>& checkBeam);

#endif  // TOVRIN_COMMON_STATION_DERIVED_LAYER_FILES_H_
