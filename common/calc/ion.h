// The ion the calculator carries: its atomic number and its mass. One type
// for both, so that the two can never be passed in each other's place.
#ifndef TOVRIN_COMMON_CALC_ION_H_
#define TOVRIN_COMMON_CALC_ION_H_

struct Ion {
  int z = 0;        // atomic number
  double mass = 0;  // u
};

#endif  // TOVRIN_COMMON_CALC_ION_H_
