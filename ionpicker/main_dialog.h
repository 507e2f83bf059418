// CIonpickerDlg, Ionpicker's one dialog (template 102): the operator picks
// a beam of the K150 list, may correct its energy, and OK writes it as the
// current beam and completes the selection; the user-defined beam's button
// hands over to Ionforge instead.
#ifndef TOVRIN_IONPICKER_MAIN_DIALOG_H_
#define TOVRIN_IONPICKER_MAIN_DIALOG_H_

#include <string>

#include "ionpicker/beam_buttons.h"
#include "platform/dialog.h"

class CIonpickerDlg : public platform::Dialog {
 public:
  CIonpickerDlg();

  // A beam button: it becomes the selected button.
  void OnBnClickedBeamButton(int number);
  // Check box 1044: each click turns the flag over; nothing is written.
  void OnBnClickedNoHistoryUpdate();
  // OK.
  void CommitListedBeam();

  // 1 to 20 for a listed beam, kUserDefinedButton for Ionforge.
  int SelectedButton = kUserDefinedButton;
  // 1: the selection adds no beam history entry.
  int NoHistoryUpdate = 0;

  // Value members, exchanged with their controls by DoDataExchange.
  std::string m_strLowEnergyHeading;   // 1038
  std::string m_strHighEnergyHeading;  // 1039
  std::string m_strProtonHeading;      // 1041
  std::string m_strIonforgeLabel;      // 1043
  int m_nBeamButton = -1;              // radio group from 1008; nothing reads it
  std::string m_strIncrement;          // 1045

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::DataExchange& dx) override;
  void OnOK() override { CommitListedBeam(); }
  // Cancel and Esc: back to TovrinW with nothing written.
  void OnCancel() override;
  void OnSysCommand(int command) override;

 private:
  void SetUpHeadings();
  void Preselect();
  // Asks before a correction of more than 1 MeV/u; false when refused.
  bool LargeCorrectionAccepted();

  int cyclotron_ = 150;
};

#endif  // TOVRIN_IONPICKER_MAIN_DIALOG_H_
