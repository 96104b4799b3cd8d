#pragma once
// Page 1 of the filled statement: the bank's logo, the title and page line,
// section 1 with the borrower's and the spouse's information, the balance
// sheet, the legal text and the signature lines. PrintFirstPage (PagePrinters.h)
// computes the geometry once and hands it to each step.
#include "print/BalanceSheet.h"
#include "print/PageContext.h"

class CWortholioDoc;

struct FirstPageGeometry {
  int U = 0;
  int Ux = 0;
  int W = 0;  // the page's width and height
  int H = 0;
  RECT logo;
  RECT title;
  RECT pageLine;
  RECT section1Bar;
  int mid = 0;    // borrower and assets left of it, spouse and liabilities right
  int depth = 0;  // D1: the bottom of section 1, from the page's top edge
  RECT section2Bar;
  BalanceSheetLayout sheet;
};

FirstPageGeometry LayoutFirstPage(const PageContext& page);

// The title and the line below it, 0.25 in tall each, from top down in the
// right half of a page W wide (from x 0, not from the page's left); page 1 of
// the filled and of the blank statement.
struct PageOneTitle {
  RECT title;
  RECT pageLine;
};
PageOneTitle LayoutPageOneTitle(int W, int top, int U);

// "Personal Financial Statement" and "Page 1 of pageTotal - Current as of ...".
void DrawFirstPageTitle(CDC* pDC, const FirstPageGeometry& g, const CWortholioDoc* doc,
                        int pageTotal);
// Section 1 and the joint-credit line.
void DrawApplicantSection(CDC* pDC, const FirstPageGeometry& g, const CWortholioDoc* doc);
