// The cash-flow page and blank page 9. At 100 units per inch the row pitch p
// is 21; the sources box starts at 150, its label column ends at 427 and its
// year columns are 140 wide: 427, 567 and 707 to the box's right at 848.
#include <functional>

#include "LastPagesFixture.h"
#include "document/Formatting.h"
#include "print/PagePrinters.h"
#include "tests/support/Statements.h"

namespace {

// Prints the cash-flow page and blank page 9 into a recording device context and checks where
// boxes, cells and texts landed and what they say. A test fills the fixture's statement or sets
// its fake clock, prints, and then looks the drawing up by the rectangle the layout must give it.
// The constants and the two cell helpers turn a table, row and year into that rectangle. Some
// tests also read the statement after printing, because amounts the page works out must not be
// written back to it. The blank page has other row counts and columns, which its tests work out
// for themselves.
constexpr int kP = 21;
constexpr int kSourcesTop = 150;
// The sources box has 20 rows: title, heads, 17 items and the total. The 12 is an eighth of an
// inch, 12.5 units cut to whole ones, so the uses box starts at 150 + 420 + 12 = 582.
constexpr int kUsesTop = kSourcesTop + 20 * kP + 12;
constexpr int kLabelRight = 427;
// Four edges for three columns: 848 only closes the last one, so a column index runs from 0 to 2.
// The 421 units from 427 to 848 do not divide by three, and the last column takes the odd unit:
// 141 against 140.
constexpr int kColumnLefts[] = {427, 567, 707, 848};

enum Table { kSources, kUses };

// The year cell of a row (1 is the first under the head).
RECT YearCell(Table t, int row, int column) {
  // The 1 skips the title row, which makes row 0 the heads. In the sources table row 1 starts at
  // 150 + 2 * 21 = 192, and the total, row 18, runs from 549 to 570, the bottom of the box.
  const int top = (t == kSources ? kSourcesTop : kUsesTop) + (1 + row) * kP;
  return {kColumnLefts[column], top, kColumnLefts[column + 1], top + kP};
}
RECT LabelCell(Table t, int row) {
  const int top = (t == kSources ? kSourcesTop : kUsesTop) + (1 + row) * kP;
  return {2, top, kLabelRight, top + kP};
}

class CashFlowPage : public LastPages {
 protected:
  void Print() {
    // Some tests print more than once. Without clearing, a cell would hold the texts of both runs,
    // and CellText gives null unless it finds exactly one.
    dc.Clear();
    PrintCashFlowPage(&dc, Page(), 7);
  }
};

TEST_F(CashFlowPage, BoxesStandOneAndAHalfInchesDownAndAnEighthApart) {
  Print();
  const auto* sources = FindRect(dc, {2, kSourcesTop, 848, kSourcesTop + 20 * kP});
  ASSERT_NE(sources, nullptr);
  EXPECT_TRUE(sources->hollow());
  // Seventeen rows: title, heads, 14 items and the total.
  EXPECT_NE(FindRect(dc, {2, kUsesTop, 848, kUsesTop + 17 * kP}), nullptr);
  EXPECT_EQ(dc.FindText("CASH FLOW (SOURCES)")->rect, (RECT{2, 150, 848, 171}));
  EXPECT_EQ(dc.FindText("CASH FLOW (USES)")->rect, (RECT{2, kUsesTop, 848, kUsesTop + kP}));
  const auto* head = dc.FindText("SOURCES OF CASH");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->rect, (RECT{2, 171, 427, 192}));
  EXPECT_EQ(head->font.lfWeight, FW_BOLD);
}

// The same layout on a page of 5100 x 6600 units: one and a half inches are 900 units, and the 20
// rows of the sources box take 20 * 131 = 2620. The pitch is not six times the 21 units it has at
// 100 per inch, so the constants above cannot simply be scaled.
TEST_F(CashFlowPage, SixHundredUnitsPerInchGiveTheRowPitchOf131) {
  dc.Clear();
  PrintCashFlowPage(&dc, MakePageContext({0, 0, 5100, 6600}, &doc, 9), 7);
  EXPECT_NE(FindRect(dc, {2, 900, 5098, 900 + 2620}), nullptr);
}

TEST_F(CashFlowPage, YearHeadsComeFromTheClockNotFromTheStatement) {
  services.now.year = 2031;
  // A stored year that differs from the clock's: heads taken from the statement would be built
  // around 2019 and none of the three expected texts would be found.
  doc.m_SourcesCurrent.nYear = doc.m_UsesCurrent.nYear = 2019;
  Print();
  for (const char* year : {"Year 2030", "Year 2031", "Year 2032"}) {
    SCOPED_TRACE(year);
    const auto found = ExactTexts(dc, year);
    ASSERT_EQ(found.size(), 2u);  // one in each table
    EXPECT_EQ(found[0]->font.lfWeight, FW_BOLD);
  }
  EXPECT_EQ(ExactTexts(dc, "Year 2030")[0]->rect, (RECT{427, 171, 567, 192}));
  EXPECT_EQ(ExactTexts(dc, "Year 2032")[1]->rect,
            (RECT{707, kUsesTop + kP, 848, kUsesTop + 2 * kP}));
}

// Each case stores one amount in one field and expects it in one cell, which pins the field to its
// row and year. The fields follow no common pattern: some are array elements, some single members,
// and the index is not always the row less one, as with rents, index 1 in row 5.
TEST_F(CashFlowPage, EveryStoredAmountLandsInItsRowAndYear) {
  struct Case {
    const char* name;
    Table table;
    int row;
    int column;
    std::function<void(CWortholioDoc&)> set;
  };
  const Case cases[] = {
      {"salaries prior", kSources, 1, 0,
       [](CWortholioDoc& d) { d.m_SourcesPrior.anAmounts[0] = 1234; }},
      {"commissions current", kSources, 2, 1,
       [](CWortholioDoc& d) { d.m_nCommissionsCurrent = 1234; }},
      {"bonuses next", kSources, 3, 2, [](CWortholioDoc& d) { d.m_SourcesNext.m_nBonuses = 1234; }},
      {"other employment prior", kSources, 4, 0,
       [](CWortholioDoc& d) { d.m_nOtherEmploymentIncomePrior = 1234; }},
      {"rents current", kSources, 5, 1,
       [](CWortholioDoc& d) { d.m_SourcesCurrent.anAmounts[1] = 1234; }},
      {"estates next", kSources, 10, 2,
       [](CWortholioDoc& d) { d.m_SourcesNext.m_nEstateTrustDistributions = 1234; }},
      {"tax refund prior", kSources, 12, 0,
       [](CWortholioDoc& d) { d.m_SourcesPrior.anAmounts[8] = 1234; }},
      {"other source 1 current", kSources, 13, 1,
       [](CWortholioDoc& d) { d.m_SourcesCurrent.anAmounts[9] = 1234; }},
      {"other source 5 prior", kSources, 17, 0,
       [](CWortholioDoc& d) { d.m_nOtherSource5Prior = 1234; }},
      {"other source 5 next", kSources, 17, 2,
       [](CWortholioDoc& d) { d.m_SourcesNext.m_nOther5 = 1234; }},
      {"mortgage prior", kUses, 1, 0, [](CWortholioDoc& d) { d.m_UsesPrior.anAmounts[0] = 1234; }},
      {"mortgage next", kUses, 1, 2,
       [](CWortholioDoc& d) { d.m_UsesNext.m_nMortgageLease = 1234; }},
      {"credit cards prior", kUses, 9, 0,
       [](CWortholioDoc& d) { d.m_UsesPrior.anAmounts[8] = 1234; }},
      {"utilities current", kUses, 2, 1,
       [](CWortholioDoc& d) { d.m_UsesCurrent.anAmounts[1] = 1234; }},
      {"other use 1 prior", kUses, 10, 0,
       [](CWortholioDoc& d) { d.m_aOtherUses[0].nPrior = 1234; }},
      {"other use 5 current", kUses, 14, 1,
       [](CWortholioDoc& d) { d.m_aOtherUses[4].nCurrent = 1234; }},
      {"other use 5 next", kUses, 14, 2, [](CWortholioDoc& d) { d.m_UsesNext.m_nOther5 = 1234; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from a reset statement, so that an amount set by an earlier case cannot
    // show up in this one's totals.
    doc.ResetStatement();
    c.set(doc);
    Print();
    EXPECT_EQ(CellString(YearCell(c.table, c.row, c.column)), "1,234");
    // It adds to its year's total and nowhere else.
    const int totalRow = c.table == kSources ? 18 : 15;
    // An empty string here means that the cell was drawn with no amount. A cell that was not drawn
    // at all would give "<no single text>" and fail, so the two cannot be confused.
    for (int column = 0; column < 3; ++column)
      EXPECT_EQ(CellString(YearCell(c.table, totalRow, column)), column == c.column ? "1,234" : "");
    const auto* cell = CellText(YearCell(c.table, c.row, c.column));
    EXPECT_EQ(cell->format, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

// This year's column of a statement whose uses form was never opened: the
// computed cells come from the other sections, and the column adds up to its
// printed total.
TEST_F(CashFlowPage, TheCurrentYearShowsThePaymentsAndAddsUp) {
  CREData home;
  home.m_nLiabilityPercent = 100;
  home.m_nPayment = 22200;
  doc.m_arrRealEstate.push_back(home);
  doc.m_aCreditCards[0].nPayment = 1200;
  doc.m_aBankNotes[2].nPayment = 2400;
  doc.m_aOtherNotes[0].nPayment = 600;
  doc.m_UsesCurrent.anAmounts[2] = 7344;
  // The credit-card row of this year comes from the cards' payments, 1,200 here. The different
  // amount in its stored slot shows which of the two gets printed and, further down, that printing
  // leaves the slot alone.
  doc.m_UsesCurrent.anAmounts[8] = 99;  // stale
  doc.m_aOtherUses[0].nCurrent = 56;
  struct Case {
    const char* name;
    std::int32_t stored;
    const char* mortgage;
    const char* total;
  };
  // The mortgage cell shows the larger of the stored amount and the real-estate payments of
  // 22,200. The other rows add 7,344 + 2,400 + 600 + 1,200 + 56 = 11,600, so the total is 33,800,
  // or 41,600 once 30,000 is stored.
  const Case cases[] = {
      {"nothing stored: the real-estate payments", 0, "22,200", "33,800"},
      {"below them: raised", 12000, "22,200", "33,800"},
      {"a higher amount typed stays", 30000, "30,000", "41,600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.m_UsesCurrent.anAmounts[0] = c.stored;
    Print();
    EXPECT_EQ(CellString(YearCell(kUses, 1, 1)), c.mortgage);
    EXPECT_EQ(CellString(YearCell(kUses, 3, 1)), "7,344");
    EXPECT_EQ(CellString(YearCell(kUses, 5, 1)), "2,400");
    EXPECT_EQ(CellString(YearCell(kUses, 6, 1)), "600");
    EXPECT_EQ(CellString(YearCell(kUses, 9, 1)), "1,200");
    EXPECT_EQ(CellString(YearCell(kUses, 15, 1)), c.total);
    long long column = 0;
    // Adds up the printed cells themselves, rows 1 to 14, so a row that shows one amount while the
    // total counts another is caught even where both look plausible.
    for (int row = 1; row <= 14; ++row) column += ParseDollars(CellString(YearCell(kUses, row, 1)));
    EXPECT_EQ(column, ParseDollars(c.total));
    EXPECT_EQ(doc.m_UsesCurrent.anAmounts[8], 99);  // printing writes nothing
  }
}

// The statement: 5,000 typed as this year's mortgage under payments of
// 16,400 with the second mortgage; the printed floor falls with the payments
// and the typed amount is never changed.
TEST_F(CashFlowPage, TheMortgageFloorFallsWithThePayments) {
  statements::MortgageUnderPayments(doc);
  for (const statements::MortgageFloorStep& step : statements::MortgageFloorSteps()) {
    SCOPED_TRACE(step.name);
    // The statement is not reset between steps, so each change builds on the ones before it and
    // the order of the steps matters.
    step.change(doc);
    Print();
    EXPECT_EQ(CellString(YearCell(kUses, 1, 1)), step.mortgage);
    EXPECT_EQ(CellString(YearCell(kUses, 15, 1)), step.total);
    // The stored 5,000 has to survive every print. If the raised amount were written back, it
    // would act as a typed one at the next step and the printed floor could no longer fall.
    EXPECT_EQ(doc.m_UsesCurrent.anAmounts[0], 5000);
  }
}

// Rents left at 0, the sources form never opened: both years print the real
// estate's income share, and their totals count it.
TEST_F(CashFlowPage, RentsLeftAtZeroPrintTheIncomeShare) {
  CREData r;
  r.m_nOwnershipPercent = 100;
  r.m_nIncome = 18000;
  doc.m_arrRealEstate.push_back(r);
  doc.m_SourcesCurrent.anAmounts[0] = 99930;
  doc.m_SourcesNext.m_nSalaries = 1000;
  doc.m_SourcesPrior.anAmounts[0] = 500;
  Print();
  // The prior year gets no income share: its rents were left at 0 as well, but the cell stays
  // empty.
  EXPECT_EQ(CellString(YearCell(kSources, 5, 0)), "");
  EXPECT_EQ(CellString(YearCell(kSources, 5, 1)), "18,000");
  EXPECT_EQ(CellString(YearCell(kSources, 5, 2)), "18,000");
  // 99,930 in salaries plus the share of 18,000; for next year it is 1,000 + 18,000.
  EXPECT_EQ(CellString(YearCell(kSources, 18, 1)), "117,930");
  EXPECT_EQ(CellString(YearCell(kSources, 18, 2)), "19,000");
  EXPECT_EQ(doc.m_SourcesCurrent.anAmounts[1], 0);
  EXPECT_EQ(doc.m_SourcesNext.m_nRents, 0);
  // A typed amount prints as typed.
  doc.m_SourcesNext.m_nRents = 4000;
  Print();
  // Typed rents replace the share even when they are lower, 4,000 against 18,000. That differs
  // from the mortgage, where the payments are a floor under the typed amount.
  EXPECT_EQ(CellString(YearCell(kSources, 5, 2)), "4,000");
  EXPECT_EQ(CellString(YearCell(kSources, 18, 2)), "5,000");
}

// Totals at the 32-bit bound print capped; the surplus below them is the
// difference of the sums before they were capped.
TEST_F(CashFlowPage, SurplusOfTotalsBeyondTheBoundIsTheirTrueDifference) {
  constexpr std::int32_t kMax = 2147483647;
  // Three amounts at the bound against two in the prior year, so the sums need more than 32 bits
  // and still differ by exactly one bound.
  doc.m_SourcesPrior.anAmounts[0] = doc.m_nBonusesPrior = doc.m_nCommissionsPrior = kMax;
  doc.m_UsesPrior.anAmounts[1] = doc.m_UsesPrior.anAmounts[2] = kMax;
  doc.m_SourcesCurrent.anAmounts[0] = doc.m_nBonusesCurrent = kMax;
  doc.m_UsesCurrent.anAmounts[1] = doc.m_UsesCurrent.anAmounts[2] = kMax;
  doc.m_aOtherUses[0].nCurrent = 5000;
  doc.m_SourcesNext.m_nSalaries = doc.m_SourcesNext.m_nOther5 = kMax - 7;
  doc.m_UsesNext.m_nHousehold = doc.m_UsesNext.m_nUtilities = kMax;
  Print();
  const int top = kUsesTop + 18 * kP;
  const char* totals[] = {"2,147,483,647", "2,147,483,647", "2,147,483,647"};
  // Subtracting the capped totals would give 0 in all three years. The full sums give 3 - 2 = 1
  // times the bound, then -5,000 for the extra use, then -14, because two sources each lie 7 below
  // the bound.
  const char* surplus[] = {"2,147,483,647", "(5,000)", "(14)"};
  for (int column = 0; column < 3; ++column) {
    SCOPED_TRACE(column);
    EXPECT_EQ(CellString(YearCell(kSources, 18, column)), totals[column]);
    EXPECT_EQ(CellString(YearCell(kUses, 15, column)), totals[column]);
    EXPECT_EQ(CellString({kColumnLefts[column], top, kColumnLefts[column + 1], top + kP}),
              surplus[column]);
  }
}

TEST_F(CashFlowPage, SurplusRowStandsOneEmptyRowBelowTheUsesAndShowsADeficitInParentheses) {
  doc.m_SourcesPrior.anAmounts[0] = 5000;
  doc.m_UsesPrior.anAmounts[2] = 7000;
  doc.m_SourcesCurrent.anAmounts[0] = 4000;
  doc.m_UsesCurrent.anAmounts[2] = 4000;
  doc.m_SourcesNext.m_nSalaries = 9000;
  Print();
  // The uses box ends after 17 rows and one row stays empty, so the surplus row starts 18 rows
  // below the top of the box.
  const int top = kUsesTop + 18 * kP;
  const auto* label = CellText({2, top, kLabelRight, top + kP});
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "CASH FLOW SURPLUS (DEFICIT)");
  EXPECT_EQ(label->format & DT_RIGHT, DT_RIGHT);
  // 5,000 - 7,000 prints in parentheses, equal totals print an empty cell rather than a zero, and
  // 9,000 without any uses prints plain.
  const char* expected[] = {"(2,000)", "", "9,000"};
  for (int column = 0; column < 3; ++column)
    EXPECT_EQ(CellString({kColumnLefts[column], top, kColumnLefts[column + 1], top + kP}),
              expected[column]);
}

TEST_F(CashFlowPage, LabelsAndDescriptionsPrintTheirAmpersand) {
  SetFieldText(doc.m_szOtherSource1, "Smith & Sons rent");
  SetFieldText(doc.m_aOtherUses[2].szDescription, "Tuition & books");
  Print();
  struct Case {
    RECT cell;
    const char* text;
  };
  const Case cases[] = {
      {LabelCell(kSources, 10), "Distributions from Estates & Trusts"},
      {LabelCell(kSources, 13), "Smith & Sons rent"},
      {LabelCell(kUses, 12), "Tuition & books"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto* t = CellText(c.cell);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, c.text);
    EXPECT_EQ(t->format, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // Compares the drawn line as well as the text passed in: without DT_NOPREFIX, DrawText takes
    // an ampersand as a mark to underline the next character and does not show it.
    ASSERT_EQ(t->lines.size(), 1u);
    EXPECT_EQ(t->lines[0].text, c.text);
  }
}

TEST_F(CashFlowPage, ANewStatementPrintsEveryLabelAndNoAmounts) {
  Print();
  EXPECT_EQ(CellString(LabelCell(kSources, 1)), "Salaries");
  EXPECT_EQ(CellString(LabelCell(kSources, 9)), "Royalities");
  EXPECT_EQ(CellString(LabelCell(kSources, 12)), "Income tax refund received this year");
  // Rows 13 to 17 take their labels from the statement's own descriptions, so one not filled in
  // leaves its label cell empty.
  EXPECT_EQ(CellString(LabelCell(kSources, 14)), "");
  EXPECT_EQ(CellString(LabelCell(kUses, 9)), "Credit Card Debt");
  const auto* total = CellText(LabelCell(kSources, 18));
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->text, "TOTAL CASH RECEIVED");
  EXPECT_EQ(total->format & DT_RIGHT, DT_RIGHT);
  EXPECT_EQ(CellString(LabelCell(kUses, 15)), "TOTAL CASH OUTLAYS");
  for (Table t : {kSources, kUses})
    for (int row = 1; row <= (t == kSources ? 18 : 15); ++row)
      for (int column = 0; column < 3; ++column)
        EXPECT_EQ(CellString(YearCell(t, row, column)), "") << t << " " << row << " " << column;
}

// Blank page 9 at (5, 5, 855, 1105) and 100 units per inch: the boxes run
// from 7 to 848, the label column to 7 + 525, two year columns of 158.
TEST_F(LastPages, BlankCashFlowPageHasTwoYearColumnsToFillIn) {
  services.now.year = 2031;
  PrintBlankPage9(&dc, BlankPage());
  const int p = 21;
  // The boxes start at 150 units although the page area begins at 5: the inch and a half is not
  // counted from the area's top. Their sides do follow the area, 2 units in from its left edge and
  // 7 from its right.
  const int sources = 150;
  const int uses = sources + 16 * p + 12;
  EXPECT_NE(FindRect(dc, {7, sources, 848, sources + 16 * p}), nullptr);
  EXPECT_NE(FindRect(dc, {7, uses, 848, uses + 12 * p}), nullptr);
  const auto prior = ExactTexts(dc, "Prior Calendar Year 2030");
  ASSERT_EQ(prior.size(), 2u);
  EXPECT_EQ(prior[0]->rect, (RECT{532, sources + p, 690, sources + 2 * p}));
  EXPECT_EQ(ExactTexts(dc, "Projected Calendar Year")[0]->rect,
            (RECT{690, sources + p, 848, sources + 2 * p}));

  // Thirteen items, the last "Other sources of cash", then the total on the box's last row.
  const auto* other = dc.FindText("Other sources of cash");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->rect.top, sources + 14 * p);
  const auto* total = dc.FindText("TOTAL CASH RECEIVED");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->rect, (RECT{7 + 6, sources + 15 * p, 532 - 6, sources + 16 * p}));
  EXPECT_EQ(total->format & DT_RIGHT, DT_RIGHT);
  EXPECT_EQ(dc.FindText("Other uses of cash")->rect.top, uses + 10 * p);
  // The blank form has nine use items where the statement page has 14 rows, and a row for credit
  // cards is not among them.
  EXPECT_EQ(dc.FindText("Credit Card Debt"), nullptr);
  const auto* surplus = dc.FindText("CASH FLOW SURPLUS (DEFICIT)");
  ASSERT_NE(surplus, nullptr);
  // The uses box has 12 rows, so here too one empty row separates it from the surplus.
  EXPECT_EQ(surplus->rect.top, uses + 13 * p);

  const auto* estates = dc.FindText("Distributions from Estates & Trusts");
  ASSERT_NE(estates, nullptr);
  EXPECT_EQ(estates->format & DT_NOPREFIX, DT_NOPREFIX);
  EXPECT_EQ(estates->lines[0].text, "Distributions from Estates & Trusts");

  // Item cells framed thin, empty.
  const auto* item = FindRect(dc, {532, sources + 2 * p, 690, sources + 3 * p});
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->hollow());
  EXPECT_TRUE(TextsIn(dc, {532 + 6, sources + 2 * p, 690 - 6, sources + 3 * p}).empty());
}

TEST_F(LastPages, BlankTotalAndSurplusCellsTakeTheHeavierPen) {
  // At 600 units per inch the total's pen is 6 units wide; item cells keep 1.
  dc.Clear();
  PrintBlankPage9(&dc, MakePageContext({5, 5, 5105, 6605}));
  const int p = 131;
  const int left = 7 + 3150;
  // The 1941 units right of the label column halve to 970. The second column runs on to the box's
  // right edge at 5098 and takes the odd unit, which is why its rectangle below ends there and not
  // at left + 2 * w.
  const int w = (5098 - left) / 2;
  const int sources = 900;
  const int uses = sources + 16 * p + 75;
  const auto* item = FindRect(dc, {left, sources + 2 * p, left + w, sources + 3 * p});
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->pen.lopnWidth, 1);
  const auto* total = FindRect(dc, {left + w, sources + 15 * p, 5098, sources + 16 * p});
  ASSERT_NE(total, nullptr);
  // Six units are a hundredth of an inch at this resolution. At 100 units per inch that is a
  // single unit, no different from an item cell's pen, so the check needs the finer page.
  EXPECT_EQ(total->pen.lopnWidth, 6);
  const auto* surplus = FindRect(dc, {left, uses + 13 * p, left + w, uses + 14 * p});
  ASSERT_NE(surplus, nullptr);
  EXPECT_EQ(surplus->pen.lopnWidth, 6);
  EXPECT_TRUE(surplus->hollow());
}

}  // namespace
