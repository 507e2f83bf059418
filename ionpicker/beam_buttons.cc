/*
 * Maps the current beam number to its preselected radio button.
 */
#include "ionpicker/beam_buttons.h"

int PreselectedButton(int beamNumber) {
  int b = beamNumber;
  if (b < kFirstBeamNumber || b > kLastBeamNumber) b = kLastBeamNumber;
  if (b == 57 || b == 68) b = kLastBeamNumber;
  // For example, 54 gives button 4 and 71 gives 21.
  int number = b - kBeamNumberBase;
  return number >= 1 && number <= kUserDefinedButton ? number : kUserDefinedButton;
}
