#include "testing/time_stamps.h"

#include <iomanip>
#include <sstream>

std::time_t StampTime(const std::string& text) {
  std::tm when = {};
  when.tm_isdst = -1;  // as the clock had it on that day
  std::istringstream in(text);
  in >> std::ws >> std::get_time(&when, "%y/%m/%d %H:%M:%S");
  return in ? std::mktime(&when) : -1;
}
