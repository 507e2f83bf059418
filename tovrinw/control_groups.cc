// The groups of the main dialog's controls that change hands between the
// cyclotron operator and the user, and the flux simulation buttons.
#include <span>

#include "common/frame/messages.h"
#include "common/station/station_files.h"
#include "tovrinw/main_dialog.h"
#include "tovrinw/main_dialog_template.h"
#include "tovrinw/station_state.h"

namespace {

// Each group in the order its operations act on it.
constexpr int kOperatorButtons[] = {1056, 1010, 1054, 1014, 1114, 1117, 1057, 1019, 1102};
constexpr int kUserControls[] = {1082, 1084, 1120, 1013, 1011, 1058, 1029, kIdHelp, 1009, 1060,
                                 1061, 1072, 1073, 1085, 1086, 1119, 1008, 1081,    1111};
constexpr int kFluxSimulationButtons[] = {1016, 1015, 1017};

constexpr int kPercentCheck = 1122;
constexpr int kCheckBeam = 1054;
constexpr int kShieldOut = 1127;
constexpr int kShieldIn = 1128;

void EnableEach(platform::Dialog& dialog, std::span<const int> ids, bool enable) {
  for (int id : ids) dialog.EnableItem(id, enable);
}

}  // namespace

void CTovrinWDlg::DisableOperatorControls() {
  EnableEach(*this, kOperatorButtons, false);
  ShowItem(kPercentCheck, false);
  EnableItem(kShieldOut, false);
  EnableItem(kShieldIn, false);
}

void CTovrinWDlg::EnableOperatorControls() {
  EnableEach(*this, kOperatorButtons, true);
  // The percent display is switched off through its own handler, with the
  // check box shown for the moment it takes.
  ShowItem(kPercentCheck, true);
  m_bPercentDisplay = true;
  OnBnClickedPercent();
  ShowItem(kPercentCheck, false);
  // The shield works only at K150, Check Beam only at K500.
  if (!ReadCyclotronInUse(Cyclotron)) FailFatally(this, OpeningErrorText("CyclotronInUse.dat"));
  bool k150 = Cyclotron == 150;
  EnableItem(kCheckBeam, !k150);
  EnableItem(kShieldOut, k150);
  EnableItem(kShieldIn, k150);
}

void CTovrinWDlg::DisableUserControls() { EnableEach(*this, kUserControls, false); }

void CTovrinWDlg::EnableUserControls() { EnableEach(*this, kUserControls, true); }

void CTovrinWDlg::DisableFluxSimulationButtons() {
  EnableEach(*this, kFluxSimulationButtons, false);
}

void CTovrinWDlg::OnBnClickedPercent() {
  m_bPercentDisplay = !m_bPercentDisplay;
  CheckItem(kPercentCheck, m_bPercentDisplay ? 1 : 0);
  RepaintNow(kPercentCheck);
}
