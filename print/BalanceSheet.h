#pragma once
// Section 2 of page 1, the balance sheet: a box of 20 rows with the assets on
// the left and the liabilities on the right, and the net-worth row below it.
// The filled statement prints the section totals in it; the blank statement
// prints the same grid with its own labels for filling in by hand.
#include "platform/core/DC.h"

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
