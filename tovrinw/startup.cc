// TovrinW's start-up: the two marker guards, the instance marker, the
// station's state files in a fixed order, the displays, the initial state
// of shutters, groups, shield and bias, and the one-second timer last. A
// required file that cannot be opened ends the program with its message
// and exit code 1, leaving "TovrinW.run" behind once it exists.
#include <algorithm>
#include <fstream>

#include "common/beam/beam_at_target.h"
#include "common/beam/degrader.h"
#include "common/frame/about_dialog.h"
#include "common/frame/dialog_frame.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/replace_file.h"
#include "common/station/beam_files.h"
#include "common/station/derived_layer_files.h"
#include "common/station/station_files.h"
#include "common/station/station_mode.h"
#include "common/station/station_options.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "platform/backend.h"
#include "platform/resources.h"
#include "tovrinw/beam_line.h"
#include "tovrinw/calibration_factor.h"
#include "tovrinw/display_texts.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/marker_guard.h"
#include "tovrinw/reports.h"
#include "tovrinw/station_state.h"

namespace {

constexpr const char* kPositionerGuardText = "The positioning program did not end properly.";
constexpr const char* kInstanceGuardText =
    "Previous instance of this program did not end properly. \n"
    "Using more than one program to control the same hardware in the same way can lead to "
    "unpredictable results. \n\n"
    "Click ABORT to terminate this instance, RETRY to re-check the status of the other program, "
    "or IGNORE to continue running this instance.";

constexpr int kTimerPeriodMs = 1000;

// The edits and statics of the beam characteristics, in the big font.
constexpr int kBigFontIds[] = {kFluxLabelId,
                               kUniformityLabelId,
                               kCentralShiftLabelId,
                               kAxialGainLabelId,
                               kDoseLabelId,
                               kStatusLabelId,
                               kUniformityEditId,
                               kFluxEditId,
                               kCentralShiftEditId,
                               kAxialGainEditId,
                               kDoseEditId,
                               kCalibrationDisplayEditId,
                               kCountTopLeftEditId,
                               kCountTopRightEditId,
                               kCountBottomLeftEditId,
                               kCountBottomRightEditId,
                               kCountCentreEditId};
const platform::Font kBigFont = {"MS Sans Serif", 12};

// A name as the platform gives it, at most 255 characters.
std::string PlatformName(std::string name) { return name.substr(0, 255); }

}  // namespace

// Returns true once the whole start-up sequence has run; a failure inside it that calls
// FailFatally ends the program before this return.
bool CTovrinWDlg::OnInitDialog() {
  StartupSequence();
  return true;
}

// The order matters: the user line is set up first, then both guards, then the instance marker,
// and the one-second timer comes last.
void CTovrinWDlg::StartupSequence() {
  SetUpDialogFrame(*this, kTovrinWAbout);
  platform::Backend& desktop = platform::Current();
  // Each name is cut to 255 characters before it is joined, giving "User: <user> (<computer>)".
  m_strUser = "User: " + PlatformName(desktop.UserName()) + " (" +
              PlatformName(desktop.ComputerName()) + ")";
  SetItemText(kUserNameTextId, m_strUser);
  MarkerGuard(this, kPositionerMarker, kPositionerGuardText);
  // The instance guard must look before the marker is created anew below: created first, the guard
  // would find this instance's own marker.
  MarkerGuard(this, kInstanceMarker, kInstanceGuardText);
  // A marker that cannot be created ends start-up here, before any station file is read.
  if (!CreateFileAnew(kInstanceMarker)) FailFatally(this, OpeningErrorText(kInstanceMarker));

  // This runs first because it reads Cyclotron, which ReadPositioner needs for the setup file name
  // and SetUpShield needs for its K150 check.
  double degraderTolerance = ReadStationSetup();
  ReadPositioner();
  // This needs the S and R positions that ReadPositioner has just adopted, and the tolerance
  // returned by ReadStationSetup.
  ShowDegrader(degraderTolerance);
  WarnOfIncompleteSelection(this);
  ReadCurrentBeam();
  ReadLayersAndComment();
  ReadCalibrationFactor();
  ListClear(kReportsListId);
  for (const char* item : kReportItems) ListAdd(kReportsListId, item);
  SetFontsAndLabels();
  // The shutters start with S2 closed and S1 open; their click handlers are called directly, so
  // the display and the state change together.
  OnBnClickedCloseS2();
  OnBnClickedOpenS1();
  SetItemFont(kStatusEditId, kBigFont);
  EnableUserControls();
  DisableOperatorControls();
  // With real signal hardware the flux simulation buttons are disabled, and the same test picks
  // the picture below.
  if (SignalHardwarePresent(StationMode)) DisableFluxSimulationButtons();
  SetUpShield();
  EstimateDetectorBias();
  ReadStationState(this);
  WriteCurrentBias();
  OnBnClickedUpdate();
  ShowStatus("");
  // Exactly one of the two pictures is shown: the trefoil with real counts, the crossed trefoil
  // when counts are simulated.
  bool realCounts = SignalHardwarePresent(StationMode);
  ShowItem(kTrefoilPictureId, realCounts);
  ShowItem(kCrossedTrefoilPictureId, !realCounts);
  UpdateData(false);
  // The seed is set before the timer starts, so the first simulated draw already uses the
  // time-based sequence.
  desktop.SeedRandom(static_cast<unsigned>(desktop.Now()));
  // The timer is set last, so no tick can arrive before the state above is complete.
  if (!SetTimer(kMeasurementTimerId, kTimerPeriodMs))
    FailFatally(this, "Timer 1 is not available!");
}

// Cyclotron is read first because the degrader foil count depends on it.
double CTovrinWDlg::ReadStationSetup() {
  ReadCyclotronInUseOrExit(this, Cyclotron);
  DegraderFoilCount = DegraderFoilCountFor(Cyclotron);
  AppendPositionerLogHeadingOrExit(this);
  ReadSkipInfoMessagesOrExit(this);
  ReadStationModeOrExit(this);
  m_strLogFileName = ReadLogFileNameOrExit(this);
  // Only the program-wide levels outlive this reading; the degrader
  // tolerance serves the degrader display.
  return ReadOperationOptions(this).DegraderOffsetLevel;
}

// Each value is read into a copy that starts from the current one, and the three are adopted
// together only after all three reads have passed; a failed read exits instead.
void CTovrinWDlg::ReadPositioner() {
  int location = Positioner.TargetLocation;
  ReadTargetLocationOrExit(this, location);
  SetupAxes axes = Positioner.Setup;
  // The setup file is chosen by the target location just read and by the cyclotron in use.
  ReadSetupFileOrExit(this, SetupFileName(location, Cyclotron), axes);
  PositionerStatus status = Positioner.Status;
  ReadPositionerStatusOrExit(this, status);
  AdoptPositioner(location, axes, status);
  UpdatePositionDisplay();
}

void CTovrinWDlg::ShowDegrader(double tolerance) {
  double s = Positioner.Positions[kAxisS];
  double r = Positioner.Positions[kAxisR];
  DegraderFoilThickness = DisplayFoilThickness(s, tolerance);
  // The degrader is shown in mil with three decimals, computed from the S and R positions and the
  // tolerance.
  ShowText(kDegraderEditId, m_strDegrader,
           StringPrintf("%.3f", DegraderDisplayMil(s, r, tolerance)));
}

// All three reads take the committed copy of the beam files, so the name, the definition and the
// result belong to the same beam.
void CTovrinWDlg::ReadCurrentBeam() {
  std::string name;
  ReadBeamNameOrExit(this, BeamFileCopy::kCommitted, name);
  m_strBeamName = ThroughNameBuffer(name);

  BeamDefinition beam;
  ReadBeamDefinitionOrExit(this, BeamFileCopy::kCommitted, beam);
  // Only the charge, mass and energy of the definition are kept.
  CurrentBeam = {beam.z, beam.mass, beam.energy};

  BeamAtTargetResult result;
  ReadBeamAtTargetResultOrExit(this, BeamFileCopy::kCommitted, result);
  DegraderEffectiveThickness = result.degraderEffectiveThickness;
  BeamEnergyAtDut = result.energyAtDut;
  NominalLet = result.nominalLet;
  NominalRange = result.nominalRange;
  EnergyAfterDegrader = result.energyAfterDegrader;
  HighestLetEnergy = result.highestLetEnergy;

  // The energy per nucleon is derived from the energy at the DUT and the beam mass read above.
  ShowText(kBeamEnergyEditId, m_strBeamEnergy, FormatThreeStep(BeamEnergyAtDut));
  ShowText(kEnergyPerNucleonEditId, m_strEnergyPerNucleon,
           FormatEnergyPerNucleon(BeamEnergyAtDut, CurrentBeam.BeamMass));
  ShowText(kNominalLetEditId, m_strNominalLet, FormatThreeStep(NominalLet));
  ShowText(kNominalRangeEditId, m_strNominalRange, StringPrintf("%.1f", NominalRange));
  // This is called after every field it may read has been set from the result.
  UpdateEffectiveLetAndRange();
}

void CTovrinWDlg::ReadLayersAndComment() {
  std::ifstream summary = OpenInputFile(kLayerSummary);
  // A layer summary that cannot be opened is fatal, and its message names the file.
  if (!summary) FailFatally(this, OpeningErrorText(kLayerSummary));
  LayerSummaryHead head = ReadLayerSummaryHead(summary);
  LayerCount = head.layerCount;
  ShowText(kTargetSubstrateEditId, m_strTargetSubstrate,
           SubstrateName(ThroughNameBuffer(head.firstLine)));
  // Only the first line of the current layer file name file is used.
  std::string layerFileName = ThroughNameBuffer(FileLineOrExit(this, kCurrentLayerFileName, 1));
  ShowText(kLayersEditId, m_strLayers, LayersText(LayerCount, layerFileName));
  ShowText(kCommentEditId, m_strComment,
           ThroughNameBuffer(FileLineOrExit(this, kLastCommentFile, 1)));
}

void CTovrinWDlg::ReadCalibrationFactor() {
  double stored = CurrentCalibrationFactor;
  // The stored value starts from the current factor and is replaced only by a successful read; a
  // failed read is fatal.
  if (!ReadCalibrationFactorFile(stored))
    FailFatally(this, OpeningErrorText(kCalibrationFactorFile, kRestartEndingNoStop));
  StoredCalibration decoded = DecodeStoredCalibration(stored);
  CurrentCalibrationFactor = decoded.factor;
  if (decoded.locked) {
    // The flag is cleared before the lock handler is called, so the handler starts from the
    // unlocked state.
    m_bCalibrationLocked = false;
    OnBnClickedLockCalibration();
  }
}

void CTovrinWDlg::SetFontsAndLabels() {
  for (int id : kBigFontIds) SetItemFont(id, kBigFont);
  ShowText(kFluxLabelId, m_strFluxLabel, "Flux (ions/(cm\xB2s)):");
  ShowText(kUniformityLabelId, m_strUniformityLabel, "Uniformity (%):");
  ShowText(kCentralShiftLabelId, m_strCentralShiftLabel, "Central shift (%):");
  ShowText(kAxialGainLabelId, m_strAxialGainLabel, "Axial gain:");
  ShowText(kDoseLabelId, m_strDoseLabel, "");
  ShowText(kStatusLabelId, m_strStatusLabel, "Status:");
  // Every value display and its member string start out empty, so no number is shown until the
  // first update.
  for (auto [id, member] : {std::pair{kUniformityEditId, &m_strUniformity},
                            {kFluxEditId, &m_strFlux},
                            {kCentralShiftEditId, &m_strCentralShift},
                            {kAxialGainEditId, &m_strAxialGain},
                            {kDoseEditId, &m_strDose},
                            {kCalibrationDisplayEditId, &m_strCalibrationDisplay},
                            {kCountTopLeftEditId, &m_strCountTopLeft},
                            {kCountTopRightEditId, &m_strCountTopRight},
                            {kCountBottomLeftEditId, &m_strCountBottomLeft},
                            {kCountBottomRightEditId, &m_strCountBottomRight},
                            {kCountCentreEditId, &m_strCountCentre}})
    ShowText(id, *member, "");
}

void CTovrinWDlg::SetUpShield() {
  ReadShieldStatusOrExit(this);
  m_nShield = BeamLine.ShieldStatus;
  // At the K150 the shield's own handler writes the value back.
  if (Cyclotron != 150) return;
  // Status 0 runs the shield-out handler; any other value runs the shield-in handler.
  if (BeamLine.ShieldStatus == 0)
    OnBnClickedShieldOut();
  else
    OnBnClickedShieldIn();
}
