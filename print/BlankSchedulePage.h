#pragma once
// What the blank statement's schedule pages (2 to 7) share: the page geometry
// taken from the page rectangle, the page heading, empty schedule boxes drawn
// with the schedule frame and no records, and the write-in form of one
// property. Standard C++ only.
#include <functional>

#include "platform/core/WinTypes.h"
#include "print/PageContext.h"
#include "print/ScheduleFrame.h"

class CDC;

class CBlankSchedulePage {
 public:
  // Every row of the page's boxes is rowInches high.
  CBlankSchedulePage(CDC* pDC, const PageContext& page, double rowInches);

  // inches in device units at the page's U, truncated.
  int Sc(double inches) const;
  // "Personal Financial Statement", "Page pageNo of 9" and the initials line.
  void DrawHeading(int pageNo) const;
  // The bottom of the heading's page-line band.
  int HeadingBottom() const;

  // An empty box of layout, rows rows high with its top at top; shape may
  // place the columns and rules before it is drawn. Returns the box's bottom.
  int DrawEmptySchedule(const ScheduleLayout& layout, int top, int rows,
                        const std::function<void(CScheduleFrame&)>& shape = {}) const;
  // A title bar alone, one row high from top; returns it.
  RECT DrawTitleBar(int top, const char* title) const;

  CDC* DC() const { return m_pDC; }
  int U() const { return m_page.U; }
  int Row() const { return m_nRow; }
  int Left() const { return m_nX0; }   // where every box starts
  int Right() const { return m_nX1; }  // and ends

 private:
  CDC* m_pDC;
  PageContext m_page;
  double m_rowInches;
  int m_nWidth;  // the rectangle's width, used as the right-hand x of the bands
  int m_nRow;
  int m_nX0;
  int m_nX1;
};

// The empty form of one property, 14 rows of r from firstRow's top: the label
// "PROPERTY n" in firstRow as given, then twelve labelled write-in rows.
// Returns its height, 14 r.
int DrawBlankPropertyBlock(CDC* pDC, int propertyNo, RECT firstRow, int r, int U);
