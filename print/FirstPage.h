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

// "Personal Financial Statement" and "Page 1 of pageTotal - Current as of ...".
void DrawFirstPageTitle(CDC* pDC, const FirstPageGeometry& g, const CWortholioDoc* doc,
                        int pageTotal);
// Section 1 and the joint-credit line.
void DrawApplicantSection(CDC* pDC, const FirstPageGeometry& g, const CWortholioDoc* doc);
