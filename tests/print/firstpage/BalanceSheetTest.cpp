// The balance sheet of page 1 on the recording DC, at U = Ux = 100: its bar
// at y 357 to 382 from x 10 to 850, so P = 21, the box y 382 to 802 and mid 430.
// The left half's amounts stand in x 310 to 418, the right half's in 730 to 838.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PageFixture.h"
#include "document/WortholioDoc.h"
#include "print/BalanceSheet.h"
#include "tests/support/FakeServices.h"

namespace {

constexpr int kRow0 = 382;
constexpr int kP = 21;
// Row k runs from RowTop(k) to RowTop(k + 1). Row 5, for instance, is 382 + 5 * 21 = 487 to 508.
int RowTop(int k) { return kRow0 + k * kP; }
RECT LeftAmount(int row) { return {310, RowTop(row), 418, RowTop(row + 1)}; }
// The right half repeats the left one 420 units further on: 310 + 420 = 730 and 418 + 420 = 838.
RECT RightAmount(int row) { return {730, RowTop(row), 838, RowTop(row + 1)}; }

// A property owned by percent, with its mortgage owed by the same share.
void AddProperty(CWortholioDoc& d, bool homestead, int percent, int value, int mortgage) {
  // Value and debt take the same percentage, so one call tests both halves: at 50 percent, 1,000
  // and 600 print as 500 and 300.
  CREData r;
  r.m_bHomestead = homestead ? 1 : 0;
  r.m_nOwnershipPercent = percent;
  r.m_nLiabilityPercent = percent;
  r.m_nAppraisedValue = value;
  r.m_nMortgageBalance = mortgage;
  d.m_arrRealEstate.push_back(r);
}

constexpr std::int32_t kMax = 2147483647;

// Three accounts of the largest balance, and two bank notes of it and 1,000 more.
void Capped(CWortholioDoc& d) {
  d.m_nCashAccountCount = 3;
  for (int i = 0; i < 3; ++i) d.m_aCashAccounts[i].nBalance = kMax;
  d.m_aBankNotes[0].nBalance = d.m_aBankNotes[1].nBalance = kMax;
  d.m_aBankNotes[2].nBalance = 1000;
}

class BalanceSheet : public testing::Test {
 protected:
  // The rows hang from the bottom of the bar passed in, which is why row 0 starts at 382.
  const BalanceSheetLayout sheet = LayoutBalanceSheet({10, 357, 850, 382}, 100, 100);

  // Gives the text only when exactly one is found in r, and otherwise the number found in angle
  // brackets. A text drawn empty therefore gives "", while nothing drawn gives "<0>"; the tests
  // below rely on that difference.
  std::string TextIn(const RECT& r) const {
    auto found = TextsIn(dc, r);
    return found.size() == 1 ? found.front()->text : "<" + std::to_string(found.size()) + ">";
  }

  // Declared before doc, so the fakes are there when the document is constructed and outlive it.
  FakeServices services;
  CWortholioDoc doc;
  CRecordingDC dc;
};

TEST_F(BalanceSheet, RowTableAndBoxOfALetterPage) {
  EXPECT_EQ(sheet.pitch, 21);
  EXPECT_EQ(sheet.box, (RECT{10, 382, 850, 802}));
  EXPECT_EQ(sheet.mid, 430);
  // The box holds 20 rows, 0 to 19, and 382 + 20 * 21 = 802 is its bottom. Row 20, with net worth
  // and the contingent liabilities, hangs below it.
  EXPECT_EQ(sheet.RowTop(19), 781);
  EXPECT_EQ(sheet.RowTop(20), 802);
  EXPECT_EQ(sheet.RowTop(21), 823);
  // rowY counts from the top of the box, RowTop from the top of the page: 22 * 21 = 462, and 382 +
  // 462 = 844.
  EXPECT_EQ(sheet.rowY[22], 462);
  EXPECT_EQ(sheet.RowTop(22), 844);
}

TEST_F(BalanceSheet, FrameRulesAndTotalBoxes) {
  DrawBalanceSheet(&dc, sheet, &doc);
  struct Expected {
    POINT a, b;
    int width;
  };
  // The heights are row tops: 403 is row 1, 445 row 3, 487 row 5, 508 row 6, 550 row 8, 613 row
  // 11, 634 row 12, 655 row 13 and 781 row 19. On the left, x 216 divides the block of rows 5 to 7
  // from its sub-labels, and x 135 does so for the write-in rows 12 to 18.
  const Expected lines[] = {
      // The frame.
      {{11, 382}, {11, 802}, 2},
      {{849, 382}, {849, 802}, 2},
      {{430, 382}, {430, 802}, 2},
      {{9, 802}, {849, 802}, 2},
      // Amount rules, a new item, a block's sub-rows, the write-in lines.
      {{330, 403}, {330, 802}, 1},
      {{750, 403}, {750, 802}, 1},
      {{10, 403}, {430, 403}, 1},
      {{10, 487}, {430, 487}, 1},
      {{216, 508}, {430, 508}, 1},
      {{216, 487}, {216, 550}, 1},
      {{135, 655}, {430, 655}, 1},
      {{135, 634}, {135, 781}, 1},
      {{636, 445}, {850, 445}, 1},
      {{430, 613}, {850, 613}, 1},
      // Row 20.
      {{12, 802}, {12, 823}, 2},
      {{12, 823}, {430, 823}, 2},
      {{430, 823}, {430, 802}, 2},
      {{430, 823}, {848, 823}, 1},
      {{848, 823}, {848, 802}, 1},
      {{750, 802}, {750, 823}, 1},
  };
  for (const Expected& e : lines) {
    const auto* l = FindLine(dc, e.a, e.b);
    ASSERT_NE(l, nullptr) << e.a << " to " << e.b;
    EXPECT_EQ(l->pen.lopnWidth, e.width) << e.a << " to " << e.b;
  }
  // Inside a block only the sub-rows are ruled.
  EXPECT_EQ(FindLine(dc, {10, 508}, {430, 508}), nullptr);
  // Row 13 is a write-in row, so its rule starts at x 135 and leaves the block's label column
  // open.
  EXPECT_EQ(FindLine(dc, {10, 655}, {430, 655}), nullptr);

  // Total assets, total liabilities and net worth each get a heavy box from the amount rule to the
  // edge of their half. They are not filled.
  for (const RECT& r :
       {RECT{330, 781, 430, 802}, RECT{750, 781, 850, 802}, RECT{330, 802, 430, 823}}) {
    const auto* box = FindRect(dc, r);
    ASSERT_NE(box, nullptr) << r;
    EXPECT_TRUE(box->hollow());
    EXPECT_EQ(box->pen.lopnWidth, 2);
  }
  const auto* bar = FindRect(dc, {10, 357, 850, 382});
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->hollow());
  EXPECT_EQ(bar->pen.lopnWidth, 2);
  const auto* title = dc.FindText("SECTION 2: BALANCE SHEET");
  ASSERT_NE(title, nullptr);
  // White letters without a background of their own, so that the filled bar shows between them.
  EXPECT_EQ(title->color, RGB(255, 255, 255));
  EXPECT_EQ(title->bkMode, TRANSPARENT);
  // Drawing the sheet must leave no change of state behind on the DC.
  EXPECT_EQ(dc.StateChanges(), "");
}

TEST_F(BalanceSheet, EachTotalPrintsInItsRow) {
  struct Case {
    const char* what;
    std::function<void(CWortholioDoc&)> set;
    RECT where;
    const char* text;
  };
  // Each case sets as little as its row needs and names the one place where the result must stand.
  // Market values are fractional and print rounded to the nearest whole number: 100.6 as 101, 20.4
  // as 20.
  const Case cases[] = {
      {"cash", [](CWortholioDoc& d) { d.m_aCashAccounts[0].nBalance = 1234; }, LeftAmount(1),
       "1,234"},
      {"investments", [](CWortholioDoc& d) { d.m_aInvestments[0].dMarketValue = 100.6; },
       LeftAmount(2), "101"},
      {"retirement",
       [](CWortholioDoc& d) {
         // The type alone moves an investment from row 2 to row 3.
         d.m_aInvestments[0].nType = INVTYPE_401K;
         d.m_aInvestments[0].dMarketValue = 20.4;
       },
       LeftAmount(3), "20"},
      {"homestead value", [](CWortholioDoc& d) { AddProperty(d, true, 100, 300, 0); },
       LeftAmount(5), "300"},
      {"homestead debt", [](CWortholioDoc& d) { AddProperty(d, true, 100, 300, 200); },
       RightAmount(5), "200"},
      {"wholly-owned value", [](CWortholioDoc& d) { AddProperty(d, false, 100, 400, 0); },
       LeftAmount(6), "400"},
      {"wholly-owned debt", [](CWortholioDoc& d) { AddProperty(d, false, 100, 400, 90); },
       RightAmount(6), "90"},
      {"partly owned share", [](CWortholioDoc& d) { AddProperty(d, false, 50, 1000, 0); },
       LeftAmount(7), "500"},
      {"partly owned debt", [](CWortholioDoc& d) { AddProperty(d, false, 50, 1000, 600); },
       RightAmount(7), "300"},
      {"secured bank notes",
       [](CWortholioDoc& d) {
         d.m_aBankNotes[0].nBalance = 31;
         // Without this flag the same note prints one row lower, as the next case shows.
         d.m_abBankNoteSecured[0] = 1;
       },
       RightAmount(2), "31"},
      {"unsecured bank notes", [](CWortholioDoc& d) { d.m_aBankNotes[0].nBalance = 32; },
       RightAmount(3), "32"},
      {"receivables", [](CWortholioDoc& d) { d.m_aReceivables[0].nAmountOwing = 7; }, LeftAmount(4),
       "7"},
      {"vehicles", [](CWortholioDoc& d) { d.m_aVehicles[0].nPresentValue = 9000; }, LeftAmount(8),
       "9,000"},
      {"personal property", [](CWortholioDoc& d) { d.m_aPersonalProperty[2].nValue = 12; },
       LeftAmount(10), "12"},
      {"business assets", [](CWortholioDoc& d) { d.m_aBusinessAssets[0].nValue = 13; },
       LeftAmount(11), "13"},
      {"total assets", [](CWortholioDoc& d) { d.m_aCashAccounts[0].nBalance = 55; }, LeftAmount(19),
       "55"},
      {"credit cards", [](CWortholioDoc& d) { d.m_aCreditCards[0].nBalance = 21; }, RightAmount(1),
       "21"},
      {"other notes", [](CWortholioDoc& d) { d.m_aOtherNotes[0].nBalance = 22; }, RightAmount(4),
       "22"},
      {"vehicle debt", [](CWortholioDoc& d) { d.m_aVehicles[0].nLoanBalance = 23; }, RightAmount(8),
       "23"},
      {"income tax", [](CWortholioDoc& d) { d.m_nIncomeTaxDebt = 24; }, RightAmount(9), "24"},
      {"other taxes", [](CWortholioDoc& d) { d.m_nOtherTaxDebt = 25; }, RightAmount(10), "25"},
      {"total liabilities", [](CWortholioDoc& d) { d.m_nOtherTaxDebt = 26; }, RightAmount(19),
       "26"},
      {"contingent", [](CWortholioDoc& d) { d.m_aContingentLiabilities[0].nAmount = 27; },
       RightAmount(20), "27"},
      {"net worth", [](CWortholioDoc& d) { d.m_aCashAccounts[0].nBalance = 28; }, LeftAmount(20),
       "28"},
      // Near the 32-bit bound: totals are capped where they print, net worth
      // is the difference of the sums before they are.
      {"total assets beyond the bound", Capped, LeftAmount(19), "2,147,483,647"},
      {"total liabilities beyond the bound", Capped, RightAmount(19), "2,147,483,647"},
      {"net worth of two capped sides", Capped, LeftAmount(20), "2,147,482,647"},
      {"net worth of two capped sides, below zero",
       [](CWortholioDoc& d) {
         Capped(d);
         // A third note of the largest balance turns 2,147,482,647 into 2,147,482,647 -
         // 2,147,483,647 = -1,000.
         d.m_aBankNotes[3].nBalance = kMax;
       },
       LeftAmount(20), "(1,000)"},
  };
  for (const Case& c : cases) {
    // A document of its own for each case keeps the amounts of earlier cases out of the totals.
    CWortholioDoc d;
    c.set(d);
    dc.Clear();
    DrawBalanceSheet(&dc, sheet, &d);
    EXPECT_EQ(TextIn(c.where), c.text) << c.what;
    const auto found = TextsIn(dc, c.where);
    // A wrong number of texts has already failed above; the guard keeps found[0] from being read
    // when there is none.
    if (found.size() == 1) {
      EXPECT_EQ(found[0]->format, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_RIGHT);
    }
  }
}

TEST_F(BalanceSheet, NetWorthBelowZeroIsInParentheses) {
  doc.m_aCashAccounts[0].nBalance = 100;
  doc.m_aCreditCards[0].nBalance = 110;
  DrawBalanceSheet(&dc, sheet, &doc);
  const auto found = TextsIn(dc, LeftAmount(20));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->text, "(10)");
  EXPECT_EQ(found[0]->font.lfHeight, -13);
  EXPECT_EQ(found[0]->font.lfWeight, FW_BOLD);
  const auto* label = dc.FindText("NET WORTH   (Assets less Liabilities)");
  ASSERT_NE(label, nullptr);
  // The label's rectangle reaches over the amount column to mid, yet the lookup in that column
  // found one text only. TextsIn therefore does not count a text that merely overlaps the
  // rectangle.
  EXPECT_EQ(label->rect, (RECT{16, 802, 430, 823}));
}

TEST_F(BalanceSheet, ANewStatementPrintsNoAmounts) {
  DrawBalanceSheet(&dc, sheet, &doc);
  for (const auto& t : dc.texts) {
    // Amounts start at x 310 or 730, so no text there means that not even a 0 is printed for an
    // empty row or total.
    EXPECT_NE(t.rect.left, 310) << t.text;
    EXPECT_NE(t.rect.left, 730) << t.text;
  }
  // Shows that the sheet was drawn at all; the loop above would also pass with no texts.
  EXPECT_NE(dc.FindText("TOTAL ASSETS"), nullptr);
}

TEST_F(BalanceSheet, TaxNoteSaysWhetherTaxesAreCurrent) {
  struct Case {
    int answer;
    const char* note;
    std::size_t lines;
  };
  // An unanswered question prints the same note as a plain no. The longer wording does not fit the
  // 100 units from 511 to 611 and wraps to a second line.
  const Case cases[] = {{TAXES_CURRENT, "Taxes are Current.", 1},
                        {TAXES_NOT_CURRENT, "Taxes are NOT Current.", 2},
                        {TAXES_UNANSWERED, "Taxes are NOT Current.", 2}};
  for (const Case& c : cases) {
    doc.m_nTaxesCurrent = c.answer;
    // The DC is shared by the cases, and the count of notes at the end of the loop needs the
    // earlier ones gone.
    dc.Clear();
    DrawBalanceSheet(&dc, sheet, &doc);
    const auto* note = dc.FindText(c.note);
    ASSERT_NE(note, nullptr) << c.answer;
    EXPECT_EQ(note->lines.size(), c.lines) << c.answer;
    EXPECT_EQ(note->rect.left, 511);
    EXPECT_EQ(note->rect.right, 611);
    // Centred between the tops of rows 9 and 11.
    EXPECT_EQ(note->rect.top - RowTop(9), RowTop(11) - note->rect.bottom) << c.answer;
    EXPECT_EQ(note->format, DT_WORDBREAK | DT_NOPREFIX | DT_CENTER);
    EXPECT_EQ(note->font.lfWeight, FW_BOLD);
    // One note or the other, not both.
    EXPECT_EQ(dc.FindTexts("Taxes are").size(), 1u);
  }
}

TEST_F(BalanceSheet, OtherLinesPrintWhenTheyHoldSomething) {
  // Entry i of either array belongs in row 12 + i, so the entries used here land in rows 12 and 13
  // on the left and in rows 12 and 14 on the right.
  SetFieldText(doc.m_aOtherAssets[0].szDescription, "Art");
  doc.m_aOtherAssets[0].nValue = 300;
  doc.m_aOtherAssets[1].nValue = 40;  // no description
  SetFieldText(doc.m_aOtherLiabilities[0].szDescription, "Pledge");
  doc.m_aOtherLiabilities[2].nBalance = 500;  // no description
  DrawBalanceSheet(&dc, sheet, &doc);

  EXPECT_EQ(TextIn({147, RowTop(12), 310, RowTop(13)}), "Art");
  EXPECT_EQ(TextIn(LeftAmount(12)), "300");
  // The missing description is still drawn, as an empty text, because the line holds a value.
  EXPECT_EQ(TextIn({147, RowTop(13), 310, RowTop(14)}), "");
  EXPECT_EQ(TextIn(LeftAmount(13)), "40");

  EXPECT_EQ(TextIn({567, RowTop(12), 730, RowTop(13)}), "Pledge");
  // A description whose balance is 0 prints without an amount.
  EXPECT_EQ(TextIn(RightAmount(12)), "<0>");
  // An empty line leaves its row empty; a balance without a description prints,
  // so that the column adds up to its total.
  EXPECT_TRUE(TextsIn(dc, {567, RowTop(13), 730, RowTop(14)}).empty());
  EXPECT_EQ(TextIn({567, RowTop(14), 730, RowTop(15)}), "");
  EXPECT_EQ(TextIn(RightAmount(14)), "500");
  EXPECT_EQ(TextIn(RightAmount(19)), "500");
  // 300 + 40: the asset without a description counts towards the total too.
  EXPECT_EQ(TextIn(LeftAmount(19)), "340");
}

TEST_F(BalanceSheet, FontsOfTheFilledSheet) {
  // Gives the sheet an amount to look up. The 5 appears again as total assets and as net worth,
  // but net worth is bold at -13, so the -11 and weight 0 expected below cannot be its.
  doc.m_aCashAccounts[0].nBalance = 5;
  DrawBalanceSheet(&dc, sheet, &doc);
  struct Case {
    const char* text;
    int height, weight;
  };
  const Case cases[] = {{"ASSETS", -14, FW_BOLD},
                        {"Cash (Schedule 1)", -11, FW_BOLD},
                        {"Homestead", -11, FW_BOLD},
                        {"5", -11, 0},
                        {"TOTAL LIABILITIES", -13, FW_BOLD},
                        {"CONTINGENT LIABILITIES  (Schedules 7 + 11)", -13, FW_BOLD}};
  for (const Case& c : cases) {
    const auto* t = dc.FindText(c.text);
    ASSERT_NE(t, nullptr) << c.text;
    EXPECT_EQ(t->font.lfHeight, c.height) << c.text;
    EXPECT_EQ(t->font.lfWeight, c.weight) << c.text;
    EXPECT_EQ(t->color, RGB(0, 0, 0)) << c.text;
  }
  const auto* block = dc.FindText("Real Estate (Schedule 10)");
  ASSERT_NE(block, nullptr);
  // A block's label takes the height of all its rows, here rows 5 to 7, while each sub-label is
  // centred in its own row between x 216 and 310.
  EXPECT_EQ(block->rect, (RECT{16, RowTop(5), 430, RowTop(8)}));
  const auto* sub = dc.FindText("Partially Owned");
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->rect, (RECT{216, RowTop(7), 310, RowTop(8)}));
  EXPECT_EQ(sub->format, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_CENTER);
}

TEST_F(BalanceSheet, BlankSheetHasItsOwnLabelsAndNoAmounts) {
  DrawBlankBalanceSheet(&dc, sheet);
  for (const char* label :
       {"Securities (Schedule 2a)", "Retirement Securities (Schedule 2b)",
        "Notes Payable to Banks (Schedule 6)", "NET WORTH    (Assets less Liabilities)",
        "Contingent Liabilities (Schedule 7)", "Tax Debt", "Other Liabilities"})
    EXPECT_NE(dc.FindText(label), nullptr) << label;
  // The two sheets differ here only in a capital letter, and in the net worth label only by a
  // space. The lookup has to respect both for the checks below to mean anything.
  EXPECT_EQ(dc.FindTexts("Wholly-owned").size(), 2u);
  for (const char* filledOnly :
       {"Investments (Schedule 2a)", "Wholly-Owned", "Bank Notes Payable (Schedule 6)",
        "NET WORTH   (Assets less Liabilities)", "Taxes are"})
    EXPECT_TRUE(dc.FindTexts(filledOnly).empty()) << filledOnly;
  for (const auto& t : dc.texts) {
    // The bar's title is left out of the font check; all other texts are of normal weight, where
    // the filled sheet has bold labels.
    if (t.text == "SECTION 2: BALANCE SHEET") continue;
    EXPECT_EQ(t.font.lfWeight, 0) << t.text;
    EXPECT_EQ(t.font.lfHeight, t.text == "ASSETS" || t.text == "LIABILITIES" ? -14 : -11) << t.text;
  }
  EXPECT_EQ(dc.StateChanges(), "");
}

TEST_F(BalanceSheet, FilledAndBlankSheetsShareEveryRuleAndBox) {
  CRecordingDC blank;
  DrawBalanceSheet(&dc, sheet, &doc);
  DrawBlankBalanceSheet(&blank, sheet);
  // Asserted first, because the loop uses one index for both lists. Comparing by position also
  // requires both sheets to draw their rules in the same order.
  ASSERT_EQ(dc.lines.size(), blank.lines.size());
  for (std::size_t i = 0; i < dc.lines.size(); ++i) {
    EXPECT_EQ(dc.lines[i].from, blank.lines[i].from) << i;
    EXPECT_EQ(dc.lines[i].to, blank.lines[i].to) << i;
    EXPECT_EQ(dc.lines[i].pen, blank.lines[i].pen) << i;
  }
  ASSERT_EQ(dc.rects.size(), blank.rects.size());
  // For boxes only the rectangles are compared, not pen or brush.
  for (std::size_t i = 0; i < dc.rects.size(); ++i)
    EXPECT_EQ(dc.rects[i].rect, blank.rects[i].rect) << i;
}

}  // namespace
