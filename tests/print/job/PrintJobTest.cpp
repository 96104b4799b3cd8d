// The page plan of the filled statement, the drawing of a planned page, the
// page head and Schedule 9, on the recording DC (a character em / 2 wide, a
// line em high; 850 x 1100 units, so U = 100, unless a test says otherwise).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"
#include "platform/core/PrintInfo.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/RecordingDC.h"
#include "print/BankLogo.h"
#include "print/DocumentPrinting.h"
#include "print/PrintPurposeRunner.h"
#include "print/ScheduleTable.h"
#include "print/StatementPrintJob.h"
#include "tests/support/FakeServices.h"
#include "tests/support/OutOfMemoryDC.h"
#include "tests/support/Statements.h"

namespace {

using Plan = std::vector<std::vector<int>>;

// Reads each page's item codes up to the first one below 1, so the unused end of a page's list is
// left out. A code that stood after such an entry would not show up here.
Plan PlanOf(const CStatementPrintJob& job) {
  Plan plan;
  for (int p = 1; p <= job.m_nPageCount; ++p) {
    std::vector<int> items;
    for (int code : job.GetPageItems(p)) {
      if (code < 1) break;
      items.push_back(code);
    }
    plan.push_back(items);
  }
  return plan;
}

// Writes a plan as text, for example "[1,2][3]", which keeps a failed comparison readable. A page
// without items appears as "[]", so a blank page makes a plan differ from one that lacks the page.
std::string Show(const Plan& plan) {
  std::string s;
  for (const auto& page : plan) {
    s += "[";
    for (std::size_t i = 0; i < page.size(); ++i) s += (i ? "," : "") + std::to_string(page[i]);
    s += "]";
  }
  return s;
}

// In printing order. Expected() gives each of them a page of its own at the end of the plan,
// before any loan checklist.
const std::vector<int> kClosingPages = {PRINTITEM_LEGAL_PAGE, PRINTITEM_CASH_FLOW_PAGE,
                                        PRINTITEM_RATIOS_PAGE};

class PrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services.activeDocument = &doc;
    InstallStatementPrinting(BankFilesIn(GetProgramFolder()));
  }
  // Ends a job that a test started through the document, also when the test stopped early at a
  // failed ASSERT. CurrentPrintJob() is not tied to a fixture, so a job left behind could be seen
  // by the next test.
  void TearDown() override { doc.EndPrinting(); }

  // Makes a new job on every call, so a test can change the document and plan again without
  // anything left from the earlier plan. The job stays in the fixture for further checks; a
  // pointer taken from the previous one is dangling after the call.
  Plan Paginate() {
    job = std::make_unique<CStatementPrintJob>(&doc);
    job->PaginateStatement();
    return PlanOf(*job);
  }
  // Page 1, the schedule pages given, the closing pages.
  static Plan Expected(const Plan& schedulePages, const Plan& middle = {}) {
    Plan plan{{PRINTITEM_FIRST_PAGE}};
    plan.insert(plan.end(), schedulePages.begin(), schedulePages.end());
    // The sideways real estate pages go here, after the schedules and before the closing pages.
    plan.insert(plan.end(), middle.begin(), middle.end());
    for (int code : kClosingPages) plan.push_back({code});
    return plan;
  }

  // The order of these members matters: they are destroyed from the last to the first, so the job
  // goes before the document it was given a pointer to.
  FakeServices services;
  CWortholioDoc doc;
  std::unique_ptr<CStatementPrintJob> job;
};

// ---- the plan

TEST_F(PrintJobTest, NewStatementHasFivePagesWithSchedule2aOnPage2) {
  Plan plan = Paginate();
  EXPECT_EQ(Show(plan), Show(Expected({{PRINTITEM_INVESTMENTS}})));
  // One first page, one schedule page and three closing pages.
  EXPECT_EQ(job->m_nPageCount, 5);
  EXPECT_EQ(job->GetPageTotal(), 5);
  EXPECT_EQ(job->m_bLoanChecklistPage, 0);
  // Three fixed rows and two for the one investment a new statement holds, at 18 each, plus the
  // gap: 5 * 18 + 11 = 101. This schedule counts its investment although nothing has been filled
  // in.
  EXPECT_EQ(job->EstimateScheduleHeight(PRINTITEM_INVESTMENTS, 18), 101);
}

TEST_F(PrintJobTest, OneNamedEntryInEverySectionFillsPage2WithAllTenSchedules) {
  statements::OneOfEach(doc);
  job = std::make_unique<CStatementPrintJob>(&doc);
  // Each estimate is a number of rows times the row height, plus 11 for the gap. The first is 3 *
  // 18 + 11 = 65, the fourth 5 * 13 + 11 = 76, the seventh 4 * 13 + 11 = 63.
  const int expected[] = {65, 101, 101, 76, 50, 50, 63, 50, 50, 50};
  // Drawn at 0.2 inch a row (Schedule 4 at 0.3), each with the gap below it.
  const int expectedDrawn[] = {65, 101, 101, 101, 92, 65, 101, 65, 101, 65};
  int estimated = 0;
  int drawn = 0;
  for (int s = 1; s <= 10; ++s) {
    // The first three schedules are estimated with rows of 18 and the rest with rows of 13. The
    // drawn heights do not use these figures, which is why the two sums differ: 656 estimated, 857
    // drawn.
    int a = s <= 3 ? 18 : 13;
    const int h = job->EstimateScheduleHeight(s, a);
    EXPECT_EQ(h, expected[s - 1]) << "schedule " << s;
    EXPECT_EQ(job->DrawnScheduleHeight(s, 90), expectedDrawn[s - 1]) << "schedule " << s;
    estimated += h;
    drawn += job->DrawnScheduleHeight(s, 90);
  }
  // The gap at 90 units an inch, before any page has set other units. It matches an eighth of an
  // inch rounded down, as do the 12 at 100 units and the 146 at 1169 in the tests below.
  EXPECT_EQ(job->ScheduleGap(), 11);
  // Why they share one page: their estimates stay under the page's budget,
  // and the boxes they draw, the last without its gap, inside the schedule area.
  EXPECT_LT(estimated, CStatementPrintJob::kScheduleBudget);
  // 857 - 11 = 846. The gap below the last schedule has nothing to separate, so it is not held
  // against the area.
  EXPECT_LE(drawn - job->ScheduleGap(), CStatementPrintJob::kScheduleArea);

  Plan plan = Paginate();
  EXPECT_EQ(Show(plan), Show(Expected({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}})));
}

TEST_F(PrintJobTest, ASchedulePastTheTenthItemOfAPageOpensTheNextPage) {
  // Eleven small schedules fit one page's budget and area, not its list.
  statements::OneOfEach(doc);
  job = std::make_unique<CStatementPrintJob>(&doc);
  // Eleven copies of one table entry. Each is estimated at 50 and drawn at 65, so together they
  // need 550 and 715, less than the 656 and 857 that share one page in the test above. What
  // remains to split them is the limit of ten items.
  const std::vector<ScheduleEntry> eleven(11, *FindSchedule(PRINTITEM_VEHICLES));
  job->PlanSchedulePages(eleven);
  Plan plan;
  // PlanSchedulePages is called without PaginateStatement, so the item lists are read directly
  // instead of through PlanOf, which depends on the page count.
  for (const auto& page : job->m_aPageItems) {
    std::vector<int> items;
    for (int code : page)
      if (code >= 1) items.push_back(code);
    plan.push_back(items);
  }
  EXPECT_EQ(Show(plan), Show(Plan{std::vector<int>(10, PRINTITEM_VEHICLES), {PRINTITEM_VEHICLES}}));
}

TEST_F(PrintJobTest, EstimatesCountASingleRecordOnlyWhenNamed) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*fill)(CWortholioDoc&);
    int schedule;
    int rowHeight;
    int estimate;
  };
  // An estimate of 0 means the schedule has nothing to print. A lone record counts when one of its
  // identifying fields is filled, but from two records on the count is taken as it stands, named
  // or not: two unnamed accounts give two fixed rows and two records, 11 + 18 * 4 = 83. Counts of
  // zero or less give 0.
  const Case cases[] = {
      {"one unnamed account", [](CWortholioDoc&) {}, 1, 18, 0},
      {"two unnamed accounts", [](CWortholioDoc& d) { d.m_nCashAccountCount = 2; }, 1, 18,
       11 + 18 * 4},
      {"three accounts", [](CWortholioDoc& d) { statements::NameCash(d, 3); }, 1, 18, 101},
      {"no account", [](CWortholioDoc& d) { d.m_nCashAccountCount = 0; }, 1, 18, 0},
      {"a damaged count", [](CWortholioDoc& d) { d.m_nCashAccountCount = -4; }, 1, 18, 0},
      {"a vehicle with a make only",
       [](CWortholioDoc& d) { SetFieldText(d.m_aVehicles[0].szMake, "Ford"); }, 10, 13, 50},
      {"a vehicle with a year only",
       [](CWortholioDoc& d) { SetFieldText(d.m_aVehicles[0].szModelYear, "1999"); }, 10, 13, 50},
      {"three business values above 0 among six lines",
       [](CWortholioDoc& d) {
         // The values 5, 8 and 9 count; the zeros and the -3 do not. The three of them come to
         // four rows, 11 + 13 * 4 = 63, which agrees with two values to a row below two fixed
         // rows.
         const int values[] = {5, 0, -3, 8, 9, 0};
         for (int i = 0; i < 6; ++i) d.m_aBusinessAssets[i].nValue = values[i];
       },
       9, 13, 11 + 13 * 4},
      {"an unnamed card and a named other note",
       [](CWortholioDoc& d) { SetFieldText(d.m_aOtherNotes[0].szAccountName, "Loan"); }, 6, 13, 50},
      {"three unnamed cards and no other note",
       [](CWortholioDoc& d) {
         // Cards and other notes share one schedule and are counted together. Three cards need no
         // names because there is more than one: 11 + 13 * 5 = 76. In the case before, the lone
         // unnamed card adds nothing and the named note gives 11 + 13 * 3 = 50.
         d.m_nCreditCardCount = 3;
         d.m_nOtherNoteCount = 0;
       },
       6, 13, 76},
      {"securities among the count only",
       [](CWortholioDoc& d) {
         // The first investment keeps the type of a new statement, which belongs to Schedule 2a.
         // With the bonds that makes two, and the 401(k) is left to Schedule 2b, so the rows are 3
         // + 2 * 2 = 7.
         d.m_nInvestmentCount = 3;
         d.m_aInvestments[1].nType = INVTYPE_401K;
         d.m_aInvestments[2].nType = INVTYPE_BONDS;
       },
       2, 18, 11 + 18 * 7},
      {"no investment of the retirement types", [](CWortholioDoc&) {}, 3, 18, 0},
      {"no schedule 0", [](CWortholioDoc&) {}, 0, 18, 0},
      {"no schedule 11", [](CWortholioDoc&) {}, 11, 18, 0},
  };
  for (const Case& c : cases) {
    // A new document for each case, so a case starts from the one unnamed record of a new
    // statement and not from what the case before it filled in.
    CWortholioDoc d;
    c.fill(d);
    CStatementPrintJob j(&d);
    EXPECT_EQ(j.EstimateScheduleHeight(c.schedule, c.rowHeight), c.estimate) << c.what;
  }
}

TEST_F(PrintJobTest, TwentySecuritiesTakeAPageOfTheirOwn) {
  // Drops the investment a new statement starts with, so the three calls below make exactly 7 + 7
  // + 6 = 20.
  doc.m_nInvestmentCount = 0;
  statements::AddInvestments(doc, 7, INVTYPE_STOCKS);
  statements::AddInvestments(doc, 7, INVTYPE_BONDS);
  statements::AddInvestments(doc, 6, INVTYPE_MUTUAL_FUNDS);
  statements::NameVehicles(doc, 1);
  {
    CStatementPrintJob j(&doc);
    // 3 + 2 * 20 = 43 rows of 18, plus 11. That is more than the 675 the estimates of a shared
    // page are held under in a later test, yet the schedule must still be placed, alone on its
    // page, and not dropped.
    EXPECT_EQ(j.EstimateScheduleHeight(PRINTITEM_INVESTMENTS, 18), 785);
  }

  // Page 2 holds Schedule 1; the empty Schedule 2b is left out, and the next
  // schedule with content opens a page after the full one.
  statements::NameCash(doc, 1);
  EXPECT_EQ(Show(Paginate()),
            Show(Expected({{PRINTITEM_CASH}, {PRINTITEM_INVESTMENTS}, {PRINTITEM_VEHICLES}})));

  // Without Schedule 1 the securities take page 2: no page is left blank.
  doc.m_nCashAccountCount = 1;
  // Clearing the first character empties the name, and a single unnamed account counts as no
  // content, so Schedule 1 disappears from the plan.
  doc.m_aCashAccounts[0].szInstitution[0] = '\0';
  EXPECT_EQ(Show(Paginate()), Show(Expected({{PRINTITEM_INVESTMENTS}, {PRINTITEM_VEHICLES}})));
}

// The area a page is laid out in: Letter and wider paper keep their printable
// area; narrower paper (A4) gets the largest area of the layout's shape at its
// top left, the whole width, so the page is drawn smaller and whole.
TEST_F(PrintJobTest, PagesOnPaperNarrowerThanLetterAreLaidOutSmaller) {
  struct Case {
    const char* paper;
    int width, height;
    RECT area;
  };
  // The cut-off is a height of 10.5 / 8 = 1.3125 times the width. A width of 9587 allows 12582 and
  // the paper has 13697, so the height is cut; 9321 allows 12233 in the same way. Letter at 1200
  // dpi would allow 12949 and has 12866, so it keeps its area, and 9600 x 12600 lies exactly on
  // the limit.
  const Case cases[] = {
      {"Letter at 1200 dpi", 9866, 12866, {0, 0, 9866, 12866}},
      {"Letter, quarter-inch margins", 9600, 12600, {0, 0, 9600, 12600}},
      {"the recorder's page", 850, 1100, {0, 0, 850, 1100}},
      {"landscape", 1100, 850, {0, 0, 1100, 850}},
      {"A4 at 1200 dpi", 9587, 13697, {0, 0, 9587, 12582}},
      {"A4, quarter-inch margins", 9321, 13431, {0, 0, 9321, 12233}},
  };
  Paginate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper);
    CRecordingDC dc;
    dc.SetDeviceCaps(HORZRES, c.width);
    dc.SetDeviceCaps(VERTRES, c.height);
    // PrintPage takes the area and the units from the device it is given, so one planned job
    // serves devices of different sizes and the fields checked below belong to this call.
    ASSERT_TRUE(job->PrintPage(1, &dc));
    EXPECT_EQ(job->m_rcPage, c.area);
    // The units follow the height of the reduced area, not that of the paper: for A4 at 1200 dpi,
    // 12582 / 11 = 1143 and not 13697 / 11 = 1245.
    EXPECT_EQ(job->m_nUnitsPerInch, c.area.bottom / 11);
  }
}

TEST_F(PrintJobTest, AStatementWithoutScheduleContentHasNoSchedulePage) {
  // Removes the one schedule that a new statement prints. Page 2 then goes to the closing pages at
  // once, which leaves 1 + 3 = 4 pages.
  doc.m_nInvestmentCount = 0;
  EXPECT_EQ(Show(Paginate()), Show(Expected({})));
  EXPECT_EQ(job->m_nPageCount, 4);
}

TEST_F(PrintJobTest, SchedulesThatWouldRunOffThePaperOpenANewPage) {
  // Estimated, these fit one page; drawn at 0.2 inch a row they do not always.
  struct Case {
    int bankNotes;
    Plan schedulePages;
  };
  // The ends are measured from the top of the schedule area, which is 900 high. Schedule 2a takes
  // 90 and a gap of 11, ten receivables 23 * 18 = 414 and another 11. Eight bank notes add 19 * 18
  // = 342 and end at 868; nine add 378 and end at 904, so they move to the next page.
  const Case cases[] = {
      {8, {{PRINTITEM_INVESTMENTS, PRINTITEM_RECEIVABLES, PRINTITEM_BANK_NOTES}}},    // ends at 868
      {9, {{PRINTITEM_INVESTMENTS, PRINTITEM_RECEIVABLES}, {PRINTITEM_BANK_NOTES}}},  // 904
      {10, {{PRINTITEM_INVESTMENTS, PRINTITEM_RECEIVABLES}, {PRINTITEM_BANK_NOTES}}},
  };
  for (const Case& c : cases) {
    CWortholioDoc d;
    statements::NameReceivables(d, 10);
    statements::NameBankNotes(d, c.bankNotes);
    CStatementPrintJob j(&d);
    int estimates = j.EstimateScheduleHeight(PRINTITEM_INVESTMENTS, 18) +
                    j.EstimateScheduleHeight(PRINTITEM_RECEIVABLES, 13) +
                    j.EstimateScheduleHeight(PRINTITEM_BANK_NOTES, 13);
    // Guards the premise of the test: the estimates alone would let the three schedules share a
    // page, so it must be the drawn heights that split them.
    EXPECT_LT(estimates, 675) << c.bankNotes << " bank notes";
    j.PaginateStatement();
    EXPECT_EQ(Show(PlanOf(j)), Show(Expected(c.schedulePages))) << c.bankNotes << " bank notes";
  }
}

// The rows each schedule's box has when drawn, and its row height at U = 90.
int DrawnBox(const CWortholioDoc& d, int schedule) {
  // Limits a count to the records the document can hold. A negative count then leaves just the
  // fixed rows instead of a negative height that would shorten the page in the sum.
  auto clamp = [](int n) { return std::clamp(n, 0, kMaxRecords); };
  // The cases are item codes, not the numbers printed in the titles. Schedules 2a and 2b are items
  // 2 and 3, so from there on a code is one ahead of its title: the vehicles are item 10 and print
  // as Schedule 9. The gap below a box is not included.
  switch (schedule) {
    case 1:
      return (clamp(d.m_nCashAccountCount) + 2) * 18;
    case 2:
      return (3 + 2 * CountNonRetirementInvestments(&d)) * 18;
    case 3:
      return (3 + 2 * CountRetirementInvestments(&d)) * 18;
    case 4:
      return (3 + 2 * clamp(d.m_nReceivableCount)) * 18;
    case 5:
      // Rows of 0.3 inch, 27 units at U = 90, where the other schedules have 0.2 inch, 18 units.
      return (clamp(d.m_nLifePolicyCount) + 2) * 27;
    case 6:
      return (CountCardAndNoteNames(&d) + 2) * 18;
    case 7:
      return (3 + 2 * clamp(d.m_nBankNoteCount)) * 18;
    case 8:
      return (clamp(d.m_nContingentCount) + 2) * 18;
    case 9:
      // A fixed box: it has the same five rows however many business values are filled in,
      // although its estimate follows their number.
      return 5 * 18;
    case 10:
      return (clamp(d.m_nVehicleCount) + 2) * 18;
  }
  return 0;
}

TEST_F(PrintJobTest, EverySchedulePageEndsWithinThePrintableArea) {
  const std::vector<void (*)(CWortholioDoc&)> statementsToPlan = {
      statements::EverySchedule,
      [](CWortholioDoc& d) {
        statements::NameLifePolicies(d, 10);
        statements::NameVehicles(d, 10);
        statements::NameContingent(d, 10);
        statements::NameCash(d, 10);
        statements::NameCards(d, 10);
      },
      [](CWortholioDoc& d) {
        statements::NameReceivables(d, 10);
        statements::NameLifePolicies(d, 10);
        statements::NameBankNotes(d, 6);
        statements::ValueBusinessAssets(d, 6);
      },
      [](CWortholioDoc& d) {
        statements::AddInvestments(d, 9, INVTYPE_401K);
        statements::NameOtherNotes(d, 10);
        statements::NameCards(d, 10);
        statements::NameBankNotes(d, 10);
      },
  };
  for (std::size_t k = 0; k < statementsToPlan.size(); ++k) {
    CWortholioDoc d;
    statementsToPlan[k](d);
    CStatementPrintJob j(&d);
    j.PaginateStatement();
    int schedulesSeen = 0;
    for (const auto& page : PlanOf(j)) {
      // A schedule page: its first item is in the schedule table.
      if (page.empty() || FindSchedule(page[0]) == nullptr) continue;
      int y = 90;  // below the page head
      for (int s : page) {
        y += DrawnBox(d, s);
        // 990 is 11 inches at U = 90, the bottom of the printable area. The gap is added after
        // this check, so the one below the last schedule of a page may pass the edge.
        EXPECT_LE(y, 990) << "statement " << k << ", schedule " << s;
        y += 11;
        ++schedulesSeen;
      }
    }
    // Makes sure that schedules were really measured. If every page were skipped above, the checks
    // in the loop would not run and the test would pass without having shown anything.
    EXPECT_GT(schedulesSeen, 3) << "statement " << k;
  }
}

TEST_F(PrintJobTest, PlannedHeightOfSchedule9IsWhatItDraws) {
  statements::NameVehicles(doc, 4);
  job = std::make_unique<CStatementPrintJob>(&doc);
  CRecordingDC dc;
  // The schedule is drawn directly, without PrintPage, so the units and the area that PrintPage
  // would take from the device are set by hand. The area is 8.5 x 11 inches at 90 units an inch.
  job->m_nUnitsPerInch = 90;
  job->m_rcPage = RECT{0, 0, 765, 990};
  // The function returns where the next schedule would start, gap included. Four vehicles and two
  // fixed rows make 6 * 18 + 11 = 119, so it returns 209 for a start at 90. If the planner and the
  // drawing disagreed here, a planned page could run off the paper.
  EXPECT_EQ(job->DrawVehicleSchedule(&dc, 90) - 90,
            job->DrawnScheduleHeight(PRINTITEM_VEHICLES, 90));
}

TEST_F(PrintJobTest, SidewaysSchedulesTakeSixRecordsAPageAndATotalsPageAfterAFullOne) {
  struct Case {
    int realEstate;
    int contingent;
    int rePages;
    int contPages;
  };
  // For n records above zero the pages number n / 6 + 1, in whole numbers. Five records share
  // their one page with the totals; six fill a page and the totals need a second; 7 and 12 records
  // take 2 and 3 pages. Without records there is no page, not even for totals.
  const Case cases[] = {
      {0, 0, 0, 0},  {1, 0, 1, 0}, {6, 0, 2, 0}, {7, 0, 2, 0},  {12, 0, 3, 0},
      {13, 0, 3, 0}, {0, 6, 0, 2}, {1, 7, 1, 2}, {5, 12, 1, 3},
  };
  for (const Case& c : cases) {
    CWortholioDoc d;
    statements::AddRealEstate(d, c.realEstate);
    statements::AddContingentRealEstate(d, c.contingent);
    CStatementPrintJob j(&d);
    j.PaginateStatement();
    Plan middle;
    for (int i = 0; i < c.rePages; ++i) middle.push_back({PRINTITEM_REAL_ESTATE_PAGE});
    for (int i = 0; i < c.contPages; ++i) middle.push_back({PRINTITEM_RE_CONTINGENT_PAGE});
    std::string what = std::to_string(c.realEstate) + " and " + std::to_string(c.contingent);
    EXPECT_EQ(Show(PlanOf(j)), Show(Expected({{PRINTITEM_INVESTMENTS}}, middle))) << what;
    // These pages begin at page 3, after the first page and the page of Schedule 2a. The ordinal
    // counts from 1 within one kind of page, so the contingent pages start again at 1 after the
    // real estate pages.
    for (int i = 0; i < c.rePages; ++i) EXPECT_EQ(j.PageOrdinal(3 + i), i + 1) << what;
    for (int i = 0; i < c.contPages; ++i)
      EXPECT_EQ(j.PageOrdinal(3 + c.rePages + i), i + 1) << what;
  }
}

TEST_F(PrintJobTest, LoanRequestsEndWithTheUncountedChecklistPage) {
  struct Case {
    int purpose;
    bool checklist;
  };
  const Case cases[] = {{PURPOSE_ANNUAL_REPORTING, false},
                        {PURPOSE_COMMERCIAL_LOAN, true},
                        {PURPOSE_SBA_LOAN, true},
                        {PURPOSE_SPARE_COPY, false},
                        {0, false}};
  for (const Case& c : cases) {
    doc.m_nPrintPurpose = c.purpose;
    Plan plan = Paginate();
    // The page count includes the checklist and the page total does not: a loan request has 6
    // pages to print, but its page heads say "of 5".
    EXPECT_EQ(job->m_nPageCount, c.checklist ? 6 : 5) << c.purpose;
    EXPECT_EQ(job->GetPageTotal(), 5) << c.purpose;
    EXPECT_EQ(job->m_bLoanChecklistPage, c.checklist ? 1 : 0) << c.purpose;
    EXPECT_EQ(plan.back(),
              std::vector<int>{c.checklist ? PRINTITEM_LOAN_CHECKLIST : PRINTITEM_RATIOS_PAGE})
        << c.purpose;
  }
}

TEST_F(PrintJobTest, ThePageTableGrowsBeyondThirtyFivePages) {
  statements::AddRealEstate(doc, 200);
  statements::AddContingentRealEstate(doc, 100);
  doc.m_nPrintPurpose = PURPOSE_SBA_LOAN;
  Plan plan = Paginate();
  // First page, Schedule 2a, 200 / 6 + 1 = 34 real estate pages, 100 / 6 + 1 = 17 contingent
  // pages, three closing pages and the checklist: 57. Both checks are ASSERTs because the lines
  // below index into the plan.
  ASSERT_EQ(job->m_nPageCount, 1 + 1 + 34 + 17 + 3 + 1);
  ASSERT_EQ(static_cast<int>(job->m_aPageItems.size()), job->m_nPageCount);
  EXPECT_EQ(plan[2], std::vector<int>{PRINTITEM_REAL_ESTATE_PAGE});
  // The plan is indexed from 0 and pages are numbered from 1. Index 35 is page 36, the last real
  // estate page, with ordinal 34; index 36 is page 37, where the contingent pages begin.
  EXPECT_EQ(plan[35], std::vector<int>{PRINTITEM_REAL_ESTATE_PAGE});
  EXPECT_EQ(plan[36], std::vector<int>{PRINTITEM_RE_CONTINGENT_PAGE});
  EXPECT_EQ(job->PageOrdinal(36), 34);
  EXPECT_EQ(job->PageOrdinal(53), 17);
  EXPECT_EQ(plan.back(), std::vector<int>{PRINTITEM_LOAN_CHECKLIST});

  CRecordingDC dc;
  EXPECT_TRUE(job->PrintPage(job->m_nPageCount, &dc));
  EXPECT_FALSE(job->PrintPage(job->m_nPageCount + 1, &dc));
}

// ---- drawing a page

TEST_F(PrintJobTest, PagesOutsideThePlanDrawNothingAndSayNothing) {
  Paginate();
  // A new statement has five pages, so 6 is the first number past the end.
  for (int page : {0, -1, 6}) {
    CRecordingDC dc;
    EXPECT_FALSE(job->PrintPage(page, &dc)) << page;
    EXPECT_TRUE(dc.texts.empty() && dc.rects.empty() && dc.lines.empty()) << page;
  }
  EXPECT_TRUE(services.messages.empty());
  // A job that was never paginated has no pages, so even page 1 is refused.
  CStatementPrintJob unplanned(&doc);
  CRecordingDC dc;
  EXPECT_FALSE(unplanned.PrintPage(1, &dc));
}

TEST_F(PrintJobTest, RefusedDevicesAreToldOnEveryPageAndGetNothing) {
  struct Case {
    int index;
    int value;
    const char* message;
  };
  const Case cases[] = {
      {TECHNOLOGY, DT_PLOTTER, "Wortholio requires the printing device to be a Laser or Inkjet"},
      {TECHNOLOGY, DT_CHARSTREAM, "Wortholio requires the printing device to be a Laser or Inkjet"},
      {HORZRES, 0, "The size of the printable area is invalid"},
      {VERTRES, 0, "The size of the printable area is invalid"},
      {VERTRES, -5, "The size of the printable area is invalid"},
  };
  Paginate();
  for (const Case& c : cases) {
    services.messages.clear();
    CRecordingDC dc;
    // Each case spoils one capability of a new recorder and leaves the others at their usual
    // values, so the message can be traced to that one.
    dc.SetDeviceCaps(c.index, c.value);
    // The device is checked on each call and the refusal is not remembered, which gives two
    // messages for two pages. Running out of memory differs: it is reported once for the whole
    // job.
    for (int page : {1, 2}) EXPECT_FALSE(job->PrintPage(page, &dc)) << c.message;
    EXPECT_TRUE(dc.texts.empty() && dc.rects.empty() && dc.lines.empty()) << c.message;
    ASSERT_EQ(services.messages.size(), 2u) << c.message;
    for (const auto& m : services.messages) {
      EXPECT_EQ(m.text, c.message);
      EXPECT_EQ(m.caption, "Printing Error");
      EXPECT_EQ(m.type, MB_TOPMOST);
    }
  }
  // A raster display is a device the pages can be drawn on.
  CRecordingDC screen;
  screen.SetDeviceCaps(TECHNOLOGY, DT_RASDISPLAY);
  services.messages.clear();
  EXPECT_TRUE(job->PrintPage(2, &screen));
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(PrintJobTest, APagePrinterOutOfMemoryFailsThePrintWithOneMessage) {
  statements::OneOfEach(doc);
  Paginate();
  OutOfMemoryDC dc;
  for (int page = 1; page <= job->m_nPageCount; ++page) {
    SCOPED_TRACE(page);
    // Starts as TRUE so that a call which throws before it returns also fails the check below,
    // instead of passing on a value that was never set.
    BOOL printed = TRUE;
    EXPECT_NO_THROW(printed = job->PrintPage(page, &dc));
    EXPECT_FALSE(printed);
  }
  // One message although every page failed: the job remembers that it has already told the user.
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "There is not enough memory to print the statement.");
  EXPECT_EQ(services.messages[0].caption, "Printing Error");
}

TEST_F(PrintJobTest, PrintPageTakesItsUnitsFromThePrintableArea) {
  Paginate();
  CRecordingDC dc;
  dc.SetDeviceCaps(HORZRES, 9866);
  dc.SetDeviceCaps(VERTRES, 12866);
  EXPECT_TRUE(job->PrintPage(2, &dc));
  EXPECT_EQ(job->m_rcPage, (RECT{0, 0, 9866, 12866}));
  // 12866 / 11 = 1169 down the page, while the width gives 9866 / 8.5 = 1160 across, both rounded
  // down. The two differ, so a length must use the unit of its own direction.
  EXPECT_EQ(job->m_nUnitsPerInch, 1169);
  EXPECT_EQ(job->m_nUnitsPerInchX, 1160);
  EXPECT_EQ(job->ScheduleGap(), 146);
  EXPECT_EQ(dc.StateChanges(), "");
}

TEST_F(PrintJobTest, AJobsScheduleGapFollowsItsOwnUnitsNotAnotherJobsPage) {
  statements::NameVehicles(doc, 1);
  CStatementPrintJob other(&doc);
  other.PaginateStatement();
  CRecordingDC fine;
  fine.SetDeviceCaps(HORZRES, 9866);
  fine.SetDeviceCaps(VERTRES, 12866);
  // Printing on the fine device sets large units in the other job. If the gap were kept in a place
  // the jobs share, the schedule below would end at 100 + 60 + 146.
  ASSERT_TRUE(other.PrintPage(2, &fine));  // its gap: 146

  job = std::make_unique<CStatementPrintJob>(&doc);
  job->m_nUnitsPerInch = 100;
  job->m_rcPage = RECT{0, 0, 800, 1100};
  CRecordingDC dc;
  // One vehicle and two fixed rows at 20 each, then this job's own gap of 12: 172.
  EXPECT_EQ(job->DrawVehicleSchedule(&dc, 100), 100 + 3 * 20 + 12);
}

TEST_F(PrintJobTest, SchedulePagesBeginWithThePageHeadAndOtherPagesDoNot) {
  statements::NameVehicles(doc, 2);
  // Takes Schedule 2a away so that the vehicles come first on page 2 and their top shows where the
  // page head ends.
  doc.m_nInvestmentCount = 0;
  statements::AddRealEstate(doc, 1);
  Plan plan = Paginate();
  ASSERT_EQ(Show(plan), Show(Expected({{PRINTITEM_VEHICLES}}, {{PRINTITEM_REAL_ESTATE_PAGE}})));

  CRecordingDC page2;
  ASSERT_TRUE(job->PrintPage(2, &page2));
  EXPECT_NE(page2.FindText("Please Initial Here"), nullptr);
  // The vehicles start an inch below the top of the printable area.
  const CRecordingDC::Text* title = page2.FindText("SCHEDULE 9 : VEHICLES");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->rect, (RECT{2, 100, 848, 120}));
  EXPECT_EQ(page2.StateChanges(), "");

  // The whole pages draw headings of their own.
  for (int page : {3, 4, 5, 6}) {
    CRecordingDC other;
    ASSERT_TRUE(job->PrintPage(page, &other)) << page;
    EXPECT_EQ(other.FindText("Personal Financial Statement"), nullptr) << page;
  }
}

// ---- the page head

TEST_F(PrintJobTest, PageHeadTextsAndBands) {
  doc.m_AsOfDate = AsOfDate{3, 15, 2004};
  statements::AddRealEstate(doc, 1);  // six counted pages
  Paginate();
  ASSERT_EQ(job->GetPageTotal(), 6);
  CRecordingDC dc;
  // Printing the page first gives the job its units and area, which DrawPageHeader relies on. The
  // recorder is then cleared so that just the direct call below is compared.
  ASSERT_TRUE(job->PrintPage(2, &dc));  // U = 100, W = 850
  dc.Clear();
  dc.MarkState();
  // Returns the y at which the first schedule starts, one inch down.
  EXPECT_EQ(job->DrawPageHeader(&dc, 2), 100);
  EXPECT_EQ(dc.StateChanges(), "");

  struct Expect {
    const char* text;
    RECT rect;
    UINT format;
    int height;
    int weight;
    int italic;
  };
  const Expect expected[] = {
      {"Personal Financial Statement", {0, 0, 850, 25}, DT_CENTER, -25, 700, 1},
      {"     - Page 2 of 6\nCurrent as of 3/15/2004",
       {0, 35, 850, 85},
       DT_CENTER | DT_NOPREFIX,
       -19,
       700,
       0},
      {"_____________", {0, 25, 850, 50}, 0x826, -11, 0, 0},
      {"Please Initial Here", {0, 50, 850, 75}, 0x826, -11, 0, 0},
  };
  // An ASSERT, because the loop reads as many texts as are expected. They are compared by
  // position, so the order of drawing is checked as well.
  ASSERT_EQ(dc.texts.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& t = dc.texts[i];
    const Expect& e = expected[i];
    EXPECT_EQ(t.text, e.text);
    EXPECT_EQ(t.rect, e.rect) << e.text;
    EXPECT_EQ(t.format, e.format) << e.text;
    EXPECT_EQ(t.font.lfHeight, e.height) << e.text;
    EXPECT_EQ(t.font.lfWeight, e.weight) << e.text;
    EXPECT_EQ(t.font.lfItalic, e.italic) << e.text;
    EXPECT_EQ(t.font.lfFaceName, "Arial") << e.text;
  }
  // The page line's two lines are centred across the page.
  ASSERT_EQ(dc.texts[1].lines.size(), 2u);
}

TEST_F(PrintJobTest, PageHeadNamesTheBorrowerAndCountsWithoutTheChecklist) {
  SetFieldText(doc.m_Borrower.szName, "Jane Q. Borrower");
  doc.m_AsOfDate = AsOfDate{12, 1, 2025};
  doc.m_nPrintPurpose = PURPOSE_COMMERCIAL_LOAN;
  Paginate();
  ASSERT_EQ(job->m_nPageCount, 6);
  CRecordingDC dc;
  ASSERT_TRUE(job->PrintPage(2, &dc));
  EXPECT_NE(dc.FindText("Jane Q. Borrower     - Page 2 of 5\nCurrent as of 12/1/2025"), nullptr);

  // A name with an ampersand prints it, not an underlined next letter.
  SetFieldText(doc.m_Borrower.szName, "Jane & John Borrower");
  CRecordingDC named;
  ASSERT_TRUE(job->PrintPage(2, &named));
  const auto* line =
      named.FindText("Jane & John Borrower     - Page 2 of 5\nCurrent as of 12/1/2025");
  ASSERT_NE(line, nullptr);
  ASSERT_FALSE(line->lines.empty());
  EXPECT_EQ(line->lines[0].text, "Jane & John Borrower     - Page 2 of 5");
  EXPECT_TRUE(line->lines[0].underlined.empty());
}

TEST_F(PrintJobTest, PageHeadTakesANameWithoutTerminatorOnlyToItsWidth) {
  // Fills the whole field and leaves no terminating zero. Code that read it as an ordinary C
  // string would run on into the members behind it.
  std::memset(doc.m_Borrower.szName, 'N', sizeof doc.m_Borrower.szName);
  Paginate();
  CRecordingDC dc;
  ASSERT_TRUE(job->PrintPage(2, &dc));
  auto lines = dc.FindTexts("     - Page 2 of 5");
  ASSERT_EQ(lines.size(), 1u);
  // The first blank belongs to the text after the name, so its position is the length of the name
  // that was printed: the full width of the field and nothing beyond.
  EXPECT_EQ(lines[0]->text.find(' '), sizeof doc.m_Borrower.szName);
}

// ---- Schedule 9

TEST_F(PrintJobTest, VehicleScheduleGeometry) {
  doc.m_nVehicleCount = 2;
  Vehicle& first = doc.m_aVehicles[0];
  SetFieldText(first.szModelYear, "1999");
  SetFieldText(first.szMake, "Ford");
  first.nPresentValue = 4500;
  SetFieldText(first.szLienHolder, "Motor Credit");
  first.nLoanBalance = -250;
  // The field holds the amount for a year whatever the kind of payment. The cell under "Annual
  // Debt Service" shows 1,200 as stored, not multiplied by twelve.
  first.nPayment = 1200;  // 100 a month
  first.nPaymentKind = PAYKIND_MONTHLY;
  Vehicle& second = doc.m_aVehicles[1];  // no year, no make: still printed
  SetFieldText(second.szLienHolder, "Town Bank");
  second.nPresentValue = 800;

  job = std::make_unique<CStatementPrintJob>(&doc);
  job->m_nUnitsPerInch = 100;
  job->m_rcPage = RECT{0, 0, 800, 1100};
  CRecordingDC dc;
  dc.MarkState();
  // The bar, the heads and two vehicles are four rows of 20, then the gap of 12: 100 + 80 + 12.
  EXPECT_EQ(job->DrawVehicleSchedule(&dc, 100), 192);
  EXPECT_EQ(dc.StateChanges(), "");

  // Looks for the rectangle together with its fill, so an outline and a filled bar are told apart.
  auto hasRect = [&](RECT r, bool hollow) {
    return std::any_of(dc.rects.begin(), dc.rects.end(), [&](const CRecordingDC::Rect& x) {
      return x.rect == r && x.hollow() == hollow;
    });
  };
  EXPECT_TRUE(hasRect({2, 100, 798, 180}, true));
  EXPECT_TRUE(hasRect({2, 100, 798, 120}, false));  // the black bar
  const CRecordingDC::Text* title = dc.FindText("SCHEDULE 9 : VEHICLES");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->rect, (RECT{2, 100, 798, 120}));

  // The widths are 75, 150, 100, 275 and 100 units; the last column takes what is left up to 798,
  // which is 2 short of the area's width.
  const int edges[] = {2, 77, 227, 327, 602, 702, 798};
  const char* heads[] = {"Year", "Make", "Value", "Lien Holder", "Balance", "Annual Debt Service"};
  for (int k = 0; k < 6; ++k) {
    const CRecordingDC::Text* head = dc.FindText(heads[k]);
    ASSERT_NE(head, nullptr) << heads[k];
    EXPECT_EQ(head->rect, (RECT{edges[k], 120, edges[k + 1], 140})) << heads[k];
    EXPECT_EQ(head->font.lfWeight, 700) << heads[k];
    EXPECT_TRUE(hasRect({edges[k], 120, edges[k + 1], 140}, true)) << heads[k];
  }

  // The grid: a column line left of each edge after the first, rows from 140.
  std::vector<int> columnLines, rowLines;
  for (const auto& l : dc.lines) {
    if (l.from.x == l.to.x) {
      columnLines.push_back(l.from.x);
      EXPECT_EQ(l.from.y, 140);
      EXPECT_EQ(l.to.y, 180);
    } else {
      rowLines.push_back(l.from.y);
    }
  }
  // Each line lies one unit left of its column edge, the last one just inside the right side of
  // the box. The row lines are the tops of the two records; the bottom at 180 belongs to the
  // outline.
  EXPECT_EQ(columnLines, (std::vector<int>{76, 226, 326, 601, 701, 797}));
  EXPECT_EQ(rowLines, (std::vector<int>{140, 160}));

  struct Cell {
    RECT rect;
    const char* text;
    UINT format;
  };
  // A cell's text keeps 6 units from both column edges: column 2 to 77 gives 8 to 71. Negative
  // amounts print in parentheses, and an amount of zero prints as an empty text, not as "0".
  const Cell cells[] = {
      {{8, 140, 71, 160}, "1999", 0x824},     {{83, 140, 221, 160}, "Ford", 0x824},
      {{233, 140, 321, 160}, "4,500", 0x826}, {{333, 140, 596, 160}, "Motor Credit", 0x824},
      {{608, 140, 696, 160}, "(250)", 0x826}, {{708, 140, 792, 160}, "1,200", 0x826},
      {{8, 160, 71, 180}, "", 0x824},         {{83, 160, 221, 180}, "", 0x824},
      {{233, 160, 321, 180}, "800", 0x826},   {{333, 160, 596, 180}, "Town Bank", 0x824},
      {{608, 160, 696, 180}, "", 0x826},      {{708, 160, 792, 180}, "", 0x826},
  };
  for (const Cell& c : cells) {
    // Cells are found by their rectangle, not their text, so the empty ones are checked too: an
    // empty text must have been drawn there.
    auto it = std::find_if(dc.texts.begin(), dc.texts.end(),
                           [&](const CRecordingDC::Text& t) { return t.rect == c.rect; });
    ASSERT_NE(it, dc.texts.end()) << c.text;
    EXPECT_EQ(it->text, c.text);
    EXPECT_EQ(it->format, c.format) << c.text;
    EXPECT_EQ(it->font.lfHeight, -11) << c.text;
    EXPECT_EQ(it->font.lfWeight, 0) << c.text;
  }
}

// ---- the document's printing entry

class PrintingEntryTest : public PrintJobTest {
 protected:
  void SetUp() override {
    PrintJobTest::SetUp();
    // CTest runs the tests of this program in parallel processes: one file each.
    std::string path =
        ::testing::TempDir() + "printjob-questions-" + std::to_string(::getpid()) + ".txt";
    // The stream is a temporary and is closed at the end of this statement, so the file is
    // complete when LoadQuestions opens it. The file is removed after loading, before the check
    // that could end the setup.
    std::ofstream(path) << "First question?\nSecond question?\nThird question?\n";
    doc.m_Questions.LoadQuestions(path);
    std::remove(path.c_str());
    ASSERT_EQ(doc.m_Questions.GetCount(), 3);
    // Stands in for the purpose dialog. It records the purpose it is handed before replacing it,
    // so a test can see both what the dialog would have opened with and what came back. With
    // answerPurpose at 0 the purpose is left as it was.
    SetPrintPurposeRunner([this](CWortholioDoc* d, BOOL preview, int& purpose, BOOL sba) {
      calls.push_back({d, preview, purpose, sba});
      if (answerPurpose != 0) purpose = answerPurpose;
      return answer;
    });
  }
  void TearDown() override {
    // The runner holds a pointer to this fixture and must be gone before the fixture is destroyed,
    // or a later print run would call into a dead object.
    SetPrintPurposeRunner(nullptr);
    PrintJobTest::TearDown();
  }

  struct Call {
    CWortholioDoc* doc;
    BOOL preview;
    int purpose;
    BOOL sba;
  };
  std::vector<Call> calls;
  int answer = IDOK;
  int answerPurpose = 0;
};

TEST_F(PrintingEntryTest, UnansweredQuestionsAreNamedInOrderAndNothingIsPrinted) {
  struct Case {
    const char* what;
    void (*fill)(CWortholioDoc&);
    std::vector<std::string> messages;
  };
  const std::string legal = "All Legal Questions must be answered before printing";
  const std::string taxes =
      "The Taxes Current Question must be answered before printing.\nSee Taxes Section.";
  const std::string cash =
      "The Cash account pledged question must be answered before printing.\nSee Cash Section.";
  const std::string re =
      "The taxes current on Real Estate question must be answered before printing.\nSee Real "
      "Estate Section.";
  const Case cases[] = {
      {"a new statement", [](CWortholioDoc&) {}, {legal, taxes}},
      {"every kind missing",
       [](CWortholioDoc& d) {
         d.m_nCashAccountCount = 2;
         statements::AddRealEstate(d, 2);
         // The second property alone is unanswered, so the check has to look beyond the first
         // record.
         d.m_arrRealEstate[1].m_nTaxesCurrent = RETAXES_UNANSWERED;
       },
       {legal, taxes, cash, re}},
      {"only the pledged answer",
       [](CWortholioDoc& d) {
         statements::AnswerRequired(d);
         statements::NameCash(d, 1);
         d.m_anCashPledged[0] = PLEDGED_UNANSWERED;
       },
       {cash}},
  };
  for (const Case& c : cases) {
    services.messages.clear();
    calls.clear();
    doc.ResetStatement();
    c.fill(doc);
    CPrintInfo info;
    EXPECT_FALSE(doc.PreparePrinting(&info)) << c.what;
    std::vector<std::string> texts;
    for (const auto& m : services.messages) {
      texts.push_back(m.text);
      EXPECT_EQ(m.caption, "Wortholio Warning");
      EXPECT_EQ(m.type, MB_OK | MB_ICONERROR | MB_TOPMOST);
    }
    // Comparing the whole list shows that the check goes on after the first gap and names every
    // unanswered kind in one attempt, in a fixed order.
    EXPECT_EQ(texts, c.messages) << c.what;
    // The questions are checked before the purpose is asked for, so a refusal opens no dialog and
    // creates no job.
    EXPECT_TRUE(calls.empty()) << c.what;
    EXPECT_EQ(CurrentPrintJob(), nullptr) << c.what;
  }
}

TEST_F(PrintingEntryTest, TheChosenPurposeIsKeptAndPlansThePages) {
  statements::AnswerRequired(doc);
  answerPurpose = PURPOSE_COMMERCIAL_LOAN;
  CPrintInfo info;
  ASSERT_TRUE(doc.PreparePrinting(&info));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].doc, &doc);
  EXPECT_EQ(calls[0].preview, FALSE);
  // The purpose a statement has before anyone has chosen one.
  EXPECT_EQ(calls[0].purpose, PURPOSE_SPARE_COPY);
  EXPECT_EQ(calls[0].sba, TRUE);
  EXPECT_EQ(doc.m_nPrintPurpose, PURPOSE_COMMERCIAL_LOAN);
  ASSERT_NE(CurrentPrintJob(), nullptr);
  EXPECT_EQ(CurrentPrintJob()->m_nPageCount, 6);
  EXPECT_EQ(info.GetMinPage(), 1u);
  // The range offered includes the checklist, which the page heads leave out of their total. With
  // 5 here the checklist could not be selected.
  EXPECT_EQ(info.GetMaxPage(), 6u);
  doc.EndPrinting();
  EXPECT_EQ(CurrentPrintJob(), nullptr);

  // The next run opens with that choice; a preview says so.
  answerPurpose = 0;
  CPrintInfo preview;
  preview.m_bPreview = TRUE;
  ASSERT_TRUE(doc.PreparePrinting(&preview));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].purpose, PURPOSE_COMMERCIAL_LOAN);
  EXPECT_EQ(calls[1].preview, TRUE);
}

TEST_F(PrintingEntryTest, CancelKeepsThePurposeAndLeavesNoJob) {
  statements::AnswerRequired(doc);
  answer = IDCANCEL;
  answerPurpose = PURPOSE_SBA_LOAN;
  CPrintInfo info;
  EXPECT_FALSE(doc.PreparePrinting(&info));
  // Cancelling stops the printing but does not undo the choice: the purpose the runner wrote
  // before it returned stays in the document.
  EXPECT_EQ(doc.m_nPrintPurpose, PURPOSE_SBA_LOAN);
  EXPECT_EQ(CurrentPrintJob(), nullptr);
}

TEST_F(PrintingEntryTest, APreviewOfSevenPagesOffersPagesOneToSeven) {
  statements::AnswerRequired(doc);
  statements::AddRealEstate(doc, 7);
  CPrintInfo info;
  info.m_bPreview = TRUE;
  ASSERT_TRUE(doc.PreparePrinting(&info));
  EXPECT_EQ(info.GetMinPage(), 1u);
  // Seven properties take two pages, so the count is 1 + 1 + 2 + 3 = 7.
  EXPECT_EQ(info.GetMaxPage(), 7u);
}

TEST_F(PrintingEntryTest, TheDocumentDrawsThePageItWasGivenWhileAJobLives) {
  CRecordingDC dc;
  doc.m_nPrintPage = 2;
  // A page number alone is not enough: until PreparePrinting has succeeded there is no job to draw
  // from.
  EXPECT_FALSE(doc.PrintCurrentPage(&dc));
  EXPECT_TRUE(dc.texts.empty());

  statements::AnswerRequired(doc);
  CPrintInfo info;
  ASSERT_TRUE(doc.PreparePrinting(&info));
  info.m_nCurPage = 2;
  // Copies the current page from the print info into the document, where PrintCurrentPage finds
  // it. It must be called before each page, or the previous page would be drawn again.
  doc.SetPrintPage(&info);
  EXPECT_EQ(doc.m_nPrintPage, 2);
  EXPECT_TRUE(doc.PrintCurrentPage(&dc));
  EXPECT_NE(dc.FindText("Please Initial Here"), nullptr);

  // Past the five pages of this plan. SetPrintPage is not what stops it; the drawing refuses it.
  info.m_nCurPage = 9;
  doc.SetPrintPage(&info);
  EXPECT_FALSE(doc.PrintCurrentPage(&dc));

  doc.EndPrinting();
  EXPECT_EQ(CurrentPrintJob(), nullptr);
  doc.EndPrinting();  // twice is harmless
  EXPECT_EQ(CurrentPrintJob(), nullptr);
}

TEST_F(PrintingEntryTest, WithoutADialogPrintingGoesOnWithTheLastPurpose) {
  SetPrintPurposeRunner(nullptr);
  statements::AnswerRequired(doc);
  doc.m_nPrintPurpose = PURPOSE_SBA_LOAN;
  CPrintInfo info;
  ASSERT_TRUE(doc.PreparePrinting(&info));
  EXPECT_EQ(doc.m_nPrintPurpose, PURPOSE_SBA_LOAN);
  // The purpose kept in the document also shapes the plan: the SBA loan adds the checklist to the
  // five pages of a new statement.
  EXPECT_EQ(info.GetMaxPage(), 6u);
}

}  // namespace
