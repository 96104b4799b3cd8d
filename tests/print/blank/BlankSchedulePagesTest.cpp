// Pages 2 to 7 of the blank statement on the recording DC, in the blank job's
// rectangle for an 850 x 1100 printable area: R = (5, 5, 845, 1095), U = 99,
// so a row is 19 units (29 on pages 5 and 6) and boxes run from 7 to 838.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/BlankSchedulePage.h"
#include "print/PageContext.h"
#include "print/PagePrinters.h"
#include "tests/support/RecordedDrawing.h"

namespace {

constexpr RECT kJobRect{5, 5, 845, 1095};

using PagePrinter = void (*)(CDC*, const PageContext&);
// In page order from page 2, so page n is entry n - 2. Print checks no bounds: it takes 2 to 7.
const PagePrinter kPages[] = {PrintBlankPage2, PrintBlankPage3, PrintBlankPage4,
                              PrintBlankPage5, PrintBlankPage6, PrintBlankPage7};

class BlankPages : public testing::Test {
 protected:
  // Clears the last page's drawing and marks the DC's state before printing, so that StateChanges
  // reports just what this page failed to put back.
  void Print(int pageNo, RECT rect = kJobRect) {
    dc.Clear();
    dc.MarkState();
    kPages[pageNo - 2](&dc, MakePageContext(rect));
  }

  // A box of the page: its frame, and the black title bar one row high.
  void ExpectBox(const RECT& box, int row, const char* title) {
    // A box one row high, such as 115 to 134 on page 4, coincides with its title bar, so the same
    // rectangle can answer both checks.
    EXPECT_NE(FindRect(dc, box), nullptr) << title << " " << box;
    const RECT bar{box.left, box.top, box.right, box.top + row};
    // Counted rather than searched for, because a hollow frame may have the same edges, and a bar
    // filled twice would be wrong too.
    int filled = 0;
    for (const auto& r : dc.rects) filled += r.rect == bar && !r.hollow() ? 1 : 0;
    EXPECT_EQ(filled, 1) << title;
    const CRecordingDC::Text* t = dc.FindText(title);
    ASSERT_NE(t, nullptr) << title;
    EXPECT_EQ(t->rect, bar) << title;
  }

  // The head cells from top to bottom with these edges, each framed.
  void ExpectHeadCells(int top, int bottom, const std::vector<int>& edges, const char* what) {
    // Neighbouring cells share an edge, so n edges describe n - 1 cells. Writing k + 1 < size()
    // keeps an empty list from wrapping the unsigned count.
    for (std::size_t k = 0; k + 1 < edges.size(); ++k)
      EXPECT_NE(FindRect(dc, RECT{edges[k], top, edges[k + 1], bottom}), nullptr)
          << what << " cell " << k + 1 << " " << edges[k] << " to " << edges[k + 1];
  }

  CRecordingDC dc;
};

TEST_F(BlankPages, EveryPageHasTheHeadingWithItsPageLine) {
  for (int pageNo = 2; pageNo <= 7; ++pageNo) {
    Print(pageNo);
    const std::string line = "Page " + std::to_string(pageNo) + " of 9";
    struct Band {
      const char* text;
      RECT rect;
      int height, weight;
      bool italic;
      UINT format;
    } bands[] = {
        {"Personal Financial Statement", {5, 5, 840, 29}, -25, FW_BOLD, true, DT_CENTER},
        // The heading is shared with the filled pages, whose page line carries the
        // borrower's name; the flag changes nothing for this fixed text.
        {line.c_str(), {5, 53, 840, 103}, -19, FW_BOLD, false, DT_CENTER | DT_NOPREFIX},
        {"_____________", {5, 29, 840, 53}, -11, 0, false, 0x826},
        {"Please Initial Here", {5, 53, 840, 77}, -11, 0, false, 0x826},
    };
    for (const Band& b : bands) {
      const CRecordingDC::Text* t = dc.FindText(b.text);
      ASSERT_NE(t, nullptr) << pageNo << " " << b.text;
      EXPECT_EQ(t->rect, b.rect) << pageNo << " " << b.text;
      EXPECT_EQ(t->font.lfHeight, b.height) << pageNo << " " << b.text;
      EXPECT_EQ(t->font.lfWeight, b.weight) << pageNo << " " << b.text;
      EXPECT_EQ(t->font.lfItalic != 0, b.italic) << pageNo << " " << b.text;
      EXPECT_EQ(t->format, b.format) << pageNo << " " << b.text;
    }
    // The search is by part of the text, so a second page line with another number would be
    // noticed.
    EXPECT_TRUE(dc.FindTexts(" of 9").size() == 1) << pageNo;
    EXPECT_EQ(dc.StateChanges(), "") << pageNo;
  }
}

TEST_F(BlankPages, Page2CashAndBothInvestmentBoxes) {
  Print(2);
  // Twelve rows of 19 make the 228 units from 99 to 327: the title, one head row and ten empty
  // rows.
  ExpectBox({7, 99, 838, 327}, 19, "SCHEDULE 1: CASH IN BANKS AND OTHER INSTITUTIONS");
  ExpectHeadCells(118, 137, {7, 422, 560, 699, 838}, "schedule 1");
  EXPECT_NE(dc.FindText("Current Balance ($)"), nullptr);
  // Four rules, the box's right edge among them, and ten empty rows.
  EXPECT_EQ(RulesDown(dc, 137, 327), (std::vector<int>{421, 559, 698, 837}));
  EXPECT_EQ(RulesAcross(dc, 7, 838).front(), 137);

  // Starts 12 units below the first box, which ends at 327; the next one leaves the same gap after
  // 681. Both are 342 high, or 18 rows: the title, a head two rows high and 15 rows below it.
  ExpectBox({7, 339, 838, 681}, 19, "SCHEDULE 2a: INVESTMENTS");
  ExpectBox({7, 693, 838, 1035}, 19, "SCHEDULE 2b: RETIREMENT INVESTMENTS");
  for (int top : {339, 693}) {
    const std::vector<int> edges = {7, 87, 260, 334, 383, 452, 532, 685, 838};
    ExpectHeadCells(top + 19, top + 57, edges, "schedule 2");
    std::vector<int> rules;
    // A rule stands one unit left of its head edge, so 87 becomes 86. Both outer edges are left
    // out, as these boxes have no rule at the right edge, unlike schedule 1.
    for (std::size_t k = 1; k + 1 < edges.size(); ++k) rules.push_back(edges[k] - 1);
    EXPECT_EQ(RulesDown(dc, top + 57, top + 342), rules) << top;
    // The 2-unit frame around the box.
    int thick = 0;
    for (const auto& r : dc.rects)
      if (r.rect == RECT{7, top, 838, top + 342} && r.pen.lopnWidth == 2) ++thick;
    EXPECT_EQ(thick, 1) << top;
  }
  const CRecordingDC::Text* wrapped = dc.FindText("Description\nof\nInvestment");
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->format, 0x811u);
}

TEST_F(BlankPages, Page3ReceivablesAndTheFirstTwoProperties) {
  Print(3);
  ExpectBox({7, 99, 838, 346}, 19, "SCHEDULE 3: ACCOUNTS RECEIVABLE AND NOTES RECEIVABLE");
  ExpectHeadCells(118, 156, {7, 279, 328, 397, 483, 611, 779, 838}, "schedule 3");
  EXPECT_EQ(RulesDown(dc, 156, 346), (std::vector<int>{278, 327, 396, 482, 610, 778}));
  const CRecordingDC::Text* relative = dc.FindText("Is Debtor\na\nRelative?");
  ASSERT_NE(relative, nullptr);
  // A negative lfHeight asks for a character height. It fits 6 x 99 / 72 = 8.25, rounded to 8.
  EXPECT_EQ(relative->font.lfHeight, -8);  // 6 points

  ExpectBox({7, 358, 838, 377}, 19, "SCHEDULE 4: REAL ESTATE");
  // A form is 14 rows of 19, or 266 units, and the next follows 9 units later, so the tops are 275
  // apart: 386, then 661. The same 9 units separate the first from the schedule's title, which
  // ends at 377.
  for (auto [property, top] : {std::pair{1, 386}, std::pair{2, 661}}) {
    const std::string label = "PROPERTY " + std::to_string(property);
    const CRecordingDC::Text* t = dc.FindText(label);
    ASSERT_NE(t, nullptr) << label;
    EXPECT_EQ(t->rect, (RECT{7 + 12, top, 838 - 12, top + 19})) << label;
    EXPECT_NE(FindRect(dc, RECT{7, top, 838, top + 266}), nullptr) << label;
    // A full row, then a paired row on the quarter edges.
    EXPECT_NE(FindRect(dc, RECT{214, top + 19, 838, top + 38}), nullptr) << label;
    EXPECT_NE(FindRect(dc, RECT{214, top + 38, 421, top + 57}), nullptr) << label;
    EXPECT_NE(FindRect(dc, RECT{628, top + 38, 838, top + 57}), nullptr) << label;
  }
}

TEST_F(BlankPages, Page4ThreeMorePropertiesAndTheNote) {
  Print(4);
  ExpectBox({7, 115, 838, 134}, 19, "SCHEDULE 4: REAL ESTATE Continued:");
  // The title ends at 134, and 9 units later the first form begins at 143. Steps of 275 give 418
  // and 693, and one more gives 968, where the note stands.
  for (auto [property, top] : {std::pair{3, 143}, std::pair{4, 418}, std::pair{5, 693}}) {
    const CRecordingDC::Text* t = dc.FindText("PROPERTY " + std::to_string(property));
    ASSERT_NE(t, nullptr) << property;
    EXPECT_EQ(t->rect.top, top) << property;
    EXPECT_NE(FindRect(dc, RECT{7, top, 838, top + 266}), nullptr) << property;
  }
  EXPECT_EQ(dc.FindTexts("PROPERTY ").size(), 3u);
  const CRecordingDC::Text* note =
      dc.FindText("If you have more than 5 properties, please make copies of this page.");
  ASSERT_NE(note, nullptr);
  // The text is set in by 12 units on both sides of the note's frame, which runs from 7 to 838.
  EXPECT_EQ(note->rect, (RECT{19, 968, 826, 987}));
  EXPECT_NE(FindRect(dc, RECT{7, 968, 838, 987}), nullptr);
  EXPECT_EQ(note->font.lfHeight, -14);  // 10 points
}

TEST_F(BlankPages, Page5BoxesAreRuledThroughTheirHeadRow) {
  Print(5);
  ExpectBox({7, 148, 838, 496}, 29, "SCHEDULE 5: LIFE INSURANCE AND ANNUITIES");
  ExpectHeadCells(177, 206, {7, 180, 254, 402, 476, 550, 624, 772, 838}, "life insurance");
  // The first rule across lies at the top of the head row, 177, not at its foot, 206. The vertical
  // rules start there too, whereas on page 2 they start below the head.
  EXPECT_EQ(RulesAcross(dc, 7, 838).front(), 177);
  EXPECT_EQ(RulesDown(dc, 177, 496).size(), 7u);
  ExpectBox({7, 508, 838, 856}, 29, "SCHEDULE 5: CREDIT CARDS AND OTHER NOTES PAYABLE");
  EXPECT_EQ(RulesDown(dc, 537, 856).size(), 3u);
}

TEST_F(BlankPages, Page6BoxesFollowTheHeading) {
  Print(6);
  ExpectBox({7, 115, 838, 492}, 29, "SCHEDULE 6: NOTES PAYABLE TO BANKS");
  ExpectHeadCells(144, 202, {7, 316, 415, 514, 613, 687, 838}, "bank notes");
  // The head is two rows of 29 high, so the rules start at 202. The right edge has a rule of its
  // own here, at 837.
  EXPECT_EQ(RulesDown(dc, 202, 492), (std::vector<int>{315, 414, 513, 612, 686, 837}));
  ExpectBox({7, 504, 838, 881}, 29, "SCHEDULE 7 : CONTINGENT LIABILITIES");
  EXPECT_EQ(RulesDown(dc, 562, 881).size(), 4u);
}

TEST_F(BlankPages, Page7BusinessAssetsInSixthsAndTheVehicles) {
  Print(7);
  ExpectBox({7, 103, 838, 255}, 19, "SCHEDULE 8 : BUSINESS ASSETS");
  // A sixth of 831 is cut to 138. Five of them reach 7 + 690 = 697 and six reach 835, so the last
  // cell ends 3 units short of the box's edge at 838.
  ExpectHeadCells(122, 141, {7, 697, 835}, "business assets");
  EXPECT_EQ(RulesDown(dc, 141, 255), (std::vector<int>{696, 834}));
  ExpectBox({7, 279, 838, 469}, 19, "SCHEDULE 9 : VEHICLES");
  ExpectHeadCells(298, 317, {7, 81, 229, 328, 600, 699, 838}, "vehicles");
  EXPECT_EQ(RulesDown(dc, 317, 469), (std::vector<int>{80, 228, 327, 599, 698, 837}));
}

TEST_F(BlankPages, SomeBoxesStandFromTheSheetsTopAndOthersFollowTheHeading) {
  // The same height a hundred units lower: U stays 99.
  const RECT lower{5, 105, 845, 1195};
  struct Case {
    int pageNo;
    const char* title;
    int top;
  } cases[] = {
      {2, "SCHEDULE 1: CASH IN BANKS AND OTHER INSTITUTIONS", 99},
      {3, "SCHEDULE 3: ACCOUNTS RECEIVABLE AND NOTES RECEIVABLE", 99},
      {5, "SCHEDULE 5: LIFE INSURANCE AND ANNUITIES", 148},
      {4, "SCHEDULE 4: REAL ESTATE Continued:", 215},
      {6, "SCHEDULE 6: NOTES PAYABLE TO BANKS", 215},
      {7, "SCHEDULE 8 : BUSINESS ASSETS", 203},
  };
  for (const Case& c : cases) {
    Print(c.pageNo, lower);
    const CRecordingDC::Text* t = dc.FindText(c.title);
    ASSERT_NE(t, nullptr) << c.title;
    EXPECT_EQ(t->rect.top, c.top) << c.title;
  }
}

TEST_F(BlankPages, NothingEndsBelowOrRightOfTheLetterPrintableArea) {
  // Letter printable areas: the recorder's, a 1200-dpi printer's with its
  // margins and a 600-dpi sheet without; each shrunk by the blank job's 5 units.
  struct Area {
    int width, height;
  } areas[] = {{850, 1100}, {9866, 12866}, {5100, 6600}};
  for (const Area& a : areas) {
    for (int pageNo = 2; pageNo <= 7; ++pageNo) {
      Print(pageNo, RECT{5, 5, a.width - 5, a.height - 5});
      const Extent e = ExtentOf(dc);
      // The limit is the edge of the printable area, 5 units outside the rectangle handed to the
      // page. On failure the message names the lowest thing drawn.
      EXPECT_LE(e.bottom, a.height) << "page " << pageNo << " at " << a.height << ": " << e.lowest;
      EXPECT_LE(e.right, a.width) << "page " << pageNo << " at " << a.width;
    }
  }
}

TEST_F(BlankPages, PropertyBlockNumbersItsFormAndKeepsItsRowsUnderATallLabel) {
  const int r = 20;
  const int y0 = 100;
  // The label rectangle is three rows high on purpose. The returned height must still be 14 rows,
  // since a caller can place the next block by it.
  EXPECT_EQ(DrawBlankPropertyBlock(&dc, 7, RECT{10, y0, 410, y0 + 3 * r}, r, 100), 14 * r);
  const CRecordingDC::Text* label = dc.FindText("PROPERTY 7");
  ASSERT_NE(label, nullptr);
  // The grey label as tall as the rectangle given, the frame and the rows as always.
  const CRecordingDC::Rect* grey = FindRect(dc, RECT{10, y0, 410, y0 + 3 * r});
  ASSERT_NE(grey, nullptr);
  EXPECT_FALSE(grey->hollow());
  EXPECT_NE(FindRect(dc, RECT{10, y0, 410, y0 + 14 * r}), nullptr);
  const CRecordingDC::Text* first = dc.FindText("Description, Location and Size:");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->format, 0x812u);
  // The rows start one row below the top, not below the tall label. Their left edge, 110, is the
  // rectangle's 10 plus the label column's 100.
  EXPECT_NE(FindRect(dc, RECT{110, y0 + r, 410, y0 + 2 * r}), nullptr);
  // The appraisal row is two rows high; the last row ends the form.
  EXPECT_NE(FindRect(dc, RECT{110, y0 + 4 * r, 410, y0 + 6 * r}), nullptr);
  // Paired rows use quarters of the width 400: the first value runs from 110 to 210 and the second
  // from 310 to 410.
  EXPECT_NE(FindRect(dc, RECT{110, y0 + 13 * r, 210, y0 + 14 * r}), nullptr);
  EXPECT_NE(FindRect(dc, RECT{310, y0 + 13 * r, 410, y0 + 14 * r}), nullptr);
  const CRecordingDC::Text* ampersand =
      dc.FindText("Date & Source of Appraisal: \n(Ex: MAI, Tax Assessment, Self): ");
  ASSERT_NE(ampersand, nullptr);
  // Without this flag DrawText would take the ampersand as a mark for underlining the next
  // character and not print it.
  EXPECT_NE(ampersand->format & DT_NOPREFIX, 0u);
  EXPECT_EQ(dc.StateChanges(), "");
}

}  // namespace
