#pragma once
// The drawing routines every printed page is made of: Arial fonts by point
// size, frames, grids, check boxes and cells. All work in device units; U is
// the page's units per inch. Each routine makes its own pen, brush and font,
// and leaves the DC's font, pen, brush, text colour and background mode as it
// found them, with nothing it created left alive.
#include <string>

#include "platform/core/DC.h"

// The alignment argument of DrawCellText; any other value draws no text.
constexpr int CELLALIGN_LEFT = 212;
constexpr int CELLALIGN_CENTER = 213;
constexpr int CELLALIGN_RIGHT = 214;

// Arial of height -MulDiv(pointSize, U, 72), ANSI_CHARSET, DEFAULT_PITCH | FF_MODERN.
BOOL CreateArialFont(CFont* font, int pointSize, int U, int weight, BOOL italic);
// The same with underline and an escapement of degrees x 10 (counter-clockwise),
// DEFAULT_CHARSET.
BOOL CreateRotatedArialFont(CFont* font, int pointSize, int U, int weight, BOOL italic,
                            BOOL underline, int degrees);

// CalcCenteredTextRect is in platform/core/DC.h: the legal question form uses it too.

// A vertical 1-unit line at xs[i] - 1 for each of the n positions, then 2-unit
// horizontal lines at top, top + rowStep, ... below bottom.
void DrawGrid(CDC* pDC, int left, int top, int right, int bottom, int rowStep, const int* xs,
              int n);
// A hollow rectangle with a 1-unit black pen.
void DrawBox(CDC* pDC, int left, int top, int right, int bottom);

// Framed; bold black text inset by trunc(U / 16) on both sides, the caller's format.
void DrawLabelBox(CDC* pDC, int pointSize, int left, int top, int right, int bottom,
                  const std::string& text, int U, UINT format);
// No frame; the given font style and colour, transparent, wrapped from the top left.
void DrawStyledText(CDC* pDC, int pointSize, int left, int top, int right, int bottom,
                    const std::string& text, int U, BOOL italic, BOOL underline, int weight,
                    COLORREF color);

// How a cell and its text look. Its text is wrapped, as a block centred
// vertically in the cell (CalcCenteredTextRect), or on one line.
struct CellStyle {
  bool frame = true;  // a 1-unit black frame
  bool filled = false;
  COLORREF fill = RGB(0, 0, 0);  // when filled, else hollow
  int weight = 0;
  COLORREF color = RGB(0, 0, 0);
  bool transparent = false;     // else the DC's background mode
  UINT horizontal = DT_CENTER;  // DT_LEFT, DT_CENTER or DT_RIGHT
  bool inset = false;           // the text taken in by trunc(U / 8) on both sides
};
// The cells of the pages: framed, bold, centred (the heads of columns).
inline constexpr CellStyle kHeadCell{.weight = FW_BOLD};
// Framed and filled grey; regular, centred, transparent.
inline constexpr CellStyle kGrayCell{
    .filled = true, .fill = RGB(127, 127, 127), .transparent = true};
// Framed and filled grey; bold, left, transparent, inset.
inline constexpr CellStyle kGrayLabelCell{.filled = true,
                                          .fill = RGB(127, 127, 127),
                                          .weight = FW_BOLD,
                                          .transparent = true,
                                          .horizontal = DT_LEFT,
                                          .inset = true};
// Framed and filled black; white regular text, centred, transparent.
inline constexpr CellStyle kBlackCell{
    .filled = true, .fill = RGB(0, 0, 0), .color = RGB(255, 255, 255), .transparent = true};
// No frame; bold, right-aligned, inset.
inline constexpr CellStyle kRightBoldText{
    .frame = false, .weight = FW_BOLD, .horizontal = DT_RIGHT, .inset = true};

// A cell of the style with its text, wrapped or on one line.
void DrawCell(CDC* pDC, int pointSize, int left, int top, int right, int bottom,
              const std::string& text, BOOL wrap, int U, const CellStyle& style);
// Optionally framed; bold or regular, aligned by align (CELLALIGN_*).
void DrawCellText(CDC* pDC, int pointSize, int left, int top, int right, int bottom,
                  const std::string& text, BOOL wrap, int U, BOOL frame, BOOL bold, int align);

// A hollow frame with a black bar barHeight high along its top, the title in
// 10-point white Arial centred in the bar ('&' is a prefix there).
void DrawTitleBox(CDC* pDC, int left, int top, int right, int bottom, const std::string& title,
                  int barHeight, int U);

// A check box of side trunc(U / 8), its border trunc(U x 0.02) squares thick
// (none when that is 0), vertically centred at the left of the row, the label
// on one line after it ('&' is a prefix).
void DrawCheckBoxLabel(CDC* pDC, int pointSize, int left, int top, int right, int bottom,
                       const std::string& label, int U);
// The same box at the top left, the label word-wrapped beside it.
void DrawCheckBoxParagraph(CDC* pDC, int pointSize, int left, int top, int right, int bottom,
                           const std::string& label, int U);
