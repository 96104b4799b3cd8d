/*
 * Reads regular files with CR LF turned into LF, and cuts text already in memory into lines. Both
 * file readers clear their output, open through OpenTextFile and collect characters through
 * ReadTextChars. NextTextLine touches no file; its caller carries pos from one call to the next.
 */
#include "platform/core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {
// A regular file opened for reading; null otherwise. Opened non-blocking, so that
// a named pipe cannot hold the caller up before fstat refuses it.
std::FILE* OpenTextFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  std::FILE* f = nullptr;
  // The check is made on the open descriptor, so the file examined is the one that is read.
  // Blocking mode is restored before the stream is made.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0)
    f = ::fdopen(fd, "rb");
  // Once fdopen succeeds the stream owns the descriptor and fclose closes it; only without a
  // stream is it closed here.
  if (f == nullptr) ::close(fd);
  return f;
}

// The next character as text mode delivers it: CR LF becomes LF; EOF is -1.
int GetTextChar(std::FILE* f) {
  // A CR not followed by LF is delivered as it is and the character after it is put back, so CR CR
  // LF reads as CR, LF.
  int c = std::fgetc(f);
  if (c == '\r') {
    int next = std::fgetc(f);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, f);
  }
  return c;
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
}  // namespace

bool ReadTextFile(const std::string& path, std::string& text, std::size_t capacity) {
  text.clear();
  std::FILE* f = OpenTextFile(path);
  if (f == nullptr) return false;
  std::fseek(f, 0, SEEK_END);
  long length = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  // The limit applies to the bytes on disk, before CR LF pairs shrink. The same length is then a
  // sufficient bound for the characters.
  if (length < 0 || static_cast<unsigned long>(length) > capacity) {
    std::fclose(f);
    return false;
  }
  text = ReadTextChars(f, static_cast<std::size_t>(length));
  std::fclose(f);
  return true;
}

bool ReadTextFileHead(const std::string& path, std::string& text, std::size_t maxChars) {
  text.clear();
  std::FILE* f = OpenTextFile(path);
  if (f == nullptr) return false;
  text = ReadTextChars(f, maxChars);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) text.clear();
  return !failed;
}

bool NextTextLine(const std::string& text, std::size_t& pos, std::string& line,
                  std::size_t capacity) {
  line.clear();
  // One place of capacity is kept back, as fgets does for its terminator. With capacity 4, "abcde"
  // and LF come as "abc", then "de" and LF. Below 2 no character would fit, and returning true
  // would let a caller loop without advancing.
  if (capacity < 2 || pos >= text.size()) return false;
  while (line.size() < capacity - 1 && pos < text.size()) {
    const char c = text[pos++];
    line.push_back(c);
    if (c == '\n') break;
  }
  return true;
}
