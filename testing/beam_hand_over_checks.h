// For the layer programs' tests: what their OK leaves once the beam has been
// carried through the new layer set and control handed over
// (CarryBeamThroughNewLayers).
#ifndef TOVRIN_TESTING_BEAM_HAND_OVER_CHECKS_H_
#define TOVRIN_TESTING_BEAM_HAND_OVER_CHECKS_H_

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/beam/beam_at_target.h"
#include "platform/dialog.h"
#include "platform/headless_backend.h"
#include "platform/message_box.h"
#include "testing/working_folder.h"

// No box left unanswered, layerFile current, BeamStoppedFlag cleared for the
// next computation, successor ("TovrinW.exe" or "Stagehand.exe") the one
// program started, and the dialog ended as accepted.
inline void ExpectBeamHandedOver(const WorkingFolder& folder,
                                 const platform::HeadlessBackend& backend,
                                 const platform::Dialog& dialog, const std::string& layerFile,
                                 const std::string& successor) {
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), layerFile + "\n");
  EXPECT_EQ(BeamStoppedFlag, 0) << "cleared for the next computation";
  EXPECT_EQ(backend.StartedPrograms(), std::vector<std::string>{successor});
  EXPECT_TRUE(dialog.Ended());
  EXPECT_EQ(dialog.Result(), platform::kIdOk);
}

// The beam carried through the new layers: the committed result differs
// from resultBefore, and the committed beam files and the ".tmp" files the
// computation read hold the same.
inline void ExpectBeamRecomputed(const WorkingFolder& folder, const std::string& resultBefore) {
  std::string result = folder.Read("CurrentBeamDELReB.dat");
  EXPECT_NE(result, resultBefore);
  EXPECT_EQ(folder.Read("CurrentBeamDELReB.tmp"), result);
  EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.tmp"), folder.Read("CurrentBeamNZAMeV.dat"));
  EXPECT_EQ(folder.Read("CurrentBeamName.tmp"), "40Ar 15 MeV/u @ K150\n");
  EXPECT_GT(BeamEnergyAtDut, 0);
}

// A file that carrying the beam through new layers replaces, and the boxes
// (text, icon) a layer program shows, before anything is committed, when it
// is read-only: one for each kind, in the order the check meets them.
struct RefusedBeamFile {
  std::string file;
  std::vector<std::pair<std::string, platform::Icon>> boxes;
};
inline std::vector<RefusedBeamFile> RefusedBeamFiles() {
  using platform::Icon;
  const std::string restart = " - please fix the problem and restart the program.";
  const std::string failed =
      "The beam selection process failed or remained incomplete - some beam parameters may be "
      "incorrect. Please fix the problem, restart the program, and try again.";
  std::vector<RefusedBeamFile> files = {
      {"CurrentBeamNZAMeV.tmp",
       {{"Error opening file CurrentBeamNZAMeV.tmp" + restart, Icon::Error}}},
      {"atempt.txt", {{"Error opening file atempt.txt" + restart, Icon::Error}}},
      {"RangeTable.txt", {{"Error opening RangeTable.txt" + restart, Icon::Error}}},
  };
  for (const char* committed :
       {"CurrentBeamNZAMeV.dat", "CurrentBeamDELReB.dat", "CurrentBeamName.dat"})
    files.push_back({committed,
                     {{std::string("Error opening file ") + committed + ".", Icon::Error},
                      {failed, Icon::Exclamation}}});
  return files;
}

#endif  // TOVRIN_TESTING_BEAM_HAND_OVER_CHECKS_H_
