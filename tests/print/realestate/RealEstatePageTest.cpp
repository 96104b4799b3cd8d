// Schedule 10 on the recording DC: geometry, the pages of six properties, the
// cells, the totals column and the row widths of wrapped texts.
#include <functional>

#include "SidewaysFixture.h"
#include "document/Formatting.h"
#include "tests/support/Statements.h"

namespace sideways {
namespace {

using RealEstatePageTest = SidewaysTest;

// The result is null when no such text was drawn, so a caller asserts on it before reading its
// font or rectangle.
const CRecordingDC::Text* Exact(const CRecordingDC& dc, const std::string& text) {
  return dc.FindText(text);
}

// Checks the frame by absolute coordinates. DrawPage hands the printer page 4 of 9, which is where
// the numbers in the page line come from.
TEST_F(RealEstatePageTest, OnePropertyPageGeometry) {
  statements::AddRealEstate(doc, 1);
  DrawPage(PrintRealEstatePage, 1);
  EXPECT_EQ(dc.StateChanges(), "");

  // 23 rows: 24 rulings, one a row and the table's right edge.
  std::vector<int> expected;
  // The edges run 68, 88 and so on to 68 + 23 * 20 = 528. RowEdges returns them sorted and without
  // duplicates, so a missing or doubled position changes the list.
  for (int k = 0; k <= 23; ++k) expected.push_back(kFirstEdge + kRowStep * k);
  EXPECT_EQ(RowEdges(dc), expected);
  const int right = expected.back();
  for (const auto& l : dc.lines) {
    EXPECT_EQ(l.pen.lopnWidth, 2);
    if (l.from.x == l.to.x) {
      // Ordering both ends lets a ruling be drawn up or down; either way it must span 35 to 1095.
      EXPECT_EQ(std::minmax(l.from.y, l.to.y), std::minmax(kBottom, kTop));
    } else {
      EXPECT_EQ(std::minmax(l.from.x, l.to.x), std::minmax(kFirstEdge, right));
    }
  }
  std::set<int> ys;
  for (const auto& l : dc.lines)
    if (l.from.y == l.to.y) ys.insert(l.from.y);
  // The label band lies between 1095 and 935; the six bands above it are 150 units each and end at
  // 35.
  EXPECT_EQ(ys, (std::set<int>{35, 185, 335, 485, 635, 785, 935, 1095}));

  // The title stands left of the table, centred along the sheet; the page line beside it.
  const auto* title = Exact(dc, "Schedule 10: Real Estate");
  ASSERT_NE(title, nullptr);
  // Escapement counts tenths of a degree: 900 turns the text a quarter turn, so that it reads from
  // the bottom of the sheet upwards.
  EXPECT_EQ(title->font.lfEscapement, 900);
  EXPECT_EQ(title->font.lfHeight, -25);
  EXPECT_EQ(title->font.lfWeight, FW_BOLD);
  EXPECT_TRUE(title->font.lfItalic);
  EXPECT_EQ(title->rect.left, 30 - 25);
  // Turned text starts at its lower end. The start is therefore half the text's length below the
  // middle of the sheet, 550: a text 200 units long would start at 650 and end at 450. The
  // recorded rectangle holds the length as its unturned width.
  EXPECT_EQ(title->rect.top, 550 + (title->rect.right - title->rect.left) / 2);
  const auto* line = Exact(dc, "Ann Smith - Page 4 of 9");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->font.lfWeight, FW_BOLD);
  EXPECT_FALSE(line->font.lfItalic);
  EXPECT_EQ(line->rect.left, 30);
  EXPECT_EQ(line->rect.top, 550 + (line->rect.right - line->rect.left) / 2);

  // Labels bold from the bottom of the sheet; cells regular; totals in band 5.
  const auto* label = Exact(dc, "Payment (Yearly / Monthly)");
  ASSERT_NE(label, nullptr);
  // Row 8 starts at 68 + 160 = 228, and the margin puts the label at 234.
  EXPECT_EQ(label->rect.left, kFirstEdge + 8 * kRowStep + kMargin);
  EXPECT_EQ(label->rect.top, kBottom - kMargin);
  EXPECT_EQ(label->font.lfWeight, FW_BOLD);
  EXPECT_EQ(label->font.lfEscapement, 900);
  EXPECT_EQ(label->font.lfHeight, -8);
  const auto* cell = Exact(dc, "Lot 1");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->rect.left, kFirstEdge + kMargin);
  // The anchor of band 0 is 1095 - 160 - 6 = 929, one margin above the line that closes the label
  // band.
  EXPECT_EQ(cell->rect.top, BandAnchor(0));
  EXPECT_EQ(cell->font.lfWeight, FW_NORMAL);
  const auto* totals = Exact(dc, "Real Estate Totals:");
  ASSERT_NE(totals, nullptr);
  // With a single property bands 1 to 4 stay free, yet the totals keep to the last band, anchored
  // at 929 - 750 = 179.
  EXPECT_EQ(totals->rect.top, BandAnchor(5));
  EXPECT_EQ(totals->font.lfWeight, FW_BOLD);
  EXPECT_EQ(Cell(dc, 10, 5), "150,000");
}

// One expected run of pages. The outer vector has an entry a page, and its size is also the
// expected page count.
struct PagesCase {
  int properties;
  // Per page: the description drawn in bands 0..5 ("T" for the totals column).
  std::vector<std::vector<std::string>> bands;
};

// GoogleTest finds this overload by argument type and uses it to show the parameter in failure
// messages.
void PrintTo(const PagesCase& c, std::ostream* os) { *os << c.properties << " properties"; }

class RealEstatePagesTest : public SidewaysTest, public ::testing::WithParamInterface<PagesCase> {};

// Goes through the print job instead of DrawPage, so the number of planned pages is tested
// together with what they show.
TEST_P(RealEstatePagesTest, SixPropertiesAPageAndTheTotalsAfterTheLast) {
  const PagesCase& c = GetParam();
  statements::AddRealEstate(doc, c.properties);
  const auto pages = DrawPages(PRINTITEM_REAL_ESTATE_PAGE);
  // Must stop the test on a mismatch, because the loop indexes c.bands by page.
  ASSERT_EQ(pages.size(), c.bands.size());
  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page ordinal " + std::to_string(p + 1));
    const CRecordingDC& page = *pages[p];
    std::vector<std::string> bands;
    for (int j = 0; j < 6; ++j) {
      // Row 0 carries the description, or the heading of the totals column, which tells the two
      // kinds of band apart.
      std::string d = Cell(page, 0, j);
      bands.push_back(d == "Real Estate Totals:" ? "T" : d);
    }
    EXPECT_EQ(bands, c.bands[p]);
    const bool continued = PageLine(page).find(" - Continued - Page ") != std::string::npos;
    // The first page must not say it is continued, and the later ones must.
    EXPECT_EQ(continued, p > 0) << PageLine(page);
    // A page full of properties has a description in band 5, so the sum is looked up just where
    // the totals stand. It covers the whole schedule and not the page: 13 properties give
    // 1,950,000 on the third page.
    if (bands[5] == "T") {
      EXPECT_EQ(Cell(page, 10, 5), FormatDollars(150000 * c.properties));
    }
  }
}

// Both ends are included; from greater than to gives an empty list.
std::vector<std::string> Lots(int from, int to) {
  std::vector<std::string> v;
  for (int i = from; i <= to; ++i) v.push_back("Lot " + std::to_string(i));
  return v;
}
// Pads a page to six bands and puts the totals in the last one. With(Lots(7, 7), 1, true) gives
// "Lot 7", four blanks and "T". The totals overwrite band 5, so a page that has them can list five
// properties at most.
std::vector<std::string> With(std::vector<std::string> v, std::size_t upTo, bool totals) {
  v.resize(upTo, "");
  v.resize(6, "");
  if (totals) v[5] = "T";
  return v;
}

// The counts sit at the page limits. Six properties leave no band free, which pushes the totals to
// a page of their own; seven and thirteen put one property beside them.
INSTANTIATE_TEST_SUITE_P(
    Counts, RealEstatePagesTest,
    ::testing::Values(PagesCase{1, {With(Lots(1, 1), 1, true)}},
                      PagesCase{6, {Lots(1, 6), With({}, 0, true)}},
                      PagesCase{7, {Lots(1, 6), With(Lots(7, 7), 1, true)}},
                      PagesCase{13, {Lots(1, 6), Lots(7, 12), With(Lots(13, 13), 1, true)}}));

// One change to a single record and the text expected in one row of band 0.
struct CellCase {
  const char* what;
  std::function<void(CREData&)> set;
  int row;
  std::string text;  // as drawn: trailing blanks trimmed
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.what; }

class RealEstateCellsTest : public SidewaysTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(RealEstateCellsTest, CellText) {
  statements::AddRealEstate(doc, 1);
  CREData& r = doc.m_arrRealEstate[0];
  // Clears the appraised value before the case's own change runs; the case on the owned share puts
  // 150000 back itself.
  r.m_nAppraisedValue = 0;
  GetParam().set(r);
  DrawPage(PrintRealEstatePage, 1);
  EXPECT_EQ(Cell(dc, GetParam().row, 0), GetParam().text) << GetParam().what;
}

// Shares are whole dollars, cut and not rounded: 50% of 101 is 50. Payments and income show the
// yearly amount and its twelfth, so 1200 of income owned by half reads 600 / 50. A payment
// weighted to nothing still leaves the slash, because the stored payment is not zero.
INSTANTIATE_TEST_SUITE_P(
    Rows, RealEstateCellsTest,
    ::testing::Values(
        CellCase{"half of 101 truncated",
                 [](CREData& r) { r.m_nMortgageBalance = 101, r.m_nLiabilityPercent = 50; }, 2,
                 "50% (50)"},
        CellCase{"no liability, no share",
                 [](CREData& r) { r.m_nMortgageBalance = 101, r.m_nLiabilityPercent = 0; }, 2,
                 "0%"},
        CellCase{"owned share of the value",
                 [](CREData& r) { r.m_nAppraisedValue = 150000, r.m_nOwnershipPercent = 50; }, 3,
                 "50% (75,000)"},
        CellCase{"yearly and monthly payment", [](CREData& r) { r.m_nPayment = 600; }, 8,
                 "600 / 50"},
        CellCase{"weighted away, the stored payment still splits",
                 [](CREData& r) { r.m_nPayment = 600, r.m_nLiabilityPercent = 0; }, 8, " /"},
        CellCase{"no payment", [](CREData& r) { r.m_nPayment = 0; }, 8, ""},
        CellCase{"owned share of the income",
                 [](CREData& r) { r.m_nIncome = 1200, r.m_nOwnershipPercent = 50; }, 9, "600 / 50"},
        CellCase{"homestead", [](CREData& r) { r.m_bHomestead = 1; }, 13, "YES"},
        CellCase{"taxes unanswered", [](CREData& r) { r.m_nTaxesCurrent = 0; }, 14, "UNKNOWN"},
        CellCase{"taxes not current", [](CREData& r) { r.m_nTaxesCurrent = RETAXES_NOT_CURRENT; },
                 14, "NO"},
        CellCase{"second payment not weighted",
                 [](CREData& r) {
                   // The flag has to be on for the row to show. Weighting by the 10% would give 60
                   // / 5; the expected text is the full payment.
                   r.m_bSecondMortgage = 1, r.m_nSecondPayment = 600,
                   r.m_nSecondLiabilityPercent = 10;
                 },
                 19, "600 / 50"},
        CellCase{"second liability",
                 [](CREData& r) {
                   // 30% of 1000 is the 300 in brackets.
                   r.m_bSecondMortgage = 1, r.m_nSecondBalance = 1000,
                   r.m_nSecondLiabilityPercent = 30;
                 },
                 21, "30% (300)"},
        CellCase{"no second mortgage", [](CREData& r) { r.m_nSecondBalance = 1000; }, 15, "NO"},
        CellCase{"a switched-off second mortgage keeps its values unseen",
                 [](CREData& r) {
                   // The flag is left alone here, so the balance in row 18 has to stay blank
                   // although it is stored.
                   r.m_strSecondLienholder = "Home Bank", r.m_nSecondBalance = 1000,
                   r.m_nSecondPayment = 600;
                 },
                 18, ""},
        CellCase{"an ampersand stays", [](CREData& r) { r.m_strLienholder = "A & B"; }, 1,
                 "A & B"}));

// Draws the same record with the flag off and then on, which shows that the flag hides the values
// and not a lack of data.
TEST_F(RealEstatePageTest, SecondMortgageRowsAreEmptyWithoutOne) {
  statements::AddRealEstate(doc, 1);
  CREData& r = doc.m_arrRealEstate[0];
  r.m_strSecondLienholder = "Home Bank";
  r.m_nSecondOriginalLoan = 5000;
  r.m_nSecondBalance = 4000;
  r.m_nSecondPayment = 1200;
  r.m_strSecondMaturityDate = "2030";
  DrawPage(PrintRealEstatePage, 1);
  // Starts at 16 because row 15 holds the YES or NO answer itself and is filled in both cases.
  for (int k = 16; k <= 21; ++k) EXPECT_EQ(Cell(dc, k, 0), "") << "row " << k;
  // The reference still points into the document, as no record was added since. DrawPage clears
  // the recorder, so the first drawing cannot leak into the checks below.
  r.m_bSecondMortgage = 1;
  DrawPage(PrintRealEstatePage, 1);
  EXPECT_EQ(Cell(dc, 16, 0), "Home Bank");
  EXPECT_EQ(Cell(dc, 18, 0), "4,000");
  EXPECT_EQ(Cell(dc, 20, 0), "2030");
}

TEST_F(RealEstatePageTest, TotalsAddSharesPerRecordAndOnlySecondMortgagesThatAreOn) {
  statements::AddRealEstate(doc, 3);
  // Gives all three records the same first mortgage, so that the expected totals are three times
  // one share.
  for (CREData& r : doc.m_arrRealEstate) {
    r.m_nMortgageBalance = 101;
    r.m_nLiabilityPercent = 50;  // 50 each, truncated before adding
    r.m_nPayment = 1206;
    r.m_nCost = 1000;
  }
  CREData& on = doc.m_arrRealEstate[0];
  on.m_bSecondMortgage = 1;
  on.m_nSecondOriginalLoan = 25000;
  on.m_nSecondBalance = 20000;
  on.m_nSecondPayment = 1200;
  on.m_nSecondLiabilityPercent = 50;
  // Holds second mortgage amounts with the flag left off; any of them reaching a total would
  // change it, for example 55,000 in row 17 in place of 25,000.
  CREData& off = doc.m_arrRealEstate[1];
  off.m_nSecondOriginalLoan = 30000;
  off.m_nSecondBalance = 10000;
  off.m_nSecondPayment = 2400;
  off.m_nSecondLiabilityPercent = 100;
  DrawPage(PrintRealEstatePage, 1);
  // Three truncated shares of 50. Weighting the sum of 303 first would give 151.
  EXPECT_EQ(Cell(dc, 2, 5), "(150)");
  EXPECT_EQ(Cell(dc, 3, 5), "(450,000)");
  EXPECT_EQ(Cell(dc, 5, 5), "3,000");
  // The balance itself is added without weighting: 3 * 101.
  EXPECT_EQ(Cell(dc, 7, 5), "303");
  EXPECT_EQ(Cell(dc, 8, 5), "1,809 / 150");  // three of 603 / 50
  EXPECT_EQ(Cell(dc, 17, 5), "25,000");
  EXPECT_EQ(Cell(dc, 18, 5), "20,000");
  // The payment stays whole at 1,200, while the balance two rows on is weighted: 50% of 20,000 is
  // 10,000.
  EXPECT_EQ(Cell(dc, 19, 5), "1,200 / 100");
  EXPECT_EQ(Cell(dc, 21, 5), "(10,000)");
  EXPECT_EQ(Cell(dc, 4, 5), "");

  // Nothing weighted and no second mortgage on.
  for (CREData& r : doc.m_arrRealEstate) {
    // Turns off everything that feeds the weighted totals; the empty brackets and the bare 0%
    // below are the expected texts for that state.
    r.m_nLiabilityPercent = 0;
    r.m_nOwnershipPercent = 0;
    r.m_bSecondMortgage = 0;
  }
  DrawPage(PrintRealEstatePage, 1);
  EXPECT_EQ(Cell(dc, 2, 5), "()");
  EXPECT_EQ(Cell(dc, 3, 5), "()");
  EXPECT_EQ(Cell(dc, 18, 5), "");
  EXPECT_EQ(Cell(dc, 21, 5), "0%");
}

// Row widths belong to the whole schedule: the long texts sit in records of different pages, and
// both pages must show the same rulings.
TEST_F(RealEstatePageTest, ALongDescriptionWidensItsRowOnEveryPage) {
  statements::AddRealEstate(doc, 7);
  // 34 characters a line, a word measured with its blank: three lines.
  doc.m_arrRealEstate[6].m_strDescription =
      "1200 West Long Boulevard Extension Building C Suite 400 Springfield County";
  // The third record is on the first page, so its wide row must show on the second page too.
  doc.m_arrRealEstate[2].m_strSecondLienholder = "A lender of a second mortgage not switched on";
  const auto pages = DrawPages(PRINTITEM_REAL_ESTATE_PAGE);
  ASSERT_EQ(pages.size(), 2u);
  for (const auto& page : pages) {
    const std::vector<int> x = RowEdges(*page);
    ASSERT_EQ(x.size(), 24u);
    // Three lines of 8 and two margins of 6 make 36, against 20 for a one-line row.
    EXPECT_EQ(x[1] - x[0], 3 * kLine + 2 * kMargin);
    EXPECT_EQ(x[2] - x[1], kRowStep);
    // Measured also where it is not drawn: two lines.
    EXPECT_EQ(x[17] - x[16], 2 * kLine + 2 * kMargin);
    // Two extra lines come from the description and one from the second lienholder.
    EXPECT_EQ(x[23] - x[0], 23 * kRowStep + 3 * kLine);
  }
  // "Extension" would end exactly at 34 characters, but its trailing blank makes 35, so it moves
  // to the next line.
  EXPECT_EQ(Cell(*pages[1], 0, 0),
            "1200 West Long Boulevard|Extension Building C Suite 400|Springfield County");
  std::vector<int> lefts;
  for (const auto* t : pages[1]->FindTexts(""))
    if (t->rect.top == BandAnchor(0) && t->rect.left < RowEdges(*pages[1])[1])
      lefts.push_back(t->rect.left);
  // The lines stand at 74, 82 and 90. The list is not sorted, so the drawing order is checked as
  // well.
  EXPECT_EQ(lefts, (std::vector<int>{kFirstEdge + kMargin, kFirstEdge + kMargin + kLine,
                                     kFirstEdge + kMargin + 2 * kLine}));
}

// Draws one page with and without a clip box and compares what begins on the sheet.
TEST_F(RealEstatePageTest, TextOffTheSheetIsNeitherMeasuredNorDrawn) {
  statements::AddRealEstate(doc, 1);
  std::string& description = doc.m_arrRealEstate[0].m_strDescription;
  while (description.size() < 200000) description += "house on a long street with gardens ";
  doc.m_arrRealEstate[0].m_strLienholder = "First Lender";
  // Larger than the 850 x 1100 page by 20 units on each side.
  const RECT sheet{-20, -20, 870, 1120};
  // DrawPage always uses the fixture's own recorder, so the two drawings call the printer directly
  // with equal arguments.
  auto draw = [&](CRecordingDC& on) {
    PrintRealEstatePage(&on, MakePageContext(RECT{0, 0, 850, 1100}, &doc, 9), 4, 1);
  };
  CRecordingDC everything;  // a recorder without a sheet keeps all
  draw(everything);
  CRecordingDC onSheet;
  onSheet.SetClipBox(sheet);
  draw(onSheet);

  // What starts on the sheet is the same; of the rest only a line or two to spare is drawn.
  auto shown = [&](const CRecordingDC& on) {
    // The position is part of the string, so a text that has merely moved counts as a difference.
    std::vector<std::string> texts;
    for (const auto& t : on.texts)
      if (t.rect.left < sheet.right)
        texts.push_back(t.text + " @" + std::to_string(t.rect.left) + "," +
                        std::to_string(t.rect.top));
    return texts;
  };
  EXPECT_EQ(shown(onSheet), shown(everything));
  EXPECT_GT(shown(everything).size(), 100u);
  // At 34 characters a line, 200,000 characters need more than 5,800 lines.
  EXPECT_GT(everything.texts.size(), 5000u);
  for (const auto& t : onSheet.texts) EXPECT_LT(t.rect.left, sheet.right + 2 * kLine) << t.text;
  // The description's row reaches past the sheet either way, and the rulings on it are the same.
  auto rulings = [&](const CRecordingDC& on) {
    std::vector<int> xs;
    for (int x : RowEdges(on))
      if (x < sheet.right) xs.push_back(x);
    return xs;
  };
  EXPECT_EQ(rulings(onSheet), rulings(everything));
  // Measuring may stop early, but not before the row's right edge has left the sheet.
  EXPECT_GE(RowEdges(onSheet)[1], sheet.right);
  EXPECT_EQ(onSheet.StateChanges(), "");
}

TEST_F(RealEstatePageTest, StatementTextsAreDrawnAsTheyAreWithTheBorrowersAmpersand) {
  // Replaces the name set in SetUp. DrawText would take a single ampersand as an underline mark
  // unless DT_NOPREFIX is given; TextOut has no such rule.
  SetFieldText(doc.m_Borrower.szName, "Ann & Bob Smith");
  statements::AddRealEstate(doc, 7);
  doc.m_arrRealEstate[6].m_strDescription = "&Lot 7";
  // The seventh property opens the second page, which is why it is read from band 0 and the page
  // line says continued.
  DrawPage(PrintRealEstatePage, 2);
  EXPECT_EQ(PageLine(dc), "Ann & Bob Smith - Continued - Page 4 of 9");
  EXPECT_EQ(Cell(dc, 0, 0), "&Lot 7");
  // Every text of the page is written as it is: TextOut, or DrawText without prefixes.
  for (const auto& t : dc.texts)
    EXPECT_TRUE(!t.drawText || (t.format & DT_NOPREFIX) != 0) << t.text;
}

// One job prints two pages of the schedule on devices of different size, so widths remembered from
// the first page must not be reused for the second.
TEST_F(RealEstatePageTest, RowWidthsKeptForARunAreMeasuredAnewOnAnotherDevice) {
  statements::AddRealEstate(doc, 7);
  CStatementPrintJob job(&doc);
  job.PaginateStatement();
  // Zero means not found yet and ends the search at the first hit, since pages count from 1.
  int first = 0;
  for (int p = 1; p <= job.m_nPageCount && first == 0; ++p)
    if (job.GetPageItems(p)[0] == PRINTITEM_REAL_ESTATE_PAGE) first = p;
  CRecordingDC small;
  ASSERT_TRUE(job.PrintPage(first, &small));
  CRecordingDC large;  // U = 200
  large.SetDeviceCaps(HORZRES, 1700);
  large.SetDeviceCaps(VERTRES, 2200);
  ASSERT_TRUE(job.PrintPage(first + 1, &large));
  // T.left 55, two 39-unit page lines; a 17-unit line and two 12-unit margins a row.
  const std::vector<int> x = RowEdges(large);
  ASSERT_EQ(x.size(), 24u);
  // The table starts at 133, not at twice the 68 of the small page.
  EXPECT_EQ(x[0], 55 + 2 * 39);
  // A row is 41 units wide and not 2 * 20, so scaling the widths of the small device would fail
  // too.
  EXPECT_EQ(x[23] - x[22], 17 + 24);
  EXPECT_EQ(RowEdges(small)[1] - RowEdges(small)[0], kRowStep);
}

// Two properties and their totals fit on page one. Ordinal 3 would begin at the thirteenth record,
// and the printer must cope with that by drawing no cells.
TEST_F(RealEstatePageTest, OrdinalsPastTheRecordsDrawTheFrameAlone) {
  statements::AddRealEstate(doc, 2);
  DrawPage(PrintRealEstatePage, 3);
  EXPECT_EQ(dc.FindText("Real Estate Totals:"), nullptr);
  EXPECT_EQ(dc.FindText("Lot 1"), nullptr);
  EXPECT_NE(dc.FindText("Schedule 10: Real Estate"), nullptr);
}

}  // namespace
}  // namespace sideways
