// Pages 2 to 4 of the blank statement: cash and investments, receivables and
// the first two property forms, then three more property forms.
#include <utility>
#include <vector>

#include "print/BlankSchedulePage.h"
#include "print/DrawingPrimitives.h"
#include "print/PageGeometry.h"
#include "print/PagePrinters.h"

namespace {

// No column states a width here; ShapeCashColumns supplies the four spans, in this order, so a
// column added here needs a span there.
const ScheduleLayout kBlankCashLayout = {
    .title = "SCHEDULE 1: CASH IN BANKS AND OTHER INSTITUTIONS",
    .gridAtRight = TRUE,
    .columns = {{.head = "Name and Location"},
                {.head = "Type of Account"},
                {.head = "Current Balance ($)"},
                {.head = "Pledged?"}},
};

// Schedules 2a and 2b differ only in their titles.
std::vector<ScheduleColumn> InvestmentColumns() {
  // Each call builds a fresh list, so the two layouts own separate but equal columns. The first
  // six widths add up to 5.325; the last two columns state none, and ShapeInvestmentColumns
  // settles the border between them.
  return {{.width = 0.8125, .head = "Face Value or No. Shares", .headWrap = TRUE},
          {.width = 1.75, .head = "Description\nof\nInvestment", .headWrap = TRUE},
          {.width = 0.75, .head = "Stock\nExchange", .headWrap = TRUE},
          {.width = 0.5, .head = "Price Per\nShare", .headWrap = TRUE},
          {.width = 0.7, .head = "Present\nMarket\nValue", .headWrap = TRUE},
          {.width = 0.8125, .head = "Income\nReceived Last\nYear", .headWrap = TRUE},
          {.head = "Registered to\nWhom", .headWrap = TRUE},
          {.head = "If Pledged to Whom", .headWrap = TRUE}};
}

const ScheduleLayout kBlankInvestmentLayout = {
    .title = "SCHEDULE 2a: INVESTMENTS",
    .headRows = 2,
    .thickOutline = TRUE,
    .columns = InvestmentColumns(),
};

const ScheduleLayout kBlankRetirementLayout = {
    .title = "SCHEDULE 2b: RETIREMENT INVESTMENTS",
    .headRows = 2,
    .thickOutline = TRUE,
    .columns = InvestmentColumns(),
};

// Drawn without a shape callback, so the columns stay where the frame puts them.
const ScheduleLayout kBlankReceivableLayout = {
    .title = "SCHEDULE 3: ACCOUNTS RECEIVABLE AND NOTES RECEIVABLE",
    .headRows = 2,
    .thickOutline = TRUE,
    .columns =
        {{.width = 2.75, .head = "Name and Address of Debtor"},
         {.width = 0.5, .head = "Is Debtor\na\nRelative?", .headPoints = 6, .headWrap = TRUE},
         {.width = 0.7, .head = "Amount\nOwing", .headWrap = TRUE},
         {.width = 0.875, .head = "Date\nof\nOrigination", .headWrap = TRUE},
         {.width = 1.3, .head = "Description or\nNature\nof Debt", .headWrap = TRUE},
         {.width = 1.7, .head = "Description of\nCollateral\nHeld", .headWrap = TRUE},
         {.head = "Final\nPayoff\nDate", .headWrap = TRUE}},
};

constexpr int kPropertiesOnPage3 = 2;
// Must stay one above kPropertiesOnPage3, or a property form would be skipped or printed twice.
// The note on page 4 spells out the number 5 in its text, so it has to change together with
// kLastProperty.
constexpr int kFirstPropertyOnPage4 = 3;
constexpr int kLastProperty = 5;

// Schedule 1's cells are shares of the box: a half, a third of that, and
// halves of the rest.
void ShapeCashColumns(CScheduleFrame& frame) {
  const int x0 = frame.Box().left;
  const int x1 = frame.Box().right;
  // In a box from 0 to 2400 the edges fall at 1200, 1600 and 2000. The last span ends at x1
  // itself, so what the integer divisions drop goes to the last cell.
  const int e1 = x0 + (x1 - x0) / 2;
  const int e2 = e1 + (e1 - x0) / 3;
  const int e3 = e2 + (x1 - e2) / 2;
  frame.SetColumns({{x0, e1}, {e1, e2}, {e2, e3}, {e3, x1}});
}

// The second-last investment cell takes half of what the cells before it leave.
void ShapeInvestmentColumns(CScheduleFrame& frame) {
  // The count comes from the Schedule 2a layout although Schedule 2b is shaped here as well. That
  // holds because both take their columns from InvestmentColumns; giving one of them a different
  // number of columns would break it.
  const int n = static_cast<int>(kBlankInvestmentLayout.columns.size());
  std::vector<std::pair<int, int>> columns;
  columns.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) columns.emplace_back(frame.ColumnLeft(k), frame.ColumnRight(k));
  auto& [left, right] = columns[n - 2];
  // With left at 3200 and the box ending at 4800, the border lands at 4000. The last column must
  // then start at this same x, or the two would overlap or leave a gap; its right edge is kept.
  right = left + (frame.Box().right - left) / 2;
  columns[n - 1].first = right;
  frame.SetColumns(std::move(columns));
}

// The title bar, then the property forms first .. last below it, half a row
// apart; returns the first-row rectangle under the last one.
RECT DrawRealEstate(const CBlankSchedulePage& g, int top, const char* title, int first, int last) {
  RECT row = g.DrawTitleBar(top, title);
  // With rows of 40 units the rectangle moves down by 60: 40 to clear the bar and 20 for the gap.
  // Top and bottom move together, so it stays one row high, as the property block expects of its
  // first row.
  const int r = g.Row();
  // Half a row of space under the bar.
  row.top += r * 3 / 2;
  row.bottom += r * 3 / 2;
  for (int property = first; property <= last; ++property) {
    // The block reports its height of 14 rows, so with r = 40 each step is 560 + 20 = 580 units.
    const int step = DrawBlankPropertyBlock(g.DC(), property, row, r, g.U()) + r / 2;
    row.top += step;
    row.bottom += step;
  }
  return row;
}

int DrawBlankCashSchedule(const CBlankSchedulePage& g) {
  // Placed from the top of the sheet, not from the page rectangle.
  return g.DrawEmptySchedule(kBlankCashLayout, g.Sc(1.0), 12, ShapeCashColumns);
}

int DrawBlankInvestmentSchedule(const CBlankSchedulePage& g, int y) {
  return g.DrawEmptySchedule(kBlankInvestmentLayout, y, 18, ShapeInvestmentColumns);
}

int DrawBlankRetirementSchedule(const CBlankSchedulePage& g, int y) {
  return g.DrawEmptySchedule(kBlankRetirementLayout, y, 18, ShapeInvestmentColumns);
}

int DrawBlankSchedule3(const CBlankSchedulePage& g) {
  return g.DrawEmptySchedule(kBlankReceivableLayout, g.Sc(1.0), 13);
}

void DrawBlankSchedule4(const CBlankSchedulePage& g, int y) {
  DrawRealEstate(g, y, "SCHEDULE 4: REAL ESTATE", 1, kPropertiesOnPage3);
}

void DrawBlankRealEstateContinued(const CBlankSchedulePage& g) {
  // The rectangle that comes back lies half a row below the last form, which is where the note
  // goes.
  const RECT note =
      DrawRealEstate(g, g.HeadingBottom() + g.Sc(kBlockGapInches),
                     "SCHEDULE 4: REAL ESTATE Continued:", kFirstPropertyOnPage4, kLastProperty);
  DrawCell(g.DC(), 10, note.left, note.top, note.right, note.bottom,
           "If you have more than 5 properties, please make copies of this page.", FALSE, g.U(),
           kGrayLabelCell);
}

}  // namespace

// Each schedule returns its bottom edge, and that plus the gap is the next one's top, so the
// drawing order is also the layout order. The 12, 18 and 18 rows asked for come to 9.6 inches at
// 0.2 inches a row.
void PrintBlankPage2(CDC* pDC, const PageContext& page) {
  const CBlankSchedulePage g(pDC, page, 0.2);
  g.DrawHeading(2);
  const int cash = DrawBlankCashSchedule(g);
  const int investments = DrawBlankInvestmentSchedule(g, cash + g.Sc(kBlockGapInches));
  DrawBlankRetirementSchedule(g, investments + g.Sc(kBlockGapInches));
}

void PrintBlankPage3(CDC* pDC, const PageContext& page) {
  const CBlankSchedulePage g(pDC, page, 0.2);
  g.DrawHeading(3);
  // Schedule 3 is drawn while the argument is being worked out, hence before Schedule 4, whose top
  // depends on it.
  DrawBlankSchedule4(g, DrawBlankSchedule3(g) + g.Sc(kBlockGapInches));
}

// Bar, gap, three forms with their half-row spaces and the note take 1 + 0.5 + 43.5 + 1 = 46 rows,
// or 9.2 inches below the starting point. A further form would add 2.9 inches.
void PrintBlankPage4(CDC* pDC, const PageContext& page) {
  const CBlankSchedulePage g(pDC, page, 0.2);
  g.DrawHeading(4);
  DrawBlankRealEstateContinued(g);
}
