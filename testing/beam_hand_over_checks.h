// For the layer programs' tests: what their OK leaves once the beam has been
// carried through the new layer set and control handed over
// (CarryBeamThroughNewLayers).
#ifndef TOVRIN_TESTING_BEAM_HAND_OVER_CHECKS_H_
#define TOVRIN_TESTING_BEAM_HAND_OVER_CHECKS_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/beam/beam_at_target.h"
#include "platform/dialog.h"
#include "platform/headless_backend.h"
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

#endif  // TOVRIN_TESTING_BEAM_HAND_OVER_CHECKS_H_
