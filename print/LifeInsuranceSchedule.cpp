// Schedule 4: one policy a row, in rows of 0.3 inch; a policy with neither a
// company nor a face amount takes no row.
#include <algorithm>

#include "document/Formatting.h"
#include "document/WortholioDoc.h"
#include "print/ScheduleTable.h"

// The columns stand in the order of the eight values DrawLifeInsuranceSchedule passes to DrawRow,
// so the two lists must change together. The first seven widths add up to 7.75 inches; the last
// column gives none.
const ScheduleLayout kLifeInsuranceScheduleLayout = {
    .title = "SCHEDULE 4: LIFE INSURANCE AND ANNUITIES",
    .headRows = 1,
    .recordRows = 1,
    .gridFromHeadRow = TRUE,
    .columns =
        {{.width = 1.75, .head = "Company", .wrap = TRUE},
         {.width = 0.75, .head = "Face Amount", .align = CELLALIGN_RIGHT},
         {.width = 1.5, .head = "Beneficiary", .align = CELLALIGN_CENTER, .wrap = TRUE},
         {.width = 0.75, .head = "Cash Value", .align = CELLALIGN_RIGHT},
         {.width = 0.75, .head = "Policy Loan", .align = CELLALIGN_RIGHT},
         {.width = 0.75, .head = "Net Cash Value", .align = CELLALIGN_RIGHT, .headWrap = TRUE},
         {.width = 1.5, .head = "Insured", .align = CELLALIGN_CENTER, .wrap = TRUE},
         {.head = "Pledged?\nYes or No",
          .align = CELLALIGN_CENTER,
          .headPoints = 6,
          .headWrap = TRUE}},
};

// There is no early return for an empty list, unlike in DrawHoldings: the frame is opened and
// drawn even when no policy qualifies.
int CStatementPrintJob::DrawLifeInsuranceSchedule(CDC* pDC, int y) {
  CScheduleFrame frame = OpenSchedule(pDC, PRINTITEM_LIFE_INSURANCE, y);
  frame.DrawFrame();
  const int count = std::clamp(m_pDoc->m_nLifePolicyCount, 0, kMaxRecords);
  // Either field is enough: a face amount of 50000 without a company prints, while a policy with
  // only a cash value is skipped.
  auto prints = [&](int slot) {
    const LifePolicy& p = m_pDoc->m_aLifePolicies[slot];
    return !FieldEmpty(p.szCompany) || p.nFaceAmount > 0;
  };
  for (const ScheduleRecord& record : frame.Records(count, prints)) {
    // The slot finds the policy in the document and the top places its row; the two differ once a
    // policy has been skipped.
    const LifePolicy& p = m_pDoc->m_aLifePolicies[record.slot];
    // The net cash value prints as stored.
    frame.DrawRow(record.top, {FieldText(p.szCompany), FormatDollars(p.nFaceAmount),
                               FieldText(p.szBeneficiary), FormatDollars(p.nCashValue),
                               FormatDollars(p.nLoanAmount), FormatDollars(p.nNetCashValue),
                               FieldText(p.szInsured), p.bPledged != 0 ? "YES" : "NO"});
  }
  return frame.End();
}
