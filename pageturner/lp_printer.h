// Printing a file through the CUPS client: "lp" sends it to the default
// printer and asks nothing.
#ifndef TOVRIN_PAGETURNER_LP_PRINTER_H_
#define TOVRIN_PAGETURNER_LP_PRINTER_H_

#include <chrono>
#include <string>

namespace pageturner {

// How long lp may take: it only hands the file to the printing system,
// which a working system answers at once.
inline constexpr std::chrono::milliseconds kLpPatience{30'000};

// Hands path to lp and waits for lp to end, at most patience: an lp still
// running then is stopped with every process it started. lp's exit tells
// the outcome, even while a child of it still holds its output. Empty when
// the printer took the file; otherwise the message for the user, which
// names lp and gives what lp said.
std::string PrintThroughLp(const std::string& path,
                           std::chrono::milliseconds patience = kLpPatience);

}  // namespace pageturner

#endif  // TOVRIN_PAGETURNER_LP_PRINTER_H_
