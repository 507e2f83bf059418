/*
 * Lists a folder's layer files by filtering its entries on the .lay extension.
 */
#include "plypicker/layer_file_list.h"

#include "common/station/folder_files.h"

std::vector<std::string> LayerFileNames(const std::string& folder) {
  return FileNamesIn(folder, [](const std::string& name) { return HasExtension(name, ".lay"); });
}
