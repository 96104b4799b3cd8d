#pragma once
// Texts at the Qt boundary: the program's own texts and file names are UTF-8,
// texts inside the document are Windows-1252.
#include <QString>
#include <QVariant>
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

// A file name as the settings keep it: text while it is UTF-8 (as every other
// program reads it), else its bytes, so that each name comes back as the bytes it was.
QVariant SettingFromFileName(const std::string& name);
std::string FileNameFromSetting(const QVariant& value);

// The file system's name of a path a file dialog gave. A dialog sees names
// only as QStrings, in which bytes that are no UTF-8 are lost (they show as
// U+FFFD): each part of the path that has such a character is taken from the
// same part of hint (the name the dialog was given), else from the one entry
// of its folder that shows as it does.
std::string FileNameFromDialog(const QString& chosen, const std::string& hint = std::string());
