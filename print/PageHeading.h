#pragma once
// The heading of the legal, cash-flow and ratio pages of the filled statement
// and of the blank statement's pages: a centred title, the page line centred
// under it and the initials line at the right.
#include <string>

#include "print/PageContext.h"

class CDC;

struct PageHeading {
  std::string title;
  double titleBand = 0.25;  // the title band's height, inches
  std::string pageLine;     // a line feed in it starts a second centred line
  double lineTop = 0.1;     // the page-line band, inches below the title band
  double lineBottom = 0.6;
};

// "name - Page n of t\nCurrent as of m/d/y", without "name - " when the
// borrower has no name.
PageHeading FilledPageHeading(const std::string& title, double titleBand, const CWortholioDoc& doc,
                              int pageNo, int pageTotal);
// "Page n of 9", its band a quarter inch lower than the filled page's.
PageHeading BlankPageHeading(const std::string& title, double titleBand, int pageNo);

void DrawPageHeading(CDC* pDC, const PageContext& page, const PageHeading& heading);
