#include "tovrinw/station_state.h"

int Cyclotron = 0;

void ResetTovrinWState() { Cyclotron = 0; }
