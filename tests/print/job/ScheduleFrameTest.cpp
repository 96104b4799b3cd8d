// The pieces every schedule printer stands on: the page context, the schedule
// table, and the frame with its record cursor, its column table and its heads,
// on the recording DC (8 pt is an em of 11 at U = 100).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/RecordingDC.h"
#include "print/PageContext.h"
#include "print/ScheduleFrame.h"
#include "print/ScheduleTable.h"

namespace {

// A wrapped text is centred in its cell by the height of its lines, so its
// rectangle is the cell's across and lies within it top to bottom.
// Returns the text drawn, null (with a failure) when it was not.
const CRecordingDC::Text* ExpectInCell(const CRecordingDC& dc, const char* text, const RECT& cell,
                                       int height, int weight) {
  const CRecordingDC::Text* t = dc.FindText(text);
  EXPECT_NE(t, nullptr) << text;
  if (t == nullptr) return nullptr;
  EXPECT_EQ(t->rect.left, cell.left) << text;
  EXPECT_EQ(t->rect.right, cell.right) << text;
  EXPECT_GE(t->rect.top, cell.top) << text;
  EXPECT_LE(t->rect.bottom, cell.bottom) << text;
  EXPECT_EQ(t->font.lfHeight, height) << text;
  EXPECT_EQ(t->font.lfWeight, weight) << text;
  return t;
}

TEST(PageContext, UnitsComeFromTheAreaTakenAsLetterPaper) {
  struct Case {
    RECT rect;
    int U;
    int Ux;
  } cases[] = {
      {{0, 0, 850, 1100}, 100, 100},
      {{0, 0, 800, 1100}, 100, 94},
      {{5, 5, 845, 1095}, 99, 98},  // the blank statement's inset area
      {{0, 0, 10, 10}, 0, 1},
  };
  for (const Case& c : cases) {
    const PageContext page = MakePageContext(c.rect, nullptr, 7);
    EXPECT_EQ(page.U, c.U) << c.rect.right << "x" << c.rect.bottom;
    EXPECT_EQ(page.Ux, c.Ux) << c.rect.right << "x" << c.rect.bottom;
    EXPECT_EQ(page.pageTotal, 7);
    EXPECT_EQ(page.rect, c.rect);
  }
}

TEST(ScheduleTable, HoldsTheTenScheduleItemsInPlanOrder) {
  std::vector<int> items;
  for (const ScheduleEntry& e : ScheduleEntries()) {
    items.push_back(e.item);
    EXPECT_EQ(FindSchedule(e.item), &e);
    EXPECT_GT(e.rowInches, 0.0) << e.item;
    EXPECT_GT(e.planRowInches, 0.0) << e.item;
    // Every schedule has its layout and its printer.
    EXPECT_NE(e.layout, nullptr) << e.item;
    EXPECT_NE(e.printer, nullptr) << e.item;
  }
  EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  for (int code : {0, 11, int{PRINTITEM_REAL_ESTATE_PAGE}, int{PRINTITEM_FIRST_PAGE}, -1})
    EXPECT_EQ(FindSchedule(code), nullptr) << code;
}

// Two head rows, two-row records: a name column with one head over both head
// rows, and an amount column with a head text in each head row.
const ScheduleLayout kProbeLayout = {
    .title = "PROBE",
    .headRows = 2,
    .recordRows = 2,
    .columns = {{2.0, "Name", CELLALIGN_LEFT, 8, TRUE},
                {1.0, nullptr, CELLALIGN_RIGHT, 6},
                {0.0, "Note", CELLALIGN_CENTER, 8, FALSE, 6, TRUE}},
    .heads = {{1, 0, 1, "Amount"}, {1, 1, 1, "Due"}},
};

class ScheduleFrameTest : public ::testing::Test {
 protected:
  // U = 100, W = 800; rows of 0.2 inch.
  CScheduleFrame Frame(int rows, int gap = 12, RECT rect = {0, 0, 800, 1100}) {
    return CScheduleFrame(&dc, MakePageContext(rect), kProbeLayout, 0.2, 100, rows, gap);
  }
  static std::vector<std::pair<int, int>> SlotsAndTops(const std::vector<ScheduleRecord>& rs) {
    std::vector<std::pair<int, int>> v;
    v.reserve(rs.size());
    for (const ScheduleRecord& r : rs) v.emplace_back(r.slot, r.top);
    return v;
  }
  CRecordingDC dc;
};

TEST_F(ScheduleFrameTest, BoxColumnsAndEnd) {
  CScheduleFrame frame = Frame(7, 12);
  EXPECT_EQ(frame.Box(), (RECT{2, 100, 798, 240}));
  EXPECT_EQ(frame.RowHeight(), 20);
  EXPECT_EQ(frame.ColumnLeft(1), 202);
  EXPECT_EQ(frame.ColumnRight(1), 302);
  EXPECT_EQ(frame.ColumnRight(2), 798);
  EXPECT_EQ(frame.GridEdges(), (std::vector<int>{202, 302}));
  EXPECT_EQ(frame.End(), 252);  // the gap is the one passed in
  EXPECT_EQ(Frame(7, 30).End(), 270);

  // The blank statement's inset area: the box starts 2 in and ends 2 short of its width.
  CScheduleFrame inset = Frame(7, 12, {5, 5, 845, 1095});
  EXPECT_EQ(inset.Box().left, 7);
  EXPECT_EQ(inset.Box().right, 838);
}

TEST_F(ScheduleFrameTest, TheCursorSkipsSlotsOrKeepsTheirRowsAndStaysInsideTheBox) {
  // Bar, two head rows, then room for three two-row records.
  CScheduleFrame frame = Frame(9);
  EXPECT_EQ(frame.RecordCapacity(), 3);
  auto odd = [](int slot) { return slot % 2 == 1; };
  struct Case {
    const char* what;
    int slots;
    std::function<bool(int)> prints;
    SkippedSlot skipped;
    std::vector<std::pair<int, int>> expected;
  };
  const Case cases[] = {
      {"every slot", 2, {}, SkippedSlot::TakesNoRow, {{0, 160}, {1, 200}}},
      {"no slot", 0, {}, SkippedSlot::TakesNoRow, {}},
      {"skipped slots move the next up", 4, odd, SkippedSlot::TakesNoRow, {{1, 160}, {3, 200}}},
      {"skipped slots keep their rows", 4, odd, SkippedSlot::KeepsItsRows, {{1, 200}}},
      {"more slots than rows", 9, {}, SkippedSlot::TakesNoRow, {{0, 160}, {1, 200}, {2, 240}}},
      {"a damaged count", -3, {}, SkippedSlot::TakesNoRow, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SlotsAndTops(frame.Records(c.slots, c.prints, c.skipped)), c.expected) << c.what;

  EXPECT_EQ(Frame(0).RecordCapacity(), 0);
  EXPECT_EQ(Frame(2).RecordCapacity(), 0);  // a box too short for its heads
}

TEST_F(ScheduleFrameTest, HeadsFillTheirRowsAndTheGridStartsBelowThem) {
  CScheduleFrame frame = Frame(5);
  frame.DrawFrame();
  struct Head {
    const char* text;
    RECT rect;
    int height;
  } heads[] = {
      {"Name", {2, 120, 202, 160}, -11},
      {"Amount", {202, 120, 302, 140}, -11},
      {"Due", {202, 140, 302, 160}, -11},
      {"Note", {302, 120, 798, 160}, -8},
  };
  for (const Head& h : heads) ExpectInCell(dc, h.text, h.rect, h.height, 700);
  std::vector<int> rowLines;
  for (const auto& l : dc.lines)
    if (l.from.y == l.to.y) rowLines.push_back(l.from.y);
  EXPECT_EQ(rowLines, (std::vector<int>{160}));
}

TEST_F(ScheduleFrameTest, ARowTakesEachTextAsItsColumnSays) {
  CScheduleFrame frame = Frame(5);
  frame.DrawRow(160, {"Ann Smith", "1,200", "due"});
  struct Cell {
    const char* text;
    RECT rect;
    int height;
    bool right;
    bool centre;
    bool wrapped;
  } cells[] = {
      {"Ann Smith", {8, 160, 196, 200}, -11, false, false, true},
      {"1,200", {208, 160, 296, 200}, -8, true, false, false},
      {"due", {308, 160, 792, 200}, -11, false, true, false},
  };
  for (const Cell& c : cells) {
    const CRecordingDC::Text* t = ExpectInCell(dc, c.text, c.rect, c.height, 0);
    if (t == nullptr) continue;
    EXPECT_EQ((t->format & DT_RIGHT) != 0, c.right) << c.text;
    EXPECT_EQ((t->format & DT_CENTER) != 0, c.centre) << c.text;
    EXPECT_EQ((t->format & DT_WORDBREAK) != 0, c.wrapped) << c.text;
  }
  // Texts beyond the columns are not drawn anywhere.
  dc.texts.clear();
  frame.DrawRow(200, {"a", "b", "c", "d"});
  EXPECT_EQ(dc.texts.size(), 3u);
}

// Columns that halve what is left, a split column and a column whose long
// texts turn small; and a layout that places its own columns.
const ScheduleLayout kHalvingLayout = {
    .title = "HALVES",
    .headRows = 1,
    .recordRows = 2,
    .columns = {{.width = 1.0, .head = "A"},
                {.head = "B", .halvesRest = TRUE, .split = TRUE},
                {.head = "C", .halvesRest = TRUE, .smallFrom = 4},
                {.head = "D"}},
};

void PlaceTwoHalves(CScheduleFrame& frame) {
  const int mid = (frame.Box().left + frame.Box().right) / 2;
  frame.SetColumns({{frame.Box().left, mid}, {mid, frame.Box().right}});
  frame.SetGridEdges({mid});
}

const ScheduleLayout kPlacedLayout = {
    .title = "PLACED",
    .columns = {{.head = "Left"}, {.head = "Right"}},
    .placeColumns = &PlaceTwoHalves,
};

TEST_F(ScheduleFrameTest, ColumnsThatHalveTheRestOrThatTheLayoutPlaces) {
  CScheduleFrame halves(&dc, MakePageContext({0, 0, 800, 1100}), kHalvingLayout, 0.2, 100, 6, 12);
  // 2 + 100, then half of 696, then half of the 348 left.
  EXPECT_EQ(halves.ColumnRight(0), 102);
  EXPECT_EQ(halves.ColumnRight(1), 450);
  EXPECT_EQ(halves.ColumnRight(2), 624);
  EXPECT_EQ(halves.ColumnRight(3), 798);

  CScheduleFrame placed(&dc, MakePageContext({0, 0, 800, 1100}), kPlacedLayout, 0.2, 100, 4, 12);
  EXPECT_EQ(placed.ColumnLeft(1), 400);
  EXPECT_EQ(placed.GridEdges(), (std::vector<int>{400}));
  placed.DrawFrame();
  ExpectInCell(dc, "Right", {400, 120, 798, 140}, -11, 700);
}

TEST_F(ScheduleFrameTest, SplitCellsAndLongTextsAndRowsFromAColumn) {
  CScheduleFrame frame(&dc, MakePageContext({0, 0, 800, 1100}), kHalvingLayout, 0.2, 100, 6, 12);
  // The split column is left to DrawSplitCell; "long" has the length that turns small.
  frame.DrawRow(140, {"a", "not drawn", "long", "d"});
  EXPECT_EQ(dc.FindText("not drawn"), nullptr);
  ExpectInCell(dc, "long", {456, 140, 618, 180}, -8, 0);
  ExpectInCell(dc, "d", {630, 140, 792, 180}, -11, 0);
  EXPECT_EQ(dc.FindText("long")->format & DT_WORDBREAK, static_cast<UINT>(DT_WORDBREAK));
  dc.Clear();
  frame.DrawRow(140, {"abc"}, 2);  // from column C on
  ExpectInCell(dc, "abc", {456, 140, 618, 180}, -11, 0);
  EXPECT_EQ(dc.texts.size(), 1u);

  dc.Clear();
  frame.DrawSplitCell(1, 140, "up", "down");
  ExpectInCell(dc, "up", {108, 140, 444, 160}, -11, 0);
  ExpectInCell(dc, "down", {108, 160, 444, 180}, -11, 0);
  ASSERT_EQ(dc.lines.size(), 1u);
  EXPECT_EQ(dc.lines[0].from, (POINT{102, 160}));
  EXPECT_EQ(dc.lines[0].to, (POINT{450, 160}));
  EXPECT_EQ(dc.lines[0].pen.lopnWidth, 1);
}

TEST(OnOneLine, EveryLineBreakBecomesABlank) {
  EXPECT_EQ(OnOneLine("1 Elm St\r\nApt 2\nBack"), "1 Elm St  Apt 2 Back");
  EXPECT_EQ(OnOneLine(""), "");
}

}  // namespace
