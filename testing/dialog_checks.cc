/*
 * Dialog lookups and layout checks for the programs' dialog tests. LayoutFaults first checks every
 * control against the dialog's bounds, then checks each unordered pair of shown controls once
 * through PairFault. A pair with exactly one group box faults when the other control straddles its
 * frame; any other pair faults when the two overlap. Contains and Overlap supply both tests.
 */
#include "testing/dialog_checks.h"

#include <algorithm>

// The fields are copied in DialogFrame's declaration order, so frames compare with its defaulted
// ==.
DialogFrame FrameOf(const platform::DialogTemplate& t) {
  return {t.id, t.title, t.width, t.height, t.fontFace, t.fontSize};
}

std::ostream& operator<<(std::ostream& out, const DialogFrame& frame) {
  return out << frame.id << " \"" << frame.title << "\" " << frame.width << "x" << frame.height
             << " \"" << frame.fontFace << "\" " << frame.fontSize;
}

namespace {

std::string Describe(const platform::ControlSpec& c) {
  return std::to_string(c.id) + " \"" + c.caption + "\"";
}

// How a and b, both shown, break the layout; empty when they do not.
std::string PairFault(const platform::ControlSpec& a, const platform::ControlSpec& b) {
  // Exactly one group box means frame rules. Two group boxes, or two ordinary controls, fault only
  // when they overlap.
  bool frameA = a.kind == platform::ControlKind::GroupBox;
  bool frameB = b.kind == platform::ControlKind::GroupBox;
  if (frameA != frameB) {
    const platform::ControlSpec& frame = frameA ? a : b;
    const platform::ControlSpec& inner = frameA ? b : a;
    // Example: frame {0,0,100,50} and inner {90,10,20,10} overlap, but 90+20=110 passes 100, so
    // the inner control lies across the frame.
    if (Contains(frame.rect, inner.rect) || !Overlap(frame.rect, inner.rect)) return "";
    return Describe(inner) + " lies across the frame of " + Describe(frame);
  }
  return Overlap(a.rect, b.rect) ? Describe(a) + " overlaps " + Describe(b) : "";
}

}  // namespace

// Edges count as inside, so a rectangle contains itself.
bool Contains(const platform::Rect& outer, const platform::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// Touching is not overlapping: x from 0 to 10 and x from 10 to 20 fail 10 < 10.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

const platform::ControlSpec* FindControl(const platform::DialogTemplate& t, int id) {
  for (const platform::ControlSpec& declared : t.controls)
    if (declared.id == id) return &declared;
  return nullptr;
}

int ListIndexOf(const platform::Dialog& dialog, int list, const std::string& text) {
  // The match is exact, and the first equal entry wins.
  const std::vector<std::string>& items = dialog.State(list).items;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> LayoutFaults(const platform::DialogTemplate& t,
                                      const std::set<std::pair<int, int>>& sharedPlaces) {
  std::vector<std::string> faults;
  std::vector<const platform::ControlSpec*> shown;
  for (const platform::ControlSpec& c : t.controls) {
    const platform::Rect& r = c.rect;
    // Every control is checked here, hidden ones too, against a dialog starting at 0,0.
    if (r.x < 0 || r.y < 0 || r.x + r.width > t.width || r.y + r.height > t.height)
      faults.push_back(Describe(c) + " reaches outside the dialog");
    // Only shown controls enter the pair checks, so a hidden control may sit anywhere inside the
    // dialog.
    if (!(c.style & platform::kHidden)) shown.push_back(&c);
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      // minmax puts the lower id first, so an entry of sharedPlaces matches only when written
      // lower id first.
      if (sharedPlaces.count(std::minmax(shown[i]->id, shown[j]->id))) continue;
      std::string fault = PairFault(*shown[i], *shown[j]);
      if (!fault.empty()) faults.push_back(fault);
    }
  }
  return faults;
}
