/*
 * Composes and draws the top of a page: title, page line and the place for initials.
 * FilledPageHeading and BlankPageHeading only fill in a PageHeading, without a DC; DrawPageHeading
 * then draws it, measuring everything below the title from the bottom of the title band.
 */
#include "print/PageHeading.h"

#include <cstdio>

#include "document/WortholioDoc.h"
#include "print/PageDrawing.h"
#include "print/PageGeometry.h"

namespace {
// The blank statement's total is fixed here, so it must be changed when a blank page is added or
// removed.
constexpr int kBlankPageCount = 9;
}  // namespace

PageHeading FilledPageHeading(const std::string& title, double titleBand, const CWortholioDoc& doc,
                              int pageNo, int pageTotal) {
  const AsOfDate& d = doc.m_AsOfDate;
  char numbers[128];
  std::snprintf(numbers, sizeof numbers, "Page %d of %d\nCurrent as of %d/%d/%d", pageNo, pageTotal,
                d.nMonth, d.nDay, d.nYear);
  const std::string name = FieldText(doc.m_Borrower.szName);
  PageHeading heading;
  heading.title = title;
  heading.titleBand = titleBand;
  // Without a borrower's name the line starts at "Page", with no stray dash.
  heading.pageLine = name.empty() ? std::string(numbers) : name + " - " + numbers;
  return heading;
}

PageHeading BlankPageHeading(const std::string& title, double titleBand, int pageNo) {
  PageHeading heading;
  heading.title = title;
  heading.titleBand = titleBand;
  heading.pageLine = "Page " + std::to_string(pageNo) + " of " + std::to_string(kBlankPageCount);
  // Measured from the title's bottom: with a title band of 0.35 the line's area runs from 0.6 to
  // 1.1 inches down.
  heading.lineTop = 0.25;
  heading.lineBottom = 0.75;
  return heading;
}

void DrawPageHeading(CDC* pDC, const PageContext& page, const PageHeading& heading) {
  const int U = page.U;
  const int left = page.rect.left;
  const int right = page.rect.right - page.rect.left;  // the width, as the pages have it
  const int titleBottom = page.rect.top + Scale(heading.titleBand, U);
  DrawPageText(pDC, heading.title, {left, page.rect.top, right, titleBottom}, DT_CENTER, U,
               {18, FW_BOLD, TRUE});
  // The borrower's name is in the page line.
  DrawPageText(pDC, heading.pageLine,
               {left, titleBottom + Scale(heading.lineTop, U), right,
                titleBottom + Scale(heading.lineBottom, U)},
               DT_CENTER | DT_NOPREFIX, U, {14, FW_BOLD});
  // The rule and its caption fill two quarter-inch bands at the right, beside the centred page
  // line.
  const UINT format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  const int band = Scale(0.25, U);
  DrawPageText(pDC, "_____________", {left, titleBottom, right, titleBottom + band}, format, U,
               {8, 0});
  DrawPageText(pDC, "Please Initial Here",
               {left, titleBottom + band, right, titleBottom + 2 * band}, format, U, {8, 0});
}
