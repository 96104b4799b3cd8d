// Schedule 1: one cash account a row, every account of the count. Its texts
// are placed with the horizontal unit, so it draws them itself.
#include <algorithm>

#include "document/Formatting.h"
#include "document/WortholioDoc.h"
#include "platform/core/DC.h"
#include "print/PageGeometry.h"
#include "print/ScheduleTable.h"

// The drawing code addresses these columns by index, 0 to 3, so reordering them means changing
// that code too.
const ScheduleLayout kCashScheduleLayout = {
    .title = "SCHEDULE 1: CASH IN BANKS AND OTHER INSTITUTIONS",
    .headRows = 1,
    .recordRows = 1,
    .gridAtRight = TRUE,
    .columns = {{.head = "Name and Location", .halvesRest = TRUE},
                {.head = "Type of Account", .halvesRest = TRUE},
                {.head = "Balance ($)", .halvesRest = TRUE},
                {.head = "Pledged"}},
};

namespace {

// An answer other than the two known codes leaves the cell empty.
std::string PledgedText(int answer) {
  switch (answer) {
    case PLEDGED_YES:
      return "YES";
    case PLEDGED_NO:
      return "NO";
    default:
      return {};
  }
}

}  // namespace

int CStatementPrintJob::DrawCashSchedule(CDC* pDC, int y) {
  CScheduleFrame frame = OpenSchedule(pDC, PRINTITEM_CASH, y);
  frame.DrawFrame();

  const int a = Scale(kTextInsetInches, m_nUnitsPerInchX);
  const int b = Scale(0.25, m_nUnitsPerInchX);
  const int r = frame.RowHeight();
  CFont font;
  CreateArialFont(&font, 8, m_nUnitsPerInch, 0, FALSE);
  // The old font, colour and background mode are put back after the rows. The font matters most:
  // it is local and must be deselected before it is destroyed on return.
  CFont* oldFont = pDC->SelectObject(&font);
  const COLORREF oldColor = pDC->SetTextColor(RGB(0, 0, 0));
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const UINT left = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  const UINT right = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  // The count is clamped before it limits the array index. A negative count gives no rows, and a
  // large one stops at kMaxRecords.
  const int count = std::clamp(m_pDoc->m_nCashAccountCount, 0, kMaxRecords);
  for (const ScheduleRecord& record : frame.Records(count)) {
    const CashAccount& account = m_pDoc->m_aCashAccounts[record.slot];
    const int t = record.top;
    std::string name;
    // The institution decides the whole cell: without it, an address that was entered is not
    // printed either.
    if (!FieldEmpty(account.szInstitution))
      name = OnOneLine(FieldText(account.szInstitution) + "  " + FieldText(account.szAddress));
    // Shifted right by the inset and then cut short by a quarter inch, so a long name ends before
    // the account type begins.
    RECT rc{frame.ColumnLeft(0) + a, t, frame.ColumnRight(0) + a - b, t + r};
    pDC->DrawText(name, &rc, left);
    rc = RECT{frame.ColumnLeft(1) + a, t, frame.ColumnRight(1) + a, t + r};
    pDC->DrawText(FieldText(account.szAccountType), &rc, left);
    // Right-aligned cells move left by the inset on both sides, which keeps their width and holds
    // the digits off the column's right edge.
    rc = RECT{frame.ColumnLeft(2) - a, t, frame.ColumnRight(2) - a, t + r};
    pDC->DrawText(FormatDollars(account.nBalance), &rc, right);
    rc = RECT{frame.ColumnLeft(3) - a, t, frame.ColumnRight(3) - a, t + r};
    pDC->DrawText(PledgedText(m_pDoc->m_anCashPledged[record.slot]), &rc, right);
  }
  pDC->SetBkMode(oldMode);
  pDC->SetTextColor(oldColor);
  pDC->SelectObject(oldFont);
  return frame.End();
}
