// Schedules 2a and 2b: one holding on two rows, the securities in 2a and the
// retirement holdings in 2b; holdings of the other schedule take no rows.
#include <algorithm>

#include "document/Formatting.h"
#include "document/WortholioDoc.h"
#include "platform/core/DC.h"
#include "print/PageGeometry.h"
#include "print/ScheduleTable.h"

namespace {

// Positions in this table are used as numbers further down: the split cells drawn in DrawHoldings
// are columns 2, 3 and 4, and its second DrawRow call starts at 5. Inserting or moving a column
// means changing those numbers and kInvestmentHeads too. The three split columns carry no head
// here because each has two captions.
const std::vector<ScheduleColumn> kInvestmentColumns = {
    {.width = 0.8125, .head = "Type", .align = CELLALIGN_CENTER, .wrap = TRUE, .headWrap = TRUE},
    {.width = 1.75, .head = "Description", .headWrap = TRUE, .smallFrom = 32},
    {.width = 0.75, .align = CELLALIGN_CENTER, .split = TRUE},
    {.width = 1.0, .align = CELLALIGN_RIGHT, .split = TRUE},
    {.width = 1.2, .align = CELLALIGN_RIGHT, .split = TRUE},
    {.head = "Registered to", .headWrap = TRUE, .halvesRest = TRUE, .smallFrom = 25},
    {.head = "Pledged to", .headWrap = TRUE, .smallFrom = 25},
};

// The first number is a split column of the table above, the second its upper (0) or lower (1)
// half. Captions must stay in the order DrawSplitCell gets its values, so Exchange stands over
// Symbol.
const std::vector<ScheduleHead> kInvestmentHeads = {
    {2, 0, 1, "Exchange", 8, TRUE},       {2, 1, 1, "Symbol", 8, TRUE},
    {3, 0, 1, "Nbr. of Shares", 8, TRUE}, {3, 1, 1, "Share Value", 8, TRUE},
    {4, 0, 1, "Market Value", 8, TRUE},   {4, 1, 1, "Income Last Year", 8, TRUE},
};

// Builds from the two vectors above, so they must stay defined before the layouts that call this
// at start-up; otherwise it would read vectors not yet constructed.
ScheduleLayout InvestmentLayout(const char* title) {
  return ScheduleLayout{.title = title,
                        .headRows = 2,
                        .recordRows = 2,
                        .thickOutline = TRUE,
                        .columns = kInvestmentColumns,
                        .heads = kInvestmentHeads};
}

std::string TypeName(int type) {
  switch (type) {
    case INVTYPE_STOCKS:
      return "Stocks";
    case INVTYPE_BONDS:
      return "Bonds";
    case INVTYPE_MUTUAL_FUNDS:
      return "Mutual Funds";
    case INVTYPE_401K:
      return "401k";
    case INVTYPE_SEP_IRA:
      return "SEPs";
    case INVTYPE_RETIREMENT_FUNDS:
      return "Retirement Mutual Funds";
    default:
      return {};
  }
}

// Both tests are ranges, so they depend on the numeric order of the INVTYPE constants. A type
// outside both ranges prints in neither schedule.
bool IsRetirement(int type) { return type >= INVTYPE_401K && type <= INVTYPE_RETIREMENT_FUNDS; }
bool IsSecurity(int type) { return type >= INVTYPE_STOCKS && type <= INVTYPE_MUTUAL_FUNDS; }

}  // namespace

const ScheduleLayout kInvestmentScheduleLayout = InvestmentLayout("SCHEDULE 2a: INVESTMENTS");
const ScheduleLayout kRetirementScheduleLayout =
    InvestmentLayout("SCHEDULE 2b: RETIREMENT INVESTMENTS");

int CStatementPrintJob::DrawInvestmentSchedule(CDC* pDC, int y) {
  return DrawHoldings(pDC, y, PRINTITEM_INVESTMENTS, &IsSecurity);
}

int CStatementPrintJob::DrawRetirementSchedule(CDC* pDC, int y) {
  return DrawHoldings(pDC, y, PRINTITEM_RETIREMENT, &IsRetirement);
}

// Does the work for both schedules; item picks the layout and takes picks the holdings. With no
// rows to print, y comes back unchanged and no frame is drawn.
int CStatementPrintJob::DrawHoldings(CDC* pDC, int y, int item, bool (*takes)(int type)) {
  if (ScheduleRowCount(item) <= 0) return y;
  CScheduleFrame frame = OpenSchedule(pDC, item, y);
  frame.DrawFrame();
  const COLORREF oldColor = pDC->SetTextColor(RGB(0, 0, 0));
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const int count = std::clamp(m_pDoc->m_nInvestmentCount, 0, kMaxInvestments);
  auto prints = [&](int slot) { return takes(m_pDoc->m_aInvestments[slot].nType); };
  for (const ScheduleRecord& record : frame.Records(count, prints)) {
    const Investment& inv = m_pDoc->m_aInvestments[record.slot];
    frame.DrawRow(record.top, {TypeName(inv.nType), FieldText(inv.szDescription)});
    // Only stocks fill columns 2 and 3, and column 2 also needs the marketable flag. A bond leaves
    // both blank.
    const bool stock = inv.nType == INVTYPE_STOCKS;
    if (stock && inv.bMarketable != 0)
      frame.DrawSplitCell(2, record.top, FieldText(inv.szExchange), FieldText(inv.szSymbol));
    if (stock)
      frame.DrawSplitCell(3, record.top, FormatCents(inv.dQuantity), FormatCents(inv.dSharePrice));
    // The market value is rounded to whole dollars first: 1234.5 plus 0.5, truncated, gives 1235.
    frame.DrawSplitCell(4, record.top, FormatDollars(RoundToInt(inv.dMarketValue)),
                        FormatDollars(inv.nIncome));
    frame.DrawRow(record.top, {FieldText(inv.szRegisteredTo), FieldText(inv.szPledgedTo)}, 5);
  }
  pDC->SetBkMode(oldMode);
  pDC->SetTextColor(oldColor);
  return frame.End();
}
