/*
 * Holds one process-wide document type and tests file names against its extension; until a type is
 * set, no path matches.
 */
#include "platform/qt/DocumentFileType.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

namespace {
DocumentFileType& Current() {
  static DocumentFileType type;
  return type;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

void SetDocumentFileType(DocumentFileType type) { Current() = std::move(type); }
const DocumentFileType& GetDocumentFileType() { return Current(); }

bool HasDocumentExtension(const std::string& path) {
  const std::string& ext = Current().extension;
  // Only the last suffix counts: with ".abc" set, "x.ABC" matches and "x.abc.bak" does not.
  return !ext.empty() && Lower(std::filesystem::path(path).extension().string()) == Lower(ext);
}
