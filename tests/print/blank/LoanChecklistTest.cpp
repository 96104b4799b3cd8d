// The loan checklists on the recording DC: in the blank job's rectangle for an
// 850 x 1100 printable area, R = (5, 5, 845, 1095), U = 99 and Ux = 98; the
// check box is 12 units, its border 1, so an item's text starts 23 units in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/WortholioDoc.h"
#include "print/PageContext.h"
#include "print/PagePrinters.h"
#include "print/StatementPrintJob.h"
#include "tests/support/FakeServices.h"
#include "tests/support/RecordedDrawing.h"

namespace {

constexpr RECT kJobRect{5, 5, 845, 1095};
const char* const kCommercialTitle =
    "New Commercial Loan Checklist\nCheck with your Loan Officer to see if any of these items "
    "are required";
const char* const kSbaTitle =
    "SBA Loan Checklist\nCheck with your Loan Officer to see if any of these items are required";

// The items' texts in the order drawn: every wrapped text after the title.
std::vector<const CRecordingDC::Text*> Items(const CRecordingDC& dc) {
  std::vector<const CRecordingDC::Text*> items;
  for (const auto& t : dc.texts)
    if (t.format == (DT_WORDBREAK | DT_NOPREFIX)) items.push_back(&t);
  return items;
}

class LoanChecklist : public testing::Test {
 protected:
  void Print(int purpose, RECT rect = kJobRect) {
    dc.Clear();
    dc.MarkState();
    PrintLoanChecklist(&dc, MakePageContext(rect), purpose);
  }
  CRecordingDC dc;
};

TEST_F(LoanChecklist, TitleInAGreyBoxAndTheFirstItemBelowIt) {
  for (auto [purpose, title] : {std::pair{2, kCommercialTitle}, std::pair{3, kSbaTitle}}) {
    Print(purpose);
    const CRecordingDC::Text* t = dc.FindText(title);
    ASSERT_NE(t, nullptr) << purpose;
    EXPECT_EQ(t->rect.left, 17) << purpose;
    EXPECT_EQ(t->rect.right, 840) << purpose;
    EXPECT_EQ(t->font.lfHeight, -25) << purpose;  // 18 points
    const CRecordingDC::Rect* grey = FindRect(dc, RECT{17, 54, 840, 128});
    ASSERT_NE(grey, nullptr) << purpose;
    EXPECT_EQ(grey->brush.lbColor, RGB(127, 127, 127)) << purpose;
    const auto items = Items(dc);
    ASSERT_FALSE(items.empty()) << purpose;
    EXPECT_EQ(items.front()->text, "Three (3) years business tax returns.");
    EXPECT_EQ(items.front()->rect, (RECT{66 + 23, 147, 840, 197})) << purpose;
    // The first check box stands at the item's top left.
    EXPECT_NE(FindRect(dc, RECT{66, 148, 78, 160}), nullptr) << purpose;
    EXPECT_EQ(dc.StateChanges(), "") << purpose;
  }
}

TEST_F(LoanChecklist, ItemsStepDownAndIndentByLevel) {
  struct Case {
    int purpose;
    std::size_t count;
    int points;                                     // as a font height at U = 99
    std::vector<std::pair<std::size_t, POINT>> at;  // item number, its rectangle's top left
  } cases[] = {
      {2,
       28,
       -14,
       {{1, {66, 147}},
        {2, {66, 186}},
        {3, {66, 225}},
        {4, {66, 264}},
        {5, {90, 303}},
        {16, {109, 592}}}},
      {3,
       35,
       -11,
       {{1, {66, 147}},
        {2, {66, 176}},
        {3, {66, 205}},
        {4, {90, 244}},
        {10, {66, 378}},
        {11, {66, 422}},
        {19, {109, 594}}}},
  };
  for (const Case& c : cases) {
    Print(c.purpose);
    const auto items = Items(dc);
    ASSERT_EQ(items.size(), c.count) << c.purpose;
    for (const auto* item : items) EXPECT_EQ(item->font.lfHeight, c.points) << item->text;
    for (auto [number, corner] : c.at) {
      const CRecordingDC::Text* t = items[number - 1];
      EXPECT_EQ(t->rect.left, corner.x + 23) << c.purpose << " item " << number;
      EXPECT_EQ(t->rect.top, corner.y) << c.purpose << " item " << number;
      // Moved, not narrowed: an indented item reaches beyond the width.
      EXPECT_EQ(t->rect.right, 840 + (corner.x - 66)) << c.purpose << " item " << number;
      EXPECT_EQ(t->rect.bottom - t->rect.top, 50) << c.purpose << " item " << number;
    }
  }
}

TEST_F(LoanChecklist, TheOddStepsTruncateAsThreeShortStepsDo) {
  // At U = 1000 the step before commercial item 8 is 600 and the one before
  // SBA item 11 is 449.
  const RECT thousand{0, 0, 8500, 11000};
  Print(2, thousand);
  auto items = Items(dc);
  ASSERT_EQ(items.size(), 28u);
  EXPECT_EQ(items[7]->rect.top - items[6]->rect.top, 600);
  Print(3, thousand);
  items = Items(dc);
  ASSERT_EQ(items.size(), 35u);
  EXPECT_EQ(items[10]->rect.top - items[9]->rect.top, 449);
  EXPECT_NE(items[9]->text.find("of application.  An affiliated"), std::string::npos);
  EXPECT_EQ(items[24]->text,
            "List of equipment with make, model and serial numbers.  (If applicable)");
}

TEST_F(LoanChecklist, TheLastItemEndsInsideThePrintableArea) {
  // The filled statement's Letter area, the blank job's inset one, and a
  // 1200-dpi printer's printable area.
  const RECT areas[] = {{0, 0, 850, 1100}, kJobRect, {0, 0, 9866, 12866}, {5, 5, 9861, 12861}};
  for (const RECT& area : areas) {
    const int sheetBottom = area.bottom + area.top;  // the printable area's bottom
    for (int purpose : {2, 3}) {
      Print(purpose, area);
      const auto items = Items(dc);
      ASSERT_FALSE(items.empty());
      EXPECT_LE(items.back()->rect.bottom, area.bottom) << purpose << " in " << area;
      const Extent e = ExtentOf(dc);
      EXPECT_LE(e.bottom, sheetBottom) << purpose << " in " << area << ": " << e.lowest;
      EXPECT_LE(e.right, area.right + area.left) << purpose << " in " << area;
    }
  }
}

TEST_F(LoanChecklist, OtherPurposesDrawNothing) {
  for (int purpose : {0, 1, 4, -1, 99}) {
    dc.Clear();
    dc.StartPage();
    dc.MarkState();
    PrintLoanChecklist(&dc, MakePageContext(kJobRect), purpose);
    EXPECT_TRUE(dc.texts.empty()) << purpose;
    EXPECT_TRUE(dc.rects.empty()) << purpose;
    EXPECT_TRUE(dc.lines.empty()) << purpose;
    EXPECT_EQ(dc.StateChanges(), "") << purpose;
  }
}

// The filled statement ends with the list of its purpose, drawn in the whole
// printable area, without the page head or a page line.
TEST(LoanChecklistPage, EndsTheFilledStatementOfALoanRequest) {
  struct Case {
    int purpose;
    const char* title;
  } cases[] = {{PURPOSE_COMMERCIAL_LOAN, kCommercialTitle},
               {PURPOSE_SBA_LOAN, kSbaTitle},
               {PURPOSE_ANNUAL_REPORTING, nullptr},
               {PURPOSE_SPARE_COPY, nullptr}};
  for (const Case& c : cases) {
    FakeServices services;
    CWortholioDoc doc;
    doc.m_nPrintPurpose = c.purpose;
    CStatementPrintJob job(&doc);
    const int pages = job.PaginateStatement();
    int checklists = 0;
    for (int page = 1; page <= pages; ++page) {
      CRecordingDC dc;
      ASSERT_TRUE(job.PrintPage(page, &dc)) << c.purpose << " page " << page;
      const bool isChecklist = !dc.FindTexts("Loan Checklist\n").empty();
      if (!isChecklist) continue;
      ++checklists;
      EXPECT_EQ(page, pages) << c.purpose;
      ASSERT_NE(c.title, nullptr) << c.purpose;
      const CRecordingDC::Text* title = dc.FindText(c.title);
      ASSERT_NE(title, nullptr) << c.purpose;
      EXPECT_NE(FindRect(dc, RECT{12, 50, 850, 125}), nullptr) << c.purpose;
      EXPECT_TRUE(dc.FindTexts("Page ").empty()) << c.purpose;
      EXPECT_EQ(dc.FindText("Please Initial Here"), nullptr) << c.purpose;
      EXPECT_EQ(dc.StateChanges(), "") << c.purpose;
    }
    EXPECT_EQ(checklists, c.title != nullptr ? 1 : 0) << c.purpose;
  }
}

}  // namespace
