// Whether the beam computation can carry an ion through a layer set. The
// layer programs ask before they make a set current and the computation
// before it passes one, so that no set becomes current that the
// computation then refuses.
#ifndef TOVRIN_COMMON_STATION_LAYER_SET_CHECK_H_
#define TOVRIN_COMMON_STATION_LAYER_SET_CHECK_H_

#include <string>

#include "common/station/layer_record.h"

namespace platform {
class Dialog;
}

// Why the layers, in beam order (the substrate last), cannot be passed, or
// "" when they can: a layer with a negative density, a substrate without a
// positive density to turn its depths into micrometres, or a layer whose
// thickness in mg/cm2 is negative. The text names the first such layer
// the beam meets, through the name buffer, and ends in ending.
std::string LayerSetProblem(const LayerTable& beamOrder, const char* ending);

// Shows the problem with the error icon and returns false; true (and no
// box) for a set that can be passed.
bool LayerSetCanBePassed(platform::Dialog* owner, const LayerTable& beamOrder, const char* ending);

#endif  // TOVRIN_COMMON_STATION_LAYER_SET_CHECK_H_
