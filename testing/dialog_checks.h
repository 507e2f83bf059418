// Lookups and layout checks that the programs' dialog tests share.
#ifndef TOVRIN_TESTING_DIALOG_CHECKS_H_
#define TOVRIN_TESTING_DIALOG_CHECKS_H_

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_template.h"

// The control of the template with the id; null when there is none.
const platform::ControlSpec* FindControl(const platform::DialogTemplate& t, int id);

// Index of the entry of the list box with the text; -1 when it is not
// listed.
int ListIndexOf(const platform::Dialog& dialog, int list, const std::string& text);

// What is wrong with the template's layout, one text per fault: a control
// that reaches outside the dialog, or two shown (not hidden) controls that
// overlap. Empty for a clean layout.
std::vector<std::string> LayoutFaults(const platform::DialogTemplate& t);

#endif  // TOVRIN_TESTING_DIALOG_CHECKS_H_
