// The layer files a folder holds, as Plypicker offers them.
#ifndef TOVRIN_PLYPICKER_LAYER_FILE_LIST_H_
#define TOVRIN_PLYPICKER_LAYER_FILE_LIST_H_

#include <string>
#include <vector>

// Names (without folder) of the files in folder ("" for the working
// folder) that match "*.lay". The extension matches without regard to
// case, as the station's desktop matched it, so "Stack.LAY" is listed too.
// Folders are not listed; a folder that cannot be read lists nothing. In
// no particular order.
std::vector<std::string> LayerFileNames(const std::string& folder);

#endif  // TOVRIN_PLYPICKER_LAYER_FILE_LIST_H_
