#include "print/WordWrap.h"

#include <algorithm>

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

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

// Whether line followed by more is at least maxWidth wide. A text only grows
// wider as characters are added, so more is measured only as far as it takes
// to reach the width: a word of megabytes costs what a line of it costs.
bool Reaches(CDC* pDC, const std::string& line, std::string_view more, int maxWidth) {
  std::string probe = line;
  std::size_t taken = 0;
  for (std::size_t step = 64;; step *= 2) {
    const std::size_t next = std::min(more.size(), taken + step);
    probe.append(more.substr(taken, next - taken));
    taken = next;
    if (pDC->GetTextExtent(probe).cx >= maxWidth) return true;
    if (taken == more.size()) return false;
  }
}

// How many leading characters of word, at most all but its last, still leave
// line narrower than maxWidth (found by halving, the widths only growing).
std::size_t FittingPrefix(CDC* pDC, const std::string& line, std::string_view word, int maxWidth) {
  const std::size_t limit = word.size() - 1;
  auto fits = [&](std::size_t n) {
    return pDC->GetTextExtent(line + std::string(word.substr(0, n))).cx < maxWidth;
  };
  std::size_t fit = 0;  // fits, or nothing
  std::size_t tooMany = 1;
  while (tooMany <= limit && fits(tooMany)) {
    fit = tooMany;
    tooMany *= 2;
  }
  tooMany = std::min(tooMany, limit + 1);
  while (tooMany - fit > 1) {
    const std::size_t mid = fit + (tooMany - fit) / 2;
    (fits(mid) ? fit : tooMany) = mid;
  }
  return fit;
}

std::string_view WordAt(std::string_view text) {
  const std::size_t end = text.find_first_of(" \n");
  return end == std::string_view::npos ? text : text.substr(0, end + 1);
}

}  // namespace

std::string NextWord(const std::string& text) { return std::string(WordAt(text)); }

std::string_view CWordWrapper::CurrentWord() {
  // A word broken between characters keeps its end: it is found once, not once a line.
  if (m_nWordEnd != std::string::npos && m_nWordEnd < m_nPos)
    m_nWordEnd = m_strText.find_first_of(" \n", m_nPos);
  const std::size_t end = m_nWordEnd == std::string::npos ? m_strText.size() : m_nWordEnd + 1;
  return std::string_view(m_strText).substr(m_nPos, end - m_nPos);
}

BOOL CWordWrapper::NextWrappedLine(CDC* pDC, const char* text, int maxWidth, std::string& line) {
  line.clear();
  if (text != nullptr) {
    m_strText = text;
    std::erase(m_strText, '\r');
    m_nPos = 0;
    m_nWordEnd = m_strText.find_first_of(" \n");
  }
  while (m_nPos < m_strText.size()) {
    const std::string_view word = CurrentWord();
    if (word.front() == '\n') {
      // A line feed ends the line; at the start of a line it is a blank line.
      ++m_nPos;
      line = TrimRight(line);
      return TRUE;
    }
    const bool paragraphEnd = word.back() == '\n';
    // A word is measured with its blank, but not with the white space before its line feed.
    const std::string_view measured = paragraphEnd ? TrimRight(word) : word;
    if (Reaches(pDC, line, measured, maxWidth)) {
      if (!AllWhite(line)) {
        line = TrimRight(line);
        return TRUE;
      }
      const std::string_view core = TrimRight(word);
      if (core.empty()) {
        // White space alone makes no line.
        line += word;
        m_nPos += word.size();
        continue;
      }
      if (!Reaches(pDC, line, core, maxWidth)) {
        // Only its blank kept the word off the line: nothing else fits after it.
        line += core;
        line = TrimRight(line);
        m_nPos += word.size();
        return TRUE;
      }
      // Alone on its line and still too wide: break it between characters.
      std::size_t n = FittingPrefix(pDC, line, core, maxWidth);
      if (n == 0) n = 1;
      line += core.substr(0, n);
      m_nPos += n;
      return TRUE;
    }
    line += measured;
    // The whole word goes, so that white space before a line feed opens no blank line.
    m_nPos += word.size();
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
  // Lines wholly off the device (a line to spare for glyphs beyond their cell)
  // are not drawn; they still count, so drawing and measuring give one height.
  RECT box = kUnboundedClip;
  if (draw) pDC->GetClipBox(&box);
  int total = 0;
  std::string line;
  BOOL more = s_wrapper.NextWrappedLine(pDC, text.c_str(), width, line);
  while (more) {
    const SIZE extent = pDC->GetTextExtent(line);
    const int top = y + total;
    if (draw && !line.empty() && top < box.bottom + extent.cy && top + 2 * extent.cy > box.top)
      pDC->TextOut(x, top, line);
    total += extent.cy;
    more = s_wrapper.NextWrappedLine(pDC, nullptr, width, line);
  }
  if (previous != nullptr) pDC->SelectObject(previous);
  font.DeleteObject();
  return total;
}
