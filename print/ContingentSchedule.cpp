// Schedule 7: one contingent liability a row; one without a purpose takes no row.
#include <algorithm>

#include "document/Formatting.h"
#include "document/WortholioDoc.h"
#include "print/ScheduleTable.h"

// The columns must stay in the order in which DrawContingentSchedule lists its cells. The first
// five widths add up to 6.95 inches; the last column states none.
const ScheduleLayout kContingentScheduleLayout = {
    .title = "SCHEDULE 7 : CONTINGENT LIABILITIES",
    .headRows = 1,
    .recordRows = 1,
    .columns =
        {{.width = 1.75, .head = "Type of Contingency"},
         {.width = 2.0, .head = "Purpose"},
         {.width = 1.5, .head = "To Whom"},
         {.width = 0.7, .head = "Amount", .align = CELLALIGN_RIGHT},
         {.width = 1.0, .head = "Maturity Date", .align = CELLALIGN_CENTER, .headWrap = TRUE},
         {.head = "Annual Debt Service", .align = CELLALIGN_RIGHT, .headWrap = TRUE}},
};

namespace {

// An unknown type gives an empty text, so the liability still prints, with its type cell blank.
std::string ContingentTypeText(int type) {
  switch (type) {
    case CONTINGENT_ENDORSER:
      return "Endorser or Co-Maker";
    case CONTINGENT_GUARANTOR:
      return "Guarantor";
    case CONTINGENT_LEASE:
      return "Lease or Contract";
    case CONTINGENT_OTHER:
      return "Other";
    default:
      return {};
  }
}

}  // namespace

int CStatementPrintJob::DrawContingentSchedule(CDC* pDC, int y) {
  CScheduleFrame frame = OpenSchedule(pDC, PRINTITEM_CONTINGENT, y);
  frame.DrawFrame();
  // The stored count is not relied on as an index limit: a negative one becomes 0 and a larger one
  // kMaxRecords.
  const int count = std::clamp(m_pDoc->m_nContingentCount, 0, kMaxRecords);
  // Tested by slot before a row is given out: if slot 1 of three has no purpose, only slots 0 and
  // 2 are drawn.
  auto prints = [&](int slot) {
    return !FieldEmpty(m_pDoc->m_aContingentLiabilities[slot].szPurpose);
  };
  for (const ScheduleRecord& record : frame.Records(count, prints)) {
    // The slot finds the liability in the document, while record.top says where its row goes.
    const ContingentLiability& c = m_pDoc->m_aContingentLiabilities[record.slot];
    frame.DrawRow(record.top, {ContingentTypeText(c.nType), FieldText(c.szPurpose),
                               FieldText(c.szToWhom), FormatDollars(c.nAmount),
                               FieldText(c.szMaturityDate), FormatDollars(c.nPayment)});
  }
  return frame.End();
}
