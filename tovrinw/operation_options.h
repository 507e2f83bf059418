// One operation's reading of "Options.dat". Only the station's levels
// (uniformity, central shift, axial-gain factor, background and high flux,
// detector saving rate) outlive it, in CurrentStationOptions, where the
// timer finds them; every other field belongs to the operation that read
// it and is gone with it.
#ifndef TOVRIN_TOVRINW_OPERATION_OPTIONS_H_
#define TOVRIN_TOVRINW_OPERATION_OPTIONS_H_

#include "common/station/station_options.h"

namespace platform {
class Dialog;
}

// Reads the file; the levels go on into CurrentStationOptions, and the
// returned options hold the levels and this reading's other fields. A file
// that cannot be opened or read ends the program after its message.
StationOptions ReadOperationOptions(platform::Dialog* owner);

#endif  // TOVRIN_TOVRINW_OPERATION_OPTIONS_H_
