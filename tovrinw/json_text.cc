#include "tovrinw/json_text.h"

#include "common/text_io.h"
#include "platform/cp1252.h"

std::string JsonString(const std::string& cp1252) {
  std::string quoted = "\"";
  for (char c : platform::Cp1252ToUtf8(cp1252)) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20)
          quoted += StringPrintf("\\u%04x", static_cast<unsigned char>(c));
        else
          quoted += c;
    }
  }
  return quoted + "\"";
}
