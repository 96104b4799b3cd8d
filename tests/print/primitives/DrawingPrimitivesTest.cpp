// The drawing primitives on the recording DC, whose fonts advance em / 2 a
// character with lines em high: at U = 100, 8 pt is an em of 11.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/RecordingDC.h"
#include "print/DrawingPrimitives.h"

namespace {

// Checks the font helpers by the LOGFONT they fill in, and the drawing routines by what a
// recording DC logs: rectangles, lines and texts, with the pen, brush, font, colour and mode in
// force at the time. The expected values are literals worked out from the font metrics above and
// from U. CellCases builds one table that serves two tests: one compares what the cell routines
// draw, the other runs the same entries on a DC with unusual settings and expects those settings
// back.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGray = RGB(127, 127, 127);

// The em is points * U / 72 rounded to the nearest unit: 10 pt at U = 100 gives 13.9, so 14, and
// 18 pt at U = 1200 gives exactly 300. The height is negative because GDI reads a negative
// lfHeight as the em height and a positive one as the cell height, which includes the internal
// leading.
TEST(CreateArialFont, AsksForTheRoundedEmHeightInArial) {
  struct Case {
    int points, U, weight;
    BOOL italic;
    int height;
  };
  const Case cases[] = {
      {8, 100, 0, FALSE, -11},  // 11.1
      {10, 100, 700, FALSE, -14}, {18, 1200, 700, TRUE, -300},
      {6, 90, 0, FALSE, -8},  // 7.5 rounds up
      {7, 99, 0, TRUE, -10},  // 9.6
  };
  for (const Case& c : cases) {
    CFont font;
    ASSERT_TRUE(CreateArialFont(&font, c.points, c.U, c.weight, c.italic));
    const LOGFONT& lf = font.LogFont();
    EXPECT_EQ(lf.lfHeight, c.height) << c.points << " pt at " << c.U;
    EXPECT_EQ(lf.lfWeight, c.weight);
    EXPECT_EQ(lf.lfItalic, c.italic ? 1 : 0);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfEscapement, 0);
    EXPECT_EQ(lf.lfUnderline, 0);
    EXPECT_EQ(lf.lfStrikeOut, 0);
    EXPECT_EQ(lf.lfCharSet, ANSI_CHARSET);
    EXPECT_EQ(lf.lfPitchAndFamily, DEFAULT_PITCH | FF_MODERN);
    EXPECT_EQ(lf.lfFaceName, "Arial");
  }
}

// 6 pt at U = 100 is 8.3, so an em of 8. The angle is passed in whole degrees and stored times
// ten, 90 becoming 900. Unlike CreateArialFont, this helper asks for DEFAULT_CHARSET.
TEST(CreateRotatedArialFont, TurnsByTenthsOfADegree) {
  CFont font;
  ASSERT_TRUE(CreateRotatedArialFont(&font, 6, 100, 700, FALSE, TRUE, 90));
  const LOGFONT& lf = font.LogFont();
  EXPECT_EQ(lf.lfHeight, -8);
  EXPECT_EQ(lf.lfEscapement, 900);
  // The orientation stays 0: in GDI's compatible graphics mode the escapement alone turns both the
  // line of text and its characters.
  EXPECT_EQ(lf.lfOrientation, 0);
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfItalic, 0);
  EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
  EXPECT_EQ(lf.lfFaceName, "Arial");
}

// The recorder with 8 pt Arial at U = 100 selected.
class WithFont : public testing::Test {
 protected:
  void SetUp() override {
    CreateArialFont(&m_font, 8, 100, 0, FALSE);
    // The previous font is kept so that TearDown can put it back.
    m_old = dc.SelectObject(&m_font);
  }
  // m_font is declared after dc and so is destroyed before it; selecting the old font here keeps
  // the DC from holding a font that is already gone.
  void TearDown() override { dc.SelectObject(m_old); }
  CRecordingDC dc;

 private:
  CFont m_font;
  CFont* m_old = nullptr;
};

// The inset is (box height - text height) / 2, added to the top and taken from the bottom alike.
// For "abc" that is (40 - 11) / 2 = 14, giving 14 to 26, one unit more than the text needs. Three
// lines are 33 high, so in a box of 11 the inset is -11 and the rectangle grows to 89 and 122. In
// a box of 12 it is -10.5, cut to -10. The left and right edges are left alone, apart from
// swapping inverted ones.
TEST_F(WithFont, CalcCenteredTextRectCentresTheWrappedBlock) {
  struct Case {
    const char* name;
    RECT box;
    const char* text;
    RECT expected;
  };
  const Case cases[] = {
      {"one line in a taller box", {0, 0, 100, 40}, "abc", {0, 14, 100, 26}},
      {"three lines in a one-line box reach a line beyond it",
       {0, 100, 30, 111},
       "aaa bbb ccc",
       {0, 89, 30, 122}},
      {"an odd difference truncates toward zero",
       {0, 100, 30, 112},
       "aaa bbb ccc",
       {0, 90, 30, 122}},
      {"an inverted box comes back normalised", {20, 0, 10, 10}, "a", {10, 0, 20, 10}},
      // Cells draw their texts as typed, so they are measured so: two lines, not one.
      {"ampersands are measured as typed", {0, 0, 30, 40}, "&&&& b", {0, 9, 30, 31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CalcCenteredTextRect(&dc, c.box, c.text), c.expected);
  }
  EXPECT_TRUE(dc.texts.empty());  // measured only
}

// At 5.5 units a character even "aaa bbb" is 38.5 wide, too much for 30, so each word gets its own
// line. The text is drawn in the enlarged rectangle of CalcCenteredTextRect, not in the cell:
// DrawText clips to the rectangle it is given, and the cell's own would cut off the first and last
// lines.
TEST_F(WithFont, AWrappedCellDrawsATallTextAcrossItsEdgesUnclipped) {
  DrawCell(&dc, 8, 0, 100, 30, 111, "aaa bbb ccc", TRUE, 100, kHeadCell);
  ASSERT_EQ(dc.texts.size(), 1u);
  const CRecordingDC::Text& t = dc.texts[0];
  EXPECT_EQ(t.rect, (RECT{0, 89, 30, 122}));
  ASSERT_EQ(t.lines.size(), 3u);
  for (const LayoutLine& line : t.lines) {
    EXPECT_GE(line.y, t.rect.top);  // inside the clipping rectangle
    EXPECT_LE(line.y + 11, t.rect.bottom);
  }
  EXPECT_EQ(t.lines[0].y, 89);
  EXPECT_EQ(t.lines[2].y, 111);
}

// A row line is drawn at y only where a whole step still fits below it, y + step <= bottom. With a
// bottom of 219 the line at 200 is left out, since 200 + 20 = 220, and with 220 it appears. A
// bottom of 110 has no room for even the first row, and a step of 0 must give no rows rather than
// an endless loop.
TEST(DrawGrid, RulesColumnsThinAndRowsThickAboveTheBottom) {
  struct Case {
    int bottom, step;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {200, 20, {100, 120, 140, 160, 180}},  // none at the bottom itself
      {219, 20, {100, 120, 140, 160, 180}},
      {220, 20, {100, 120, 140, 160, 180, 200}},
      {110, 20, {}},
      {200, 0, {}},
  };
  const int xs[] = {50, 150, 300};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bottom " << c.bottom << " step " << c.step);
    CRecordingDC dc;
    DrawGrid(&dc, 0, 100, 500, c.bottom, c.step, xs, 3);
    ASSERT_EQ(dc.lines.size(), 3 + c.rows.size());
    for (int i = 0; i < 3; ++i) {
      // A column line stands one unit left of the x passed in, 49 for 50, and runs the full height
      // even when there are no rows.
      EXPECT_EQ(dc.lines[i].from, (POINT{xs[i] - 1, 100}));
      EXPECT_EQ(dc.lines[i].to, (POINT{xs[i] - 1, c.bottom}));
      EXPECT_EQ(dc.lines[i].pen.lopnWidth, 1);
    }
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
      const CRecordingDC::Line& line = dc.lines[3 + k];
      EXPECT_EQ(line.from, (POINT{0, c.rows[k]}));
      EXPECT_EQ(line.to, (POINT{500, c.rows[k]}));
      EXPECT_EQ(line.pen.lopnWidth, 2);
      EXPECT_EQ(line.pen.lopnColor, kBlack);
    }
    EXPECT_EQ(dc.StateChanges(), "");
  }
}

// Hollow means that the inside is not painted, so a frame can be drawn around content that is
// already there.
TEST(DrawBox, FramesHollowWithAOneUnitPen) {
  CRecordingDC dc;
  DrawBox(&dc, 1, 2, 30, 40);
  ASSERT_EQ(dc.rects.size(), 1u);
  EXPECT_EQ(dc.rects[0].rect, (RECT{1, 2, 30, 40}));
  EXPECT_TRUE(dc.rects[0].hollow());
  EXPECT_EQ(dc.rects[0].pen.lopnWidth, 1);
  EXPECT_EQ(dc.rects[0].pen.lopnColor, kBlack);
}

// What one cell routine draws in the cell (100, 200, 300, 240) at 8 pt, U = 100.
struct CellCase {
  const char* name;
  // Routines without a wrapping mode ignore the flag; their entries carry the same format and
  // rectangle twice.
  std::function<void(CDC*, BOOL wrap)> draw;
  bool frame;
  bool filled;
  COLORREF fill;
  int weight;
  COLORREF color;
  int bkMode;  // OPAQUE: the DC's own, as the test leaves it
  // DrawText flags in hex: 0x800 is DT_NOPREFIX, 0x20 DT_SINGLELINE, 0x10 DT_WORDBREAK, 0x4
  // DT_VCENTER, and the low bits 0, 1 and 2 are left, centre and right. So 0x825 is one centred
  // line and 0x811 its wrapped form. DT_VCENTER works only together with DT_SINGLELINE, which is
  // why the wrapped forms drop it and need a rectangle that is already centred.
  UINT format;
  UINT wrapFormat;
  RECT rect;
  RECT wrapRect;
};

// At 200 wide the cell takes "R&D", 16.5 units, on one line with or without wrapping, so both
// modes can share the expected text.
const RECT kCell{100, 200, 300, 240};
// The one-line text centred vertically: e = (40 - 11) / 2 = 14.
const RECT kCentred{100, 214, 300, 226};

// The filled cells and DrawStyledText expect TRANSPARENT, since an opaque background would paint a
// block behind the letters over the fill. Rectangles narrower than the cell show the side margins
// at U = 100: 6 for DrawLabelBox, 12 for kGrayLabelCell and kRightBoldText. DrawCellText has none,
// even when it aligns left.
std::vector<CellCase> CellCases() {
  auto cell = [](CellStyle style) {
    // The style is captured by value because the returned function is called long after this
    // parameter is gone.
    return [style](CDC* dc, BOOL wrap) {
      DrawCell(dc, 8, 100, 200, 300, 240, "R&D", wrap, 100, style);
    };
  };
  return {
      {"DrawLabelBox",
       [](CDC* dc, BOOL) { DrawLabelBox(dc, 8, 100, 200, 300, 240, "R&D", 100, 0x824); },
       true,
       false,
       0,
       700,
       kBlack,
       OPAQUE,
       0x824,
       0x824,
       {106, 200, 294, 240},
       {106, 200, 294, 240}},
      {"DrawStyledText",
       [](CDC* dc, BOOL) {
         // The order of the arguments after U is italic, underline, weight and colour as far as
         // the results show: the weight of 700 and RGB(1, 2, 3) come back in the recorded text.
         DrawStyledText(dc, 8, 100, 200, 300, 240, "R&D", 100, TRUE, TRUE, 700, RGB(1, 2, 3));
       },
       false, false, 0, 700, RGB(1, 2, 3), TRANSPARENT, 0x810, 0x810, kCell, kCell},
      {"kHeadCell", cell(kHeadCell), true, false, 0, 700, kBlack, OPAQUE, 0x825, 0x811, kCell,
       kCentred},
      {"a head cell of weight 400", cell(CellStyle{.weight = 400}), true, false, 0, 400, kBlack,
       OPAQUE, 0x825, 0x811, kCell, kCentred},
      {"kGrayCell", cell(kGrayCell), true, true, kGray, 0, kBlack, TRANSPARENT, 0x825, 0x811, kCell,
       kCentred},
      {"kGrayLabelCell",
       cell(kGrayLabelCell),
       true,
       true,
       kGray,
       700,
       kBlack,
       TRANSPARENT,
       0x824,
       0x810,
       {112, 200, 288, 240},
       {112, 214, 288, 226}},
      {"DrawCellText",
       [](CDC* dc, BOOL wrap) {
         DrawCellText(dc, 8, 100, 200, 300, 240, "R&D", wrap, 100, TRUE, TRUE, CELLALIGN_LEFT);
       },
       true, false, 0, 700, kBlack, OPAQUE, 0x824, 0x810, kCell, kCentred},
      {"kBlackCell", cell(kBlackCell), true, true, kBlack, 0, kWhite, TRANSPARENT, 0x825, 0x811,
       kCell, kCentred},
      {"kRightBoldText",
       cell(kRightBoldText),
       false,
       false,
       0,
       700,
       kBlack,
       OPAQUE,
       0x826,
       0x812,
       {112, 200, 288, 240},
       {112, 214, 288, 226}},
  };
}

TEST(CellRoutines, DrawTheirFrameFontColourAndFormat) {
  for (const CellCase& c : CellCases()) {
    for (BOOL wrap : {FALSE, TRUE}) {
      SCOPED_TRACE(testing::Message() << c.name << (wrap ? ", wrapped" : ", one line"));
      CRecordingDC dc;
      // A fresh DC for each combination, so that the counts below cover a single call.
      c.draw(&dc, wrap);
      if (c.frame) {
        ASSERT_EQ(dc.rects.size(), 1u);
        EXPECT_EQ(dc.rects[0].rect, kCell);
        EXPECT_EQ(dc.rects[0].pen.lopnWidth, 1);
        EXPECT_EQ(dc.rects[0].pen.lopnColor, kBlack);
        // Compared in both directions: an unfilled cell must not paint its inside, and a filled
        // one must.
        EXPECT_EQ(dc.rects[0].hollow(), !c.filled);
        if (c.filled) {
          EXPECT_EQ(dc.rects[0].brush.lbColor, c.fill);
        }
      } else {
        EXPECT_TRUE(dc.rects.empty());
      }
      ASSERT_EQ(dc.texts.size(), 1u);
      const CRecordingDC::Text& t = dc.texts[0];
      EXPECT_EQ(t.text, "R&D");
      EXPECT_EQ(t.format, wrap ? c.wrapFormat : c.format);
      EXPECT_EQ(t.rect, wrap ? c.wrapRect : c.rect);
      EXPECT_EQ(t.font.lfHeight, -11);
      EXPECT_EQ(t.font.lfWeight, c.weight);
      EXPECT_EQ(t.font.lfFaceName, "Arial");
      EXPECT_EQ(t.color, c.color);
      EXPECT_EQ(t.bkMode, c.bkMode);
      ASSERT_EQ(t.lines.size(), 1u);
      EXPECT_EQ(t.lines[0].text, "R&D");  // DT_NOPREFIX: printed as it is
      EXPECT_EQ(dc.StateChanges(), "");
    }
  }
}

TEST(CellRoutines, DrawStyledTextUsesItsFontStyle) {
  CRecordingDC dc;
  DrawStyledText(&dc, 10, 0, 0, 100, 20, "Borrower", 100, TRUE, TRUE, 700, kBlack);
  ASSERT_EQ(dc.texts.size(), 1u);
  EXPECT_EQ(dc.texts[0].font.lfItalic, 1);
  EXPECT_EQ(dc.texts[0].font.lfUnderline, 1);
  EXPECT_EQ(dc.texts[0].font.lfHeight, -14);
}

// The alignment only changes the low bits of the format, wrapped or not. With the frame and bold
// flags both off, no rectangle is logged and the weight is 0.
TEST(CellRoutines, DrawCellTextAlignsByCellAlign) {
  struct Case {
    int align;
    UINT format;
    UINT wrapFormat;
  };
  const Case cases[] = {{CELLALIGN_LEFT, 0x824, 0x810},
                        {CELLALIGN_CENTER, 0x825, 0x811},
                        {CELLALIGN_RIGHT, 0x826, 0x812}};
  for (const Case& c : cases) {
    for (BOOL wrap : {FALSE, TRUE}) {
      CRecordingDC dc;
      DrawCellText(&dc, 8, 100, 200, 300, 240, "x", wrap, 100, FALSE, FALSE, c.align);
      ASSERT_EQ(dc.texts.size(), 1u);
      EXPECT_EQ(dc.texts[0].format, wrap ? c.wrapFormat : c.format) << c.align;
      EXPECT_EQ(dc.texts[0].font.lfWeight, 0);
      EXPECT_TRUE(dc.rects.empty());
    }
  }
}

// None of these three values is a known alignment. The text is then skipped altogether rather than
// drawn with a default, while the frame still follows its own flag.
TEST(CellRoutines, DrawCellTextWithAnotherAlignDrawsOnlyItsFrame) {
  for (int align : {215, 0, 211}) {
    for (BOOL frame : {FALSE, TRUE}) {
      CRecordingDC dc;
      DrawCellText(&dc, 8, 100, 200, 300, 240, "text", TRUE, 100, frame, FALSE, align);
      EXPECT_TRUE(dc.texts.empty()) << align;
      EXPECT_EQ(dc.rects.size(), frame ? 1u : 0u);
      EXPECT_EQ(dc.StateChanges(), "");
    }
  }
}

// DrawLabelBox hands the caller's format to DrawText unchanged. Without DT_NOPREFIX the '&'
// disappears and the character after it is underlined, here the D at index 1; the same label with
// 0x824 prints "R&D".
TEST(CellRoutines, DrawLabelBoxTreatsAmpersandAsAPrefixWithoutNoPrefix) {
  CRecordingDC dc;
  DrawLabelBox(&dc, 8, 100, 200, 300, 240, "R&D", 100, DT_VCENTER | DT_SINGLELINE);
  ASSERT_EQ(dc.texts.size(), 1u);
  ASSERT_EQ(dc.texts[0].lines.size(), 1u);
  EXPECT_EQ(dc.texts[0].lines[0].text, "RD");
  EXPECT_EQ(dc.texts[0].lines[0].underlined, std::vector<int>{1});
}

// The 20 is the height of the bar, which therefore ends at 200 + 20 = 220 and also bounds the
// title. The frame is logged before the bar. The em of 14 is what 10 pt gives at U = 100, and the
// format 0x25 lacks DT_NOPREFIX, so the '&' acts as a prefix.
TEST(DrawTitleBox, FramesTheBoxAndFillsItsBarUnderAWhiteTitle) {
  CRecordingDC dc;
  DrawTitleBox(&dc, 100, 200, 300, 280, "R&D", 20, 100);
  ASSERT_EQ(dc.rects.size(), 2u);
  EXPECT_EQ(dc.rects[0].rect, (RECT{100, 200, 300, 280}));
  EXPECT_TRUE(dc.rects[0].hollow());
  EXPECT_EQ(dc.rects[1].rect, (RECT{100, 200, 300, 220}));
  EXPECT_FALSE(dc.rects[1].hollow());
  EXPECT_EQ(dc.rects[1].brush.lbColor, kBlack);
  EXPECT_EQ(dc.rects[1].pen.lopnWidth, 1);
  ASSERT_EQ(dc.texts.size(), 1u);
  const CRecordingDC::Text& t = dc.texts[0];
  EXPECT_EQ(t.rect, (RECT{100, 200, 300, 220}));
  EXPECT_EQ(t.format, 0x25u);
  EXPECT_EQ(t.font.lfHeight, -14);
  EXPECT_EQ(t.font.lfWeight, 0);
  EXPECT_EQ(t.color, kWhite);
  EXPECT_EQ(t.bkMode, TRANSPARENT);
  EXPECT_EQ(t.lines[0].text, "RD");
  EXPECT_EQ(t.lines[0].underlined, std::vector<int>{1});
  EXPECT_EQ(dc.StateChanges(), "");
}

// The box is made of trunc(U * 0.02) outlines with sides of U / 8, from the lowest right to the
// highest left. At U = 600 that is 12 squares of 75; centred in the row the top would be (300 -
// 75) / 2 = 112, the first lies 12 further down at 124 and the last, 11 steps on, at 113. The
// label starts two sides from the left, 150, or 580 + 2 * 12 = 604 at U = 100.
TEST(CheckBoxes, DrawCheckBoxLabelCentresTheBoxAtTheLeftOfTheRow) {
  struct Case {
    int U;
    RECT row;
    std::size_t squares;
    RECT first;  // the outermost square, drawn first
    RECT last;
    RECT label;
  };
  const Case cases[] = {
      {600, {0, 0, 2000, 300}, 12, {12, 124, 87, 199}, {1, 113, 76, 188}, {150, 0, 2000, 300}},
      {100, {580, 85, 680, 105}, 2, {582, 91, 594, 103}, {581, 90, 593, 102}, {604, 85, 680, 105}},
      {40, {0, 0, 100, 20}, 0, {}, {}, {10, 0, 100, 20}},  // trunc(0.8) = 0: no square at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "U = " << c.U);
    CRecordingDC dc;
    DrawCheckBoxLabel(&dc, 10, c.row.left, c.row.top, c.row.right, c.row.bottom, "R&D", c.U);
    ASSERT_EQ(dc.rects.size(), c.squares);
    if (c.squares > 0) {
      EXPECT_EQ(dc.rects.front().rect, c.first);
      EXPECT_EQ(dc.rects.back().rect, c.last);
    }
    // Holds for every outline in between too; with no squares the loop has nothing to check.
    for (const CRecordingDC::Rect& r : dc.rects) {
      EXPECT_EQ(r.rect.right - r.rect.left, c.U / 8);
      EXPECT_EQ(r.pen.lopnWidth, 2);
      EXPECT_TRUE(r.hollow());
    }
    ASSERT_EQ(dc.texts.size(), 1u);
    EXPECT_EQ(dc.texts[0].rect, c.label);
    EXPECT_EQ(dc.texts[0].format, 0x24u);
    EXPECT_EQ(dc.texts[0].font.lfHeight, -MulDiv(10, c.U, 72));
    EXPECT_EQ(dc.texts[0].color, kBlack);
    EXPECT_EQ(dc.texts[0].bkMode, OPAQUE);
    EXPECT_EQ(dc.texts[0].lines[0].text, "RD");  // '&' is a prefix here
    EXPECT_EQ(dc.StateChanges(), "");
  }
}

// Here the first square starts at the given x, so the last ends up 11 units left of it, at 89. The
// text keeps the distance it has in DrawCheckBoxLabel, 150 - 12 = 138 from the first square, hence
// 238. It wraps from the top of the rectangle, and its '&' is printed.
TEST(CheckBoxes, DrawCheckBoxParagraphStandsTheBoxAtTheTopLeft) {
  CRecordingDC dc;
  DrawCheckBoxParagraph(&dc, 10, 100, 50, 2000, 400, "Tax returns & statements", 600);
  ASSERT_EQ(dc.rects.size(), 12u);
  EXPECT_EQ(dc.rects.front().rect, (RECT{100, 62, 175, 137}));
  EXPECT_EQ(dc.rects.back().rect, (RECT{89, 51, 164, 126}));
  ASSERT_EQ(dc.texts.size(), 1u);
  EXPECT_EQ(dc.texts[0].rect, (RECT{238, 50, 2000, 400}));
  EXPECT_EQ(dc.texts[0].format, 0x810u);
  EXPECT_EQ(dc.texts[0].lines[0].text, "Tax returns & statements");
  EXPECT_EQ(dc.StateChanges(), "");

  // At U = 40 there are no squares, but the text is still indented by two sides of 5, to 110.
  CRecordingDC small;
  DrawCheckBoxParagraph(&small, 10, 100, 50, 2000, 400, "Item", 40);
  EXPECT_TRUE(small.rects.empty());
  ASSERT_EQ(small.texts.size(), 1u);
  EXPECT_EQ(small.texts[0].rect, (RECT{110, 50, 2000, 400}));
}

// Every routine, on a DC whose font, pen, brush, colour and mode are not the
// defaults: all of it must be as before, and nothing created may live on.
TEST(Primitives, EveryRoutineLeavesTheDcAsItFoundIt) {
  const int xs[] = {10, 20};
  std::vector<std::pair<const char*, std::function<void(CDC*, BOOL)>>> routines = {
      {"DrawGrid", [&](CDC* dc, BOOL) { DrawGrid(dc, 0, 0, 100, 100, 10, xs, 2); }},
      {"DrawBox", [](CDC* dc, BOOL) { DrawBox(dc, 0, 0, 10, 10); }},
      {"DrawTitleBox", [](CDC* dc, BOOL) { DrawTitleBox(dc, 0, 0, 100, 100, "T", 20, 100); }},
      {"DrawCheckBoxLabel",
       [](CDC* dc, BOOL) { DrawCheckBoxLabel(dc, 8, 0, 0, 100, 20, "L", 100); }},
      {"DrawCheckBoxParagraph",
       [](CDC* dc, BOOL) { DrawCheckBoxParagraph(dc, 8, 0, 0, 100, 20, "L", 100); }},
      {"CalcCenteredTextRect",
       [](CDC* dc, BOOL) {
         CalcCenteredTextRect(dc, RECT{0, 0, 10, 10}, "a b c");
       }},
  };
  // Reuses the drawing functions of the table and leaves its expected values aside.
  for (const CellCase& c : CellCases()) routines.emplace_back(c.name, c.draw);
  for (int align : {CELLALIGN_CENTER, 215})
    routines.emplace_back("DrawCellText unframed", [align](CDC* dc, BOOL wrap) {
      // The alignment is captured by value, as the loop variable has ended by the time this runs;
      // 215 covers the path that draws no text.
      DrawCellText(dc, 8, 0, 0, 100, 20, "t", wrap, 100, FALSE, FALSE, align);
    });

  for (const auto& [name, draw] : routines) {
    for (BOOL wrap : {FALSE, TRUE}) {
      SCOPED_TRACE(testing::Message() << name << (wrap ? ", wrapped" : ""));
      CRecordingDC dc;
      CFont font;
      CreateArialFont(&font, 12, 100, 700, TRUE);
      CPen pen;
      pen.CreatePen(PS_SOLID, 5, RGB(9, 9, 9));
      CBrush brush;
      brush.CreateSolidBrush(RGB(200, 100, 0));
      CFont* oldFont = dc.SelectObject(&font);
      CPen* oldPen = dc.SelectObject(&pen);
      CBrush* oldBrush = dc.SelectObject(&brush);
      dc.SetTextColor(RGB(255, 0, 0));
      dc.SetBkMode(TRANSPARENT);
      // Marked only after the unusual settings are in place, so StateChanges compares against
      // these and not against the defaults.
      dc.MarkState();
      draw(&dc, wrap);
      EXPECT_EQ(dc.StateChanges(), "");
      // SelectObject returns what was selected until now, so this checks that the very same object
      // is back, not just an equal one. It also takes the local objects out of the DC before they
      // are destroyed.
      EXPECT_EQ(dc.SelectObject(oldFont), &font);
      EXPECT_EQ(dc.SelectObject(oldPen), &pen);
      EXPECT_EQ(dc.SelectObject(oldBrush), &brush);
    }
  }
}

}  // namespace
