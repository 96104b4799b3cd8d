/*
 * Converts between QString and byte strings, going through UTF-8 for Windows-1252.
 */
#include "platform/qt/QtText.h"

#include <QStringDecoder>

#include "platform/core/Codepage.h"

QString QStringFromCp1252(const std::string& cp1252) {
  return QStringFromUtf8(Cp1252ToUtf8(cp1252));
}

std::string Cp1252FromQString(const QString& text) { return Utf8ToCp1252(Utf8FromQString(text)); }

QString QStringFromFileName(const std::string& name) {
  // Stateless makes a sequence cut off at the end an error, so "caf" plus byte E9 falls back to
  // Windows-1252.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
  if (!decoder.hasError()) return text;
  return QStringFromCp1252(name);
}
