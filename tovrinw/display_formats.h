// Number formats of TovrinW's displays.
#ifndef TOVRIN_TOVRINW_DISPLAY_FORMATS_H_
#define TOVRIN_TOVRINW_DISPLAY_FORMATS_H_

#include <string>

// "%.1f", "%.2f" below 10, "%.3f" below 1 (each comparison strict): the
// energies and LETs of the displays.
std::string FormatThreeStep(double value);

// "0" for exactly 0, otherwise the given format: the effective LET (three
// steps) and range ("%.1f").
std::string FormatThreeStepOrZero(double value);
std::string FormatOneDecimalOrZero(double value);

#endif  // TOVRIN_TOVRINW_DISPLAY_FORMATS_H_
