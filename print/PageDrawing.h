#pragma once
// The few drawing steps the pages are made of besides the cell primitives;
// like them, each makes its own pen, brush and font and leaves the DC as it
// found it.
#include <initializer_list>
#include <string>

#include "platform/core/DC.h"

// How a text of a page looks.
struct PageTextStyle {
  int points = 10;
  int weight = 0;  // 0 regular, FW_BOLD
  BOOL italic = FALSE;
  COLORREF color = RGB(0, 0, 0);
  BOOL transparent = FALSE;  // else the DC's background mode
};

// DrawText of text in rect, in Arial of the style at U.
void DrawPageText(CDC* pDC, const std::string& text, RECT rect, UINT format, int U,
                  const PageTextStyle& style);
// Connected black lines through the points with a pen width units wide.
void DrawPageLines(CDC* pDC, int width, std::initializer_list<POINT> points);
// A rectangle framed with a black pen width units wide, filled black or hollow.
void DrawPageRect(CDC* pDC, RECT rect, int width, BOOL blackFill);
