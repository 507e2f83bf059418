/*
 * Decodes the bytes of a file's name into text for display, and builds the window title from the
 * name without its folder.
 */
#include "pageturner/file_names.h"

#include <QByteArray>
#include <QStringDecoder>

#include "platform/process.h"
#include "platform/qt/qt_text.h"

namespace pageturner {

QString DisplayText(const std::string& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(QByteArray::fromStdString(bytes));
  // The decoder records any invalid sequence, so a single bad byte sends the whole name to the
  // Windows-1252 decoding.
  return utf8.hasError() ? platform::FromCp1252(bytes) : text;
}

QString DisplayName(const std::filesystem::path& path) { return DisplayText(path.native()); }

QString WindowTitleFor(const std::filesystem::path& path, bool firstPartOnly) {
  return DisplayName(path.filename()) + (firstPartOnly ? " (first part)" : "") + " - " +
         platform::kTextViewer;
}

}  // namespace pageturner
