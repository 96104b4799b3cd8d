#include "platform/core/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
double Advance(const FontMetrics& m, char c) { return m.advance[static_cast<unsigned char>(c)]; }

// Only the finished sum is rounded: three characters of 5.5 give 16.5 and so 17, where rounding
// each one would give 18.
int RoundWidth(double sum) { return static_cast<int>(std::lround(sum)); }

// The text with its prefix characters taken out, and which characters they mark.
struct Stripped {
  std::string text;
  std::vector<bool> underlined;
};

Stripped StripPrefixes(std::string_view text, bool process) {
  Stripped out;
  out.text.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool mark = false;
    // "&File" becomes "File" with the F marked, "A&&B" becomes "A&B" with no mark, and an
    // ampersand at the very end stays in the text.
    if (process && text[i] == '&' && i + 1 < text.size()) {
      ++i;
      mark = text[i] != '&';
    }
    out.text.push_back(text[i]);
    out.underlined.push_back(mark);
  }
  return out;
}

// Breaks one paragraph [begin, end) into lines no wider than width, handing
// each to emit(begin, end) until emit returns false; returns false then.
template <class Emit>
bool WrapParagraph(std::string_view p, std::size_t begin, std::size_t end, int width,
                   const FontMetrics& m, Emit& emit) {
  const std::size_t b = end;
  std::size_t s = begin;
  if (s == b) return emit(s, b);
  while (s < b) {
    // The widths only grow: the rest of a long paragraph is added only as far
    // as the width, so a paragraph costs its length, not its length per line.
    double all = 0;
    std::size_t k = s;
    while (k < b && RoundWidth(all += Advance(m, p[k])) <= width) ++k;
    if (k == b) return emit(s, b);
    // Leading blanks stay on the first line of a paragraph.
    double sum = 0;
    std::size_t i = s;
    while (i < b && p[i] == ' ') sum += Advance(m, p[i++]);
    if (i == b) return emit(s, b);
    const double lead = sum;
    std::size_t fitEnd = i;  // end of the last word that fits; i when none does
    std::size_t j = i;
    while (j < b) {
      k = j;
      while (k < b && p[k] != ' ') sum += Advance(m, p[k++]);
      if (RoundWidth(sum) > width) break;
      fitEnd = k;
      while (k < b && p[k] == ' ') sum += Advance(m, p[k++]);
      j = k;
    }
    std::size_t next;
    if (fitEnd > i) {
      if (!emit(s, fitEnd)) return false;
      next = fitEnd;
    } else {
      // Not even the first word fits: break it between characters.
      sum = lead;
      std::size_t c = i;
      while (c < b && p[c] != ' ' && RoundWidth(sum + Advance(m, p[c])) <= width)
        sum += Advance(m, p[c++]);
      if (c == i) ++c;
      if (!emit(s, c)) return false;
      next = c;
    }
    while (next < b && p[next] == ' ') ++next;
    s = next;
  }
  return true;
}

// Hands each line of p, as DrawText breaks it, to emit(begin, end) until emit
// returns false. Paragraphs end at line breaks; a break that ends the text
// opens no new one.
template <class Emit>
void ForEachLine(std::string_view p, UINT format, int width, const FontMetrics& m, Emit&& emit) {
  if (format & DT_SINGLELINE) {
    emit(std::size_t{0}, p.size());
    return;
  }
  auto paragraph = [&](std::size_t begin, std::size_t end) {
    if (format & DT_WORDBREAK) return WrapParagraph(p, begin, end, width, m, emit);
    return emit(begin, end);
  };
  std::size_t start = 0;
  std::size_t i = 0;
  bool any = false;
  while (i < p.size()) {
    if (p[i] == '\r' || p[i] == '\n') {
      if (!paragraph(start, i)) return;
      any = true;
      i += (p[i] == '\r' && i + 1 < p.size() && p[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < p.size() || !any) paragraph(start, p.size());
}

}  // namespace

int MeasureTextWidth(const FontMetrics& metrics, std::string_view text) {
  double sum = 0;
  for (char c : text) sum += Advance(metrics, c);
  return RoundWidth(sum);
}

TextLayoutResult LayoutText(std::string_view text, const RECT& rect, UINT format,
                            const FontMetrics& metrics, const RECT* clip) {
  // Without prefixes the text is laid out where it is, not copied.
  const bool prefixes = (format & DT_NOPREFIX) == 0;
  Stripped stripped;
  if (prefixes) stripped = StripPrefixes(text, true);
  const std::string_view p = prefixes ? std::string_view(stripped.text) : text;
  const bool keepLines = (format & DT_CALCRECT) == 0;

  TextLayoutResult result;
  const int lineHeight = metrics.height;
  int y = rect.top;
  const bool single = (format & DT_SINGLELINE) != 0;
  if (single && (format & DT_VCENTER))
    y = rect.top + ((rect.bottom - rect.top) - lineHeight) / 2;
  else if (single && (format & DT_BOTTOM))
    y = rect.bottom - lineHeight;

  int widest = 0;
  int count = 0;
  ForEachLine(p, format, rect.right - rect.left, metrics, [&](std::size_t begin, std::size_t end) {
    if (clip != nullptr && y >= clip->bottom) return false;
    const std::string_view text = p.substr(begin, end - begin);
    const int width = MeasureTextWidth(metrics, text);
    if (keepLines && (clip == nullptr || y + lineHeight > clip->top)) {
      LayoutLine line;
      line.text = std::string(text);
      if (prefixes)
        for (std::size_t k = begin; k < end; ++k)
          if (stripped.underlined[k]) line.underlined.push_back(static_cast<int>(k - begin));
      line.width = width;
      if (format & DT_CENTER)
        line.x = rect.left + ((rect.right - rect.left) - width) / 2;
      else if (format & DT_RIGHT)
        line.x = rect.right - width;
      else
        line.x = rect.left;
      line.y = y;
      result.lines.push_back(std::move(line));
    }
    y += lineHeight;
    widest = std::max(widest, width);
    ++count;
    return true;
  });

  const int total = lineHeight * count;
  result.height = (single && (format & (DT_VCENTER | DT_BOTTOM))) ? y - rect.top : total;
  result.calcRect = {rect.left, rect.top, rect.left + widest, rect.top + total};
  return result;
}
