// The axis positions, and LET and range corrected for the device's tilt T:
// effective LET = nominal LET / cos T, effective range = nominal range x
// cos T. "Assume that T = 0" recomputes the beam for an untilted device
// for as long as the window stays open.
#include <cmath>

#include "common/beam/beam_at_target.h"
#include "common/beam/beam_hand_over.h"
#include "common/beam/degrader.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/station/beam_files.h"
#include "common/station/selection_marker.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "tovrinw/display_texts.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/station_state.h"

namespace {

bool AssumingTZeroConfirmed(platform::Dialog* owner) {
  const char* question =
      "The program will be set to assume that T = 0 deg until the main Tovrin window closes.";
  return ShowMessage(owner, question, platform::Buttons::OkCancel, platform::Icon::Exclamation,
                     /*defaultButton=*/1) == platform::Answer::Ok;
}

}  // namespace

void CTovrinWDlg::UpdatePositionDisplay() {
  Positioner.Positions = ComputeAxisPositions(Positioner.Setup, Positioner.Status);
  if (m_bAssumeTZero) Positioner.Positions[kAxisT] = 0;
  for (int axis = 0; axis < kAxisCount; ++axis)
    ShowText(kAxisPositionIds[axis], m_strAxisPosition[axis],
             FormatAxisPosition(Positioner.Positions[axis]));
}

void CTovrinWDlg::AdoptPositioner(int location, const SetupAxes& axes,
                                  const PositionerStatus& status) {
  Positioner.TargetLocation = location;
  Positioner.Setup = axes;
  Positioner.Status = status;
  m_strDutLocation = TargetLocationText(location);
  for (int axis = 0; axis < kAxisCount; ++axis)
    m_strAxisLabel[axis] = ThroughNameBuffer(axes.AxisLabel[axis]);
  m_strDutPosition = ThroughNameBuffer(status.PositionName);
}

void CTovrinWDlg::UpdateEffectiveLetAndRange() {
  m_strEffectiveLet = m_strNominalLet;
  m_strEffectiveRange = m_strNominalRange;
  double c = DisplayCosDegrees(Positioner.Positions[kAxisT]);
  // At 90 degrees the correction has no value: the nominal texts wait for
  // the next exchange with the controls.
  if (c == 0) return;
  Effective.EffectiveLet = std::fabs(NominalLet / c);
  ShowText(kEffectiveLetEditId, m_strEffectiveLet, FormatThreeStepOrZero(Effective.EffectiveLet));
  Effective.EffectiveRange = std::fabs(c * NominalRange);
  ShowText(kEffectiveRangeEditId, m_strEffectiveRange,
           FormatOneDecimalOrZero(Effective.EffectiveRange));
}

void CTovrinWDlg::SetAssumeTZero(bool value) {
  m_bAssumeTZero = value;
  CheckItem(kAssumeTZeroCheckId, value ? 1 : 0);
}

void CTovrinWDlg::OnBnClickedAssumeTZero() {
  SetAssumeTZero(!m_bAssumeTZero);
  if (m_bAssumeTZero && !AssumingTZeroConfirmed(this)) return SetAssumeTZero(false);
  // The recomputation writes the beam files as a beam selection does. The
  // marker is taken once the question is answered (a question waiting for
  // the operator holds nothing) and before the log line, so a refusal logs
  // no change that did not happen.
  SelectionMarker marker(SelectionKind::kBeamRecomputation);
  if (!marker.Take(this)) return SetAssumeTZero(!m_bAssumeTZero);
  if (m_bAssumeTZero) {
    AppendLogLine(this, "The program is temporarily set to assume that T = 0 deg.");
  } else {
    AppendLogLine(this, "The program is set to use the actual value of the T coordinate.");
    ShowWarning(this, "The program will be set to use the actual value of the T coordinate.");
  }
  UpdatePositionDisplay();
  RecomputeBeam(marker);
  UpdateEffectiveLetAndRange();
}

void CTovrinWDlg::RecomputeBeam(SelectionMarker& marker) {
  // The committed beam is carried again: a selection that failed in another
  // program may have left other ".tmp" files behind.
  CopyBeamFilesBack(this);
  BeamStoppedFlag = 0;
  BeamAtTargetView view = RecomputeBeamAtTarget(this, marker, m_bAssumeTZero);
  EndSelection(marker, view.committed);
  if (!view.committed) return;

  // What the computation read becomes the window's, shown at the next
  // exchange with the controls.
  AdoptPositioner(view.targetLocation, view.axes, view.status);
  if (m_bAssumeTZero) view.positions[kAxisT] = 0;
  Positioner.Positions = view.positions;
  for (int axis = 0; axis < kAxisCount; ++axis)
    m_strAxisPosition[axis] = FormatAxisPosition(view.positions[axis]);
  m_strBeamName = view.beamName;

  ShowText(kTargetSubstrateEditId, m_strTargetSubstrate, view.substrateName);
  for (int axis : {kAxisR, kAxisS})
    ShowText(kAxisPositionIds[axis], m_strAxisPosition[axis],
             FormatAxisPosition(view.positions[axis]));
  ShowText(kDegraderEditId, m_strDegrader, StringPrintf("%.3f", view.degraderDisplayMil));
  if (BeamStoppedFlag) {
    for (auto [id, member] : {std::pair{kEnergyPerNucleonEditId, &m_strEnergyPerNucleon},
                              {kBeamEnergyEditId, &m_strBeamEnergy},
                              {kNominalLetEditId, &m_strNominalLet},
                              {kEffectiveLetEditId, &m_strEffectiveLet},
                              {kNominalRangeEditId, &m_strNominalRange},
                              {kEffectiveRangeEditId, &m_strEffectiveRange}})
      ShowText(id, *member, "0");
    return;
  }
  double perNucleon = view.energyPerNucleonAtDut;
  ShowText(kEnergyPerNucleonEditId, m_strEnergyPerNucleon,
           StringPrintf(perNucleon < 1 ? "%.3f" : "%.2f", perNucleon));
  ShowText(kNominalLetEditId, m_strNominalLet, FormatThreeStep(NominalLet));
  ShowText(kBeamEnergyEditId, m_strBeamEnergy, StringPrintf("%.0f", BeamEnergyAtDut));
  ShowText(kNominalRangeEditId, m_strNominalRange, StringPrintf("%.1f", NominalRange));
}
