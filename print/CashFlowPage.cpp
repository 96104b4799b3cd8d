// The cash-flow statement: the filled page with three years of sources and
// uses, and the blank statement's page 9 with two year columns to fill in.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "document/Formatting.h"
#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"
#include "platform/core/Services.h"
#include "print/DrawingPrimitives.h"
#include "print/PageDrawing.h"
#include "print/PageGeometry.h"
#include "print/PageHeading.h"
#include "print/PagePrinters.h"

namespace {

// In inches, like the other double constants here; Scale turns it into device units once a page,
// so at 600 units an inch a row is about 131 units high.
constexpr double kRowPitch = 0.21875;
constexpr double kTitleBand = 0.25;
constexpr const char* kTitle = "Cash Flow Statement";
constexpr const char* kSurplus = "CASH FLOW SURPLUS (DEFICIT)";
// Labels include the borrower's own descriptions, and "Estates & Trusts".
constexpr UINT kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT kRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// The order is tied to FilledSources: entries 0 to 3 are paired with amounts by hand, and entries
// 4 to 11 by index with slots 1 to 8 of the year columns. Moving a label without its amounts
// prints figures under the wrong name.
const char* const kSourceLabels[] = {
    "Salaries",
    "Commissions",
    "Bonuses",
    "Other income from employment",
    "Rents Received",
    "Dividends",
    "Interest Income",
    "Sale of Assets",
    "Royalities",
    "Distributions from Estates & Trusts",
    "Cash distributions from business, partnerships, or joint ventures",
    "Income tax refund received this year",
};
// FilledUses reads entry k beside prior[k], current[k] and Row(k), so a label's position is also
// the index of its amount in every year.
const char* const kUseLabels[] = {
    "Personal expenses: Mortgage / Lease",
    "Personal expenses: Utilities",
    "Personal expenses: Household",
    "Personal expenses: Miscellaneous",
    "Bank loans - principal and interest",
    "Other loans - principal and interest",
    "Insurance Payments",
    "Income Tax withheld from your income",
    "Credit Card Debt",
};
// BlankTable takes this many labels from the front of kUseLabels, so the row it leaves out has to
// stay last in that array.
constexpr int kBlankUseLabels = 8;  // the blank page has no credit-card row

// What a year cell of a line shows.
enum class CellKind {
  Amount,      // the line's amount of that year
  Blank,       // an empty cell, framed thin
  BlankTotal,  // an empty cell framed with the total's pen
};

struct CashFlowLine {
  std::string label;
  bool total = false;  // the label right-aligned
  CellKind cells = CellKind::Amount;
  // Needs one entry for each of the table's years when cells is Amount, in the same order as the
  // heads. Blank lines leave it empty, which works because DrawYearCell reads it for Amount only.
  std::vector<std::int32_t> amounts;  // one a year column
};

// The contents of one box, built by the Filled and Blank functions and drawn by DrawCashFlowTable.
// The table must have at least one year, since the drawing divides the width by their number. It
// does not own the surplus line: the caller keeps that alive until the table is drawn.
struct CashFlowTable {
  const char* title;
  const char* head;
  double labelWidth;  // inches
  std::vector<std::string> years;
  std::vector<CashFlowLine> lines;        // the box's rows under its head, the total last
  const CashFlowLine* surplus = nullptr;  // one empty row below the box
};

// An invalid clock reading gives year 0 and printing goes on; the filled page's heads are then
// Year -1, Year 0 and Year 1.
int CurrentYear() {
  const LocalTime now = Services().Now();
  return now.valid ? now.year : 0;
}

std::string YearHead(int year) { return "Year " + std::to_string(year); }

// The box's bottom: title bar, head row and one row a line.
int TableBottom(const CashFlowTable& t, int top, int p) {
  // The 2 counts the title bar and the head row. The filled sources have 17 rows and a total, 18
  // lines, so the box is 20 pitches high. The surplus row lies outside this height, so whoever
  // places something below a table with a surplus must add it.
  return top + (static_cast<int>(t.lines.size()) + 2) * p;
}

// The column number picks the amount, and the cell rectangle is worked out by the caller, so the
// same routine serves the rows in the box and the surplus row below it.
void DrawYearCell(CDC* pDC, const CashFlowLine& line, int column, RECT cell, int U) {
  switch (line.cells) {
    case CellKind::Amount:
      DrawLabelBox(pDC, 8, cell.left, cell.top, cell.right, cell.bottom,
                   FormatDollars(line.amounts[static_cast<std::size_t>(column)]), U, kRight);
      break;
    case CellKind::Blank:
      DrawBox(pDC, cell.left, cell.top, cell.right, cell.bottom);
      break;
    case CellKind::BlankTotal:
      DrawPageRect(pDC, cell, Scale(0.01, U), FALSE);
      break;
  }
}

// The title box, the label column, then each year column from its head down.
void DrawCashFlowTable(CDC* pDC, const PageContext& page, const CashFlowTable& t, int top) {
  const int U = page.U;
  const int p = Scale(kRowPitch, U);
  const int left = page.rect.left + 2;
  const int right = page.rect.right - page.rect.left - 2;
  const int bottom = TableBottom(t, top, p);
  // The label column has a fixed width in inches; the year columns share whatever is left up to
  // the right edge.
  const int labelRight = left + Scale(t.labelWidth, U);
  const int headTop = top + p;
  const int surplusTop = bottom + p;

  DrawTitleBox(pDC, left, top, right, bottom, t.title, p, U);
  DrawCell(pDC, 8, left, headTop, labelRight, headTop + p, t.head, FALSE, U, kHeadCell);
  int y = headTop + p;
  for (const CashFlowLine& line : t.lines) {
    DrawLabelBox(pDC, 8, left, y, labelRight, y + p, line.label, U, line.total ? kRight : kLeft);
    y += p;
  }
  if (t.surplus != nullptr)
    DrawLabelBox(pDC, 8, left, surplusTop, labelRight, surplusTop + p, t.surplus->label, U, kRight);

  const int columns = static_cast<int>(t.years.size());
  // Whole units only, so the division can leave a remainder. With 1000 units and three years, w is
  // 333 and the columns are 333, 333 and 334 wide: the last one runs to the right edge instead of
  // stopping a unit short of the frame.
  const int w = (right - labelRight) / columns;
  for (int c = 0; c < columns; ++c) {
    const int x0 = labelRight + c * w;
    const int x1 = c + 1 == columns ? right : x0 + w;
    DrawCell(pDC, 8, x0, headTop, x1, headTop + p, t.years[static_cast<std::size_t>(c)], FALSE, U,
             kHeadCell);
    // Each column starts again just below the head, using the same steps as the label loop, so
    // that its cells line up with the labels.
    y = headTop + p;
    for (const CashFlowLine& line : t.lines) {
      DrawYearCell(pDC, line, c, {x0, y, x1, y + p}, U);
      y += p;
    }
    if (t.surplus != nullptr)
      DrawYearCell(pDC, *t.surplus, c, {x0, surplusTop, x1, surplusTop + p}, U);
  }
}

// The three amounts must come in the order of FilledYears: last year, this year, next year. The
// label starts out left-aligned; the callers set total afterwards on the rows that close a box.
CashFlowLine Line(std::string label, std::int32_t prior, std::int32_t current, std::int32_t next) {
  return {std::move(label), false, CellKind::Amount, {prior, current, next}};
}

// The middle head is the current year, so for 2030 the columns read Year 2029, Year 2030 and Year
// 2031.
std::vector<std::string> FilledYears() {
  const int y = CurrentYear();
  return {YearHead(y - 1), YearHead(y), YearHead(y + 1)};
}

// Each source gets a row even when its amounts are zero or its description is empty, so the box
// keeps its height whatever the document holds. The past two years come partly from arrays and
// partly from separate fields, and next year from named fields, which is why the rows are paired
// up by hand.
CashFlowTable FilledSources(const CWortholioDoc& d) {
  CashFlowTable t{"CASH FLOW (SOURCES)", "SOURCES OF CASH", 4.25, FilledYears(), {}};
  const std::int32_t* prior = d.m_SourcesPrior.anAmounts;
  const std::int32_t* current = d.m_SourcesCurrent.anAmounts;
  const CCashSourceData& next = d.m_SourcesNext;
  auto& l = t.lines;
  l.push_back(Line(kSourceLabels[0], prior[0], current[0], next.m_nSalaries));
  l.push_back(
      Line(kSourceLabels[1], d.m_nCommissionsPrior, d.m_nCommissionsCurrent, next.m_nCommissions));
  l.push_back(Line(kSourceLabels[2], d.m_nBonusesPrior, d.m_nBonusesCurrent, next.m_nBonuses));
  l.push_back(Line(kSourceLabels[3], d.m_nOtherEmploymentIncomePrior,
                   d.m_nOtherEmploymentIncomeCurrent, next.m_nOtherEmploymentIncome));
  // Listed in the order of labels 4 to 11, because the loop below reads entry k - 1 for label k +
  // 3. For k = 1 that is the rents entry with label 4, Rents Received.
  const std::int32_t nextAmounts[] = {
      GetRentsNextYear(&d),
      next.m_nDividends,
      next.m_nInterest,
      next.m_nAssetSales,
      next.m_nRoyalties,
      next.m_nEstateTrustDistributions,
      next.m_nBusinessDistributions,
      next.m_nTaxRefund,
  };
  // Rows 5 to 12 hold the column's amounts 1 to 8; the rents as the total counts them.
  for (int k = 1; k <= 8; ++k)
    l.push_back(Line(kSourceLabels[k + 3], prior[k],
                     k == kSourceRents ? GetRentsThisYear(&d) : current[k], nextAmounts[k - 1]));
  // Slot 9 of the arrays holds the first of the borrower's own sources; the other four have fields
  // of their own for each year.
  l.push_back(Line(FieldText(d.m_szOtherSource1), prior[9], current[9], next.m_nOther1));
  l.push_back(Line(FieldText(d.m_szOtherSource2), d.m_nOtherSource2Prior, d.m_nOtherSource2Current,
                   next.m_nOther2));
  l.push_back(Line(FieldText(d.m_szOtherSource3), d.m_nOtherSource3Prior, d.m_nOtherSource3Current,
                   next.m_nOther3));
  l.push_back(Line(FieldText(d.m_szOtherSource4), d.m_nOtherSource4Prior, d.m_nOtherSource4Current,
                   next.m_nOther4));
  l.push_back(Line(FieldText(d.m_szOtherSource5), d.m_nOtherSource5Prior, d.m_nOtherSource5Current,
                   next.m_nOther5));
  // The totals come from the document's total functions and are not added up from the rows above.
  // A change in where a row gets its amount must therefore be matched there, or the printed column
  // no longer adds up.
  CashFlowLine total = Line("TOTAL CASH RECEIVED", GetCashSourcesTotalLastYear(&d),
                            GetCashSourcesTotalThisYear(&d), GetCashSourcesTotalNextYear(&d));
  total.total = true;
  l.push_back(total);
  return t;
}

CashFlowTable FilledUses(const CWortholioDoc& d) {
  CashFlowTable t{"CASH FLOW (USES)", "USE OF CASH", 4.25, FilledYears(), {}};
  const std::int32_t* prior = d.m_UsesPrior.anAmounts;
  // This year's computed cells as the total counts them, whatever forms were opened.
  const CashUseColumn thisYear = GetCashUsesThisYear(&d);
  // Points into the local thisYear, which must stay a named variable for as long as the rows are
  // being built.
  const std::int32_t* current = thisYear.anAmounts;
  for (int k = 0; k < 9; ++k)
    t.lines.push_back(Line(kUseLabels[k], prior[k], current[k], d.m_UsesNext.Row(k)));
  // Next year's column stores the borrower's own uses straight after the nine fixed ones, so the
  // first of them, k = 0, is its row 9.
  for (int k = 0; k < kOtherCashUses; ++k) {
    const OtherCashUse& u = d.m_aOtherUses[k];
    t.lines.push_back(
        Line(FieldText(u.szDescription), u.nPrior, u.nCurrent, d.m_UsesNext.Row(9 + k)));
  }
  CashFlowLine total = Line("TOTAL CASH OUTLAYS", GetCashUsesTotalLastYear(&d),
                            GetCashUsesTotalThisYear(&d), GetCashUsesTotalNextYear(&d));
  total.total = true;
  t.lines.push_back(total);
  return t;
}

// Pass Blank or BlankTotal only: the line has no amounts, and an Amount cell would index an empty
// vector.
CashFlowLine BlankLine(std::string label, CellKind cells, bool total = false) {
  return {std::move(label), total, cells, {}};
}

// Makes n labelled rows, one row for everything else and the total, so the uses with 8 labels come
// to 10 lines. The label column is an inch wider than on the filled page, which two year columns
// instead of three allow.
CashFlowTable BlankTable(const char* title, const char* head, const char* const* labels, int n,
                         const char* other, const char* total) {
  const std::vector<std::string> years = {
      "Prior Calendar Year " + std::to_string(CurrentYear() - 1), "Projected Calendar Year"};
  CashFlowTable t{title, head, 5.25, years, {}};
  for (int k = 0; k < n; ++k) t.lines.push_back(BlankLine(labels[k], CellKind::Blank));
  t.lines.push_back(BlankLine(other, CellKind::Blank));
  t.lines.push_back(BlankLine(total, CellKind::BlankTotal, true));
  return t;
}

}  // namespace

// Prints nothing without a DC or a document. The sources box starts at a fixed height and the uses
// box is placed from its computed bottom, so adding a source row pushes the uses down by one
// pitch.
void PrintCashFlowPage(CDC* pDC, const PageContext& page, int pageNo) {
  if (pDC == nullptr || page.doc == nullptr) return;
  const CWortholioDoc& d = *page.doc;
  const int p = Scale(kRowPitch, page.U);
  DrawPageHeading(pDC, page, FilledPageHeading(kTitle, kTitleBand, d, pageNo, page.pageTotal));

  const int sourcesTop = Scale(1.5, page.U);
  const CashFlowTable sources = FilledSources(d);
  DrawCashFlowTable(pDC, page, sources, sourcesTop);

  CashFlowTable uses = FilledUses(d);
  // Must outlive the DrawCashFlowTable call below, because the table keeps only its address.
  const CashFlowLine surplus = Line(kSurplus, GetCashSurplusLastYear(&d),
                                    GetCashSurplusThisYear(&d), GetCashSurplusNextYear(&d));
  uses.surplus = &surplus;
  DrawCashFlowTable(pDC, page, uses,
                    TableBottom(sources, sourcesTop, p) + Scale(kBlockGapInches, page.U));
}

// Unlike the filled page it does not require page.doc, as its rows come from the label arrays and
// the clock alone.
void PrintBlankPage9(CDC* pDC, const PageContext& page) {
  if (pDC == nullptr) return;
  const int p = Scale(kRowPitch, page.U);
  DrawPageHeading(pDC, page, BlankPageHeading(kTitle, kTitleBand, 9));

  const int sourcesTop = Scale(1.5, page.U);
  const CashFlowTable sources = BlankTable("CASH FLOW (SOURCES)", "SOURCES OF CASH", kSourceLabels,
                                           static_cast<int>(std::size(kSourceLabels)),
                                           "Other sources of cash", "TOTAL CASH RECEIVED");
  DrawCashFlowTable(pDC, page, sources, sourcesTop);

  CashFlowTable uses = BlankTable("CASH FLOW (USES)", "USE OF CASH", kUseLabels, kBlankUseLabels,
                                  "Other uses of cash", "TOTAL CASH OUTLAYS");
  const CashFlowLine surplus = BlankLine(kSurplus, CellKind::BlankTotal, true);
  uses.surplus = &surplus;
  DrawCashFlowTable(pDC, page, uses,
                    TableBottom(sources, sourcesTop, p) + Scale(kBlockGapInches, page.U));
}
