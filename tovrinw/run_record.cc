// The records of an ended run: its summary block appended to the run file,
// the JSON run record, the run judged as a whole, and the run file shown or
// printed as the station's options ask.
#include <fstream>

#include "common/appended_lines.h"
#include "common/beam/beam_at_target.h"
#include "common/frame/file_viewer.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/replace_file.h"
#include "common/station/derived_layer_files.h"
#include "common/station/station_mode.h"
#include "common/station/user_log.h"
#include "common/text_io.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/run_files.h"
#include "tovrinw/run_record_texts.h"
#include "tovrinw/station_state.h"

ShownSettings CTovrinWDlg::DescribeShownSettings() const {
  ShownSettings shown;
  const int settingIds[kShownSettingCount] = {
      kBeamNameEditId,     kDegraderEditId,        kLayersEditId,      kEnergyPerNucleonEditId,
      kBeamEnergyEditId,   kTargetSubstrateEditId, kNominalLetEditId,  kNominalRangeEditId,
      kEffectiveLetEditId, kEffectiveRangeEditId,  kDutLocationEditId, kDutPositionEditId};
  for (int i = 0; i < kShownSettingCount; ++i) shown.settings[i] = GetItemText(settingIds[i]);
  for (int axis = 0; axis < kAxisCount; ++axis) {
    shown.axisPositions[axis] = GetItemText(kAxisPositionIds[axis]);
    shown.axisLabels[axis] = GetItemText(kAxisLabelIds[axis]);
  }
  shown.bias = DetectorBias;
  return shown;
}

EndedRun CTovrinWDlg::DescribeEndedRun(const std::string& runFilePath) const {
  EndedRun run;
  static_cast<ShownSettings&>(run) = DescribeShownSettings();
  run.runNumber = Run.RunNumber;
  run.runFilePath = runFilePath;
  run.start = Run.RunStartTime;
  run.end = Run.RunEndTime;
  run.sums = Accumulators;
  run.nominalLet = NominalLet;
  run.calibrationFactor = CurrentCalibrationFactor;
  run.calibrationLocked = m_bCalibrationLocked;
  return run;
}

void CTovrinWDlg::RecordEndedRun(const StationOptions& options) {
  // The file this run created at its start, whatever "RunFileName.dat"
  // names by now: another TovrinW or a hand edit may have changed it.
  const std::string path = Run.RunFileName;
  EndedRun run = DescribeEndedRun(path);
  RunFigures figures = DeriveRunFigures(run);

  // The block reaches the run file whole or not at all: the run summary
  // tables would read a figure the disk cut as a whole one, and a later
  // comment as the next field.
  const std::uintmax_t sizeBeforeBlock = SizeBeforeAppend(path);
  std::ofstream runFile = OpenForAppendingLines(path, SummaryBlockHead(run, figures));
  auto takeBlockBack = [&] {
    runFile.close();
    CutBackTo(path, sizeBeforeBlock);
  };
  auto runFileFailed = [&] {
    takeBlockBack();
    AppendLogLine(this, OpeningErrorText(path, kNoRunOutput));
    FailFatally(this, OpeningErrorText(path, kRestartEndingNoStop));
  };
  // A head the disk did not take is told at the close, after the layer
  // summary's own failure, which takes it back out too.
  if (!runFile.is_open()) runFileFailed();
  runFile.flush();

  std::optional<std::vector<std::string>> layerLines = ReadLayerSummaryLines();
  if (!layerLines) {
    if (!runFile) takeBlockBack();
    AppendLogLine(this, "Error opening file LayerSummary.dat - program terminated.");
    FailFatally(this, OpeningErrorText(kLayerSummary));
  }
  runFile << SummaryBlockTail(*layerLines);
  if (!CloseWrittenFile(runFile)) runFileFailed();

  // The record is replaced whole or not at all.
  if (!ReplaceFileContent(kRunRecordFile, RunRecordJson(run, figures, *layerLines))) {
    AppendLogLine(this, OpeningErrorText(kRunRecordFile, kNoJsonOutput));
    ShowWarning(this, OpeningErrorText(kRunRecordFile, ""));
  }

  Flags.RunInProgress = 0;
  Flags.ProtectionArmed = 1;
  Monitor.ArmedTicks = 0;
  ShowText(kPresetsTextId, m_strPresets, "");
  JudgeEndedRun(run, figures, options);
  ShowRunFileAsAsked(options);
}

void CTovrinWDlg::JudgeEndedRun(const EndedRun& run, const RunFigures& figures,
                                const StationOptions& options) {
  PostRunFindings findings = PostRunChecks(figures, options, Monitor.HiRateCounts[1]);
  for (const std::string& line : findings.logLines) AppendLogLine(this, line);
  if (!findings.message.empty()) ShowWarning(this, findings.message);
  std::string liveTime =
      LiveTimeMessage(run.sums.LiveTime, static_cast<long long>(run.end - run.start));
  if (!liveTime.empty()) {
    AppendLogLine(this, kLiveTimeLogText);
    ShowError(this, liveTime);
  }
}

void CTovrinWDlg::ShowRunFileAsAsked(const StationOptions& options) {
  for (auto [wanted, show] : {std::pair{options.ShowRunFileAtEnd, &ViewFileCopy},
                              std::pair{options.PrintRunFileAtEnd, &PrintFileCopy}}) {
    if (wanted != 'Y') continue;
    ReadStationModeOrExit(this);
    WorkString = Run.RunFileName;
    show(this);
  }
}
