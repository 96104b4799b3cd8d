// Schedule 11 on the recording DC: its 27 rows, the cells with their shares in
// brackets, the totals column and the measured free-text rows.
#include <array>
#include <functional>
#include <vector>

#include "SidewaysFixture.h"

namespace sideways {
namespace {

// Fills a document with contingent real estate records, prints Schedule 11 on a recording DC and
// reads the texts back by row and column. A record takes one column, six to a page, and the totals
// take the last column of the last page. Two parameterised suites build on this fixture: one
// checks single cells, the other the width of rows with long texts. Cash flow is a stored field,
// so tests that look at it call ComputeCashFlow after setting the figures and before drawing.
class ContingentRealEstatePageTest : public SidewaysTest {
 protected:
  CREContData& Add(const std::string& description) {
    CREContData c;
    c.m_strDescription = description;
    c.m_strCurrentAsOf = "12/01/2026";
    doc.m_arrContingentRealEstate.push_back(c);
    // Returns the stored record, not the local one, so that callers can go on filling it in. Use
    // the reference before the next Add, as growing the array may move its records.
    return doc.m_arrContingentRealEstate.back();
  }
};

// Six records fill columns 0 to 5 of the first page. The seventh goes to column 0 of the second,
// whose column 5 is kept for the totals: 7 * 1000 = 7,000 in the original cost row. The 27 rows
// have 28 edges, evenly spaced because no text here is long enough to widen one.
TEST_F(ContingentRealEstatePageTest, SevenRecordsTakeTwoPagesTheSecondContinuedWithTheTotals) {
  for (int i = 1; i <= 7; ++i) Add("Site " + std::to_string(i)).m_nOriginalCost = 1000;
  const auto pages = DrawPages(PRINTITEM_RE_CONTINGENT_PAGE);
  ASSERT_EQ(pages.size(), 2u);
  for (const auto& page : pages) {
    std::vector<int> expected;
    for (int k = 0; k <= 27; ++k) expected.push_back(kFirstEdge + kRowStep * k);
    EXPECT_EQ(RowEdges(*page), expected);
    EXPECT_NE(page->FindText("Schedule 11: Real Estate Contingent Liabilities"), nullptr);
  }
  EXPECT_EQ(PageLine(*pages[0]).find("Continued"), std::string::npos);
  EXPECT_EQ(Cell(*pages[0], 0, 5), "Site 6");
  EXPECT_EQ(pages[0]->FindText("Contingent Liability Totals:"), nullptr);
  EXPECT_NE(PageLine(*pages[1]).find("Ann Smith - Continued - Page "), std::string::npos);
  EXPECT_EQ(Cell(*pages[1], 0, 0), "Site 7");
  EXPECT_EQ(Cell(*pages[1], 0, 1), "");
  EXPECT_EQ(Cell(*pages[1], 0, 5), "Contingent Liability Totals:");
  EXPECT_EQ(Cell(*pages[1], 6, 5), "7,000");
}

// The boundary case: the sixth record takes the column that the totals would need, so a second
// page is printed with no records on it.
TEST_F(ContingentRealEstatePageTest, SixRecordsPutTheTotalsOnAPageOfTheirOwn) {
  for (int i = 1; i <= 6; ++i) Add("Site " + std::to_string(i));
  const auto pages = DrawPages(PRINTITEM_RE_CONTINGENT_PAGE);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(Cell(*pages[0], 0, 5), "Site 6");
  EXPECT_EQ(Cell(*pages[1], 0, 0), "");
  EXPECT_EQ(Cell(*pages[1], 0, 5), "Contingent Liability Totals:");
}

struct CellCase {
  const char* what;
  std::function<void(CREContData&)> set;
  int row;
  std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CellCase; without it a failing parameter would be shown as raw bytes.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.what; }

class ContingentCellsTest : public ContingentRealEstatePageTest,
                            public ::testing::WithParamInterface<CellCase> {};

TEST_P(ContingentCellsTest, CellText) {
  CREContData& c = Add("Site");
  GetParam().set(c);
  // Computed after the setter has run, since the result depends on the figures it changes.
  c.m_nCashFlow = c.ComputeCashFlow();
  DrawPage(PrintContingentRealEstatePage, 1);
  EXPECT_EQ(Cell(dc, GetParam().row, 0), GetParam().text) << GetParam().what;
}

// Leaves the record as constructed, apart from what Add fills in, so these cases pin down the
// defaults.
auto Nothing = [](CREContData&) {};

// The bracket is the amount times a percentage: the liability percent for balances and payments,
// 800 * 50% = 400, but the ownership percent for the market value, 1000 * 25% = 250. A liability
// of 0 drops the bracket. The payment case sets no percentage and gets its full 1,000 back, so a
// new record starts at 100. Negative amounts print in parentheses, 100 - 300 as (200).
INSTANTIATE_TEST_SUITE_P(
    Rows, ContingentCellsTest,
    ::testing::Values(
        CellCase{"balance and its share",
                 [](CREContData& c) { c.m_nMortgageBalance = 800, c.m_nLiabilityPercent = 50; }, 8,
                 "800   [400]"},
        CellCase{"no share without liability",
                 [](CREContData& c) { c.m_nMortgageBalance = 800, c.m_nLiabilityPercent = 0; }, 8,
                 "800"},
        CellCase{"payment share", [](CREContData& c) { c.m_nMonthlyPayment = 1000; }, 9,
                 "1,000   [1,000]"},
        CellCase{"market value share",
                 [](CREContData& c) { c.m_nMarketValue = 1000, c.m_nOwnershipPercent = 25; }, 14,
                 "1,000   [250]"},
        CellCase{"no occupancy", Nothing, 4, "0%"},
        CellCase{"new record's payment type", Nothing, 11, "Principal & Interest"},
        CellCase{"new record's loan type", Nothing, 12, "Fully Amortizing"},
        CellCase{"payment type 0", [](CREContData& c) { c.m_nPaymentType = 0; }, 11, "Unknown"},
        CellCase{"balloon", [](CREContData& c) { c.m_nLoanType = RECONTLOAN_BALLOON; }, 12,
                 "Balloon Payment"},
        CellCase{"taxes unanswered", Nothing, 18, "Unknown"},
        CellCase{"taxes current", [](CREContData& c) { c.m_nTaxesCurrent = RECONTTAXES_CURRENT; },
                 18, "Yes"},
        CellCase{"no second mortgage", Nothing, 19, "No"},
        CellCase{"second liability hidden without one",
                 [](CREContData& c) { c.m_nSecondBalance = 500; }, 22, ""},
        CellCase{"second balance share",
                 [](CREContData& c) {
                   // The switch has to be on: the case above sets a balance without it and the
                   // cell stays empty.
                   c.m_bSecondMortgage = 1, c.m_nSecondBalance = 500,
                   c.m_nSecondLiabilityPercent = 50;
                 },
                 22, "500   [250]"},
        CellCase{"second liability percent", [](CREContData& c) { c.m_bSecondMortgage = 1; }, 24,
                 "100%"},
        CellCase{"negative cash flow, printed without a second mortgage too",
                 [](CREContData& c) { c.m_nMonthlyIncome = 100, c.m_nMonthlyPayment = 300; }, 25,
                 "(200)"},
        CellCase{"current as of", Nothing, 26, "12/01/2026"}));

// Shares are cut to whole units per record and then added: 50% of 101 is 50, twice that is 100,
// whereas 50% of the total of 202 would be 101. Both records carry second mortgage figures, but
// only the first has it switched on, so 7,000, 4,000 and 100 are counted once.
TEST_F(ContingentRealEstatePageTest, TotalsWeighSharesAndAddOnlySecondMortgagesThatAreOn) {
  for (int i = 0; i < 2; ++i) {
    CREContData& c = Add("Site");
    c.m_nOriginalCost = 1000;
    c.m_nMortgageBalance = 101;
    c.m_nLiabilityPercent = 50;  // 50 each
    c.m_nMonthlyPayment = 200;
    c.m_nMonthlyIncome = 500;
    c.m_nSecondOriginalMortgage = 7000;
    c.m_nSecondBalance = 4000;
    c.m_nSecondMonthlyPayment = 100;
    c.m_nSecondLiabilityPercent = 50;
  }
  doc.m_arrContingentRealEstate[0].m_bSecondMortgage = 1;
  // Runs after the switch is set, because ComputeCashFlow takes off the second payment only when
  // it is on: 500 - 200 - 100 = 200 for the first record and 500 - 200 = 300 for the second. The
  // payments count in full here, not by their shares.
  for (CREContData& c : doc.m_arrContingentRealEstate) c.m_nCashFlow = c.ComputeCashFlow();
  DrawPage(PrintContingentRealEstatePage, 1);
  EXPECT_EQ(Cell(dc, 0, 5), "Contingent Liability Totals:");
  EXPECT_EQ(dc.FindText("Contingent Liability Totals:")->font.lfWeight, FW_BOLD);
  EXPECT_EQ(Cell(dc, 6, 5), "2,000");
  EXPECT_EQ(Cell(dc, 8, 5), "202   [100]");
  EXPECT_EQ(Cell(dc, 9, 5), "400   [200]");
  EXPECT_EQ(Cell(dc, 10, 5), "1,000");
  EXPECT_EQ(Cell(dc, 21, 5), "7,000");
  EXPECT_EQ(Cell(dc, 22, 5), "4,000   [2,000]");
  EXPECT_EQ(Cell(dc, 23, 5), "100   [50]");
  // The cash flow is each record's: 200 with the second payment, 300 without
  // the switched-off one.
  EXPECT_EQ(Cell(dc, 25, 5), "500");
  // Row 2 has no total.
  EXPECT_EQ(Cell(dc, 2, 5), "");
}

// Records near the 32-bit bound: each cash flow is capped as it is stored,
// the totals are summed in 64 bits and capped where they print.
TEST_F(ContingentRealEstatePageTest, TotalsNearTheBoundNeitherWrapNorVanish) {
  constexpr std::int32_t kMax = 2147483647;
  struct Case {
    const char* name;
    std::vector<std::array<std::int32_t, 3>> records;  // income, payment, second payment
    const char* cashFlow;
  };
  const Case cases[] = {
      {"two at the bound and one just below it, owed",
       {{kMax, 0, 0}, {kMax, 0, 0}, {0, kMax - 6, 0}},
       "2,147,483,647"},
      {"two records owing twice the bound each",
       {{0, kMax, kMax}, {0, kMax, kMax}},
       "(2,147,483,648)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The document is shared by the cases, so the records of the previous one must go or they
    // would count in these totals.
    doc.m_arrContingentRealEstate.clear();
    for (const auto& [income, payment, second] : c.records) {
      CREContData& r = Add("Site");
      r.m_nMonthlyIncome = income;
      r.m_nMonthlyPayment = payment;
      // Only records with a second payment switch the second mortgage on.
      r.m_bSecondMortgage = second != 0;
      r.m_nSecondMonthlyPayment = second;
      r.m_nLiabilityPercent = 100;
      r.m_nCashFlow = r.ComputeCashFlow();
    }
    DrawPage(PrintContingentRealEstatePage, 1);
    EXPECT_EQ(Cell(dc, 0, 5), "Contingent Liability Totals:");
    EXPECT_EQ(Cell(dc, 25, 5), c.cashFlow);
  }
}

struct WidenCase {
  int row;
  std::function<void(CREContData&, const std::string&)> set;
};

// Names the row in failure messages.
void PrintTo(const WidenCase& c, std::ostream* os) { *os << "row " << c.row; }

class ContingentMeasuredRowsTest : public ContingentRealEstatePageTest,
                                   public ::testing::WithParamInterface<WidenCase> {};

// 45 characters: two lines of a cell.
const std::string kTwoLines = "Mixed use retail and residential with parking";

// The long text is in the second record only, yet the row widens for the whole page, to two lines
// plus a margin on either side. The other 26 rows must keep the normal step, so the rows after it
// move along without changing size.
TEST_P(ContingentMeasuredRowsTest, ALongFreeTextWidensItsRowInsteadOfRunningIntoTheNext) {
  Add("Site");
  GetParam().set(Add("Site 2"), kTwoLines);
  DrawPage(PrintContingentRealEstatePage, 1);
  const std::vector<int> x = RowEdges(dc);
  // Must hold before the loop reads x[row + 1] up to index 27.
  ASSERT_EQ(x.size(), 28u);
  const int k = GetParam().row;
  for (int row = 0; row < 27; ++row)
    EXPECT_EQ(x[row + 1] - x[row], row == k ? 2 * kLine + 2 * kMargin : kRowStep) << row;
  // Cell joins the lines of a text with '|'. Row 20 is widened but empty, since the second
  // mortgage is off.
  EXPECT_EQ(Cell(dc, k, 1), k == 20 ? "" : "Mixed use retail and residential|with parking");
}

INSTANTIATE_TEST_SUITE_P(
    FreeTexts, ContingentMeasuredRowsTest,
    ::testing::Values(
        WidenCase{0, [](CREContData& c, const std::string& s) { c.m_strDescription = s; }},
        WidenCase{1, [](CREContData& c, const std::string& s) { c.m_strLienholder = s; }},
        WidenCase{5, [](CREContData& c, const std::string& s) { c.m_strYearPurchased = s; }},
        WidenCase{13, [](CREContData& c, const std::string& s) { c.m_strResponsibleParty = s; }},
        WidenCase{15, [](CREContData& c, const std::string& s) { c.m_strAppraisalSource = s; }},
        WidenCase{16, [](CREContData& c, const std::string& s) { c.m_strPropertyType = s; }},
        WidenCase{17, [](CREContData& c, const std::string& s) { c.m_strProjectComments = s; }},
        // Measured also while the second mortgage is off and the row stays empty.
        WidenCase{20, [](CREContData& c, const std::string& s) { c.m_strSecondLienholder = s; }}));

}  // namespace
}  // namespace sideways
