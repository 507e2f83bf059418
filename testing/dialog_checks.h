// Lookups and layout checks that the programs' dialog tests share.
#ifndef TOVRIN_TESTING_DIALOG_CHECKS_H_
#define TOVRIN_TESTING_DIALOG_CHECKS_H_

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_template.h"

// A dialog's frame: template id, title, size in dialog units and font.
// Every program's main dialog is set in "MS Sans Serif" 8.
struct DialogFrame {
  int id = 0;
  std::string title;
  int width = 0;
  int height = 0;
  std::string fontFace = "MS Sans Serif";
  int fontSize = 8;
  bool operator==(const DialogFrame&) const = default;
};
DialogFrame FrameOf(const platform::DialogTemplate& t);
std::ostream& operator<<(std::ostream& out, const DialogFrame& frame);

// The control of the template with the id; null when there is none.
const platform::ControlSpec* FindControl(const platform::DialogTemplate& t, int id);

// Index of the entry of the list box with the text; -1 when it is not
// listed.
int ListIndexOf(const platform::Dialog& dialog, int list, const std::string& text);

bool Contains(const platform::Rect& outer, const platform::Rect& inner);
bool Overlap(const platform::Rect& a, const platform::Rect& b);

// What is wrong with the template's layout, one text per fault: a control
// that reaches outside the dialog; a shown (not hidden) control across a
// group box's frame rather than inside it or clear of it; two other shown
// controls that overlap, unless sharedPlaces names their ids (lower first)
// as taking turns in one place. Empty for a clean layout.
std::vector<std::string> LayoutFaults(const platform::DialogTemplate& t,
                                      const std::set<std::pair<int, int>>& sharedPlaces = {});

#endif  // TOVRIN_TESTING_DIALOG_CHECKS_H_
