#pragma once
// Texts across the controls' boundary: Windows-1252 outside, Qt's inside.
#include <QString>
#include <string>

#include "platform/core/Codepage.h"

inline QString ToQt(const std::string& cp1252) {
  return QString::fromStdString(Cp1252ToUtf8(cp1252));
}
inline std::string FromQt(const QString& s) { return Utf16ToCp1252(s.toStdU16String()); }
