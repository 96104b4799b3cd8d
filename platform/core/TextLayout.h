#pragma once
// The layout of DrawText, computed from a font's character advances alone, so
// that the preview, a PDF, a printer and the test recorder all break a text at
// the same places. Texts are single-byte (Windows-1252) strings.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/WinTypes.h"

// DrawText formats. DT_VCENTER and DT_BOTTOM act only together with DT_SINGLELINE.
constexpr UINT DT_TOP = 0x0;
constexpr UINT DT_LEFT = 0x0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_RIGHT = 0x2;
constexpr UINT DT_VCENTER = 0x4;
constexpr UINT DT_BOTTOM = 0x8;
constexpr UINT DT_WORDBREAK = 0x10;
constexpr UINT DT_SINGLELINE = 0x20;
constexpr UINT DT_NOCLIP = 0x100;
constexpr UINT DT_CALCRECT = 0x400;
constexpr UINT DT_NOPREFIX = 0x800;

// What the layout knows of a font, in device units.
struct FontMetrics {
  std::array<double, 256> advance{};  // per character byte; control characters advance 0
  int height = 0;                     // line height: ascent + descent
  int ascent = 0;
};

// The width GetTextExtent reports for one line: the advances added from left to
// right, rounded to the nearest unit.
int MeasureTextWidth(const FontMetrics& metrics, std::string_view text);

struct LayoutLine {
  std::string text;  // what is drawn: prefix characters already removed
  int x = 0;         // top left of the line's cell
  int y = 0;
  int width = 0;                // MeasureTextWidth of text
  std::vector<int> underlined;  // indexes into text that a '&' prefix underlines
};

struct TextLayoutResult {
  std::vector<LayoutLine> lines;
  int height = 0;  // what DrawText returns
  RECT calcRect;   // what DT_CALCRECT makes of the rectangle
};

// Lays out text in rect as DrawText does:
// - Line breaks: CR LF, a lone CR and a lone LF start a new line, except with
//   DT_SINGLELINE; a break at the very end of the text adds no empty line, and
//   the empty text is one empty line.
// - DT_WORDBREAK: a line is broken at the last blank that lets it fit
//   (width <= rect width); the blanks at the break are dropped. A word wider
//   than the rectangle is broken between characters, at least one per line.
//   Blanks are kept on lines that end the text or end at a line break.
// - Prefix: unless DT_NOPREFIX, "&x" draws x underlined and "&&" draws one '&';
//   a '&' that ends the text is drawn as it is.
// - Horizontal: left, DT_CENTER at left + (room - width) / 2, DT_RIGHT at
//   right - width. Vertical, single line only: DT_VCENTER at
//   top + (room - height) / 2, DT_BOTTOM at bottom - height; divisions truncate.
// - height: the lines' total height; with DT_SINGLELINE and DT_VCENTER or
//   DT_BOTTOM, the distance from the rectangle's top to the line's bottom.
// - calcRect: left and top kept, right = left + the widest line, bottom =
//   top + the lines' total height.
// - DT_CALCRECT: only height and calcRect; no lines are kept.
// - clip (null: none): only the lines that reach into it vertically are kept,
//   and laying out ends at the first line wholly below it; height and calcRect
//   then count the lines up to there. A text of megabytes in a small cell
//   costs what the lines in view cost, and those are laid out as without a clip.
TextLayoutResult LayoutText(std::string_view text, const RECT& rect, UINT format,
                            const FontMetrics& metrics, const RECT* clip = nullptr);
