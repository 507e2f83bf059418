/*
 * Checks both run-stop texts against exact strings, for one filled set of sums and for default
 * sums.
 */
#include "tovrinw/run_suspension.h"

#include <gtest/gtest.h>

namespace {

TEST(RunSuspensionTest, LogLinesAndQuestion) {
  RunAccumulators sums{
      .LiveTime = 9.5, .EffectiveFluence = 1.2346e7, .PeakFlux = 3.5e5, .EventSum = 6};
  EXPECT_EQ(
      RunStopLogLines(sums, 4.5),
      (std::vector<std::string>{"Effective fluence = 1.235E+07 ions/cm\xB2", "Dose = 4.500E+00 rad",
                                "Elapsed live time = 9.500E+00 second(s)",
                                "Measured peak flux value = 3.50E+05 ions/cm\xB2/s"}));
  // Preset 0 leaves out the event line; fluence 1.2346e7 prints as 1.23E+07 here but 1.235E+07 in
  // the log line.
  EXPECT_EQ(SuspensionQuestion(sums, 4.5, 0),
            "The run is suspended.\n\n"
            "Effective fluence = 1.23E+07 ions/cm\xB2\nDose = 4.50E+00 rad\n"
            "Elapsed live time = 10 second(s)\nMeasured peak flux value = 3.50E+05 "
            "ions/cm\xB2/s\n"
            "\nClick Yes to stop the run or No to ignore the presets and continue running.");
  // A preset of 5 puts the event count, 6, between the peak-flux line and the closing sentence.
  EXPECT_NE(SuspensionQuestion(sums, 4.5, 5).find("ions/cm\xB2/s\nEvent count = 6\n\nClick"),
            std::string::npos);
}

TEST(RunSuspensionTest, NoLiveTime) {
  // Default sums give zero live time, printed as 0.000E+00 in the log and 0 in the question.
  RunAccumulators none;
  EXPECT_EQ(RunStopLogLines(none, 0)[2], "Elapsed live time = 0.000E+00 second(s)");
  EXPECT_NE(SuspensionQuestion(none, 0, 0).find("Elapsed live time = 0 second(s)\n"),
            std::string::npos);
}

}  // namespace
