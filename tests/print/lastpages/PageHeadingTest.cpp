// The heading the legal, cash-flow and ratio pages share, filled and blank.
#include <functional>

#include "LastPagesFixture.h"
#include "print/PageHeading.h"
#include "print/PagePrinters.h"
#include "print/StatementPrintJob.h"

namespace {

using Printer = std::function<void(CDC*, const PageContext&, int)>;

// Checks the title, page line and initials field that the filled and blank pages have in common,
// then some rules that hold for whole pages. Tables pair each page's print function with its
// expected title and band height, so one loop runs the same checks on all of them. The recorder is
// cleared before each page in those loops, since every page draws the same initials texts. The
// closing test goes through the print job instead and finds the three filled pages at the end of a
// paginated statement.
struct FilledHeadingCase {
  const char* title;
  Printer print;
  int titleBottom;  // the title band's height differs
};

// At 100 units per inch the bottoms of 35 and 25 are title bands of 0.35 and 0.25 inch. The bands
// below are placed from them.
const FilledHeadingCase kFilledPages[] = {
    {"Legal Questions", PrintLegalQuestionsPage, 35},
    {"Cash Flow Statement", PrintCashFlowPage, 25},
    {"Ratio Calculations", PrintRatiosPage, 25},
};

TEST_F(LastPages, EachFilledPageDrawsTheHeadingWithItsTitleAndBands) {
  SetFieldText(doc.m_Borrower.szName, "John & Mary Smith");
  doc.m_AsOfDate = {3, 1, 2005};
  for (const FilledHeadingCase& c : kFilledPages) {
    SCOPED_TRACE(c.title);
    dc.Clear();
    // 5 and 7 are not these pages' usual numbers, so the page line can match only if it uses the
    // numbers passed in.
    c.print(&dc, Page(7), 5);
    const auto* title = dc.FindText(c.title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect, (RECT{0, 0, 850, c.titleBottom}));
    EXPECT_EQ(title->format, DT_CENTER);
    EXPECT_EQ(title->font.lfWeight, FW_BOLD);
    EXPECT_EQ(title->font.lfItalic, 1);

    const auto* line = dc.FindText("John & Mary Smith - Page 5 of 7\nCurrent as of 3/1/2005");
    ASSERT_NE(line, nullptr);
    // The page line takes 50 units from 10 below the title. The initials rule and its label fill
    // the 50 directly below the title, so the two overlap in height and stay apart by being
    // centred and right-aligned.
    EXPECT_EQ(line->rect, (RECT{0, c.titleBottom + 10, 850, c.titleBottom + 60}));
    // The name is the borrower's: its '&' is printed, not taken as a prefix.
    EXPECT_EQ(line->format, DT_CENTER | DT_NOPREFIX);
    // The newline in the text is what splits it: no DT_SINGLELINE may be set here, as it is for
    // the initials.
    ASSERT_EQ(line->lines.size(), 2u);
    EXPECT_EQ(line->lines[0].text, "John & Mary Smith - Page 5 of 7");
    EXPECT_EQ(line->font.lfWeight, FW_BOLD);
    EXPECT_EQ(line->font.lfItalic, 0);

    const UINT initials = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    const auto* rule = dc.FindText("_____________");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->rect, (RECT{0, c.titleBottom, 850, c.titleBottom + 25}));
    EXPECT_EQ(rule->format, initials);
    const auto* please = dc.FindText("Please Initial Here");
    ASSERT_NE(please, nullptr);
    EXPECT_EQ(please->rect, (RECT{0, c.titleBottom + 25, 850, c.titleBottom + 50}));
  }
}

TEST_F(LastPages, WithoutABorrowerNameThePageLineStartsWithThePage) {
  doc.m_AsOfDate = {3, 1, 2005};
  dc.Clear();
  // Calls the heading directly, without a page around it. The document is new and its borrower has
  // no name, so the " - " before the page number has to go as well.
  DrawPageHeading(&dc, Page(7), FilledPageHeading("T", 0.25, doc, 5, 7));
  const auto* line = dc.FindText("Page 5 of 7\nCurrent as of 3/1/2005");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->lines.size(), 2u);
}

TEST_F(LastPages, BlankHeadingsSayPageOfNineInTheLowerBand) {
  struct Case {
    void (*print)(CDC*, const PageContext&);
    const char* title;
    const char* pageLine;
    int titleBottom;
  };
  // The area starts at 5, so bottoms of 40 and 30 are the same band heights of 35 and 25 as on the
  // filled pages.
  const Case cases[] = {
      {PrintBlankPage8, "Legal Questions", "Page 8 of 9", 40},
      {PrintBlankPage9, "Cash Flow Statement", "Page 9 of 9", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pageLine);
    dc.Clear();
    c.print(&dc, BlankPage());
    // The bands run from the area's left to x = its width.
    const auto* title = dc.FindText(c.title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rect, (RECT{5, 5, 850, c.titleBottom}));
    const auto* line = dc.FindText(c.pageLine);
    ASSERT_NE(line, nullptr);
    // The page line starts 25 below the title here, not 10 as on the filled pages, which puts it
    // level with the initials label.
    EXPECT_EQ(line->rect, (RECT{5, c.titleBottom + 25, 850, c.titleBottom + 75}));
    const auto* please = dc.FindText("Please Initial Here");
    ASSERT_NE(please, nullptr);
    EXPECT_EQ(please->rect, (RECT{5, c.titleBottom + 25, 850, c.titleBottom + 50}));
  }
}

TEST_F(LastPages, EveryPageLeavesTheDcAsItFoundIt) {
  SetQuestions({"Are you a guarantor?", "Any lawsuits?"});
  SetBlankQuestions({"Are you a guarantor?"});
  // A yes with an explanation takes the legal page through its bold fonts and the indented text,
  // where more drawing state is changed.
  doc.m_aLegalAnswers[0].nAnswer = LEGAL_YES;
  SetFieldText(doc.m_aLegalAnswers[0].szExplanation, "For my brother.");
  doc.m_Professionals.m_strCPAName = "Ann Counter";
  doc.m_Professionals.m_strAttorneyPhone = "555-0100";
  const std::pair<const char*, std::function<void()>> pages[] = {
      {"legal", [&] { PrintLegalQuestionsPage(&dc, Page(), 6); }},
      {"cash flow", [&] { PrintCashFlowPage(&dc, Page(), 7); }},
      {"ratios", [&] { PrintRatiosPage(&dc, Page(), 8); }},
      {"blank 8", [&] { PrintBlankPage8(&dc, BlankPage()); }},
      {"blank 9", [&] { PrintBlankPage9(&dc, BlankPage()); }},
  };
  for (const auto& [name, print] : pages) {
    SCOPED_TRACE(name);
    dc.Clear();
    // Marked right before printing, so StateChanges reports only what this page left behind. A
    // font or pen left selected would carry over into whatever is drawn next on the same device
    // context.
    dc.MarkState();
    print();
    // A page that drew nothing would leave the state unchanged too, and pass without proving
    // anything.
    EXPECT_FALSE(dc.texts.empty());
    EXPECT_EQ(dc.StateChanges(), "");
  }
}

TEST_F(LastPages, FilledPagesDrawNothingWithoutAStatement) {
  // Only the filled pages are held to this: the blank ones are given a context without a document
  // as a matter of course and still draw.
  const PageContext none = MakePageContext(kPage, nullptr, 9);
  PrintLegalQuestionsPage(&dc, none, 6);
  PrintCashFlowPage(&dc, none, 7);
  PrintRatiosPage(&dc, none, 8);
  EXPECT_TRUE(dc.texts.empty());
  EXPECT_TRUE(dc.rects.empty());
}

}  // namespace

namespace {

// The print job reaches the three pages as the statement's last counted pages,
// each alone as a preview jumping to it would print it.
TEST_F(LastPages, ThePrintJobEndsWithTheLegalCashFlowAndRatioPages) {
  SetQuestions({"Are you a guarantor?"});
  doc.m_aLegalAnswers[0].nAnswer = LEGAL_NO;
  doc.m_nCashAccountCount = 1;
  doc.m_aCashAccounts[0].nBalance = 25000;
  // The cash of 25,000 against this debt of 100,000 is what gives the 25% looked for at the end.
  doc.m_nIncomeTaxDebt = 100000;
  CStatementPrintJob job(&doc);
  // Pagination comes first; the total read below depends on it. At least four pages means the
  // three closing ones do not stand alone.
  const int pages = job.PaginateStatement();
  ASSERT_GE(pages, 4);
  const int total = job.GetPageTotal();
  const char* titles[] = {"Legal Questions", "Cash Flow Statement", "Ratio Calculations"};
  // Counts back from the end, because the number of pages before these depends on the statement.
  // With a total of 8 the loop prints pages 6, 7 and 8, and 2 - back picks titles 0, 1 and 2.
  for (int back : {2, 1, 0}) {
    SCOPED_TRACE(titles[2 - back]);
    const int page = total - back;
    // A fresh recorder for each page shows that it prints correctly with no page printed before it
    // on the same device context.
    CRecordingDC one;
    ASSERT_TRUE(job.PrintPage(page, &one));
    EXPECT_NE(one.FindText(titles[2 - back]), nullptr);
    const std::string line = "Page " + std::to_string(page) + " of " + std::to_string(total);
    EXPECT_EQ(one.FindTexts(line).size(), 1u);
  }
  CRecordingDC ratios;
  ASSERT_TRUE(job.PrintPage(total, &ratios));
  EXPECT_NE(ratios.FindText("25% "), nullptr);
}

}  // namespace
