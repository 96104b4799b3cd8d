#pragma once
// The blank statement, printed to be filled in by hand: page 1 with the title,
// the applicant boxes, the blank balance sheet, the legal text and signature
// lines, then the blank schedule, legal and cash-flow pages and both loan
// checklists. PrintBlankStatement (PagePrinters.h) runs the whole job.
#include "print/BalanceSheet.h"

// Page 1's geometry, computed once from the printable area.
struct BlankPageGeometry {
  RECT R;     // the printable area shrunk by 5 units on every side
  int W = 0;  // W' and H', R's width and height
  int H = 0;
  int U = 0;
  int Ux = 0;
  RECT logo;
  RECT title;  // these two stand at W' / 2 to W', without R.left
  RECT pageLine;
  int mid = 0;
  RECT section1a;
  RECT section1b;
  BalanceSheetLayout sheet;
};

// From the printable area (HORZRES x VERTRES).
BlankPageGeometry LayoutBlankPage(int horzRes, int vertRes);

// The title, the date line, "(Please Type or Print)" and the Individual / Joint boxes.
void DrawBlankTitleBlock(CDC* pDC, const BlankPageGeometry& g);
// Sections 1a and 1b: the applicants' write-in rows.
void DrawBlankApplicantBoxes(CDC* pDC, const BlankPageGeometry& g);
