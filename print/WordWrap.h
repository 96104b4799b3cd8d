#pragma once
// Breaking a printed text into lines word by word, measured on the printer.
// The professionals table uses DrawWrappedText; the sideways real-estate
// schedules keep a CWordWrapper each and draw its lines themselves.
#include <string>
#include <string_view>

#include "platform/core/DC.h"

// The leading word of text: up to and including the first blank or line feed,
// or the whole text when it holds neither.
std::string NextWord(const std::string& text);

// Hands out the lines of one text at a time; it keeps the part no line has
// taken yet until the next text replaces it.
class CWordWrapper {
 public:
  // The next line of the text, measured with GetTextExtent in the DC's selected
  // font: narrower than maxWidth, trailing white space removed. text starts a
  // new text (carriage returns dropped), null continues the current one.
  // Returns FALSE, with an empty line, once the text is used up; a blank line
  // of the text is an empty line with TRUE. A word that alone is not narrower
  // than maxWidth is broken between characters (at least one a line).
  // White space at the very end of the text makes no line.
  BOOL NextWrappedLine(CDC* pDC, const char* text, int maxWidth, std::string& line);

  std::string_view GetRemainder() const { return std::string_view(m_strText).substr(m_nPos); }

 private:
  // The word that starts at m_nPos, with its blank or line feed.
  std::string_view CurrentWord();

  std::string m_strText;
  std::size_t m_nPos = 0;  // where the part no line has taken yet starts
  // The first blank or line feed at or after a position not beyond m_nPos; npos when none.
  std::size_t m_nWordEnd = std::string::npos;
};

// Draws (draw TRUE) or only measures the text word-wrapped to width in 8-point
// regular Arial at U units per inch, each line's top left at x and the running
// y; the previous font is selected back afterwards. Returns the total height
// of the lines, an empty line counting one line height.
int DrawWrappedText(CDC* pDC, const std::string& text, int x, int y, int width, BOOL draw, int U);
