/*
 * Defines the one instance of each group of program-wide state with its start values.
 * ResetTovrinWState assigns every one of them the same values again, so the calibration factor
 * goes back to 10.0 and each struct to its member defaults.
 */
#include "tovrinw/station_state.h"

int Cyclotron = 0;
PositionerState Positioner;
CurrentBeamRecord CurrentBeam;
int LayerCount = 0;
BeamLineState BeamLine;
TransmissionFactor Transmission;
double CurrentCalibrationFactor = 10.0;
EffectiveBeamValues Effective;
std::array<int, 9> DetectorBias{};
ScalerCounts Scaler;
MonitorValues Monitor;
CalibrationMeasurement Calibration;
MeasurementFlags Flags;
RunAccumulators Accumulators;
RunSettings Run;

void ResetTovrinWState() {
  Cyclotron = 0;
  Positioner = {};
  CurrentBeam = {};
  LayerCount = 0;
  BeamLine = {};
  Transmission = {};
  CurrentCalibrationFactor = 10.0;
  Effective = {};
  DetectorBias = {};
  Scaler = {};
  Monitor = {};
  Calibration = {};
  Flags = {};
  Accumulators = {};
  Run = {};
}
