// Program-wide state of TovrinW that its topic files share: one struct per
// group of values, one instance of each, and one reset for all of them. The
// one-second timer, the beam-line controls, the run command and the stop
// handler all read and write these between two ticks, on the user-interface
// thread only.
#ifndef TOVRIN_TOVRINW_STATION_STATE_H_
#define TOVRIN_TOVRINW_STATION_STATE_H_

#include <array>
#include <ctime>
#include <optional>
#include <string>

#include "common/station/station_files.h"

// The cyclotron in use, 150 or 500 once "CyclotronInUse.dat" has been read;
// 0 at program start.
extern int Cyclotron;

// Where the device sits and how the positioner stands: read at start-up,
// refreshed by a recomputation of the beam ("Assume that T = 0"). The
// positions hold T as 0 while that check box is set.
struct PositionerState {
  int TargetLocation = 0;  // 1 vacuum chamber, 0 in air
  SetupAxes Setup;
  PositionerStatus Status;  // the position's name and the motor counts
  AxisPositions Positions{};
};
extern PositionerState Positioner;

// The current beam as "CurrentBeamNZAMeV.dat" gives it; its results at the
// device are the beam computation's (common/beam/beam_at_target.h).
struct CurrentBeamRecord {
  int BeamZ = 0;
  double BeamMass = 0;         // u
  double BeamTotalEnergy = 0;  // MeV
};
extern CurrentBeamRecord CurrentBeam;

// Layers of the current layer set, counted from "LayerSummary.dat".
extern int LayerCount;

// The shutters and the detector shield. S1 starts open, S2 closed.
struct BeamLineState {
  int S1Closed = 0;
  int S2Closed = 1;
  int ShieldStatus = 0;  // 0 OUT, 1 IN
};
extern BeamLineState BeamLine;

// The simulated transmission factor m x 10^e of "DemoTransmissionFactor.dat".
struct TransmissionFactor {
  int TransmissionMantissa = 1;
  int TransmissionExponent = 0;
};
extern TransmissionFactor Transmission;

// The calibration factor K, held at ten times what the dialog shows;
// positive in memory, the lock is the dialog's check box.
extern double CurrentCalibrationFactor;

// LET and range corrected for the tilt T.
struct EffectiveBeamValues {
  double EffectiveLet = 0;
  double EffectiveRange = 0;
};
extern EffectiveBeamValues Effective;

// The nine detector bias voltages, index 0 to 8.
extern std::array<int, 9> DetectorBias;

// The counts of the latest tick (simulated in station modes 2 and 3).
struct ScalerCounts {
  int CLKC = 0;  // clock ticks of the interval, 60 a second
  int TLC = 0;
  int TRC = 0;
  int BLC = 0;
  int BRC = 0;
  int CSC = 0;
  int SpectrumCount = 0;  // nothing fills it
  int EventCount = 0;
};
extern ScalerCounts Scaler;

// Channels of the rate and count arrays below, in this order.
enum Channel { kTopLeft = 0, kTopRight = 1, kBottomLeft = 2, kBottomRight = 3, kCentre = 4 };

// What every tick derives from the counts, and what it keeps from tick to
// tick.
struct MonitorValues {
  std::array<double, 5> Rate{};  // by Channel
  double PeakRate = 0;
  long long CornerSum = 0;  // 64 bits: simulated counts can add past an int
  int Uniformity = 0;       // %
  double RawFlux = 0;
  double ShiftX = 0;  // the tick's central shift components
  double ShiftY = 0;
  int CentralShift = 0;  // %
  double AxialGain = 0;
  double DisplayedFlux = 0;
  std::array<int, 2> HiRateCounts{};  // 0 .. kHiRateLimit
  double RefreshCornerSum = 0;        // S4 of the automatic refresh
  double RefreshCentralSum = 0;       // Sc
  double ArmedTicks = 0;
};
constexpr int kHiRateLimit = 30;
extern MonitorValues Monitor;

// A calibration measurement's own values; its count, rate and time sums
// are the run's (RunAccumulators).
struct CalibrationMeasurement {
  double CalibrationClock = 0;
  int OverallUniformity = 0;
  double CentralFlux = 0;
  int OverallCentralShift = 0;
  double CalibrationAxialGain = 1.0;
  std::optional<int> ExpectedError;  // %; none while a sum is still 0
};
extern CalibrationMeasurement Calibration;

// Which measurement is active; a run and a calibration are never active
// together, and protection is armed while neither is.
struct MeasurementFlags {
  int RunInProgress = 0;
  int CalibrationInProgress = 0;
  int ProtectionArmed = 1;
};
extern MeasurementFlags Flags;

// What a run (and a calibration measurement) accumulates.
struct RunAccumulators {
  double RunClock = 0;
  double TotalTime = 0;  // s
  double LiveTime = 0;   // s
  double DeadTime = 0;   // s
  double RawFluence = 0;
  double EffectiveFluence = 0;
  double ProjectedLiveTime = 0;
  double ProjectedRawFluence = 0;
  double ProjectedEffectiveFluence = 0;
  double PeakFlux = 0;
  double RunTicks = 0;
  std::array<double, 2> CentralShiftSums{};
  std::array<double, 5> RateSums{};   // by Channel; the centre for calibrations
  std::array<double, 5> CountSums{};  // by Channel; the centre for calibrations
  double EventSum = 0;
};
extern RunAccumulators Accumulators;

// The run: its number, presets (0: not set), file and times.
struct RunSettings {
  int RunNumber = 0;
  double FluencePreset = 0;  // ions/cm2
  double TimePreset = 0;     // s of live time
  int EventsPreset = 0;
  std::string RunFileName;
  // 'Y': rows of counts in the run file; copied from the options by every
  // Run command, refused runs included.
  char CountsInRunFile = '\0';
  int BeamOnFlag = 1;  // kept across runs
  std::time_t RunStartTime = 0;
  std::time_t RunEndTime = 0;
};
extern RunSettings Run;

// Every value above as at program start. Tests call it with
// ResetCommonState before each case.
void ResetTovrinWState();

#endif  // TOVRIN_TOVRINW_STATION_STATE_H_
