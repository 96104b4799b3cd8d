/*
 * Turns text, a rectangle and format flags into placed lines without drawing anything. LayoutText
 * first strips the prefix characters, so every Span indexes the stripped text and the underline
 * flags that run parallel to it. The text is then split into paragraphs, wrapped if asked, and
 * each line is placed by its measured width. Wrapping and measuring share the same rounding, so a
 * line accepted as fitting also measures as fitting.
 */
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

struct Span {
  std::size_t begin;
  std::size_t end;
};

// Paragraphs between line breaks; a break that ends the text opens no new one.
std::vector<Span> SplitParagraphs(const std::string& p) {
  std::vector<Span> paras;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < p.size()) {
    if (p[i] == '\r' || p[i] == '\n') {
      paras.push_back({start, i});
      i += (p[i] == '\r' && i + 1 < p.size() && p[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  // Empty text still yields one empty paragraph, and so one line of height.
  if (start < p.size() || paras.empty()) paras.push_back({start, p.size()});
  return paras;
}

// Breaks one paragraph into lines no wider than width.
void WrapParagraph(const std::string& p, Span para, int width, const FontMetrics& m,
                   std::vector<Span>& lines) {
  const std::size_t b = para.end;
  std::size_t s = para.begin;
  if (s == b) {
    lines.push_back({s, b});
    return;
  }
  while (s < b) {
    double all = 0;
    for (std::size_t k = s; k < b; ++k) all += Advance(m, p[k]);
    if (RoundWidth(all) <= width) {
      lines.push_back({s, b});
      return;
    }
    // Leading blanks stay on the first line of a paragraph.
    double sum = 0;
    std::size_t i = s;
    while (i < b && p[i] == ' ') sum += Advance(m, p[i++]);
    // Nothing but blanks is left: they form one line even when wider than the rectangle.
    if (i == b) {
      lines.push_back({s, b});
      return;
    }
    const double lead = sum;
    std::size_t fitEnd = i;  // end of the last word that fits; i when none does
    std::size_t j = i;
    // Each round adds a word and then the blanks after it, so blanks count only if another word
    // follows. With width 30 and 5.5 a character, "ab cd ef" breaks after "ab cd" (27.5, rounded
    // to 28), since all eight characters need 44.
    while (j < b) {
      std::size_t k = j;
      while (k < b && p[k] != ' ') sum += Advance(m, p[k++]);
      if (RoundWidth(sum) > width) break;
      fitEnd = k;
      while (k < b && p[k] == ' ') sum += Advance(m, p[k++]);
      j = k;
    }
    std::size_t next;
    if (fitEnd > i) {
      lines.push_back({s, fitEnd});
      next = fitEnd;
    } else {
      // Not even the first word fits: break it between characters.
      sum = lead;
      std::size_t c = i;
      while (c < b && p[c] != ' ' && RoundWidth(sum + Advance(m, p[c])) <= width)
        sum += Advance(m, p[c++]);
      // At least one character is taken even if it is wider than the rectangle; otherwise s would
      // not advance and the loop would not end.
      if (c == i) ++c;
      lines.push_back({s, c});
      next = c;
    }
    while (next < b && p[next] == ' ') ++next;
    s = next;
  }
}

}  // namespace

int MeasureTextWidth(const FontMetrics& metrics, std::string_view text) {
  double sum = 0;
  for (char c : text) sum += Advance(metrics, c);
  return RoundWidth(sum);
}

TextLayoutResult LayoutText(std::string_view text, const RECT& rect, UINT format,
                            const FontMetrics& metrics) {
  const Stripped stripped = StripPrefixes(text, (format & DT_NOPREFIX) == 0);
  const std::string& p = stripped.text;

  std::vector<Span> spans;
  if (format & DT_SINGLELINE) {
    spans.push_back({0, p.size()});
  } else {
    for (Span para : SplitParagraphs(p)) {
      if (format & DT_WORDBREAK)
        WrapParagraph(p, para, rect.right - rect.left, metrics, spans);
      else
        spans.push_back(para);
    }
  }

  TextLayoutResult result;
  const int lineHeight = metrics.height;
  int y = rect.top;
  const bool single = (format & DT_SINGLELINE) != 0;
  if (single && (format & DT_VCENTER))
    y = rect.top + ((rect.bottom - rect.top) - lineHeight) / 2;
  else if (single && (format & DT_BOTTOM))
    y = rect.bottom - lineHeight;

  int widest = 0;
  for (Span span : spans) {
    LayoutLine line;
    line.text = p.substr(span.begin, span.end - span.begin);
    // The marks are stored relative to the start of the line, not of the whole text.
    for (std::size_t k = span.begin; k < span.end; ++k)
      if (stripped.underlined[k]) line.underlined.push_back(static_cast<int>(k - span.begin));
    line.width = MeasureTextWidth(metrics, line.text);
    if (format & DT_CENTER)
      line.x = rect.left + ((rect.right - rect.left) - line.width) / 2;
    else if (format & DT_RIGHT)
      line.x = rect.right - line.width;
    else
      line.x = rect.left;
    line.y = y;
    y += lineHeight;
    widest = std::max(widest, line.width);
    result.lines.push_back(std::move(line));
  }

  const int total = lineHeight * static_cast<int>(result.lines.size());
  // By now y lies below the last line, so a centred or bottom line reports the distance from the
  // rectangle's top to its own bottom: 24 + 11 - 10 = 25 in the case above. calcRect keeps the
  // plain text height of 11.
  result.height = (single && (format & (DT_VCENTER | DT_BOTTOM))) ? y - rect.top : total;
  result.calcRect = {rect.left, rect.top, rect.left + widest, rect.top + total};
  return result;
}
