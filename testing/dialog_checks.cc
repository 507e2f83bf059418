#include "testing/dialog_checks.h"

namespace {

bool Apart(const platform::Rect& a, const platform::Rect& b) {
  return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
         b.y + b.height <= a.y;
}

std::string Describe(const platform::ControlSpec& c) {
  return std::to_string(c.id) + " \"" + c.caption + "\"";
}

}  // namespace

const platform::ControlSpec* FindControl(const platform::DialogTemplate& t, int id) {
  for (const platform::ControlSpec& declared : t.controls)
    if (declared.id == id) return &declared;
  return nullptr;
}

int ListIndexOf(const platform::Dialog& dialog, int list, const std::string& text) {
  const std::vector<std::string>& items = dialog.State(list).items;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> LayoutFaults(const platform::DialogTemplate& t) {
  std::vector<std::string> faults;
  std::vector<const platform::ControlSpec*> shown;
  for (const platform::ControlSpec& c : t.controls) {
    const platform::Rect& r = c.rect;
    if (r.x < 0 || r.y < 0 || r.x + r.width > t.width || r.y + r.height > t.height)
      faults.push_back(Describe(c) + " reaches outside the dialog");
    if (!(c.style & platform::kHidden)) shown.push_back(&c);
  }
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      if (!Apart(shown[i]->rect, shown[j]->rect))
        faults.push_back(Describe(*shown[i]) + " overlaps " + Describe(*shown[j]));
  return faults;
}
