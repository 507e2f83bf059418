/*
 * Walks the layers in beam order and returns the first reason the set cannot be passed, or "" if
 * there is none. LayerSetCanBePassed turns that message into an error box. The last index is the
 * substrate and needs a density above 0; layers in front may have density 0. For each layer the
 * density is checked before the thickness, so a layer with both faults reports its density.
 */
#include "common/station/layer_set_check.h"

#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"

std::string LayerSetProblem(const LayerTable& beamOrder, const char* ending) {
  for (int k = 0; k <= beamOrder.last; ++k) {
    const LayerRecord& layer = beamOrder.layers[k];
    // In a one-layer table the only layer is the substrate, so a single layer of density 0 is
    // refused.
    const bool substrate = k == beamOrder.last;
    // The test with the name "foil   " shows that trailing blanks do not reach the message.
    const std::string name = ThroughNameBuffer(layer.name);
    // Written so that a density that is not a number is refused as well.
    if (substrate ? !(layer.density > 0) : !(layer.density >= 0))
      return "The density of the " + name + " layer is not positive" + ending;
    // The negated comparison refuses a NaN result as well as a negative one. The check goes
    // through ArealThickness, so a mg/cm2 thickness of -1 is refused even when the density is 0.
    if (!(ArealThickness(layer) >= 0))
      return "The thickness of the " + name + " layer is negative" + ending;
  }
  return "";
}

// An empty problem returns true without touching owner; otherwise the box is shown before false is
// returned.
bool LayerSetCanBePassed(platform::Dialog* owner, const LayerTable& beamOrder, const char* ending) {
  std::string problem = LayerSetProblem(beamOrder, ending);
  if (problem.empty()) return true;
  ShowError(owner, problem);
  return false;
}
