/*
 * Checks a dialog template's layout. Each control must fit inside the dialog. Each pair of
 * controls, hidden ones included, is checked once: a control straddling a group box's frame is a
 * fault, and two controls of the same sort that overlap are a fault unless sharedPlaces names
 * them.
 */
#include "testing/dialog_layout.h"

#include <algorithm>

using platform::ControlKind;
using platform::ControlSpec;
using platform::Rect;

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

namespace {

std::string Named(const ControlSpec& c) { return std::to_string(c.id) + " \"" + c.caption + "\""; }

}  // namespace

std::vector<std::string> LayoutFaults(const platform::DialogTemplate& t,
                                      const std::set<std::pair<int, int>>& sharedPlaces) {
  std::vector<std::string> faults;
  const auto& c = t.controls;
  for (size_t i = 0; i < c.size(); ++i) {
    // An edge lying exactly on the dialog's border is still inside.
    if (!Contains({0, 0, t.width, t.height}, c[i].rect))
      faults.push_back(Named(c[i]) + " outside the dialog");
    for (size_t j = i + 1; j < c.size(); ++j) {
      bool frameI = c[i].kind == ControlKind::GroupBox;
      bool frameJ = c[j].kind == ControlKind::GroupBox;
      // Exactly one group box in the pair: the other control must lie wholly inside the frame or
      // wholly clear of it.
      if (frameI != frameJ) {
        const ControlSpec& frame = frameI ? c[i] : c[j];
        const ControlSpec& inner = frameI ? c[j] : c[i];
        if (!Contains(frame.rect, inner.rect) && Overlap(frame.rect, inner.rect))
          faults.push_back(Named(inner) + " across the frame " + Named(frame));
      } else if (Overlap(c[i].rect, c[j].rect) &&
                 !sharedPlaces.count(std::minmax(c[i].id, c[j].id))) {
        faults.push_back(Named(c[i]) + " on " + Named(c[j]));
      }
    }
  }
  return faults;
}
