#include "print/WordWrap.h"

#include "print/DrawingPrimitives.h"

namespace {

bool IsWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string TrimRight(std::string s) {
  while (!s.empty() && IsWhite(s.back())) s.pop_back();
  return s;
}

bool AllWhite(const std::string& s) {
  for (char c : s)
    if (!IsWhite(c)) return false;
  return true;
}

}  // namespace

std::string NextWord(const std::string& text) {
  std::string word;
  for (char c : text) {
    word.push_back(c);
    if (c == ' ' || c == '\n') break;
  }
  return word;
}

BOOL CWordWrapper::NextWrappedLine(CDC* pDC, const char* text, int maxWidth, std::string& line) {
  line.clear();
  if (text != nullptr) {
    m_strRemainder = text;
    std::erase(m_strRemainder, '\r');
  }
  std::string& rest = m_strRemainder;
  while (!rest.empty()) {
    const std::string word = NextWord(rest);
    if (word.front() == '\n') {
      // A line feed ends the line; at the start of a line it is a blank line.
      rest.erase(0, 1);
      line = TrimRight(line);
      return TRUE;
    }
    const bool paragraphEnd = word.back() == '\n';
    // A word is measured with its blank, but not with the white space before its line feed.
    const std::string measured = paragraphEnd ? TrimRight(word) : word;
    if (pDC->GetTextExtent(line + measured).cx >= maxWidth) {
      if (!AllWhite(line)) {
        line = TrimRight(line);
        return TRUE;
      }
      const std::string core = TrimRight(word);
      if (core.empty()) {
        // White space alone makes no line.
        line += word;
        rest.erase(0, word.size());
        continue;
      }
      if (pDC->GetTextExtent(line + core).cx < maxWidth) {
        // Only its blank kept the word off the line: nothing else fits after it.
        line = TrimRight(line + core);
        rest.erase(0, word.size());
        return TRUE;
      }
      // Alone on its line and still too wide: break it between characters.
      std::size_t n = 0;
      while (n + 1 < core.size() && pDC->GetTextExtent(line + core.substr(0, n + 1)).cx < maxWidth)
        ++n;
      if (n == 0) n = 1;
      line += core.substr(0, n);
      rest.erase(0, n);
      return TRUE;
    }
    line += measured;
    // The whole word goes, so that white space before a line feed opens no blank line.
    rest.erase(0, word.size());
    if (paragraphEnd) {
      line = TrimRight(line);
      return TRUE;
    }
  }
  line = TrimRight(line);
  return line.empty() ? FALSE : TRUE;
}

int DrawWrappedText(CDC* pDC, const std::string& text, int x, int y, int width, BOOL draw, int U) {
  // The professionals table's remainder, kept for the program's run.
  static CWordWrapper s_wrapper;
  CFont font;
  CreateArialFont(&font, 8, U, 0, FALSE);
  CFont* previous = pDC->SelectObject(&font);
  int total = 0;
  std::string line;
  BOOL more = s_wrapper.NextWrappedLine(pDC, text.c_str(), width, line);
  while (more) {
    const SIZE extent = pDC->GetTextExtent(line);
    if (draw && !line.empty()) pDC->TextOut(x, y + total, line);
    total += extent.cy;
    more = s_wrapper.NextWrappedLine(pDC, nullptr, width, line);
  }
  if (previous != nullptr) pDC->SelectObject(previous);
  font.DeleteObject();
  return total;
}
