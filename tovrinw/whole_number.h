// Doubles made whole for counts and displays. A simulated beam can be far
// stronger than an int holds, so the conversions saturate instead of
// overflowing.
#ifndef TOVRIN_TOVRINW_WHOLE_NUMBER_H_
#define TOVRIN_TOVRINW_WHOLE_NUMBER_H_

#include <climits>
#include <cmath>

// Truncation toward zero, held inside the int range; 0 for not a number.
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// trunc(value + 0.5), the station's rounding of times, counts and rates.
inline int RoundedToInt(double value) { return TruncateToInt(value + 0.5); }

#endif  // TOVRIN_TOVRINW_WHOLE_NUMBER_H_
