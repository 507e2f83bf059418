/*
 * Puts the shared program-wide values back to their starting state: the frame's message and
 * name-buffer values, the log, the station mode and options, the beam at the target, and both
 * coefficient tables.
 */
#include "common/common_state.h"

#include "common/beam/beam_at_target.h"
#include "common/calc/stopping_coefficients.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/station/station_mode.h"
#include "common/station/station_options.h"
#include "common/station/user_log.h"

void ResetCommonState(const std::string& caption) {
  MessageCaption = caption;
  MessageText.clear();
  WorkString.clear();
  CommandBuffer[0] = '\0';
  CommandBufferLast = 0;
  LogText.clear();
  LogTime = 0;
  LogTimestamp.clear();
  // The shown log name is a pointer and is reset to null.
  LogFileNameShown = nullptr;
  StationMode = 3;
  CurrentStationOptions = StationOptions{};
  ResetBeamAtTarget();
  ElementCoefficientTable = {};
  GasCoefficientTable = {};
}
