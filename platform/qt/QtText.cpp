/*
 * Converts between the program's byte strings and QString. File names are plain bytes that need
 * not be valid UTF-8, so display, settings and dialogs each treat the invalid ones in their own
 * way. Settings keep them as raw bytes, and FileNameFromDialog() recovers them from the hint or
 * the folder's entries.
 */
#include "platform/qt/QtText.h"

#include <dirent.h>

#include <QFile>
#include <QStringDecoder>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/Codepage.h"

QString QStringFromCp1252(const std::string& cp1252) {
  return QStringFromUtf8(Cp1252ToUtf8(cp1252));
}

std::string Cp1252FromQString(const QString& text) { return Utf16ToCp1252(text.toStdU16String()); }

namespace {
// The bytes as UTF-8; nothing when they are no valid UTF-8.
std::optional<QString> FromUtf8(const std::string& bytes) {
  // Stateless makes a sequence cut off at the end an error instead of waiting for more bytes.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoding happens when its result becomes a QString.
  QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (decoder.hasError()) return std::nullopt;
  return text;
}
}  // namespace

// For display: the byte 0xE9 alone is shown as é, which encodes back to two other bytes, so the
// result may not name the file any more.
QString QStringFromFileName(const std::string& name) {
  if (std::optional<QString> text = FromUtf8(name)) return *text;
  return QStringFromCp1252(name);
}

namespace {

QString Shown(const std::string& name) {
  return QFile::decodeName(QByteArray::fromStdString(name));
}

// The one entry of folder that a dialog shows as name; "" when none or several do.
std::string EntryShownAs(const std::filesystem::path& folder, const QString& name) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return std::string();
  std::string found;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir)) {
    // Counting goes on after the first match, because names differing just in undecodable bytes
    // look alike, such as "a" followed by 0xE8 or by 0xE9. A guess could pick the wrong file.
    if (Shown(entry->d_name) == name && ++matches == 1) found = entry->d_name;
  }
  ::closedir(dir);
  return matches == 1 ? found : std::string();
}
}  // namespace

// The variant's type records which form was stored, and FileNameFromSetting() tells the two apart
// by it.
QVariant SettingFromFileName(const std::string& name) {
  if (std::optional<QString> text = FromUtf8(name)) return QVariant(*text);
  return QVariant(QByteArray::fromStdString(name));
}

std::string FileNameFromSetting(const QVariant& value) {
  if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().toStdString();
  return Utf8FromQString(value.toString());
}

std::string FileNameFromDialog(const QString& chosen, const std::string& hint) {
  std::string encoded = QFile::encodeName(chosen).toStdString();
  // Without a replacement character nothing was lost in decoding, and the encoded name is exact.
  if (!chosen.contains(QChar::ReplacementCharacter)) return encoded;
  std::vector<std::string> parts, hintParts;
  for (const auto& part : std::filesystem::path(encoded)) parts.push_back(part.string());
  for (const auto& part : std::filesystem::path(hint)) hintParts.push_back(part.string());
  // The hint's parts line up with the chosen path's from the end (a hint may
  // be a bare name).
  const std::ptrdiff_t shift =
      static_cast<std::ptrdiff_t>(parts.size()) - static_cast<std::ptrdiff_t>(hintParts.size());
  std::filesystem::path result;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string name = parts[i];
    const QString shown = Shown(name);
    if (shown.contains(QChar::ReplacementCharacter)) {
      const std::ptrdiff_t h = static_cast<std::ptrdiff_t>(i) - shift;
      // The hint is tried first because it also serves for a file that does not exist yet. The
      // folder is searched next, under the path rebuilt so far with its real bytes. If both fail,
      // the part stays as chosen.
      if (h >= 0 && h < static_cast<std::ptrdiff_t>(hintParts.size()) &&
          Shown(hintParts[static_cast<std::size_t>(h)]) == shown) {
        name = hintParts[static_cast<std::size_t>(h)];
      } else if (std::string entry = EntryShownAs(result, shown); !entry.empty()) {
        name = entry;
      }
    }
    result /= name;
  }
  return result.string();
}
