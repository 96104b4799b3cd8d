/*
 * Draws text, connected lines and rectangles for the pages, each with a pen or font made for that
 * one call. Every function selects its objects, draws, and then puts the old ones back; this must
 * happen before the function returns, because the local pen or font is destroyed there and must
 * not still be selected.
 */
#include "print/PageDrawing.h"

#include "print/DrawingPrimitives.h"

namespace {
constexpr COLORREF kBlack = RGB(0, 0, 0);
}  // namespace

void DrawPageText(CDC* pDC, const std::string& text, RECT rect, UINT format, int U,
                  const PageTextStyle& style) {
  CFont font;
  CreateArialFont(&font, style.points, U, style.weight, style.italic);
  CFont* oldFont = pDC->SelectObject(&font);
  const COLORREF oldColor = pDC->SetTextColor(style.color);
  // The 0 is only a placeholder; the mode is put back only if it was changed.
  const int oldMode = style.transparent ? pDC->SetBkMode(TRANSPARENT) : 0;
  pDC->DrawText(text, &rect, format);
  if (style.transparent) pDC->SetBkMode(oldMode);
  pDC->SetTextColor(oldColor);
  pDC->SelectObject(oldFont);
}

void DrawPageLines(CDC* pDC, int width, std::initializer_list<POINT> points) {
  // A single point makes no line, so the function leaves before touching the DC.
  if (points.size() < 2) return;
  CPen pen;
  pen.CreatePen(PS_SOLID, width, kBlack);
  CPen* oldPen = pDC->SelectObject(&pen);
  const POINT* p = points.begin();
  pDC->MoveTo(p->x, p->y);
  for (++p; p != points.end(); ++p) pDC->LineTo(p->x, p->y);
  pDC->SelectObject(oldPen);
}

void DrawPageRect(CDC* pDC, RECT rect, int width, BOOL blackFill) {
  CPen pen;
  pen.CreatePen(PS_SOLID, width, kBlack);
  CPen* oldPen = pDC->SelectObject(&pen);
  CGdiObject* oldBrush = pDC->SelectStockObject(blackFill ? BLACK_BRUSH : NULL_BRUSH);
  pDC->Rectangle(&rect);
  pDC->SelectObject(oldBrush);
  pDC->SelectObject(oldPen);
}
