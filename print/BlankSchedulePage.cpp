/*
 * Gives the blank schedule pages their common measures and drawing steps. The constructor fixes
 * the row height and the left and right edges once, and the drawing methods work from those. They
 * return the bottom edge or rectangle of what they drew, so that a caller can stack the next box
 * below it. DrawBlankPropertyBlock stands outside the class and takes its measures as arguments.
 */
#include "print/BlankSchedulePage.h"

#include <string>

#include "platform/core/DC.h"
#include "print/DrawingPrimitives.h"
#include "print/PageDrawing.h"
#include "print/PageGeometry.h"
#include "print/PageHeading.h"

// Members are initialised in the order the class declares them, so m_nWidth has to stay declared
// before m_nX1, which is computed from it.
CBlankSchedulePage::CBlankSchedulePage(CDC* pDC, const PageContext& page, double rowInches)
    : m_pDC(pDC),
      m_page(page),
      m_rowInches(rowInches),
      m_nWidth(page.rect.right - page.rect.left),
      m_nRow(Scale(rowInches, page.U)),
      m_nX0(page.rect.left + 2),
      m_nX1(m_nWidth - 2) {}

int CBlankSchedulePage::Sc(double inches) const { return Scale(inches, m_page.U); }

// The two parts are truncated separately: at U = 150 they give 37 + 112 = 149, while Sc(1.0) gives
// 150. Merging them could shift the boxes by a unit.
int CBlankSchedulePage::HeadingBottom() const { return m_page.rect.top + Sc(0.25) + Sc(0.75); }

void CBlankSchedulePage::DrawHeading(int pageNo) const {
  DrawPageHeading(m_pDC, m_page, BlankPageHeading("Personal Financial Statement", 0.25, pageNo));
}

int CBlankSchedulePage::DrawEmptySchedule(const ScheduleLayout& layout, int top, int rows,
                                          const std::function<void(CScheduleFrame&)>& shape) const {
  CScheduleFrame frame(m_pDC, m_page, layout, m_rowInches, top, rows, 0);
  // Calling an empty std::function would throw, hence the test. The shape has to be applied before
  // DrawFrame, which draws with the columns set by then.
  if (shape) shape(frame);
  frame.DrawFrame();
  return frame.Box().bottom;
}

RECT CBlankSchedulePage::DrawTitleBar(int top, const char* title) const {
  const RECT bar{m_nX0, top, m_nX1, top + m_nRow};
  DrawTitleBox(m_pDC, bar.left, bar.top, bar.right, bar.bottom, title, m_nRow, m_page.U);
  return bar;
}

namespace {

// A row of the property form: rows high, a label and its write-in box across
// the row, or (with right) two of them side by side.
struct PropertyFormRow {
  int rows;
  const char* left;
  const char* right;
};

const PropertyFormRow kPropertyForm[] = {
    {1, "Description, Location and Size:", nullptr},
    {1, "Original Cost: ", "Year Acquired: "},
    {1, "Market / Appraised Value: ", "Homestead?: "},
    {2, "Date & Source of Appraisal: \n(Ex: MAI, Tax Assessment, Self): ", nullptr},
    {1, "Annual Income: ", "Annual Debt Service: "},
    {1, "First Lienholder: ", nullptr},
    {1, "Original Loan Amount: ", "Ownership Percentage: "},
    {1, "Debt Balance: ", "Liability Percentage: "},
    {1, "Maturity Date: ", "Taxes Current: "},
    {1, "Second Lienholder: ", nullptr},
    {1, "Second Original Loan Amount: ", "Second Maturity Date: "},
    {1, "Second Debt Balance: ", "Second Liability Percentage: "},
};

// The label row plus the rows of kPropertyForm: 1 + 11 single rows + 1 double row = 14. The
// outline and the returned height both rest on it, so it must follow any change to the table.
constexpr int kPropertyFormRows = 14;

}  // namespace

int DrawBlankPropertyBlock(CDC* pDC, int propertyNo, RECT firstRow, int r, int U) {
  const int x0 = firstRow.left;
  const int x1 = firstRow.right;
  const int y0 = firstRow.top;
  // The last cell runs to x1, not to 4 * q, and so takes the remainder: a width of 1003 gives
  // three cells of 250 and one of 253.
  const int q = (x1 - x0) / 4;
  DrawBox(pDC, x0, y0, x1, y0 + kPropertyFormRows * r);
  DrawCell(pDC, 8, firstRow.left, firstRow.top, firstRow.right, firstRow.bottom,
           "PROPERTY " + std::to_string(propertyNo), FALSE, U, kGrayLabelCell);
  // The form rows start r below the top whatever the height of firstRow, so the label cell meets
  // them only if firstRow is r high.
  int top = y0 + r;
  for (const PropertyFormRow& row : kPropertyForm) {
    const int bottom = top + row.rows * r;
    DrawCell(pDC, 8, x0, top, x0 + q, bottom, row.left, TRUE, U, kRightBoldText);
    if (row.right == nullptr) {
      DrawBox(pDC, x0 + q, top, x1, bottom);
    } else {
      DrawBox(pDC, x0 + q, top, x0 + 2 * q, bottom);
      DrawCell(pDC, 8, x0 + 2 * q, top, x0 + 3 * q, bottom, row.right, TRUE, U, kRightBoldText);
      DrawBox(pDC, x0 + 3 * q, top, x1, bottom);
    }
    top = bottom;
  }
  return kPropertyFormRows * r;
}
