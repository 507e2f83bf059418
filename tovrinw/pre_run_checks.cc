/*
 * Decides, one numbered check at a time, whether the Run command must put a warning question to
 * the operator, and builds that question together with the two log lines for the answer.
 * PreRunCheck dispatches on the check number, Warning and Sentence assemble the texts, and
 * CalibrationRatio holds check 7's ratio test and its two wordings. No state is kept between
 * calls, so the caller sets the order and says whether check 6 was acknowledged.
 */
#include "tovrinw/pre_run_checks.h"

#include <algorithm>

#include "common/beam/degrader.h"
#include "common/text_io.h"

namespace {

constexpr const char* kAborted = " - run aborted.";
constexpr const char* kAcknowledged = " - acknowleged.";

// A warning whose log lines are its subject and the operator's answer.
PreRunWarning Warning(std::string question, const std::string& subject,
                      platform::Icon icon = platform::Icon::Exclamation) {
  // Both log lines are built from the subject alone, without the question's punctuation or extra
  // text, so a question can be reworded without changing what the log records.
  return {std::move(question), icon, subject + kAborted, subject + kAcknowledged};
}

// Most questions are their subject and a full stop.
PreRunWarning Sentence(const std::string& subject) { return Warning(subject + ".", subject); }

std::optional<PreRunWarning> CalibrationRatio(const PreRunValues& v, const StationOptions& o,
                                              bool lowFluxAcknowledged) {
  double a = v.axialGain;
  // The factor is on a scale ten times that of the gain, so it is divided by 10 first: gain 1.1
  // against factor 10 compares 1.1 with 1.0.
  double c = v.calibrationFactor / 10;
  // Taking the larger over the smaller makes a deviation in either direction count the same. A
  // zero on either side gives 0, which never passes the test below, so a zero gain or factor
  // raises no ratio warning.
  double ratio = std::min(a, c) == 0 ? 0 : std::max(a, c) / std::min(a, c);
  // Because the comparison is negated, a NaN ratio also returns nothing. With a deviation level of
  // 10 the threshold is 1.1: a ratio of 1.1 warns and 1.09 does not.
  if (!(ratio >= 1 + o.CalibrationDeviationLevel / 100.0)) return std::nullopt;
  const std::string subject =
      "Ratio of axial gain to calibration factor is not within specified tolerance";
  // After the low-flux warning was acknowledged the question is the bare sentence with the
  // exclamation icon. Otherwise it asks for a fresh measurement and uses the error icon. The log
  // lines are the same in both forms.
  if (lowFluxAcknowledged) return Warning(subject + ".\n", subject);
  return Warning(subject +
                     ".\n Fresh measurement of the calibration factor (by clicking the Measure "
                     "button) may be necessary.",
                 subject, platform::Icon::Error);
}

}  // namespace

std::optional<PreRunWarning> PreRunCheck(int number, const PreRunValues& v, const StationOptions& o,
                                         bool lowFluxAcknowledged) {
  // The shield cuts the corner counts at the K150: no gain or factor checks.
  bool shielded = v.shieldInAtK150;
  switch (number) {
    case 1:
      // At or below the level warns, so a uniformity equal to a level of 70 is questioned.
      if (v.uniformity <= o.LowUniformityLevel)
        return Sentence("Beam uniformity is not within specified tolerance");
      break;
    case 2:
      if (v.centralShift >= o.HighCentralShiftLevel)
        return Sentence("Central shift is not within specified tolerance");
      break;
    case 3:
      // Both bounds are inclusive and are read as already derived in the options. With the range
      // factor 2 they are 0.5 and 2.0, and either value itself warns.
      if (!shielded && (v.axialGain >= o.AxialGainHigh || v.axialGain <= o.AxialGainLow))
        return Sentence("Axial gain is not within specified tolerance");
      break;
    case 4:
      // The same bounds are scaled by 10 for the factor: with bounds 0.5 and 2.0 the factor warns
      // at 5 or less and at 20 or more.
      if (!shielded && (v.calibrationFactor >= 10 * o.AxialGainHigh ||
                        v.calibrationFactor <= 10 * o.AxialGainLow))
        return Sentence("Calibration factor is not within specified tolerance");
      break;
    case 5:
      // Any nonzero level is questioned whatever the beam shows, negative and tiny levels
      // included. The level appears in %.2E form, so 50 becomes 5.00E+01.
      if (o.BackgroundFluxLevel != 0) {
        return Warning(StringPrintf("Background flux level is set to %.2E ions/(cm\xB2s), ",
                                    o.BackgroundFluxLevel),
                       StringPrintf("Background flux %.2E warning", o.BackgroundFluxLevel));
      }
      break;
    case 6:
      // The test is strictly below, so a flux equal to the level passes.
      if (v.displayedFlux < o.LowStatisticsFluxLevel) {
        return Warning(StringPrintf("Due to low flux (< %.2E ions/(cm\xB2s), statistical "
                                    "fluctuations of the beam characteristics will be "
                                    "significant.",
                                    o.LowStatisticsFluxLevel),
                       "Low statistics flux level warning");
      }
      break;
    case 7:
      // The ratio result is returned as it stands, including the case where it holds no warning.
      if (!shielded) return CalibrationRatio(v, o, lowFluxAcknowledged);
      break;
    case 8:
      // The background level is an inclusive lower bound and the high level an exclusive upper
      // bound. With background 0 a flux of 0 warns, while a flux of exactly the high level passes.
      if (v.displayedFlux <= o.BackgroundFluxLevel || v.displayedFlux > o.HighFluxLevel)
        return Sentence("Flux level is not within specified tolerances");
      break;
    case 9:
      // Any positive count warns, however small.
      if (v.damagingRateCount > 0) {
        return Warning(
            "Peak detector counting rate exceeds 3.E6 ions/s.  At this rate the ion flux may be "
            "significantly underestimated, and ion detectors may get permanently damaged.",
            "Ion flux may be significantly underestimated");
      }
      break;
    case 10:
      // DegraderMisaligned decides, from the offset level, whether S lies too far from an integer.
      if (DegraderMisaligned(v.s, o.DegraderOffsetLevel)) {
        return Warning(
            "Deviation of coordinate S (selected degrader foil) from the closest integer value "
            "is not within specified tolerance. Values of the beam parameters will be "
            "inacurrate. You should cancel this run and fix this problem.",
            "Degrader misaligned");
      }
      break;
    case 11:
      // The slit checks apply only in the vacuum chamber, and only strictly below the level;
      // checks 11 and 12 follow the same pattern.
      if (v.inVacuumChamber && v.u < o.NarrowHorizontalSlitLevel) {
        return Warning("Coordinate U (horizontal slit aperture) is below the specified tolerance.",
                       "Horizontal slit aperture is below the specified tolerance");
      }
      break;
    case 12:
      if (v.inVacuumChamber && v.v < o.NarrowVerticalSlitLevel) {
        return Warning("Coordinate V (vertical slit aperture) is below the specified tolerance.",
                       "Vertical slit aperture is below the specified tolerance");
      }
      break;
  }
  // Reached both when a check's condition does not hold and for any number outside 1 to 12.
  return std::nullopt;
}
