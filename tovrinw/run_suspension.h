// What the operator is told when a run is stopped: four lines for the user
// log, and the question whether to end the run or to go on without its
// presets.
#ifndef TOVRIN_TOVRINW_RUN_SUSPENSION_H_
#define TOVRIN_TOVRINW_RUN_SUSPENSION_H_

#include <string>
#include <vector>

#include "tovrinw/station_state.h"

constexpr const char* kSuspensionCaption = "Are you sure?";

// Effective fluence, dose, live time and peak flux, in this order.
std::vector<std::string> RunStopLogLines(const RunAccumulators& sums, double dose);

// The question; the event count appears only with an events preset.
std::string SuspensionQuestion(const RunAccumulators& sums, double dose, int eventsPreset);

#endif  // TOVRIN_TOVRINW_RUN_SUSPENSION_H_
