// The station's central computation: the current beam carried through the
// aluminium degrader and the current layer set to the device under test,
// giving its energy, LET and range there; then the range table, the
// beam-at-target record and the commit of the beam files.
#ifndef TOVRIN_COMMON_BEAM_BEAM_AT_TARGET_H_
#define TOVRIN_COMMON_BEAM_BEAM_AT_TARGET_H_

#include <string>

#include "common/station/beam_files.h"
#include "common/station/station_files.h"

class SelectionMarker;
namespace platform {
class Dialog;
}

// The results of the last computation, process-wide.
extern double DegraderFoilThickness;       // um; 0 without degrader
extern double DegraderEffectiveThickness;  // um along the beam
extern double EnergyAfterDegrader;         // MeV
extern double BeamEnergyAtDut;             // MeV entering the substrate
extern double NominalLet;                  // MeV cm2/mg entering the substrate
extern double NominalRange;                // um in the substrate
extern double HighestLetEnergy;            // MeV where the LET peaks
// Set to 1 when the beam stops before the substrate; callers clear it.
extern int BeamStoppedFlag;
// Cleared when a computation ends early without committing anything.
extern int BeamCalculationOk;
// The station's degrader foils (6 at the K150, 10 at the K500); each
// program's start-up sets it.
extern int DegraderFoilCount;

// What the computation read and found, for a caller that shows it.
struct BeamAtTargetView {
  bool committed = false;     // reached the commit of the beam files
  std::string substrateName;  // the last layer passed, or "Al degrader"
  std::string beamName;
  int targetLocation = 0;
  SetupAxes axes;
  PositionerStatus status;
  AxisPositions positions{};
  double degraderDisplayMil = 0;
  double energyPerNucleonAtDut = 0;
};

// Carries the beam of the ".tmp" beam files to the device and commits the
// beam files for the selection that holds marker (CommitBeamFiles tells the
// marker when the commit begins). TovrinW may ask for the tilt T to be
// taken as 0; the other programs always use the measured T. A file that
// cannot be opened ends the program with its message. A negative energy
// per nucleon is reported as the degrader pass reports it and nothing is
// committed (BeamCalculationOk cleared).
BeamAtTargetView RecomputeBeamAtTarget(platform::Dialog* owner, SelectionMarker& marker,
                                       bool assumeTZero = false);

// A beam program's check before it writes a beam: a total energy that is
// not above 0 cannot be carried to the device. Shows the report the
// degrader pass gives for it ("negative beam energy", or "beam fully
// stopped" for 0) and returns false.
bool BeamEnergyCanBeCarried(platform::Dialog* owner, double totalEnergy);

// Writes "CurrentBeamDELReB.tmp": the beam number, then the degrader's
// effective thickness, the energy at the device, the nominal LET and range,
// the energy behind the degrader and the energy of the highest LET, as the
// last computation left them (`ReadBeamAtTargetResult`, beam_files.h, reads
// it back). An open failure ends the program.
void WriteBeamAtTargetResult(platform::Dialog* owner, int beamNumber);

// The integer of "DoLegacyCalculations.dat" (0 when it holds none); 1
// makes every pass use the legacy calculation. A file that cannot be opened
// shows its opening error (without a full stop) and ends the program with
// exit code 1.
int ReadLegacyFlagOrExit(platform::Dialog* owner);

// Energy, LET and range at the device set to 0.
void ClearBeamResults();

// Every result, flag and foil count above, and the calculator's results,
// as at program start.
void ResetBeamAtTarget();

#endif  // TOVRIN_COMMON_BEAM_BEAM_AT_TARGET_H_
