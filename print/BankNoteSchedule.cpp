// Schedule 6: one note on two rows; a note with neither a bank name nor an
// address takes no rows. The collateral prints whether or not it is secured.
#include <algorithm>

#include "document/Formatting.h"
#include "document/WortholioDoc.h"
#include "print/ScheduleTable.h"

const ScheduleLayout kBankNoteScheduleLayout = {
    .title = "SCHEDULE 6: NOTES PAYABLE TO BANKS",
    .headRows = 2,
    .recordRows = 2,
    .gridAtRight = TRUE,
    .columns =
        {{.width = 3.125, .head = "Holder's Name and Location", .wrap = TRUE},
         {.width = 1.0,
          .head = "Original\nLoan Amount",
          .align = CELLALIGN_RIGHT,
          .headWrap = TRUE},
         {.width = 1.0, .head = "Date Opened", .align = CELLALIGN_CENTER, .headWrap = TRUE},
         {.width = 1.0, .head = "Current Balance", .align = CELLALIGN_RIGHT},
         {.width = 0.75, .head = "Maturity Date", .align = CELLALIGN_CENTER, .headWrap = TRUE},
         {.head = "Collateral", .wrap = TRUE}},
};

// Draws the schedule from y down and returns what the frame's End gives.
int CStatementPrintJob::DrawBankNoteSchedule(CDC* pDC, int y) {
  CScheduleFrame frame = OpenSchedule(pDC, PRINTITEM_BANK_NOTES, y);
  frame.DrawFrame();
  // The stored count is held between 0 and kMaxRecords, which bounds the slots that prints and the
  // loop index.
  const int count = std::clamp(m_pDoc->m_nBankNoteCount, 0, kMaxRecords);
  auto prints = [&](int slot) {
    const BankNote& n = m_pDoc->m_aBankNotes[slot];
    return !FieldEmpty(n.szBankName) || !FieldEmpty(n.szBankAddress);
  };
  // The slot says which note to read and the top where it goes; the two part ways once a note is
  // skipped. With slot 1 empty, slot 2 prints right below slot 0.
  for (const ScheduleRecord& record : frame.Records(count, prints)) {
    const BankNote& n = m_pDoc->m_aBankNotes[record.slot];
    // The six texts must stay in the order of the layout's columns. Name and address share the
    // first cell, joined by a blank and put on one line.
    frame.DrawRow(
        record.top,
        {OnOneLine(FieldText(n.szBankName) + " " + FieldText(n.szBankAddress)),
         FormatDollars(n.nOriginalAmount), FieldText(n.szDateOpened), FormatDollars(n.nBalance),
         FieldText(n.szMaturityDate), FieldText(n.szCollateral)});
  }
  return frame.End();
}
