#pragma once
// What every page printer is handed besides the DC: the area it draws in, the
// units per inch of that area, the statement, the counted page total and the
// run's bank files.
#include "platform/core/WinTypes.h"

class CBankLogoRead;
class CPageRunMemo;
class CWortholioDoc;

struct PageContext {
  RECT rect{};                         // the area the page is drawn in
  int U = 0;                           // units per inch: the area's height taken as 11 inches
  int Ux = 0;                          // horizontal units per inch: its width taken as 8.5 inches
  const CWortholioDoc* doc = nullptr;  // null on the blank statement
  int pageTotal = 0;                   // the Y of "Page X of Y"
  CPageRunMemo* memo = nullptr;        // the print run's; null: work everything out anew
  CBankLogoRead* bank = nullptr;       // the print run's bank files; null: none
};

// The area a statement page is laid out in, from the printable area's width
// and height: the whole area, or, when it is narrower than the Letter layout
// needs (A4, say), the largest area of the layout's shape at its top left, so
// that the whole page is drawn smaller, uniformly, and nothing is cut.
RECT StatementPageArea(int width, int height);

// The one place the page units are computed: U = height div 11 and
// Ux = (2 x width) div 17.
PageContext MakePageContext(RECT rect, const CWortholioDoc* doc = nullptr, int pageTotal = 0);
