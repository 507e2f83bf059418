// What the beam characteristics show after a tick: the five counter
// displays, uniformity, flux, central shift, axial gain and the
// calibration factor, each with its text and whether it is out of
// tolerance (shown in the writable look).
#ifndef TOVRIN_TOVRINW_MONITOR_DISPLAY_H_
#define TOVRIN_TOVRINW_MONITOR_DISPLAY_H_

#include <array>
#include <optional>
#include <string>

#include "common/station/station_options.h"
#include "tovrinw/station_state.h"

struct DisplayedValue {
  std::string text;
  bool highlighted = false;
  bool operator==(const DisplayedValue&) const = default;
};

struct MonitorDisplay {
  std::array<std::string, 5> channels;  // by Channel
  DisplayedValue uniformity;
  DisplayedValue flux;
  DisplayedValue centralShift;
  // None during a run: the edit then shows the run's effective fluence.
  std::optional<DisplayedValue> axialGain;
  DisplayedValue calibrationFactor;
};

// The tick's display from its values. While a calibration measurement runs
// the channels show their rate sums and the other values are the
// measurement's own; levels are the station's (with the axial-gain bounds
// already derived).
MonitorDisplay ComposeMonitorDisplay(const MonitorValues& monitor,
                                     const CalibrationMeasurement& calibration,
                                     const RunAccumulators& sums, const MeasurementFlags& flags,
                                     double calibrationFactor, const StationOptions& levels);

#endif  // TOVRIN_TOVRINW_MONITOR_DISPLAY_H_
