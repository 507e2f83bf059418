// Names of files as Pageturner shows them. The station names its files in
// Windows-1252 and the desktop in UTF-8, so a name is opened by its bytes as
// given and decoded only to be read: as UTF-8 where it is valid UTF-8, and
// otherwise as Windows-1252 (the byte 0xFC is "ü").
#ifndef TOVRIN_PAGETURNER_FILE_NAMES_H_
#define TOVRIN_PAGETURNER_FILE_NAMES_H_

#include <QString>
#include <filesystem>
#include <string>

namespace pageturner {

// Decodes a file's name, or a text holding one.
QString DisplayText(const std::string& bytes);
QString DisplayName(const std::filesystem::path& path);

// The window title for a file: its name without the folder, then the
// viewer's name; a window that shows only the first part of the file says
// so after the name.
QString WindowTitleFor(const std::filesystem::path& path, bool firstPartOnly = false);

}  // namespace pageturner

#endif  // TOVRIN_PAGETURNER_FILE_NAMES_H_
