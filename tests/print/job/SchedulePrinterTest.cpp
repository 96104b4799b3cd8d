// The schedule printers on the recording DC (Schedule 9, the vehicles, is in
// PrintJobTest.cpp): their boxes, cells and skipped records at U = 100 and
// W = 800 (Ux = 94, gap 12), the case of no rows, and each printer's drawn
// bottom against the planner's figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "document/WortholioDoc.h"
#include "platform/core/RecordingDC.h"
#include "print/ScheduleTable.h"
#include "print/StatementPrintJob.h"
#include "tests/support/FakeServices.h"
#include "tests/support/Statements.h"

namespace {

using Printer = int (CStatementPrintJob::*)(CDC*, int);

// One expected cell of a record row, looked up by ExpectCells among the texts the recording DC
// took down. The rectangle is the one handed to the text call, so it lies inside the ruled lines:
// between the investment column lines at 82 and 257 the text runs from 89 to 252.
struct Cell {
  RECT rect;  // the text rectangle of the cell
  // Not owned. Some tests pass c_str() of a temporary string, which lives until the end of the
  // full expression, so such a cell list has to stay inside the ExpectCells call; kept in a named
  // vector its pointer would dangle.
  const char* text;
  // Negative as GDI wants it for a character height: 8 pt at 100 units per inch is 8 * 100 / 72 =
  // 11, and 6 pt is 8.
  int height = -11;  // 8 pt; 6 pt is -8
};

// Calls a single schedule printer as a member pointer on a job whose units and page are set by
// hand, then reads back the texts, rectangles and lines the DC recorded. No pagination takes place
// in Draw, so the expected coordinates follow from the start y and the units alone.
class SchedulePrinterTest : public ::testing::Test {
 protected:
  // The tests expect the first holding they add at index 0 and count rows from it, so the list has
  // to start empty.
  void SetUp() override { doc.m_nInvestmentCount = 0; }

  // Runs one printer from y and returns where it says the next schedule may start, which is the
  // bottom of its box plus the gap. A new job for each call keeps the units and page of an earlier
  // draw out of this one; the document carries over, so a test can change a record and draw again.
  int Draw(Printer printer, int y = 100) {
    job = std::make_unique<CStatementPrintJob>(&doc);
    job->m_nUnitsPerInch = 100;
    job->m_nUnitsPerInchX = 94;
    job->m_rcPage = RECT{0, 0, 800, 1100};
    dc.Clear();
    // Taken after Clear and just before the printer runs, so StateChanges reports what the printer
    // itself left altered in the DC. An empty string means it put back what it selected or set.
    dc.MarkState();
    // unique_ptr has no ->* operator, hence the raw pointer from get().
    const int next = (job.get()->*printer)(&dc, y);
    EXPECT_EQ(dc.StateChanges(), "");
    return next;
  }

  // A one-line text has the cell's rectangle; a wrapped one the cell's width,
  // centred in its height.
  void ExpectCells(const std::vector<Cell>& cells) const {
    for (const Cell& c : cells) {
      const int middle = (c.rect.top + c.rect.bottom) / 2;
      // Text, left and right edge must match exactly; the vertical test then tells rows of the
      // same column apart, which matters for cells that expect an empty string. Such a cell still
      // has to be drawn: an empty text call satisfies it, no call at all does not.
      auto it = std::find_if(dc.texts.begin(), dc.texts.end(), [&](const CRecordingDC::Text& t) {
        if (t.text != c.text || t.rect.left != c.rect.left || t.rect.right != c.rect.right)
          return false;
        if (t.format & DT_SINGLELINE)
          return t.rect.top == c.rect.top && t.rect.bottom == c.rect.bottom;
        // A wrapped text has a rectangle of its own height, so its middle is compared instead.
        // Halving an odd sum drops half a unit, which the tolerance of 1 absorbs.
        return std::abs((t.rect.top + t.rect.bottom) / 2 - middle) <= 1;
      });
      // A fatal failure leaves this helper and not the test: the cells after the missing one go
      // unchecked, while the caller runs on. It also keeps the lines below from dereferencing
      // end().
      ASSERT_NE(it, dc.texts.end()) << "'" << c.text << "' at " << c.rect.left << "," << c.rect.top;
      // Without DT_NOPREFIX, DrawText takes '&' as a mnemonic mark and underlines the next
      // character, which is why so many of the sample texts contain one.
      EXPECT_NE(it->format & DT_NOPREFIX, 0u) << c.text;
      EXPECT_EQ(it->font.lfHeight, c.height) << c.text;
      EXPECT_EQ(it->font.lfWeight, 0) << c.text;
    }
  }

  // The rectangle must be equal to the unit and unfilled, so a filled bar at the same place does
  // not pass for a frame.
  bool HasBox(RECT r) const {
    return std::any_of(dc.rects.begin(), dc.rects.end(),
                       [&](const CRecordingDC::Rect& x) { return x.rect == r && x.hollow(); });
  }
  // The x of the vertical lines, each once, in the order they were first drawn. The order counts,
  // since the tests compare whole vectors.
  std::vector<int> ColumnLines() const {
    std::vector<int> xs;
    for (const auto& l : dc.lines)
      if (l.from.x == l.to.x && std::find(xs.begin(), xs.end(), l.from.x) == xs.end())
        xs.push_back(l.from.x);
    return xs;
  }
  // Horizontal lines narrower than the box: the dividers of split cells.
  std::vector<std::vector<int>> Dividers() const {
    // The box is 796 wide (2 to 798) and the widest divider expected here is 120, so a limit of
    // 700 separates the two kinds. Each entry is left, right, y.
    std::vector<std::vector<int>> v;
    for (const auto& l : dc.lines)
      if (l.from.y == l.to.y && l.to.x - l.from.x < 700)
        v.push_back(
            {static_cast<int>(l.from.x), static_cast<int>(l.to.x), static_cast<int>(l.from.y)});
    return v;
  }
  // The texts drawn below the head rows, top to bottom.
  std::vector<std::string> RecordTexts(int recordsTop) const {
    // Drops empty texts, so a blank cell of a record is not counted. With recordsTop 0 the title
    // and the heads are included.
    std::vector<std::string> v;
    for (const auto& t : dc.texts)
      if (t.rect.top >= recordsTop && !t.text.empty()) v.push_back(t.text);
    return v;
  }

  // Members are destroyed in reverse order: the job, which holds a pointer to doc, goes before
  // doc, and services outlives both.
  FakeServices services;
  CWortholioDoc doc;
  std::unique_ptr<CStatementPrintJob> job;
  CRecordingDC dc;
};

TEST_F(SchedulePrinterTest, CashAccountsEveryOneOfTheCountPlacedByTheHorizontalUnit) {
  // The count alone gives the number of rows, filled in or not: a title row, a head row and three
  // records of 20 end the box at 200, and the gap of 12 gives 212.
  doc.m_nCashAccountCount = 3;
  CashAccount& first = doc.m_aCashAccounts[0];
  SetFieldText(first.szInstitution, "Smith & Sons Bank");
  // The line break inside an address prints as two spaces, the same separator that stands between
  // name and address, so the whole cell remains one line.
  SetFieldText(first.szAddress, "12 Main St\r\nSuite 4");
  SetFieldText(first.szAccountType, "Checking");
  first.nBalance = -250;
  doc.m_anCashPledged[0] = PLEDGED_YES;
  CashAccount& second = doc.m_aCashAccounts[1];  // no name: its address is not shown
  SetFieldText(second.szAddress, "Nowhere Rd");
  SetFieldText(second.szAccountType, "Savings");
  // Neither PLEDGED_YES nor PLEDGED_NO: the cell is expected blank, not "NO".
  doc.m_anCashPledged[1] = 7;
  doc.m_aCashAccounts[2].nBalance = 1000;
  doc.m_anCashPledged[2] = PLEDGED_NO;

  EXPECT_EQ(Draw(&CStatementPrintJob::DrawCashSchedule), 212);
  EXPECT_TRUE(HasBox({2, 100, 798, 200}));
  EXPECT_NE(dc.FindText("SCHEDULE 1: CASH IN BANKS AND OTHER INSTITUTIONS"), nullptr);
  // Each line is one less than the right edge of a head box (400, 599, 698, 798), because GDI
  // leaves a rectangle's right edge out and paints its border on the unit before it.
  EXPECT_EQ(ColumnLines(), (std::vector<int>{399, 598, 697, 797}));
  for (auto [text, left, right] : {std::tuple{"Name and Location", 2, 400},
                                   {"Type of Account", 400, 599},
                                   {"Balance ($)", 599, 698},
                                   {"Pledged", 698, 798}})
    EXPECT_TRUE(HasBox({left, 120, right, 140})) << text;
  // The type and balance texts are their head boxes moved sideways by 11: 400..599 becomes
  // 411..610, and 599..698 becomes 588..687. That matches 94 / 8 in whole units; the vertical unit
  // would give 100 / 8 = 12, so mixing up the two units shows here.
  ExpectCells({{{13, 140, 388, 160}, "Smith & Sons Bank  12 Main St  Suite 4"},
               {{411, 140, 610, 160}, "Checking"},
               {{588, 140, 687, 160}, "(250)"},
               {{687, 140, 787, 160}, "YES"},
               {{13, 160, 388, 180}, ""},
               {{411, 160, 610, 180}, "Savings"},
               {{687, 160, 787, 180}, ""},
               {{588, 180, 687, 200}, "1,000"},
               {{687, 180, 787, 200}, "NO"}});
  const CRecordingDC::Text* name = dc.FindText("Smith & Sons Bank  12 Main St  Suite 4");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->color, RGB(0, 0, 0));
  // An opaque background would paint over ruled lines the text rectangle touches.
  EXPECT_EQ(name->bkMode, TRANSPARENT);
}

TEST_F(SchedulePrinterTest, InvestmentsTakeTwoRowsAndSplitTheirMiddleColumns) {
  statements::AddInvestments(doc, 1, INVTYPE_STOCKS);
  // Takes index 1 of the array, so the bond below is record 2. On paper the bond still follows the
  // stock directly, at 200: a holding of the other schedule leaves no gap.
  statements::AddInvestments(doc, 1, INVTYPE_401K);  // Schedule 2b's: no rows here
  statements::AddInvestments(doc, 1, INVTYPE_BONDS);
  Investment& stock = doc.m_aInvestments[0];
  SetFieldText(stock.szDescription, "Acme & Co common");
  stock.bMarketable = 1;
  SetFieldText(stock.szExchange, "NYSE");
  SetFieldText(stock.szSymbol, "ACM");
  stock.dQuantity = 100;
  stock.dSharePrice = 20.25;
  // Market value prints in whole dollars and rounds up to 2,001, while the share price keeps its
  // cents.
  stock.dMarketValue = 2000.5;
  stock.nIncome = 40;
  SetFieldText(stock.szRegisteredTo, "Jane");
  SetFieldText(stock.szPledgedTo, "Town Bank");
  Investment& bond = doc.m_aInvestments[2];
  SetFieldText(bond.szDescription, "City bond");
  // Zero value and zero income print as blank cells, not as "0".
  bond.dMarketValue = 0;
  bond.nIncome = 0;

  // One title row, two head rows and two holdings of two rows make 7 * 20 = 140, so the box ends
  // at 240.
  EXPECT_EQ(Draw(&CStatementPrintJob::DrawInvestmentSchedule), 252);
  EXPECT_TRUE(HasBox({2, 100, 798, 240}));
  // HasBox does not look at the pen, so the width of the outer frame is checked separately.
  const auto thick = std::find_if(dc.rects.begin(), dc.rects.end(), [](const auto& r) {
    return r.rect == RECT{2, 100, 798, 240} && r.pen.lopnWidth == 2;
  });
  EXPECT_NE(thick, dc.rects.end());
  EXPECT_EQ(ColumnLines(), (std::vector<int>{82, 257, 332, 432, 552, 674}));
  ExpectCells({{{8, 160, 77, 200}, "Stocks"},
               {{89, 160, 252, 200}, "Acme & Co common"},
               {{264, 160, 327, 180}, "NYSE"},
               {{264, 180, 327, 200}, "ACM"},
               {{339, 160, 427, 180}, "100.00"},
               {{339, 180, 427, 200}, "20.25"},
               {{439, 160, 547, 180}, "2,001"},
               {{439, 180, 547, 200}, "40"},
               {{559, 160, 669, 200}, "Jane"},
               {{681, 160, 792, 200}, "Town Bank"},
               {{8, 200, 77, 240}, "Bonds"},
               {{89, 200, 252, 240}, "City bond"},
               {{439, 200, 547, 220}, ""},
               {{439, 220, 547, 240}, ""}});
  // LineTo leaves out its end point, so {258, 333} paints 258 to 332 and meets the column lines at
  // 257 and 332. The stock splits three columns at the middle of its rows, y = 180; the bond
  // splits just value and income, at 220.
  EXPECT_EQ(Dividers(), (std::vector<std::vector<int>>{
                            {258, 333, 180}, {333, 433, 180}, {433, 553, 180}, {433, 553, 220}}));
  EXPECT_EQ(dc.FindText("401k"), nullptr);

  // A stock not marketable: shares and value, but no exchange, symbol or divider there.
  stock.bMarketable = 0;
  Draw(&CStatementPrintJob::DrawInvestmentSchedule);
  EXPECT_EQ(dc.FindText("NYSE"), nullptr);
  EXPECT_NE(dc.FindText("100.00"), nullptr);
  // The first divider is now the one under the share count, so the one at 258 is gone.
  EXPECT_EQ(Dividers().front(), (std::vector<int>{333, 433, 180}));

  // Schedule 2b takes the 401k alone, and never fills the stock columns.
  EXPECT_EQ(Draw(&CStatementPrintJob::DrawRetirementSchedule), 100 + 5 * 20 + 12);
  EXPECT_NE(dc.FindText("SCHEDULE 2b: RETIREMENT INVESTMENTS"), nullptr);
  // The helper numbers holdings in the order added, so "Holding 2" shows that the record at index
  // 1 was printed, in the first record rows.
  ExpectCells({{{8, 160, 77, 200}, "401k"}, {{89, 160, 252, 200}, "Holding 2"}});
  EXPECT_EQ(Dividers(), (std::vector<std::vector<int>>{{433, 553, 180}}));
}

TEST_F(SchedulePrinterTest, LongInvestmentTextsTurnSmallAndWrapEachByItsOwnLength) {
  struct Case {
    int description;
    int registered;
    int pledged;
  } cases[] = {{31, 24, 24}, {32, 24, 25}, {5, 25, 3}};
  for (const Case& c : cases) {
    // Puts the next holding back in slot 0 instead of adding it after the previous case's.
    doc.m_nInvestmentCount = 0;
    statements::AddInvestments(doc, 1, INVTYPE_BONDS);
    Investment& inv = doc.m_aInvestments[0];
    SetFieldText(inv.szDescription, std::string(c.description, 'd'));
    SetFieldText(inv.szRegisteredTo, std::string(c.registered, 'r'));
    SetFieldText(inv.szPledgedTo, std::string(c.pledged, 'p'));
    Draw(&CStatementPrintJob::DrawInvestmentSchedule);
    // Each field has its own letter, so texts of equal length cannot be taken for one another.
    for (auto [ch, length, limit] :
         {std::tuple{'d', c.description, 32}, {'r', c.registered, 25}, {'p', c.pledged, 25}}) {
      const CRecordingDC::Text* t = dc.FindText(std::string(length, ch));
      ASSERT_NE(t, nullptr) << ch << length;
      const bool small = length >= limit;
      EXPECT_EQ(t->font.lfHeight, small ? -8 : -11) << ch << length;
      EXPECT_EQ((t->format & DT_WORDBREAK) != 0, small) << ch << length;
    }
  }
}

// A debtor with neither name nor amount is not printed, but its two rows stay blank and later
// debtors keep their places: the third is at 240, not 200. Life policies, bank notes and
// contingent liabilities close up instead.
TEST_F(SchedulePrinterTest, ReceivablesKeepTheRowsOfASkippedDebtor) {
  statements::NameReceivables(doc, 3);
  Receivable& first = doc.m_aReceivables[0];
  SetFieldText(first.szDebtorName, "Smith & Sons");
  SetFieldText(first.szDebtorAddress, "1 Elm St\r\nApt 2");
  // Any nonzero value counts as related, not just 1.
  first.bRelated = 5;
  first.nAmountOwing = 1500;
  SetFieldText(first.szOriginationDate, "1/2/2020");
  SetFieldText(first.szDebtNature, "Loan");
  SetFieldText(first.szCollateral, "Boat");
  SetFieldText(first.szPayoffDate, "2030");
  Receivable& second = doc.m_aReceivables[1];  // neither name nor amount: rows stay empty
  second.szDebtorName[0] = '\0';
  second.nAmountOwing = 0;
  // A marker: if the skipped record were drawn at all, this text would be found.
  SetFieldText(second.szDebtNature, "hidden");
  Receivable& third = doc.m_aReceivables[2];  // an amount without a name
  third.szDebtorName[0] = '\0';
  third.nAmountOwing = 5;
  // One character over the limit that turns the cell to 6 pt; the 40 at the end of the test is the
  // last length that stays at 8 pt.
  SetFieldText(third.szDebtorAddress, std::string(41, 'a'));

  EXPECT_EQ(Draw(&CStatementPrintJob::DrawReceivableSchedule), 292);
  EXPECT_TRUE(HasBox({2, 100, 798, 280}));
  EXPECT_EQ(ColumnLines(), (std::vector<int>{251, 301, 371, 458, 588, 758}));
  // Name and address are joined by a line break. For the third debtor the empty name still leaves
  // its break, so the address remains on the second line.
  ExpectCells({{{8, 160, 246, 200}, "Smith & Sons\n1 Elm St  Apt 2"},
               {{258, 160, 296, 200}, "YES"},
               {{308, 160, 366, 200}, "1,500"},
               {{378, 160, 453, 200}, "1/2/2020"},
               {{465, 160, 583, 200}, "Loan"},
               {{595, 160, 753, 200}, "Boat"},
               {{765, 160, 792, 200}, "2030"},
               {{8, 240, 246, 280}, ("\n" + std::string(41, 'a')).c_str(), -8},
               {{258, 240, 296, 280}, "NO"},
               {{308, 240, 366, 280}, "5"}});
  EXPECT_EQ(dc.FindText("hidden"), nullptr);
  const CRecordingDC::Text* is = dc.FindText("Is Debtor\na\nRelative?");
  ASSERT_NE(is, nullptr);
  EXPECT_EQ(is->font.lfHeight, -8);

  // An address of 40 characters stays at 8 pt.
  SetFieldText(third.szDebtorAddress, std::string(40, 'a'));
  Draw(&CStatementPrintJob::DrawReceivableSchedule);
  ExpectCells({{{8, 240, 246, 280}, ("\n" + std::string(40, 'a')).c_str()}});
}

TEST_F(SchedulePrinterTest, LifePoliciesInRowsOfThreeTenthsWithoutTheEmptyOnes) {
  statements::NameLifePolicies(doc, 3);
  LifePolicy& first = doc.m_aLifePolicies[0];
  SetFieldText(first.szCompany, "Mutual & Life");
  first.nFaceAmount = 100000;
  SetFieldText(first.szBeneficiary, "Ann");
  first.nCashValue = 20000;
  first.nLoanAmount = 3000;
  // Cash value less loan would be 17,000; expecting 555 shows that the printer takes the stored
  // figure and computes nothing.
  first.nNetCashValue = 555;  // as stored
  SetFieldText(first.szInsured, "Bob");
  first.bPledged = 1;
  LifePolicy& second = doc.m_aLifePolicies[1];
  second.szCompany[0] = '\0';
  second.nFaceAmount = 0;
  SetFieldText(second.szInsured, "hidden");
  LifePolicy& third = doc.m_aLifePolicies[2];  // a face amount without a company
  third.szCompany[0] = '\0';
  third.nFaceAmount = 5000;

  // Five rows of 30: title, heads and three for the count. The third policy moves up to 190 in
  // place of the skipped one, so the last row, 220 to 250, is blank inside the box.
  EXPECT_EQ(Draw(&CStatementPrintJob::DrawLifeInsuranceSchedule), 100 + 5 * 30 + 12);
  EXPECT_TRUE(HasBox({2, 100, 798, 250}));
  EXPECT_EQ(ColumnLines(), (std::vector<int>{176, 251, 401, 476, 551, 626, 776}));
  for (const auto& l : dc.lines)
    if (l.from.x == l.to.x) {
      EXPECT_EQ(l.from.y, 130);  // the grid rules the head row too
    }
  ExpectCells({{{8, 160, 171, 190}, "Mutual & Life"},
               {{183, 160, 246, 190}, "100,000"},
               {{258, 160, 396, 190}, "Ann"},
               {{408, 160, 471, 190}, "20,000"},
               {{483, 160, 546, 190}, "3,000"},
               {{558, 160, 621, 190}, "555"},
               {{633, 160, 771, 190}, "Bob"},
               {{783, 160, 792, 190}, "YES"},
               {{183, 190, 246, 220}, "5,000"},
               {{783, 190, 792, 220}, "NO"}});
  EXPECT_EQ(dc.FindText("hidden"), nullptr);
}

TEST_F(SchedulePrinterTest, CardsThenOtherNotesEveryNamedSlotWhateverTheCounts) {
  // The counts do not limit the printing: slots are picked by name, so the unnamed card 1 takes no
  // row and note 7, past a count of 3, still gets one.
  doc.m_nCreditCardCount = 3;
  doc.m_nOtherNoteCount = 3;
  SetFieldText(doc.m_aCreditCards[0].szCardName, "Visa & Co");
  SetFieldText(doc.m_aCreditCards[0].szMemberSince, "1999");
  doc.m_aCreditCards[0].nCreditLimit = 5000;
  doc.m_aCreditCards[0].nBalance = 250;
  SetFieldText(doc.m_aCreditCards[2].szCardName, "Card Two");
  SetFieldText(doc.m_aOtherNotes[1].szAccountName, "Note One");
  SetFieldText(doc.m_aOtherNotes[1].szDateOpened, "2001");
  SetFieldText(doc.m_aOtherNotes[7].szAccountName, "Beyond the count");

  // Title, heads and the four named slots. Cards come first, then notes, each in slot order
  // without gaps.
  EXPECT_EQ(Draw(&CStatementPrintJob::DrawCreditCardSchedule), 100 + 6 * 20 + 12);
  EXPECT_TRUE(HasBox({2, 100, 798, 220}));
  EXPECT_EQ(ColumnLines(), (std::vector<int>{313, 413, 588}));
  ExpectCells({{{8, 140, 308, 160}, "Visa & Co"},
               {{320, 140, 408, 160}, "1999"},
               {{420, 140, 583, 160}, "5,000"},
               {{595, 140, 792, 160}, "250"},
               {{8, 160, 308, 180}, "Card Two"},
               {{8, 180, 308, 200}, "Note One"},
               {{320, 180, 408, 200}, "2001"},
               {{8, 200, 308, 220}, "Beyond the count"}});
}

TEST_F(SchedulePrinterTest, BankNotesOnTwoRowsWithoutTheUnnamedOnes) {
  doc.m_nBankNoteCount = 3;
  // Either a name or an address is enough to print a note. The two are joined by one space even
  // when one is empty, hence the leading space in the first cell and the trailing one in "Town
  // Bank ".
  BankNote& first = doc.m_aBankNotes[0];  // an address but no name
  SetFieldText(first.szBankAddress, "PO Box 9\r\nTown");
  first.nOriginalAmount = 50000;
  SetFieldText(first.szDateOpened, "1/1/2019");
  first.nBalance = 40000;
  SetFieldText(first.szMaturityDate, "2029");
  SetFieldText(first.szCollateral, "House & lot");
  doc.m_abBankNoteSecured[0] = SECURED_NO;  // its collateral still prints
  SetFieldText(doc.m_aBankNotes[1].szCollateral, "hidden");
  SetFieldText(doc.m_aBankNotes[2].szBankName, "Town Bank");

  // The box is sized for the count of three, 20 + 40 + 3 * 40, though just two notes are drawn;
  // the third moves up to 200 and the rows from 240 to 280 are blank.
  EXPECT_EQ(Draw(&CStatementPrintJob::DrawBankNoteSchedule), 292);
  EXPECT_TRUE(HasBox({2, 100, 798, 280}));
  EXPECT_EQ(ColumnLines(), (std::vector<int>{313, 413, 513, 613, 688, 797}));
  ExpectCells({{{8, 160, 308, 200}, " PO Box 9  Town"},
               {{320, 160, 408, 200}, "50,000"},
               {{420, 160, 508, 200}, "1/1/2019"},
               {{520, 160, 608, 200}, "40,000"},
               {{620, 160, 683, 200}, "2029"},
               {{695, 160, 792, 200}, "House & lot"},
               {{8, 200, 308, 240}, "Town Bank "}});
  EXPECT_EQ(dc.FindText("hidden"), nullptr);
}

TEST_F(SchedulePrinterTest, ContingentLiabilitiesWithoutAPurposeTakeNoRow) {
  doc.m_nContingentCount = 3;
  ContingentLiability& first = doc.m_aContingentLiabilities[0];
  first.nType = CONTINGENT_GUARANTOR;
  SetFieldText(first.szPurpose, "Son's & daughter's loan");
  SetFieldText(first.szToWhom, "Town Bank");
  first.nAmount = 9000;
  SetFieldText(first.szMaturityDate, "2028");
  first.nPayment = 1200;
  doc.m_aContingentLiabilities[1].nType = CONTINGENT_LEASE;  // no purpose
  ContingentLiability& third = doc.m_aContingentLiabilities[2];
  // A type outside the four named ones prints with a blank label, but its purpose still earns it a
  // row, directly under the first.
  third.nType = 5;
  SetFieldText(third.szPurpose, "Lease");

  EXPECT_EQ(Draw(&CStatementPrintJob::DrawContingentSchedule), 212);
  EXPECT_TRUE(HasBox({2, 100, 798, 200}));
  EXPECT_EQ(ColumnLines(), (std::vector<int>{176, 376, 526, 596, 696}));
  ExpectCells({{{8, 140, 171, 160}, "Guarantor"},
               {{183, 140, 371, 160}, "Son's & daughter's loan"},
               {{383, 140, 521, 160}, "Town Bank"},
               {{533, 140, 591, 160}, "9,000"},
               {{603, 140, 691, 160}, "2028"},
               {{703, 140, 792, 160}, "1,200"},
               {{8, 160, 171, 180}, ""},
               {{183, 160, 371, 180}, "Lease"}});
  EXPECT_EQ(dc.FindText("Lease or Contract"), nullptr);
  for (int type = CONTINGENT_ENDORSER; type <= CONTINGENT_OTHER; ++type) {
    first.nType = type;
    Draw(&CStatementPrintJob::DrawContingentSchedule);
    // Indexed by type - 1, so the constants must run from 1 without a gap, in this order.
    const char* names[] = {"Endorser or Co-Maker", "Guarantor", "Lease or Contract", "Other"};
    ExpectCells({{{8, 140, 171, 160}, names[type - 1]}});
  }
}

TEST_F(SchedulePrinterTest, BusinessAssetsInTwoPairsOfColumnsEveryLine) {
  const int values[] = {7000, 0, -30, 5, 0, 0};
  for (int i = 0; i < kAssetLines; ++i) doc.m_aBusinessAssets[i].nValue = values[i];
  SetFieldText(doc.m_aBusinessAssets[0].szDescription, "Tools & dies");
  SetFieldText(doc.m_aBusinessAssets[1].szDescription, "Desk");
  SetFieldText(doc.m_aBusinessAssets[5].szDescription, "Last");

  EXPECT_EQ(Draw(&CStatementPrintJob::DrawBusinessAssetSchedule), 212);
  EXPECT_TRUE(HasBox({2, 100, 798, 200}));
  EXPECT_EQ(ColumnLines(), (std::vector<int>{265, 397, 663}));
  // The second pair is the first moved by 398, which leaves a strip of 2 between them.
  for (auto [left, right] : {std::pair{2, 266}, {266, 398}, {400, 664}, {664, 796}})
    EXPECT_TRUE(HasBox({left, 120, right, 140})) << left;
  ExpectCells({{{8, 140, 260, 160}, "Tools & dies"},
               {{272, 140, 392, 160}, "7,000"},
               {{406, 140, 658, 160}, "Desk"},
               {{670, 140, 790, 160}, ""},
               {{272, 160, 392, 180}, "(30)"},
               {{670, 160, 790, 180}, "5"},
               {{406, 180, 658, 200}, "Last"}});
}

// A text field a damaged file left without its terminator is read only to
// its width: the next field's bytes never join it.
TEST_F(SchedulePrinterTest, TextsWithoutATerminatorEndAtTheirFieldsWidth) {
  doc.m_nBankNoteCount = 1;
  // memset fills the whole field and leaves no zero byte; 50 letters are expected, followed by the
  // separator and the address.
  std::memset(doc.m_aBankNotes[0].szBankName, 'N', sizeof doc.m_aBankNotes[0].szBankName);
  SetFieldText(doc.m_aBankNotes[0].szBankAddress, "Addr");
  Draw(&CStatementPrintJob::DrawBankNoteSchedule);
  EXPECT_NE(dc.FindText(std::string(50, 'N') + " Addr"), nullptr);

  // The bank note is left in place, as each printer reads its own records.
  doc.m_nContingentCount = 1;
  std::memset(doc.m_aContingentLiabilities[0].szPurpose, 'P', 50);
  SetFieldText(doc.m_aContingentLiabilities[0].szToWhom, "Whom");
  Draw(&CStatementPrintJob::DrawContingentSchedule);
  EXPECT_NE(dc.FindText(std::string(50, 'P')), nullptr);

  doc.m_nInvestmentCount = 1;
  doc.m_aInvestments[0].nType = INVTYPE_BONDS;
  std::memset(doc.m_aInvestments[0].szDescription, 'D', 50);
  // A different letter here, so that bytes read from gap66 would show up in the description.
  std::memset(doc.m_aInvestments[0].gap66, 'G', sizeof doc.m_aInvestments[0].gap66);
  Draw(&CStatementPrintJob::DrawInvestmentSchedule);
  EXPECT_NE(dc.FindText(std::string(50, 'D')), nullptr);
}

// Every record skipped, or none there: the bar, the heads and the empty rows
// the count gives; the investment schedules draw nothing at all.
TEST_F(SchedulePrinterTest, NoRecordsDrawOnlyTheFrame) {
  struct Case {
    const char* what;
    int item;
    Printer printer;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*fill)(CWortholioDoc&);
    int bottom;  // of the box; 0: nothing drawn
  };
  // Bottoms from y = 100: title and heads alone end at 140, two debtors or bank notes add two
  // double rows below double heads (20 + 40 + 80) to reach 240, two policies give four rows of 30,
  // and two contingent liabilities give four of 20.
  const Case cases[] = {
      {"no cash account", PRINTITEM_CASH, &CStatementPrintJob::DrawCashSchedule,
       [](CWortholioDoc& d) { d.m_nCashAccountCount = 0; }, 140},
      {"no security", PRINTITEM_INVESTMENTS, &CStatementPrintJob::DrawInvestmentSchedule,
       [](CWortholioDoc& d) { statements::AddInvestments(d, 2, INVTYPE_SEP_IRA); }, 0},
      {"no retirement holding", PRINTITEM_RETIREMENT, &CStatementPrintJob::DrawRetirementSchedule,
       [](CWortholioDoc& d) { statements::AddInvestments(d, 2, INVTYPE_STOCKS); }, 0},
      {"two empty debtors", PRINTITEM_RECEIVABLES, &CStatementPrintJob::DrawReceivableSchedule,
       [](CWortholioDoc& d) { d.m_nReceivableCount = 2; }, 240},
      {"two empty policies", PRINTITEM_LIFE_INSURANCE,
       &CStatementPrintJob::DrawLifeInsuranceSchedule,
       [](CWortholioDoc& d) { d.m_nLifePolicyCount = 2; }, 220},
      {"counts but no names", PRINTITEM_CARDS_AND_NOTES,
       &CStatementPrintJob::DrawCreditCardSchedule,
       [](CWortholioDoc& d) { d.m_nCreditCardCount = d.m_nOtherNoteCount = 4; }, 140},
      {"two unnamed notes", PRINTITEM_BANK_NOTES, &CStatementPrintJob::DrawBankNoteSchedule,
       [](CWortholioDoc& d) { d.m_nBankNoteCount = 2; }, 240},
      {"two without a purpose", PRINTITEM_CONTINGENT, &CStatementPrintJob::DrawContingentSchedule,
       [](CWortholioDoc& d) { d.m_nContingentCount = 2; }, 180},
  };
  for (const Case& c : cases) {
    doc.ResetStatement();
    // ResetStatement alone is not relied on for an empty list; the two holdings a case adds must
    // be the only ones, all of the kind the printer skips.
    doc.m_nInvestmentCount = 0;
    c.fill(doc);
    const int next = Draw(c.printer);
    if (c.bottom == 0) {
      EXPECT_EQ(next, 100) << c.what;
      // Not even the title bar may appear, and the y returned is the one passed in, so an absent
      // schedule takes no space.
      EXPECT_TRUE(dc.texts.empty() && dc.rects.empty() && dc.lines.empty()) << c.what;
      continue;
    }
    EXPECT_EQ(next, c.bottom + 12) << c.what;
    EXPECT_TRUE(HasBox({2, 100, 798, c.bottom})) << c.what;
    // FindSchedule returns null for a code that is no schedule; the items in the table are all
    // schedule codes, so it is dereferenced directly.
    const ScheduleLayout& layout = *FindSchedule(c.item)->layout;
    std::size_t heads = layout.heads.size();
    // Heads come from two places: the layout's own list and the columns, where a null head means
    // the column has none.
    for (const ScheduleColumn& col : layout.columns) heads += col.head != nullptr;
    EXPECT_EQ(RecordTexts(0).size(), 1 + heads) << c.what;  // the title and the heads
  }
}

// What each printer draws is what the planner counts: its box, the gap below
// it, and nothing below the box.
TEST_F(SchedulePrinterTest, EachPrinterEndsWhereThePlannerSaysItDoes) {
  for (void (*fill)(CWortholioDoc&) : {statements::OneOfEach, statements::EverySchedule}) {
    doc.ResetStatement();
    fill(doc);
    for (const RECT page : {RECT{0, 0, 765, 990}, RECT{0, 0, 4800, 6360}}) {
      for (const ScheduleEntry& entry : ScheduleEntries()) {
        job = std::make_unique<CStatementPrintJob>(&doc);
        // The page is taken as 11 inches high and 17 / 2 wide. The small page gives 90 both ways,
        // the large one 578 by 564 in whole units, so rounding and unequal axes are covered too.
        const int U = page.bottom / 11;
        job->m_nUnitsPerInch = U;
        job->m_nUnitsPerInchX = 2 * page.right / 17;
        job->m_rcPage = page;
        dc.Clear();
        const int y = U;
        const int next = (job.get()->*entry.printer)(&dc, y);
        const int drawn = job->DrawnScheduleHeight(entry.item, U);
        // The planner's height includes the gap below the box, which is why the gap is taken off
        // again to find the bottom.
        EXPECT_EQ(next - y, drawn) << "schedule " << entry.item << " at U = " << U;
        // For a schedule that draws nothing, next equals y and bottom would lie above the start.
        if (drawn == 0) continue;
        const int bottom = next - job->ScheduleGap();
        for (const auto& r : dc.rects) EXPECT_LE(r.rect.bottom, bottom) << entry.item;
        for (const auto& l : dc.lines) EXPECT_LE(std::max(l.from.y, l.to.y), bottom) << entry.item;
        for (const auto& t : dc.texts) {
          // A wrapped text is left out, since its rectangle need not be the cell's.
          if (t.format & DT_SINGLELINE) {
            EXPECT_LE(t.rect.bottom, bottom) << entry.item;
          }
        }
      }
    }
  }
}

// One stock, ten policies, cards, other notes, bank notes and contingent
// liabilities: every page drawn keeps every schedule inside the printable area.
TEST_F(SchedulePrinterTest, AFullLiabilityStatementPrintsInsideThePaper) {
  doc.ResetStatement();
  // No count is set here, yet the investment schedule is expected on paper: the test relies on the
  // reset statement already having a holding in slot 0.
  SetFieldText(doc.m_aInvestments[0].szDescription, "One stock");
  statements::NameLifePolicies(doc, 10);
  statements::NameCards(doc, 10);
  statements::NameOtherNotes(doc, 10);
  statements::NameBankNotes(doc, 10);
  statements::NameContingent(doc, 10);
  for (auto [width, height] : {std::pair{850, 1100}, {765, 990}, {4800, 6360}, {4760, 6736}}) {
    job = std::make_unique<CStatementPrintJob>(&doc);
    // Pagination gets no DC, so the pages are settled before any paper size is known and must then
    // fit all four, whose height to width ratios run from about 1.29 to 1.42.
    job->PaginateStatement();
    std::vector<int> printed;
    for (int page = 1; page <= job->m_nPageCount; ++page) {
      const int first = job->GetPageItems(page)[0];
      if (FindSchedule(first) == nullptr) continue;  // not a schedule page
      // Units and page rectangle are not set by hand as in Draw; the paper is described to
      // PrintPage through these two capabilities.
      CRecordingDC paper;
      paper.SetDeviceCaps(HORZRES, width);
      paper.SetDeviceCaps(VERTRES, height);
      ASSERT_TRUE(job->PrintPage(page, &paper));
      for (const auto& r : paper.rects) {
        EXPECT_LE(r.rect.bottom, height) << width << "x" << height << " page " << page;
        EXPECT_LE(r.rect.right, width) << width << "x" << height << " page " << page;
      }
      for (const auto& l : paper.lines)
        EXPECT_LE(std::max(l.from.y, l.to.y), height) << width << "x" << height << " page " << page;
      // Codes below 1 are left out. The comparison after the loop then demands the five schedules
      // once each and in this order, so one that was lost or repeated across a page break fails.
      for (int code : job->GetPageItems(page))
        if (code >= 1) printed.push_back(code);
    }
    EXPECT_EQ(printed, (std::vector<int>{PRINTITEM_INVESTMENTS, PRINTITEM_LIFE_INSURANCE,
                                         PRINTITEM_CARDS_AND_NOTES, PRINTITEM_BANK_NOTES,
                                         PRINTITEM_CONTINGENT}))
        << width << "x" << height;
  }
}

}  // namespace
