/*
 * Accepts a name for a new layer file unless it is "." or "..", or holds a control character, DEL
 * or a character reserved in file names.
 */
#include "plywright/layer_file_name.h"

#include <algorithm>

bool IsValidLayerFileName(const std::string& name) {
  if (name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    unsigned char code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F ||
           std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
  });
}
