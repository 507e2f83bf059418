// What the main dialog's tests share: a headless desktop, a temporary
// working folder, the program's caption and a fresh program state, and
// short forms for the boxes and log lines the tests look for.
#ifndef TOVRIN_TOVRINW_TOVRINW_TEST_FIXTURE_H_
#define TOVRIN_TOVRINW_TOVRINW_TEST_FIXTURE_H_

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/state/common_state.h"
#include "common/station/station_mode.h"
#include "platform/headless_backend.h"
#include "testing/station_folder.h"
#include "testing/working_folder.h"
#include "tovrinw/station_state.h"

class TovrinWTest : public ::testing::Test {
 protected:
  TovrinWTest() {
    ResetCommonState("Tovrin");
    ResetTovrinWState();
  }

  // A box with the program's caption and OK only.
  void ExpectOkBox(const std::string& text, platform::Icon icon) {
    backend.ExpectBox(
        {.text = text, .caption = "Tovrin", .buttons = platform::Buttons::Ok, .icon = icon});
  }
  void ExpectError(const std::string& text) { ExpectOkBox(text, platform::Icon::Error); }

  // What the timer reads every second in station mode 3: a simulated beam
  // of the given transmission factor at the K500, the shield OUT, and the
  // options the measurements' ends re-read (levels at their initial values,
  // diagnostic lines in the run file).
  void UseSimulatedStation(const std::string& transmission = "1\t-4\n") {
    UseLog();
    folder.Write("DemoTransmissionFactor.dat", transmission);
    folder.Write("CyclotronInUse.dat", "500\n");
    folder.Write("ShieldStatus.dat", "0\n");
    folder.Write("Options.dat", "YNNNNNN 70 13 2.0 10 0 0 1.0 7 3.0 4 1.0 3 0.05 0.1 0.1\n");
  }

  // Every file TovrinW's start-up reads: the station files of setup (the
  // log "run2024"), an argon beam of 599.436 MeV at 7.758 MeV cm2/mg and
  // 225.7 um behind no degrader, two layers (silicon under aluminium), the
  // shield OUT, the factor 10 unlocked, a bias record for the beam.
  void WriteStartUpFiles(const StationSetup& setup = {}) {
    WriteStationFiles(folder, setup);
    folder.Write("SkipInfoMessages.dat", "0\n");
    folder.Write("DACgainCorrectionFactor.dat", "1.0\n");
    folder.Write("ShieldStatus.dat", "0\n");
    folder.Write("DemoTransmissionFactor.dat", "1\t0\n");
    WriteBeam(folder, 66, 18, 39.9624, 599.436, "15.0 MeV/u 40Ar @ K150");
    folder.Write("CurrentBeamDELReB.dat",
                 "66   0   593.642   7.75799   225.675   599.436   28.3733\n");
    WriteLayerSet(folder, "BeamTest.lay",
                  {ElementLayer("Silicon", 14, 28.0855, 2.321, 0),
                   ElementLayer("Aluminum", 13, 26.9815, 2.702, 2)},
                  SignalHardwarePresent(setup.mode));
    folder.Write("LastComment.dat", "Tuning done\n");
    folder.Write("CalibrationFactor.dat", "10");
    folder.Write("DetectorBiasLog.dat",
                 "66 400 410 402 399 405 395 388 370 391 380 330 322 319 325 315 308 290 311 300 "
                 "700\n");
  }

  // The user log "run2024" in the working folder (station mode 3).
  void UseLog() { folder.Write("CurrentLogFileName.dat", "run2024\n"); }
  // Whether a line reached that log, in the working or the user folder.
  bool AnythingLogged() const { return folder.Exists("run2024") || folder.Exists("users/run2024"); }
  // Its messages, without their 22-character time stamps.
  std::vector<std::string> LogMessages(const std::string& log = "run2024") const {
    std::istringstream in(folder.Read(log));
    std::vector<std::string> messages;
    for (std::string line; std::getline(in, line);)
      messages.push_back(line.size() >= 22 ? line.substr(22) : "(short) " + line);
    return messages;
  }

  platform::HeadlessBackend backend;
  platform::ScopedBackend installed{backend};
  WorkingFolder folder;
};

#endif  // TOVRIN_TOVRINW_TOVRINW_TEST_FIXTURE_H_
