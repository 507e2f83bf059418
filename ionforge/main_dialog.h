// CIonforgeDlg, Ionforge's one dialog (template 102): the operator enters
// an energy and its unit, finds the ion by a search over the element list,
// adjusts its atomic number and mass if needed, and OK writes it as the
// current beam (beam number 0) and completes the selection.
#ifndef TOVRIN_IONFORGE_MAIN_DIALOG_H_
#define TOVRIN_IONFORGE_MAIN_DIALOG_H_

#include <string>
#include <vector>

#include "platform/dialog.h"

class CIonforgeDlg : public platform::Dialog {
 public:
  CIonforgeDlg();

  // The unit radio buttons 1002 and 1003: the energy follows the unit when
  // there is a mass to convert with.
  void OnBnClickedMevPerAmu();
  void OnBnClickedMev();
  // Button 1018: lists the elements whose identifier line holds the search
  // text.
  void OnBnClickedSearch();
  // List 1017: the chosen element's values replace the ion's.
  void OnLbnSelchangeElementList();
  // Up-down 1012: steps the atomic number, wrapping over 1 to 92 (step +1
  // for the up arrow, -1 for the down arrow).
  void OnDeltaposAtomicNumberSpin(int step);
  // OK.
  void CommitUserDefinedBeam();

  // Value members, exchanged with their controls by DoDataExchange in this
  // order.
  int m_nAtomicNumber = 0;           // 1000
  std::string m_strEnergy = "0";     // 1001
  std::string m_strMass;             // 1008
  int m_nEnergyUnit = 0;             // 1002, 1003: kMevPerAmuUnit or kMevUnit
  std::string m_strElementName;      // 1014
  std::string m_strChemicalSymbol;   // 1013
  std::string m_strSelectedElement;  // 1017
  std::string m_strSearchText;       // 1015
  std::string m_strMessage;          // 1021

  // 1 while the energy field holds total MeV, 0 while it holds MeV/u.
  int EnergyInMev = 0;
  // The atomic numbers of the list's entries, in list order.
  std::vector<int> MatchedElements;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::DataExchange& dx) override;
  void OnOK() override { CommitUserDefinedBeam(); }
  // Cancel and Esc: back to TovrinW with nothing written.
  void OnCancel() override;
  void OnSysCommand(int command) override;

 private:
  void ChangeEnergyUnit(int toMev);
  // The mass, symbol and name of element m_nAtomicNumber (1 to 92).
  void LookUpElementData();

  int cyclotron_ = 150;
};

#endif  // TOVRIN_IONFORGE_MAIN_DIALOG_H_
