// The ratios and professionals page. At 100 units per inch the row height r
// is 21 and the margin m 6; the ratio box runs from (2, 150) to x = 566 with
// its values from one inch left of that; the professionals box starts at
// y = 309 with its column texts at x = 8, 158, 358, 558 and 708.
#include "LastPagesFixture.h"
#include "print/PagePrinters.h"
#include "print/RatiosPage.h"

namespace {

// Prints the page from the fixture's doc onto a recording DC and checks the ratio texts, frames,
// rules and text positions it caught. The RatiosPage fixture adds shorthands for this: a test
// fills doc, calls Print, then looks results up by cell or by text. The order matters, because the
// lookups see only what the last Print recorded. RatioPercent and RatioText are also checked on
// their own.
constexpr int kR = 21;
constexpr int kProfsTop = 150 + 7 * kR + 12;

TEST(RatioFigures, PercentagesTruncateTheDoubleQuotientAndTextsFollowTheDollarFormat) {
  struct Case {
    double numerator, denominator;
    int percent;
    const char* text;
  };
  const Case cases[] = {
      {25000, 100000, 25, "25% "},
      {29000, 100000, 28, "28% "},  // 0.29 x 100.0 lies just below 29
      {1, 3, 33, "33% "},
      {5, 0, 0, "0% "},
      {0, 7, 0, "0% "},
      {-100000, 75000, -133, "(133)% "},
      {12500, 1000, 1250, "1,250% "},
      {1e12, 1, 2147483647, "2,147,483,647% "},
      {-1e12, 1, -2147483647 - 1, "(2,147,483,648)% "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.numerator << " / " << c.denominator);
    EXPECT_EQ(RatioPercent(c.numerator, c.denominator), c.percent);
    EXPECT_EQ(RatioText(RatioPercent(c.numerator, c.denominator)), c.text);
  }
}

class RatiosPage : public LastPages {
 protected:
  void Print() {
    dc.Clear();
    PrintRatiosPage(&dc, Page(), 8);
  }
  // Row 0 lies above the first ratio, so the ratios are rows 1 to 6; row 4, for example, spans y =
  // 234 to 255.
  std::string Value(int row) const {
    const int top = 150 + row * kR;
    return CellString({466, top, 566, top + kR});
  }
  void SetLiquidAndDebt(int cash, int debt) {
    doc.m_nCashAccountCount = 1;
    doc.m_aCashAccounts[0].nBalance = cash;
    doc.m_nIncomeTaxDebt = debt;
  }
  // A recorded TextOut line whose text is exactly text.
  const CRecordingDC::Text* Line(const std::string& text) const {
    // The first match in recording order wins. The pointer leads into dc.texts, so it holds only
    // until the next Print clears the recording.
    for (const auto& t : dc.texts)
      if (!t.drawText && t.text == text) return &t;
    return nullptr;
  }
};

TEST_F(RatiosPage, SixRatiosFromTheStatementsTotals) {
  SetLiquidAndDebt(25000, 100000);
  Print();
  const char* expected[] = {"25% ", "100% ", "0% ", "(133)% ", "0% ", "0% "};
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(Value(row), expected[row - 1]) << row;
  // Row 4 sets liabilities of 100,000 against a net worth of 25,000 - 100,000 = -75,000, hence the
  // (133)% above.
  const auto* label = CellText({2, 150 + 4 * kR, 466, 150 + 5 * kR});
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "Total Liabilities as a % of Net Worth");
  EXPECT_EQ(label->format, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_NE(FindRect(dc, {2, 150, 566, 150 + 7 * kR}), nullptr);
}

TEST_F(RatiosPage, IncomeAndUnsecuredDebtRatios) {
  SetLiquidAndDebt(29000, 100000);
  doc.m_nCreditCardCount = 1;
  doc.m_aCreditCards[0].nBalance = 5800;
  // Against this amount the 5,800 of card debt is 0.29, the value in row 5; without it, as in the
  // test before, that row shows 0%.
  doc.m_SourcesCurrent.anAmounts[0] = 20000;
  Print();
  EXPECT_EQ(Value(1), "27% ");  // 29,000 of 105,800 total debt is 27.4: truncated
  EXPECT_EQ(Value(3), "20% ");
  EXPECT_EQ(Value(5), "28% ");  // 0.29 x 100.0 lies just below 29
}

// The household income counts the rents left at 0 as the real estate's
// income share, and net worth is the balance sheet's, of the sums before they
// are capped.
TEST_F(RatiosPage, IncomeAndNetWorthAreTheOtherPagesFigures) {
  CREData r;
  r.m_nOwnershipPercent = 100;
  r.m_nIncome = 20000;
  doc.m_arrRealEstate.push_back(r);
  doc.m_nCreditCardCount = 1;
  doc.m_aCreditCards[0].nBalance = 5000;
  Print();
  EXPECT_EQ(Value(5), "25% ");

  // Assets of three times the bound against a billion owed: net worth is
  // capped at the bound, not the bound less the debt.
  doc.m_nCashAccountCount = 3;
  for (int i = 0; i < 3; ++i) doc.m_aCashAccounts[i].nBalance = 2147483647;
  doc.m_aCreditCards[0].nBalance = 1000000000;
  Print();
  EXPECT_EQ(Value(4), "46% ");
}

TEST_F(RatiosPage, WithoutProfessionalsThereIsNoTableAndNoMentionOfThem) {
  Print();
  EXPECT_NE(dc.FindText("Ratio Calculations"), nullptr);
  EXPECT_NE(dc.FindText("RATIO CALCULATIONS"), nullptr);
  EXPECT_EQ(dc.FindText("Professionals"), nullptr);
  for (const auto& r : dc.rects) EXPECT_LT(r.rect.top, kProfsTop);
}

TEST_F(RatiosPage, OnlyAnAttorneyFollowsTheHeaderRowDirectly) {
  doc.m_Professionals.m_strAttorneyName = "Lee Law";
  doc.m_Professionals.m_strAttorneyPhone = "555-0199";
  Print();
  EXPECT_NE(dc.FindText("Ratio Calculations and Professionals"), nullptr);
  EXPECT_NE(dc.FindText("RATIO CALCULATIONS and PROFESSIONALS"), nullptr);
  // A title row and a header row, then one text line of 11 with 6 units above and below: 309 + 42
  // + 12 + 11 = 374.
  const int bottom = kProfsTop + 2 * kR + 12 + 11;
  EXPECT_NE(FindRect(dc, {2, kProfsTop, 848, bottom}), nullptr);
  struct Placed {
    const char* text;
    int x, y;
  };
  const Placed placed[] = {
      {"Title", 8, kProfsTop + kR + 6},         {"Name / E-Mail Address", 158, kProfsTop + kR + 6},
      {"FAX", 708, kProfsTop + kR + 6},         {"Attorney", 8, kProfsTop + 2 * kR + 6},
      {"Lee Law", 158, kProfsTop + 2 * kR + 6}, {"555-0199", 558, kProfsTop + 2 * kR + 6},
  };
  for (const Placed& p : placed) {
    SCOPED_TRACE(p.text);
    const auto* t = Line(p.text);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rect.left, p.x);
    EXPECT_EQ(t->rect.top, p.y);
  }
  EXPECT_EQ(Line("CPA"), nullptr);
  // Each column rule stands 6 units left of its column's texts and starts below the title row, not
  // at the top of the box.
  for (int x : {152, 352, 552, 702}) {
    const auto* rule = FindLine(dc, {x, kProfsTop + kR}, {x, bottom});
    ASSERT_NE(rule, nullptr) << x;
    EXPECT_EQ(rule->pen.lopnWidth, 2);
  }
  EXPECT_NE(FindLine(dc, {2, kProfsTop + 2 * kR}, {848, kProfsTop + 2 * kR}), nullptr);
}

TEST_F(RatiosPage, ACpaWithoutANamePrintsItsRowButNoMentionInTheTitles) {
  doc.m_Professionals.m_strCPAEmail = "books@example.com";
  doc.m_Professionals.m_strCPAAddress = "1 Main St\nSpringfield";
  doc.m_Professionals.m_strAttorneyPhone = "555-0199";
  Print();
  EXPECT_NE(dc.FindText("Ratio Calculations"), nullptr);
  EXPECT_NE(dc.FindText("RATIO CALCULATIONS"), nullptr);
  const int cpaTop = kProfsTop + 2 * kR + 6;
  // The e-mail address stands alone on the name's first line.
  const auto* mail = Line("books@example.com");
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mail->rect.top, cpaTop);
  EXPECT_EQ(Line("Springfield")->rect.top, cpaTop + 11);
  // The address's two lines set the row's height; the attorney follows below a rule.
  const int ruleY = kProfsTop + 2 * kR + 12 + 22;
  // The tallest cell decides: 309 + 42 + 12 + 22 = 385, although the e-mail beside the address
  // needs just one line.
  EXPECT_NE(FindLine(dc, {2, ruleY}, {848, ruleY}), nullptr);
  EXPECT_EQ(Line("555-0199")->rect.top, ruleY + 6);
  EXPECT_NE(FindRect(dc, {2, kProfsTop, 848, ruleY + 12 + 11}), nullptr);
}

TEST_F(RatiosPage, ACpaNameIsFollowedByTheEmailOnTheNextLine) {
  doc.m_Professionals.m_strCPAName = "Ann Counter";
  doc.m_Professionals.m_strCPAEmail = "ann@example.com";
  Print();
  const int cpaTop = kProfsTop + 2 * kR + 6;
  EXPECT_EQ(Line("Ann Counter")->rect.top, cpaTop);
  EXPECT_EQ(Line("ann@example.com")->rect.top, cpaTop + 11);
  EXPECT_NE(Line("CPA"), nullptr);
}

}  // namespace
