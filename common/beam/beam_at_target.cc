#include "common/beam/beam_at_target.h"

#include <cmath>
#include <fstream>

#include "common/beam/calculation_error.h"
#include "common/beam/calculator_layers.h"
#include "common/beam/degrader.h"
#include "common/beam/range_table.h"
#include "common/calc/calculation_run.h"
#include "common/calc/calculation_trace.h"
#include "common/calc/layer_passage.h"
#include "common/calc/stopping_coefficients.h"
#include "common/calc/stopping_table.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/frame/written_file.h"
#include "common/replace_file.h"
#include "common/station/beam_files.h"
#include "common/station/derived_layer_files.h"
#include "common/station/layer_record.h"
#include "common/station/layer_set_check.h"
#include "common/station/selection_marker.h"
#include "common/station/station_options.h"
#include "common/station/user_log.h"
#include "common/text_io.h"

double DegraderFoilThickness = 0;
double DegraderEffectiveThickness = 0;
double EnergyAfterDegrader = 0;
double BeamEnergyAtDut = 0;
double NominalLet = 0;
double NominalRange = 0;
double HighestLetEnergy = 0;
int BeamStoppedFlag = 0;
int BeamCalculationOk = 1;
int DegraderFoilCount = 10;

namespace {

constexpr const char* kDegraderPassName = "Al degrader";

// The calculator's results live as long as the program: a pass that fails
// leaves the previous ones in place.
CalculatorResults g_results;

// Options, location, setup file and positioner counts; the view gets the
// values read on the way.
double ReadStation(platform::Dialog* owner, BeamAtTargetView& view) {
  double tolerance = ReadOperationOptions(owner).DegraderOffsetLevel;
  ReadTargetLocationOrExit(owner, view.targetLocation);
  int cyclotron = 150;
  ReadCyclotronInUseOrExit(owner, cyclotron);
  ReadSetupFileOrExit(owner, SetupFileName(view.targetLocation, cyclotron), view.axes);
  ReadPositionerStatusOrExit(owner, view.status);
  view.positions = ComputeAxisPositions(view.axes, view.status);
  return tolerance;
}

BeamDefinition ReadBeam(platform::Dialog* owner, std::string& name) {
  BeamDefinition beam;
  ReadBeamDefinitionOrExit(owner, BeamFileCopy::kStaged, beam);
  ReadBeamNameOrExit(owner, BeamFileCopy::kStaged, name);
  name = ThroughNameBuffer(name);
  return beam;
}

// Stopping from tables that failed to load, or loaded only in part, would
// be plainly wrong, so a coefficient file that cannot be opened or does not
// hold its whole table ends the program like any other file.
void LoadCoefficientsOrExit(platform::Dialog* owner) {
  std::string incomplete = LoadStoppingCoefficients();
  if (!incomplete.empty()) FailFatally(owner, OpeningErrorText(incomplete));
}

void WarnMisalignedDegrader(platform::Dialog* owner, double tolerance) {
  ShowWarning(owner,
              "Deviation of coordinate S (selected degrader foil) from the closest integer value "
              "is not within specified tolerance" +
                  StringPrintf(" (%.3f).", tolerance) + "\n\n" +
                  "It will be assumed that the degrader is infinitely thick or at least thick "
                  "enough to stop the beam.");
  AppendLogLine(owner, "Degrader misaligned - acknowleged.");
}

// Reads the layers in beam order; false (after a message) when they cannot
// be passed: a broken file, or a set the layer programs would refuse too.
bool ReadLayersInBeamOrder(platform::Dialog* owner, LayerTable& layers) {
  std::ifstream in = OpenInputFile(kLayersReversed);
  if (!in) FailFatally(owner, OpeningErrorText(kLayersReversed));
  if (ReadLayerRecords(in, EndOfListRule::kNameLength, layers) == LayerReadStatus::kMalformed) {
    ShowError(owner,
              std::string("Error reading file ") + kLayersReversed + kBeamParametersUnchanged);
    return false;
  }
  return LayerSetCanBePassed(owner, layers, kBeamParametersUnchanged);
}

}  // namespace

int ReadLegacyFlagOrExit(platform::Dialog* owner) {
  return ReadFirstIntegerOrExit(owner, kLegacyCalculationsFile, kRestartEndingNoStop);
}

void WriteBeamAtTargetResult(platform::Dialog* owner, int beamNumber) {
  WriteFileAnewOrExit(owner, StagedBeamFile(kBeamResultBase), [&](std::ostream& out) {
    out << beamNumber;
    for (double value : {DegraderEffectiveThickness, BeamEnergyAtDut, NominalLet, NominalRange,
                         EnergyAfterDegrader, HighestLetEnergy})
      out << "   " << FormatDefault(value);
    out << "\n";
  });
}

bool BeamEnergyCanBeCarried(platform::Dialog* owner, double totalEnergy) {
  if (totalEnergy > 0) return true;
  ReportCalculationError(owner, totalEnergy < 0 ? kNegativeEntryEnergy : kZeroEntryEnergy,
                         kDegraderPassName);
  return false;
}

void ClearBeamResults() {
  BeamEnergyAtDut = 0;
  NominalLet = 0;
  NominalRange = 0;
}

void ResetBeamAtTarget() {
  DegraderFoilThickness = 0;
  DegraderEffectiveThickness = 0;
  EnergyAfterDegrader = 0;
  ClearBeamResults();
  HighestLetEnergy = 0;
  BeamStoppedFlag = 0;
  BeamCalculationOk = 1;
  DegraderFoilCount = 10;
  g_results = CalculatorResults{};
}

namespace {

struct Passage {
  double energy = 0;  // MeV/u at the end
  bool stopped = false;
  std::string stoppedIn;  // the pass name for the message
  CalculatorLayer layer;  // the last layer passed
  int compoundIndex = 0;
};

// The degrader pass; false when no stopping table applies.
bool PassDegrader(platform::Dialog* owner, const BeamDefinition& beam, double e, Passage& passage,
                  CalculationRun& run) {
  passage.layer = DegraderLayer(DegraderEffectiveThickness);
  int code = ComputeLayerPassage(passage.layer, beam.mass, beam.z, e, passage.layer.LayerThickness,
                                 kMatchDepth, 0, g_results, run);
  EnergyAfterDegrader = beam.mass * g_results.FinalEnergy;
  ReportCalculationError(owner, code, kDegraderPassName);
  if (code == kNoStoppingTable) return false;
  passage.energy = g_results.FinalEnergy;
  passage.stopped = passage.energy == 0;
  passage.stoppedIn = kDegraderPassName;
  return true;
}

// The layer passes in beam order; false when the computation must end
// without committing anything.
bool PassLayers(platform::Dialog* owner, const BeamDefinition& beam, double t, Passage& passage,
                BeamAtTargetView& view, CalculationRun& run) {
  LayerTable layers;
  if (!ReadLayersInBeamOrder(owner, layers)) {
    BeamCalculationOk = 0;
    return false;
  }
  double cosT = CosDegrees(t);
  for (int k = 0; k <= layers.last; ++k) {
    const LayerRecord& record = layers.layers[k];
    std::string name = ThroughNameBuffer(record.name);
    double thickness = ArealThickness(record);
    if (cosT == 0) {
      ShowWarning(owner, StringPrintf("Solution for the current target tilt angle (%.3f deg) could "
                                      "not be obtained.",
                                      t));
      return false;
    }
    if (record.rotating == 1) thickness /= std::fabs(cosT);
    passage.layer = LayerToPass(record, thickness);
    passage.compoundIndex = CompoundIndex(name);
    int code = ComputeLayerPassage(passage.layer, beam.mass, beam.z, passage.energy, thickness,
                                   kMatchDepth, passage.compoundIndex, g_results, run);
    ReportCalculationError(owner, code, name + " layer");
    view.substrateName = name;
    if (g_results.FinalEnergy == 0) {
      passage.stopped = true;
      passage.stoppedIn = name + " layer";
      return true;
    }
    passage.energy = g_results.FinalEnergy;
  }
  return true;
}

void RecordStoppedBeam(platform::Dialog* owner, const BeamDefinition& beam,
                       const std::string& stoppedIn) {
  BeamStoppedFlag = 1;
  ShowWarning(owner, "Beam fully stopped in " + stoppedIn + ".");
  ClearBeamResults();
  HighestLetEnergy = beam.energy;
}

void RecordBeamAtDut(platform::Dialog* owner, const BeamDefinition& beam, const Passage& passage,
                     int legacy, double t, BeamAtTargetView& view, CalculationRun& run) {
  view.energyPerNucleonAtDut = passage.energy;
  NominalLet = g_results.Let;
  BeamEnergyAtDut = beam.mass * passage.energy;
  RangeTableInput input;
  input.beamName = view.beamName;
  input.z = beam.z;
  input.mass = beam.mass;
  input.entryEnergy = passage.energy;
  input.entryLet = NominalLet;
  input.substrate = passage.layer;
  input.substrateName = view.substrateName;
  input.compoundIndex = passage.compoundIndex;
  input.cosT = CosDegrees(t);
  input.measuredT = view.positions[kAxisT];
  input.tLabel = view.axes.AxisLabel[kAxisT];
  input.legacy = legacy != 0;
  RangeTableOutput output = WriteRangeTable(owner, input, g_results, run);
  NominalRange = output.nominalRange;
  HighestLetEnergy = output.highestLetEnergy;
}

// How far the passes carried the beam.
enum class Reach {
  kNothingToCommit,  // the computation ended early
  kStoppedOnTheWay,  // the record is committed, the range table stays
  kDevice,           // the range table is staged and committed too
};

// The passes and what they give the device.
Reach CarryBeam(platform::Dialog* owner, const BeamDefinition& beam, double e, int legacy, double t,
                BeamAtTargetView& view, CalculationRun& run) {
  Passage passage;
  view.substrateName = kDegraderPassName;
  if (!PassDegrader(owner, beam, e, passage, run)) {
    BeamCalculationOk = 0;
    return Reach::kNothingToCommit;
  }
  if (!passage.stopped && !PassLayers(owner, beam, t, passage, view, run))
    return Reach::kNothingToCommit;
  if (passage.stopped) {
    RecordStoppedBeam(owner, beam, passage.stoppedIn);
    return Reach::kStoppedOnTheWay;
  }
  RecordBeamAtDut(owner, beam, passage, legacy, t, view, run);
  return Reach::kDevice;
}

}  // namespace

BeamAtTargetView RecomputeBeamAtTarget(platform::Dialog* owner, SelectionMarker& marker,
                                       bool assumeTZero) {
  BeamAtTargetView view;
  double tolerance = ReadStation(owner, view);
  double s = view.positions[kAxisS];
  double r = view.positions[kAxisR];
  view.degraderDisplayMil = DegraderDisplayMil(s, r, tolerance);
  int legacy = ReadLegacyFlagOrExit(owner);
  BeamDefinition beam = ReadBeam(owner, view.beamName);
  double e = beam.mass == 0 ? 0 : beam.energy / beam.mass;
  if (e < 0) {
    // Its absolute value would commit results for a beam nobody selected.
    ReportCalculationError(owner, kNegativeEntryEnergy, kDegraderPassName);
    BeamCalculationOk = 0;
    return view;
  }
  LoadCoefficientsOrExit(owner);
  double t = assumeTZero ? 0 : view.positions[kAxisT];
  if (DegraderMisaligned(s, tolerance)) WarnMisalignedDegrader(owner, tolerance);
  DegraderFoil foil = SelectDegraderFoil(s, r, tolerance, DegraderFoilCount);
  DegraderFoilThickness = foil.thickness;
  DegraderEffectiveThickness = foil.effectiveThickness;
  // The trace starts empty and stays open for all passes.
  CalculationRun run(TraceStart::kEmpty, legacy);
  if (!run.TraceOpened()) FailFatally(owner, OpeningErrorText(kCalculationTraceFile));

  // A range table staged by a computation that ends before its commit is
  // not left behind.
  const StagingFilesDiscarded staging({kRangeTableFile});
  const Reach reach = CarryBeam(owner, beam, e, legacy, t, view, run);
  // A trace the disk cut short is reported as one that cannot be opened,
  // before anything is committed, as the range table is.
  if (!run.FinishTrace()) FailFatally(owner, OpeningErrorText(kCalculationTraceFile));
  if (reach == Reach::kNothingToCommit) return view;

  WriteBeamAtTargetResult(owner, beam.number);
  std::vector<ReplacedFile> alongside;
  if (reach == Reach::kDevice) alongside.push_back({kRangeTableFile, kRangeTableOpeningError});
  CommitBeamFiles(owner, marker, alongside);
  view.committed = true;
  return view;
}
