// Text made safe for a JSON string: the program's Windows-1252 text in
// UTF-8, with quotes, backslashes and control characters escaped.
#ifndef TOVRIN_TOVRINW_JSON_TEXT_H_
#define TOVRIN_TOVRINW_JSON_TEXT_H_

#include <string>

// The text in double quotes, ready to stand as a JSON value or key.
std::string JsonString(const std::string& cp1252);

#endif  // TOVRIN_TOVRINW_JSON_TEXT_H_
