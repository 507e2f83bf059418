#include "tovrinw/station_state.h"

int Cyclotron = 0;
