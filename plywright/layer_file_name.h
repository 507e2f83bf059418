// The name the operator gives a new layer file, checked before the file is
// made: the desktop of the station refused names a file name may not hold,
// which a rename here would accept.
#ifndef TOVRIN_PLYWRIGHT_LAYER_FILE_NAME_H_
#define TOVRIN_PLYWRIGHT_LAYER_FILE_NAME_H_

#include <string>

// False for a name holding '/', '\', ':', '*', '?', '"', '<', '>', '|' or a
// control character, and for "." and "..". Blanks and characters beyond
// ASCII are allowed.
bool IsValidLayerFileName(const std::string& name);

#endif  // TOVRIN_PLYWRIGHT_LAYER_FILE_NAME_H_
