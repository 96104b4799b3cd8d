#include "platform/core/TextFile.h"

std::FILE* OpenTextFile(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

namespace {
// The next character as text mode delivers it: CR LF becomes LF; EOF is -1.
int GetTextChar(std::FILE* f) {
  int c = std::fgetc(f);
  if (c == '\r') {
    int next = std::fgetc(f);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, f);
  }
  return c;
}
}  // namespace

bool ReadTextLine(std::FILE* f, std::string& line, std::size_t capacity) {
  line.clear();
  if (capacity < 2) return false;
  while (line.size() < capacity - 1) {
    int c = GetTextChar(f);
    if (c == EOF) break;
    line.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return !line.empty();
}

std::string ReadTextChars(std::FILE* f, std::size_t maxChars) {
  std::string out;
  while (out.size() < maxChars) {
    int c = GetTextChar(f);
    if (c == EOF) break;
    out.push_back(static_cast<char>(c));
  }
  return out;
}
