// Schedule 3: one debtor on two rows; a debtor with neither a name nor an
// amount owing leaves its rows empty.
#include <algorithm>

#include "document/Formatting.h"
#include "document/WortholioDoc.h"
#include "print/ScheduleTable.h"

// Widths are in inches. The last column has none because CScheduleFrame runs it to the box's right
// edge.
const ScheduleLayout kReceivableScheduleLayout = {
    .title = "SCHEDULE 3: ACCOUNTS RECEIVABLE AND NOTES RECEIVABLE",
    .headRows = 2,
    .recordRows = 2,
    .thickOutline = TRUE,
    .columns =
        {{.width = 2.5, .head = "Name and Address of Debtor", .wrap = TRUE},
         {.width = 0.5,
          .head = "Is Debtor\na\nRelative?",
          .align = CELLALIGN_CENTER,
          .headPoints = 6,
          .headWrap = TRUE},
         {.width = 0.7, .head = "Amount\nDue", .align = CELLALIGN_RIGHT, .headWrap = TRUE},
         {.width = 0.875, .head = "Origination\nDate", .align = CELLALIGN_CENTER, .headWrap = TRUE},
         {.width = 1.3,
          .head = "Description or\nNature of Debt",
          .align = CELLALIGN_CENTER,
          .headWrap = TRUE},
         {.width = 1.7,
          .head = "Description of\nCollateral Held",
          .align = CELLALIGN_CENTER,
          .headWrap = TRUE},
         {.head = "Payoff\nDate", .align = CELLALIGN_CENTER, .headWrap = TRUE}},
};

int CStatementPrintJob::DrawReceivableSchedule(CDC* pDC, int y) {
  CScheduleFrame frame = OpenSchedule(pDC, PRINTITEM_RECEIVABLES, y);
  frame.DrawFrame();
  // The stored count is held to 0..kMaxRecords before it is used to index the debtors.
  const int count = std::clamp(m_pDoc->m_nReceivableCount, 0, kMaxRecords);
  // A debtor without a name needs an amount above zero; a negative one does not make it print.
  auto prints = [&](int slot) {
    const Receivable& r = m_pDoc->m_aReceivables[slot];
    return !FieldEmpty(r.szDebtorName) || r.nAmountOwing > 0;
  };
  // With the second slot empty, the third debtor still prints at the third record's place.
  for (const ScheduleRecord& record : frame.Records(count, prints, SkippedSlot::KeepsItsRows)) {
    const Receivable& r = m_pDoc->m_aReceivables[record.slot];
    const std::string address = OnOneLine(FieldText(r.szDebtorAddress));
    // The name takes the first line and the flattened address follows it, wrapped over both rows.
    // An address of 40 characters prints at 8 points, one of 41 at 6.
    frame.DrawCell(0, record.top, 2, FieldText(r.szDebtorName) + "\n" + address,
                   address.size() > 40 ? 6 : 8, TRUE, CELLALIGN_LEFT);
    // Begins at column 1, since column 0 was drawn above with its own type size; the six texts
    // fill the remaining columns.
    frame.DrawRow(record.top,
                  {r.bRelated != 0 ? "YES" : "NO", FormatDollars(r.nAmountOwing),
                   FieldText(r.szOriginationDate), FieldText(r.szDebtNature),
                   FieldText(r.szCollateral), FieldText(r.szPayoffDate)},
                  1);
  }
  return frame.End();
}
