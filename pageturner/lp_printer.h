// Printing a file through the CUPS client: "lp" sends it to the default
// printer and asks nothing.
#ifndef TOVRIN_PAGETURNER_LP_PRINTER_H_
#define TOVRIN_PAGETURNER_LP_PRINTER_H_

#include <string>

namespace pageturner {

// Hands path to lp and waits for lp to take it. Empty when the printer
// took the file; otherwise the message for the user, with what lp said.
std::string PrintThroughLp(const std::string& path);

}  // namespace pageturner

#endif  // TOVRIN_PAGETURNER_LP_PRINTER_H_
