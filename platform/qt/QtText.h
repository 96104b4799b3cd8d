#pragma once
// Texts at the Qt boundary: the program's own texts and file names are UTF-8,
// texts inside the document are Windows-1252.
#include <QString>
#include <string>

inline QString QStringFromUtf8(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string Utf8FromQString(const QString& text) { return text.toUtf8().toStdString(); }

QString QStringFromCp1252(const std::string& cp1252);
std::string Cp1252FromQString(const QString& text);

// A file name or a title made from one: UTF-8 as the file system gives it, or,
// when the bytes are no valid UTF-8 (a name made of Windows-1252 bytes), read as
// Windows-1252.
QString QStringFromFileName(const std::string& name);
