/*
 * Picks a printf precision by the value's size; the OrZero forms print a bare "0" for exactly
 * zero.
 */
#include "tovrinw/display_formats.h"

#include "common/text_io.h"

std::string FormatThreeStep(double value) {
  const char* format = value < 1 ? "%.3f" : value < 10 ? "%.2f" : "%.1f";
  return StringPrintf(format, value);
}

std::string FormatThreeStepOrZero(double value) {
  return value == 0 ? "0" : FormatThreeStep(value);
}

std::string FormatOneDecimalOrZero(double value) {
  return value == 0 ? "0" : StringPrintf("%.1f", value);
}
