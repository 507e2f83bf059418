// CTovrinWDlg, TovrinW's main dialog (template 102): its value members and
// their exchange with the controls, the control groups that the station's
// hand-overs between operator and user switch, and the window frame.
#ifndef TOVRIN_TOVRINW_MAIN_DIALOG_H_
#define TOVRIN_TOVRINW_MAIN_DIALOG_H_

#include <optional>
#include <string>

#include "common/station/station_options.h"
#include "platform/dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/scaler_simulation.h"
#include "tovrinw/station_state.h"

class SelectionMarker;

struct DisplayedValue;
struct EndedRun;
struct RunFigures;
struct ShownSettings;

// The one-second timer of the measurements.
constexpr int kMeasurementTimerId = 1;

// The latest comment, which the next start shows again.
constexpr const char* kLastCommentFile = "LastComment.dat";

class CTovrinWDlg : public platform::Dialog {
 public:
  CTovrinWDlg();
  ~CTovrinWDlg() override;

  // The start-up, run when the dialog opens; a required file that cannot
  // be opened ends the program with exit code 1.
  void StartupSequence();

  // Beam-line controls. The shutter operations act only while the
  // positioning hardware is emulated (station modes 1 and 3); start-up, the
  // timer's protection, runs and the calibration call them directly too.
  void OnBnClickedCloseS1();
  void OnBnClickedOpenS1();
  void OnBnClickedCloseS2();
  void OnBnClickedOpenS2();
  void OnBnClickedOperatorEnable();
  void OnBnClickedShieldOut();
  void OnBnClickedShieldIn();
  void OnBnClickedCheckBeam();

  // Simulated beam transmission ("DemoTransmissionFactor.dat").
  void OnBnClickedIncreaseFlux();
  void OnBnClickedDecreaseFlux();
  void OnBnClickedShowTransmissionFactor();

  // The calibration factor: its lock, a typed value, and the start of a
  // calibration measurement (which the timer then carries on).
  void OnBnClickedLockCalibration();
  void OnBnClickedSetCalibration();
  void OnBnClickedMeasureCalibration();

  // Positions, and LET and range corrected for the tilt T.
  void UpdatePositionDisplay();
  void UpdateEffectiveLetAndRange();
  // Holds the selection marker as a beam recomputation from before its log
  // line to after the commit; while another program holds it, the click is
  // refused (its warning) and the check box goes back to what the values
  // shown were computed for, with nothing logged or written.
  void OnBnClickedAssumeTZero();

  // The detector bias: the estimate for the current beam, the file the
  // estimate is written to, and "Update", which shows that file.
  void EstimateDetectorBias();
  void WriteCurrentBias();
  void OnBnClickedUpdate();

  // The one-second timer's steps, in the order of a tick.
  void SimulateScalerCounts();
  void MonitorBeam();
  void AdvanceRunTick();
  void AdvanceCalibrationMeasurement();
  void ShowBeamCharacteristics();
  void ShowRunFluenceAndDose();
  void ProtectDetectors();
  // The benchmark measures a tick by the literal tail search too.
  void UseTailSearch(TailSearch search) { tailSearch_ = search; }

  // Hand-over buttons (each logs its click and starts its program; most
  // then run the exit path), help, Clear and the exit path.
  void OnBnClickedRigshift();
  void OnBnClickedStagehand();
  void OnBnClickedPlyshaper();
  void OnBnClickedPlywright();
  void OnBnClickedPlypicker();
  void OnBnClickedPrefsmith();
  void OnBnClickedIonpicker();
  void OnBnClickedRigpicker();
  void OnBnClickedSetBias();
  void OnBnClickedShotplanner();
  void OnBnClickedClearStatus();
  void OnBnClickedHelp();
  void OnBnClickedExitProgram();

  // Runs: the Run command, the stop handler with its two entries from the
  // window, and the records of an ended run.
  void OnBnClickedRun();
  void OnStnClickedStop();
  void OnEnChangeStopTrigger();
  void RecordEndedRun(const StationOptions& options);

  // Comments: to the log, to the latest run's file, to the screen; each
  // keeps the comment in "LastComment.dat" (WriteLastComment, which ends
  // the program when the file cannot be written).
  void OnBnClickedCommentToLog();
  void OnBnClickedCommentToRunFile();
  void OnBnClickedCommentToScreen();
  void WriteLastComment();

  // Sets a display's text member and shows it at once.
  void ShowText(int id, std::string& member, const std::string& text);
  // The status line, edit 1018.
  void ShowStatus(const std::string& text) { ShowText(kStatusEditId, m_strStatus, text); }

  // Control groups.
  void DisableOperatorControls();
  void EnableOperatorControls();
  void DisableUserControls();
  void EnableUserControls();
  void DisableFluxSimulationButtons();
  void OnBnClickedPercent();

  // "Summary": shows a copy of the current layer summary, "LayerSummary.dat"
  // in the working folder.
  void OnBnClickedSummary();
  // "Upload User Files": re-reads the station mode into StationMode (a
  // missing "DemoStatus.dat" ends the program with exit code 1 after its
  // message); refuses in the modes without signal-processing hardware;
  // otherwise asks, and on Yes runs "Upload.bat" of the working folder and
  // waits for it; its exit code is not looked at.
  void OnBnClickedUploadUserFiles();

  // The reports list: shows the chosen item's report (reports.h).
  void OnLbnSelchangeReports();
  // The run summary table of the current log, whose name is read again
  // into m_strLogFileName; the user folder applies, and each step shows in
  // the status line at once. The table's name, or nothing after its
  // message when it could not be written; TovrinW goes on either way.
  std::optional<std::string> BuildRunSummaryTable();
  // "Diarypicker": the table first; only once it is built, the log line,
  // the start of Diarypicker and the exit path.
  void OnBnClickedDiarypicker();

  // Value members, exchanged with their controls by DoDataExchange.
  bool m_bOperatorEnabled = false;     // 1055
  bool m_bCalibrationLocked = false;   // 1085
  bool m_bAssumeTZero = false;         // 1086
  bool m_bPercentDisplay = false;      // 1122
  int m_nShield = -1;                  // radios 1127 (0, OUT) and 1128 (1, IN)
  std::string m_strCalibrationFactor;  // 1081
  std::string m_strStopKey;            // 1107
  std::string m_strUser;               // 1126

  std::string m_strLogFileName;               // 1000
  std::string m_strBeamName;                  // 1001
  std::string m_strTargetSubstrate;           // 1002
  std::string m_strDegrader;                  // 1003
  std::string m_strNominalLet;                // 1004
  std::string m_strNominalRange;              // 1005
  std::string m_strEffectiveLet;              // 1006
  std::string m_strEffectiveRange;            // 1007
  std::string m_strComment;                   // 1008, at most 128 characters
  std::string m_strStatus;                    // 1018
  std::string m_strAxisPosition[kAxisCount];  // kAxisPositionIds
  std::string m_strAxisLabel[kAxisCount];     // kAxisLabelIds
  std::string m_strCountTopLeft;              // 1030
  std::string m_strCountTopRight;             // 1031
  std::string m_strCountCentre;               // 1033
  std::string m_strCountBottomLeft;           // 1034
  std::string m_strCountBottomRight;          // 1035
  std::string m_strUniformity;                // 1036
  std::string m_strFlux;                      // 1045
  std::string m_strCentralShift;              // 1046
  std::string m_strDutLocation;               // 1047
  std::string m_strAxialGain;                 // 1048
  std::string m_strCalibrationDisplay;        // 1053
  std::string m_strUniformityLabel;           // 1059
  std::string m_strFluxLabel;                 // 1062
  std::string m_strCentralShiftLabel;         // 1063
  std::string m_strAxialGainLabel;            // 1064
  std::string m_strDoseLabel;                 // 1065
  std::string m_strCounterLabel[6];           // 1066 to 1071
  std::string m_strDose;                      // 1074
  std::string m_strDutPosition;               // 1075
  std::string m_strEnergyPerNucleon;          // 1078
  std::string m_strBeamEnergy;                // 1079
  std::string m_strStatusLabel;               // 1080
  std::string m_strLayers;                    // 1083
  std::string m_strPresets;                   // 1106
  std::string m_strCalibrationNote;           // 1109
  std::string m_strBiasRow[3];                // kBiasRowIds

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::DataExchange& dx) override;
  // Enter, Esc and the close box do nothing: TovrinW ends only through its
  // exit path or a fatal error.
  void OnOK() override {}
  void OnCancel() override {}
  void OnSysCommand(int command) override;
  void OnPaint() override;
  void OnTimer(int id) override;

 private:
  // Steps of the start-up. ReadStationSetup returns the degrader tolerance.
  double ReadStationSetup();
  void ReadPositioner();
  void ShowDegrader(double tolerance);
  void ReadCurrentBeam();
  void ReadLayersAndComment();
  void ReadCalibrationFactor();
  void SetFontsAndLabels();
  void SetUpShield();

  // The shield radios' common step: v is 0 (OUT) or 1 (IN).
  void SetShield(int v);
  void ReportTransmissionFactor();
  void StepTransmission(TransmissionFactor (*step)(TransmissionFactor), const char* logText);
  // m_bAssumeTZero and its check box.
  void SetAssumeTZero(bool value);
  // Carries the committed beam to the device again (T as 0 while
  // m_bAssumeTZero) for the recomputation that holds marker, ends the
  // marker and shows what the computation gives.
  void RecomputeBeam(SelectionMarker& marker);
  // The positioner as read from the station files: Positioner and the
  // location, axis label and position name displays (the words through the
  // name buffer, as every reader of them does).
  void AdoptPositioner(int location, const SetupAxes& axes, const PositionerStatus& status);
  void ShowBiasRows();

  // The Run command's steps.
  bool AcknowledgeRunChecks(StationOptions options);
  bool ConfirmRunNumber(int runNumber);
  void ClearBeamPathForRun(const StationOptions& options);
  // A row of the tick's counts in the run file.
  void AppendRunFileRow(double flux);

  // Hand-overs: the log line and the start, and for most the exit path.
  void StartBeside(const char* logText, const char* commandLine);
  void HandOver(const char* logText, const char* commandLine);

  // A value display with its out-of-tolerance look.
  void ShowValue(int id, std::string& member, const DisplayedValue& value);

  // The stop handler's steps.
  void WriteDiagnosticLine(const StationOptions& options);
  void HideStopControls();
  void ShowDoseEdit(bool show);
  void EndCalibration();
  void AdoptMeasuredCalibration();
  void SuspendRun(const StationOptions& options);
  void ResumeRun(const StationOptions& options);
  void EndRun(const StationOptions& options);

  // The reports that do more than show a station file.
  void ShowRunSummaryTable();
  void ShowLogFile();
  void ShowUserOptions();
  void ShowCurrentSettings();

  // The records of an ended run; DescribeShownSettings gives the settings,
  // positions and bias as the dialog shows them now.
  ShownSettings DescribeShownSettings() const;
  EndedRun DescribeEndedRun(const std::string& runFilePath) const;
  void JudgeEndedRun(const EndedRun& run, const RunFigures& figures, const StationOptions& options);
  void ShowRunFileAsAsked(const StationOptions& options);

  TailSearch tailSearch_ = TailStep;
};

#endif  // TOVRIN_TOVRINW_MAIN_DIALOG_H_
