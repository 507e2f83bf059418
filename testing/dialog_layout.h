// Checks of a dialog template's layout for the programs' template tests.
#ifndef TOVRIN_TESTING_DIALOG_LAYOUT_H_
#define TOVRIN_TESTING_DIALOG_LAYOUT_H_

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog_template.h"

bool Contains(const platform::Rect& outer, const platform::Rect& inner);
bool Overlap(const platform::Rect& a, const platform::Rect& b);

// What is wrong with the layout, one line each: a control outside the
// dialog, a control across a group box's frame (rather than inside it or
// clear of it), two controls on one another. sharedPlaces names pairs of
// ids (lower first) that take turns in one place.
std::vector<std::string> LayoutFaults(const platform::DialogTemplate& t,
                                      const std::set<std::pair<int, int>>& sharedPlaces = {});

#endif  // TOVRIN_TESTING_DIALOG_LAYOUT_H_
