#pragma once
#include "platform/core/WinTypes.h"

// What the print loop tells the views about the run in progress.
struct CPrintInfo {
  BOOL m_bPreview = FALSE;          // print preview rather than printing
  BOOL m_bDirect = FALSE;           // print without the print dialog
  BOOL m_bContinuePrinting = TRUE;  // the loop goes on while this stays TRUE
  UINT m_nCurPage = 1;              // the page being prepared or printed
  RECT m_rectDraw;                  // the printable area of the page, device units

  void SetMinPage(UINT page) { m_nMinPage = page; }
  void SetMaxPage(UINT page) { m_nMaxPage = page; }
  UINT GetMinPage() const { return m_nMinPage; }
  UINT GetMaxPage() const { return m_nMaxPage; }

 private:
  UINT m_nMinPage = 1;
  UINT m_nMaxPage = 0xffff;
};
