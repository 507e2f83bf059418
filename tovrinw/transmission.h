// The simulated beam's transmission factor m x 10^e, which the user steps
// with the flux buttons and the timer's simulation scales the counts by. Its
// only store is "DemoTransmissionFactor.dat": every use reads the file
// again, so a factor changed outside TovrinW takes effect at once. The
// system never creates the file; it must be there before it is needed.
#ifndef TOVRIN_TOVRINW_TRANSMISSION_H_
#define TOVRIN_TOVRINW_TRANSMISSION_H_

#include <string>

#include "tovrinw/station_state.h"

namespace platform {
class Dialog;
}

// The mantissa, a tab, the exponent and a line end, in plain decimal.
constexpr const char* kTransmissionFactorFile = "DemoTransmissionFactor.dat";

// Reads two white-space separated integers, mantissa first, into
// Transmission (a value the file does not hold keeps what it held). A file
// that cannot be opened shows its opening error and ends the program with
// exit code 1.
void ReadDemoTransmissionFactor(platform::Dialog* owner);
// Replaces the file with Transmission; a failure ends the program as above.
void WriteDemoTransmissionFactor(platform::Dialog* owner);

// One step up (never beyond 1E0) or down (without limit) in the series 1E0,
// 3E-1, 1E-1, 3E-2, ...; a mantissa other than 3 steps as 1 does.
TransmissionFactor IncreasedTransmission(TransmissionFactor factor);
TransmissionFactor DecreasedTransmission(TransmissionFactor factor);

// "%dE%d." of the mantissa and the exponent, as the messages end.
std::string FormatTransmission(const TransmissionFactor& factor);

#endif  // TOVRIN_TOVRINW_TRANSMISSION_H_
