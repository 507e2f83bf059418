/*
 * Puts the frame state back under the given caption, then the station state and the beam results,
 * and empties both coefficient tables.
 */
#include "common/state/common_state.h"

#include "common/beam/beam_at_target.h"
#include "common/calc/stopping_coefficients.h"
#include "common/frame/frame_reset.h"
#include "common/station/station_reset.h"

void ResetCommonState(const std::string& caption) {
  ResetFrameState(caption);
  ResetStationState();
  ResetBeamAtTarget();
  ElementCoefficientTable = {};
  GasCoefficientTable = {};
}
