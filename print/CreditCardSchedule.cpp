// Schedule 5: the named card slots and then the named other-note slots, one
// a row, whatever the section counts say.
#include "document/Formatting.h"
#include "document/WortholioDoc.h"
#include "print/ScheduleTable.h"

// One set of columns serves both kinds of record, so the card cells and the note cells in
// DrawCreditCardSchedule must come in this order: name, date, limit, balance.
const ScheduleLayout kCreditCardScheduleLayout = {
    .title = "SCHEDULE 5: CREDIT CARDS AND OTHER NOTES PAYABLE",
    .headRows = 1,
    .recordRows = 1,
    .gridFromHeadRow = TRUE,
    .columns = {{.width = 3.125, .head = "Company"},
                {.width = 1.0, .head = "Date Opened", .align = CELLALIGN_CENTER},
                {.width = 1.75, .head = "Credit Limit", .align = CELLALIGN_RIGHT},
                {.head = "Balance", .align = CELLALIGN_RIGHT}},
};

int CStatementPrintJob::DrawCreditCardSchedule(CDC* pDC, int y) {
  CScheduleFrame frame = OpenSchedule(pDC, PRINTITEM_CARDS_AND_NOTES, y);
  frame.DrawFrame();
  // Slots 0-9 are the cards, 10-19 the other notes.
  auto prints = [&](int slot) {
    // One slot number runs over two arrays, and the test against kMaxRecords must come before
    // either is indexed. Slot 3 reads card 3; slot 13 reads other note 13 - 10 = 3.
    return slot < kMaxRecords
               ? !FieldEmpty(m_pDoc->m_aCreditCards[slot].szCardName)
               : !FieldEmpty(m_pDoc->m_aOtherNotes[slot - kMaxRecords].szAccountName);
  };
  // Twice kMaxRecords spans both arrays, with the cards first. The loop body has to split the
  // slots just as the lambda does, or a row would show a different record from the one that was
  // tested.
  for (const ScheduleRecord& record : frame.Records(2 * kMaxRecords, prints)) {
    if (record.slot < kMaxRecords) {
      const CreditCard& c = m_pDoc->m_aCreditCards[record.slot];
      frame.DrawRow(record.top, {FieldText(c.szCardName), FieldText(c.szMemberSince),
                                 FormatDollars(c.nCreditLimit), FormatDollars(c.nBalance)});
    } else {
      const OtherNote& n = m_pDoc->m_aOtherNotes[record.slot - kMaxRecords];
      // A note fills the card's columns: its account name goes under Company and its opening date
      // where a card puts szMemberSince.
      frame.DrawRow(record.top, {FieldText(n.szAccountName), FieldText(n.szDateOpened),
                                 FormatDollars(n.nCreditLimit), FormatDollars(n.nBalance)});
    }
  }
  return frame.End();
}
