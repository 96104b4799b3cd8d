#pragma once
// Section 2 of page 1, the balance sheet: a box of 20 rows with the assets on
// the left and the liabilities on the right, and the net-worth row below it.
// The filled statement prints the section totals in it; the blank statement
// prints the same grid with its own labels for filling in by hand.
//
// Also the few drawing steps page 1 is made of besides the cell primitives;
// like them, each makes its own pen, brush and font and leaves the DC as it
// found it.
#include <initializer_list>
#include <string>

#include "platform/core/CDC.h"

class CWortholioDoc;

// rowY[0..24]; row k spans rowY[k] to rowY[k + 1] below the box's top.
constexpr int kBalanceSheetRowTable = 25;

// Where the balance sheet stands on its page, computed once from its bar.
struct BalanceSheetLayout {
  int U = 0;
  int Ux = 0;
  RECT bar;       // "SECTION 2: BALANCE SHEET"
  RECT box;       // rows 0 to 19; row 20 hangs below it
  int mid = 0;    // assets left of it, liabilities right of it
  int pitch = 0;  // P, 7/32 inch
  int rowY[kBalanceSheetRowTable] = {};

  int RowTop(int k) const { return box.top + rowY[k]; }
};

// The bar is the filled page's section 2 bar or the blank page's; U and Ux are
// that page's units.
BalanceSheetLayout LayoutBalanceSheet(RECT bar, int U, int Ux);

// The balance sheet of the statement, with its totals.
void DrawBalanceSheet(CDC* pDC, const BalanceSheetLayout& sheet, const CWortholioDoc* doc);
// The note between the Tax Debt label and its sub-labels: whether the taxes are current.
void DrawTaxDebtLine(CDC* pDC, const BalanceSheetLayout& sheet, const CWortholioDoc* doc);
// The same grid with the blank statement's labels and no amounts.
void DrawBlankBalanceSheet(CDC* pDC, const BalanceSheetLayout& sheet);

// How a text of page 1 looks.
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
