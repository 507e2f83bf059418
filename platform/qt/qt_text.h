// Texts cross between the programs (Windows-1252) and Qt (UTF-16) here.
#ifndef TOVRIN_PLATFORM_QT_QT_TEXT_H_
#define TOVRIN_PLATFORM_QT_QT_TEXT_H_

#include <QString>
#include <string>

#include "platform/cp1252.h"

namespace platform {

inline QString FromCp1252(const std::string& text) {
  return QString::fromStdString(Cp1252ToUtf8(text));
}

inline std::string ToCp1252(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace platform

#endif  // TOVRIN_PLATFORM_QT_QT_TEXT_H_
