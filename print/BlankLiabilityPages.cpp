// Pages 5 to 7 of the blank statement: life insurance and credit cards, notes
// payable to banks and contingent liabilities, business assets and vehicles.
#include "print/BlankSchedulePage.h"
#include "print/PageGeometry.h"
#include "print/PagePrinters.h"
#include "print/ScheduleTable.h"

namespace {

// Seven columns state widths, 7.75 in all, and the last states none. No shape callback goes with
// this layout, so the frame alone decides where the columns fall.
const ScheduleLayout kBlankInsuranceLayout = {
    .title = "SCHEDULE 5: LIFE INSURANCE AND ANNUITIES",
    .gridFromHeadRow = TRUE,
    .columns = {{.width = 1.75, .head = "Company"},
                {.width = 0.75, .head = "Face Amount"},
                {.width = 1.5, .head = "Beneficiary"},
                {.width = 0.75, .head = "Cash Value"},
                {.width = 0.75, .head = "Policy Loan"},
                {.width = 0.75, .head = "Net Cash Value", .headWrap = TRUE},
                {.width = 1.5, .head = "Insured"},
                {.head = "Pledged?\nYes or No", .headPoints = 6, .headWrap = TRUE}},
};

const ScheduleLayout kBlankCreditCardLayout = {
    .title = "SCHEDULE 5: CREDIT CARDS AND OTHER NOTES PAYABLE",
    .gridFromHeadRow = TRUE,
    .columns = {{.width = 3.125, .head = "Company"},
                {.width = 1.0, .head = "Date Opened"},
                {.width = 1.75, .head = "Credit Limit"},
                {.head = "Balance"}},
};

// Heads of up to three lines get two head rows here, while the insurance box sets no headRows and
// puts its two-line "Pledged?" head in 6 points instead.
const ScheduleLayout kBlankBankNotesLayout = {
    .title = "SCHEDULE 6: NOTES PAYABLE TO BANKS",
    .headRows = 2,
    .gridAtRight = TRUE,
    .columns = {{.width = 3.125, .head = "Holder's Name and Location"},
                {.width = 1.0, .head = "Original\nCommitment\nAmount", .headWrap = TRUE},
                {.width = 1.0, .head = "Date Opened\n(M / D / Y)", .headWrap = TRUE},
                {.width = 1.0, .head = "Current Balance"},
                {.width = 0.75, .head = "Maturity Date\n(M / D / Y)", .headWrap = TRUE},
                {.head = "Collateral"}},
};

const ScheduleLayout kBlankContingentLayout = {
    .title = "SCHEDULE 7 : CONTINGENT LIABILITIES",
    .columns = {{.width = 2.75, .head = "Type of Contingency"},
                {.width = 1.375, .head = "Purpose"},
                {.width = 1.5, .head = "To Whom"},
                {.width = 1.0, .head = "Amount"},
                {.head = "Maturity Date or Exp. Date", .headWrap = TRUE}},
};

// The columns carry no widths because ShapeBusinessAssetColumns replaces their spans before the
// frame is drawn.
const ScheduleLayout kBlankBusinessAssetsLayout = {
    .title = "SCHEDULE 8 : BUSINESS ASSETS",
    .columns = {{.head = "Description"}, {.head = "Value"}},
};

// Sixths of the box: five for the description, one for the value, which may
// end a few units short of the box's right edge.
void ShapeBusinessAssetColumns(CScheduleFrame& frame) {
  const int x0 = frame.Box().left;
  // Integer division drops up to 5 units: a box 1505 wide gives s = 250, so the columns end at
  // 1500 from its left edge.
  const int s = (frame.Box().right - x0) / 6;
  frame.SetColumns({{x0, x0 + 5 * s}, {x0 + 5 * s, x0 + 6 * s}});
  // The rules are given the same x values as the column ends. If only one of the two calls were
  // changed, the lines would no longer meet the cells.
  frame.SetGridEdges({x0 + 5 * s, x0 + 6 * s});
}

int DrawBlankBusinessAssetsSchedule(const CBlankSchedulePage& g, int y) {
  return g.DrawEmptySchedule(kBlankBusinessAssetsLayout, y, 8, ShapeBusinessAssetColumns);
}

// The vehicles box is the filled statement's Schedule 9 with no vehicles.
int DrawBlankVehicleSchedule(const CBlankSchedulePage& g, int y) {
  // The layout is shared, so a change to its columns or title shows up in both statements; only
  // the 10 rows are chosen here.
  return g.DrawEmptySchedule(kVehicleScheduleLayout, y, 10);
}

int DrawBlankInsuranceSchedule(const CBlankSchedulePage& g) {
  // Placed from the top of the sheet, not from the page rectangle.
  return g.DrawEmptySchedule(kBlankInsuranceLayout, g.Sc(1.5), 12);
}

int DrawBlankCreditCardSchedule(const CBlankSchedulePage& g, int y) {
  return g.DrawEmptySchedule(kBlankCreditCardLayout, y, 12);
}

int DrawBlankBankNotesSchedule(const CBlankSchedulePage& g) {
  // Unlike the insurance box on page 5, this one hangs from the heading, so it moves if the page
  // rectangle or the heading band changes.
  return g.DrawEmptySchedule(kBlankBankNotesLayout, g.HeadingBottom() + g.Sc(kBlockGapInches), 13);
}

int DrawBlankContingentSchedule(const CBlankSchedulePage& g, int y) {
  return g.DrawEmptySchedule(kBlankContingentLayout, y, 13);
}

}  // namespace

// Rows are 0.3 inches here, so the two boxes of 12 rows take 3.6 inches each. The inner call draws
// the insurance box first and hands back its bottom edge, from which the credit card box is
// placed.
void PrintBlankPage5(CDC* pDC, const PageContext& page) {
  const CBlankSchedulePage g(pDC, page, 0.3);
  g.DrawHeading(5);
  DrawBlankCreditCardSchedule(g, DrawBlankInsuranceSchedule(g) + g.Sc(kBlockGapInches));
}

// Two boxes of 13 rows at 0.3 inches come to 7.8 inches plus the gap, so there is little room for
// more rows on a letter-size sheet.
void PrintBlankPage6(CDC* pDC, const PageContext& page) {
  const CBlankSchedulePage g(pDC, page, 0.3);
  g.DrawHeading(6);
  DrawBlankContingentSchedule(g, DrawBlankBankNotesSchedule(g) + g.Sc(kBlockGapInches));
}

// Back to rows of 0.2 inches, where 8 and 10 rows take 3.6 inches together. The first box touches
// the heading band with no gap, and the space between the boxes is a fixed 0.25 inches, not
// kBlockGapInches.
void PrintBlankPage7(CDC* pDC, const PageContext& page) {
  const CBlankSchedulePage g(pDC, page, 0.2);
  g.DrawHeading(7);
  DrawBlankVehicleSchedule(g, DrawBlankBusinessAssetsSchedule(g, g.HeadingBottom()) + g.Sc(0.25));
}
