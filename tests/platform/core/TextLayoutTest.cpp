// DrawText's layout, on fixed metrics: every character 5 units wide, lines 10 high
// (the recorder's metrics of a font with lfHeight -10).
#include <gtest/gtest.h>

#include "platform/core/RecordingDC.h"
#include "platform/core/TextLayout.h"

namespace {

// Short texts go through LayoutText with metrics simple enough to check by hand, and the resulting
// lines, height and rectangle are compared with tables. The tests go from measuring and alignment
// to line breaks, prefix characters, DT_CALCRECT and clipping. A line's expected width is its
// drawn characters times 5, and successive lines are 10 apart. The last test compares a clipped
// layout with an unclipped one of the same text, so that it needs no table.
const FontMetrics kFont = CRecordingDC::MetricsFor(-10);

// Keeps the lines in layout order, so that one comparison checks their number, order and content.
std::vector<std::string> LineTexts(const TextLayoutResult& layout) {
  std::vector<std::string> texts;
  for (const LayoutLine& line : layout.lines) texts.push_back(line.text);
  return texts;
}

TEST(TextLayout, MeasuresAdvancesRoundedOnce) {
  EXPECT_EQ(MeasureTextWidth(kFont, "abcd"), 20);
  // Rounding each advance to 6 would give 18 for three characters; rounding the sum gives 17.
  const FontMetrics odd = CRecordingDC::MetricsFor(-11);  // 5.5 a character
  EXPECT_EQ(MeasureTextWidth(odd, "abc"), 17);            // 16.5, not 3 x 6
  EXPECT_EQ(MeasureTextWidth(odd, "ab"), 11);
  EXPECT_EQ(MeasureTextWidth(kFont, "a\tb\n"), 10);  // control characters take no room
}

// Here x and y are where the line starts, while height is measured from the top of the rectangle
// to the bottom of the line, not the line's own height.
struct PlaceCase {
  const char* name;
  UINT format;
  RECT rect;
  int x;
  int y;
  int height;
};

TEST(TextLayout, PlacesOneLineByAlignment) {
  // The text is 20 wide, so centring in 100 gives (100 - 20) / 2 = 40. Odd room truncates toward
  // zero, also when negative: a box 5 high leaves (5 - 10) / 2 = -2. With the top at 5 and the
  // bottom at 30, y is 5 + 15 / 2 = 12 and the height 12 + 10 - 5 = 17.
  const PlaceCase cases[] = {
      {"left top", DT_SINGLELINE, {0, 0, 100, 30}, 0, 0, 10},
      {"centre", DT_SINGLELINE | DT_CENTER, {0, 0, 100, 30}, 40, 0, 10},
      {"centre, odd room truncates", DT_SINGLELINE | DT_CENTER, {0, 0, 25, 30}, 2, 0, 10},
      {"right", DT_SINGLELINE | DT_RIGHT, {0, 0, 100, 30}, 80, 0, 10},
      {"vcenter returns the line's bottom", DT_SINGLELINE | DT_VCENTER, {0, 0, 100, 30}, 0, 10, 20},
      {"vcenter, odd room truncates", DT_SINGLELINE | DT_VCENTER, {0, 5, 100, 30}, 0, 12, 17},
      {"vcenter in a box lower than the line",
       DT_SINGLELINE | DT_VCENTER,
       {0, 0, 100, 5},
       0,
       -2,
       8},
      {"bottom", DT_SINGLELINE | DT_BOTTOM, {0, 0, 100, 30}, 0, 20, 30},
      {"vcenter needs singleline", DT_VCENTER, {0, 0, 100, 30}, 0, 0, 10},
      {"bottom needs singleline", DT_BOTTOM | DT_WORDBREAK, {0, 0, 100, 30}, 0, 0, 10},
      {"right and vcenter", DT_SINGLELINE | DT_RIGHT | DT_VCENTER, {10, 10, 110, 40}, 90, 20, 20},
      {"text wider than the box", DT_SINGLELINE | DT_CENTER, {0, 0, 10, 10}, -5, 0, 10},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TextLayoutResult layout = LayoutText("abcd", c.rect, c.format, kFont);
    // Asserted, since the checks below read the first line.
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0].x, c.x);
    EXPECT_EQ(layout.lines[0].y, c.y);
    EXPECT_EQ(layout.lines[0].width, 20);
    EXPECT_EQ(layout.height, c.height);
  }
}

TEST(TextLayout, CentresEveryLineOnItsOwn) {
  const TextLayoutResult layout = LayoutText("ab\nabcdef", {0, 0, 100, 50}, DT_CENTER, kFont);
  ASSERT_EQ(layout.lines.size(), 2u);
  // The widths are 10 and 30, so the lines start at (100 - 10) / 2 and (100 - 30) / 2; neither
  // takes its place from the longest line.
  EXPECT_EQ(layout.lines[0].x, 45);
  EXPECT_EQ(layout.lines[1].x, 35);
  EXPECT_EQ(layout.lines[1].y, 10);
  EXPECT_EQ(layout.height, 20);
}

struct BreakCase {
  const char* text;
  UINT format;
  int width;
  std::vector<std::string> lines;
};

TEST(TextLayout, BreaksLines) {
  const UINT wrap = DT_WORDBREAK;
  // A box of 22 holds four characters (20) but not five (25). A word too long for any line first
  // moves to a line of its own and is split there: "ab" stays alone although "ab a" would fit. One
  // character is placed even at width 0, or the layout would never get to the end of the text.
  const BreakCase cases[] = {
      {"abc def", wrap, 35, {"abc def"}},  // exactly as wide as the box fits
      {"abc def", wrap, 34, {"abc", "def"}},
      {"abc def ghi", wrap, 40, {"abc def", "ghi"}},
      {"abc   def", wrap, 20, {"abc", "def"}},           // the blanks at a break are dropped
      {"  abc def", wrap, 30, {"  abc", "def"}},         // leading blanks stay
      {"abc  ", wrap, 30, {"abc  "}},                    // trailing blanks stay when they fit
      {"abc  ", wrap, 20, {"abc"}},                      // and make no line when they do not
      {"abcdefghij", wrap, 22, {"abcd", "efgh", "ij"}},  // a long word breaks between characters
      {"ab abcdefghij", wrap, 22, {"ab", "abcd", "efgh", "ij"}},
      {"abc", wrap, 3, {"a", "b", "c"}},  // at least one character a line
      {"abc", wrap, 0, {"a", "b", "c"}},
      {"abc\ndef", wrap, 100, {"abc", "def"}},
      {"abc\r\ndef", wrap, 100, {"abc", "def"}},
      {"abc\rdef", wrap, 100, {"abc", "def"}},
      {"abc\n\ndef", wrap, 100, {"abc", "", "def"}},
      {"abc\n", wrap, 100, {"abc"}},  // a final break opens no line
      {"abc\n\n", wrap, 100, {"abc", ""}},
      {"\nabc", wrap, 100, {"", "abc"}},
      {"", wrap, 100, {""}},
      {"abc def\nab cd", wrap, 20, {"abc", "def", "ab", "cd"}},
      {"abc def\nxyz", 0, 10, {"abc def", "xyz"}},  // without DT_WORDBREAK only breaks count
      {"abc\ndef", DT_SINGLELINE | DT_WORDBREAK, 10, {"abc\ndef"}},
  };
  for (const BreakCase& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in " << c.width);
    const TextLayoutResult layout = LayoutText(c.text, {0, 0, c.width, 100}, c.format, kFont);
    EXPECT_EQ(LineTexts(layout), c.lines);
    ASSERT_EQ(layout.lines.size(), c.lines.size());
    // Empty lines take a full line's height too: in "abc", "", "def" the last is at 20.
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
      EXPECT_EQ(layout.lines[i].y, static_cast<int>(i) * 10);
  }
}

TEST(TextLayout, FitsByTheRoundedWidth) {
  const FontMetrics odd = CRecordingDC::MetricsFor(-11);  // "abc def" is 38.5, reported 39
  EXPECT_EQ(LineTexts(LayoutText("abc def", {0, 0, 39, 50}, DT_WORDBREAK, odd)),
            std::vector<std::string>{"abc def"});
  // Truncating 38.5 to 38 would wrongly let the text fit this box.
  EXPECT_EQ(LineTexts(LayoutText("abc def", {0, 0, 38, 50}, DT_WORDBREAK, odd)),
            (std::vector<std::string>{"abc", "def"}));
}

// The underlined numbers are positions in the drawn text, counted after the prefixes are gone:
// "Sa&ve" is drawn as "Save" with position 2, the 'v', underlined.
struct PrefixCase {
  const char* text;
  UINT format;
  const char* drawn;
  std::vector<int> underlined;
};

TEST(TextLayout, ProcessesPrefixCharacters) {
  // A doubled '&' draws one and underlines nothing. Under DT_NOPREFIX every '&' is an ordinary
  // character and takes its room.
  const PrefixCase cases[] = {
      {"&File", 0, "File", {0}},
      {"Sa&ve", 0, "Save", {2}},
      {"a&&b", 0, "a&b", {}},
      {"&&", 0, "&", {}},
      {"a&", 0, "a&", {}},  // a final '&' is drawn as it is
      {"&a&b", 0, "ab", {0, 1}},
      {"&File", DT_NOPREFIX, "&File", {}},
      {"a&&b", DT_NOPREFIX, "a&&b", {}},
  };
  for (const PrefixCase& c : cases) {
    SCOPED_TRACE(c.text);
    const TextLayoutResult layout =
        LayoutText(c.text, {0, 0, 100, 20}, c.format | DT_SINGLELINE, kFont);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0].text, c.drawn);
    EXPECT_EQ(layout.lines[0].underlined, c.underlined);
    // The width is that of the drawn text, so "&File" measures 20, not 25.
    EXPECT_EQ(layout.lines[0].width, MeasureTextWidth(kFont, c.drawn));
  }
}

TEST(TextLayout, PrefixCharactersTakeNoRoomWhenBreaking) {
  // "ab &cd" is "ab cd" (25) once its prefix is gone: it fits 25.
  EXPECT_EQ(LayoutText("ab &cd", {0, 0, 25, 50}, DT_WORDBREAK, kFont).lines.size(), 1u);
  // Two characters fit in 12, so the text breaks at the blank. The underlined 'c' is position 3 of
  // "ab cd" but position 0 of its own line: positions restart on each line.
  const TextLayoutResult broken = LayoutText("ab &cd", {0, 0, 12, 50}, DT_WORDBREAK, kFont);
  ASSERT_EQ(broken.lines.size(), 2u);
  EXPECT_TRUE(broken.lines[0].underlined.empty());
  EXPECT_EQ(broken.lines[1].text, "cd");
  EXPECT_EQ(broken.lines[1].underlined, std::vector<int>{0});
}

struct CalcCase {
  const char* text;
  UINT format;
  RECT rect;
  RECT expected;
  int height;
};

TEST(TextLayout, CalcRectBoundsTheText) {
  // The left and top edges stay, and the others move to the text, inwards or outwards. In the
  // first case the box is 34 wide, so "abc def" (35) breaks into two lines of 15: the right edge
  // becomes 10 + 15 = 25 and the bottom 20 + 20 = 40. Centring does not move the left edge, and an
  // empty text is still one line high but has no width.
  const CalcCase cases[] = {
      {"abc def", DT_WORDBREAK, {10, 20, 44, 30}, {10, 20, 25, 40}, 20},
      {"abcd", DT_SINGLELINE, {10, 20, 200, 25}, {10, 20, 30, 30}, 10},
      {"abcdef\nab", 0, {0, 0, 5, 5}, {0, 0, 30, 20}, 20},  // not wrapped: wider than the box
      {"abc def ghi jkl", DT_WORDBREAK | DT_CENTER, {0, 0, 40, 10}, {0, 0, 35, 20}, 20},
      {"", DT_WORDBREAK, {3, 4, 50, 50}, {3, 4, 3, 14}, 10},
  };
  for (const CalcCase& c : cases) {
    SCOPED_TRACE(c.text);
    const TextLayoutResult layout = LayoutText(c.text, c.rect, c.format | DT_CALCRECT, kFont);
    EXPECT_EQ(layout.calcRect, c.expected);
    EXPECT_EQ(layout.height, c.height);
  }
}

struct ClipCase {
  const char* name;
  RECT clip;
  std::vector<std::string> lines;  // kept
  int height;                      // of the lines laid out
};

TEST(TextLayout, KeepsOnlyTheLinesThatReachIntoTheClip) {
  const std::string text = "l0\nl1\nl2\nl3\nl4\nl5";  // lines at 0, 10, ..., 50
  // Lines that only touch an edge are left out: a clip from 20 to 30 drops l1, which ends at 20,
  // and l3, which starts at 30. The height counts the lines above the clip but stops at the first
  // line starting at or below its bottom. A clip ending at 35 therefore gives 40, and one ending
  // above the text gives 0.
  const ClipCase cases[] = {
      {"all inside", {0, 0, 50, 60}, {"l0", "l1", "l2", "l3", "l4", "l5"}, 60},
      {"cut through lines", {0, 15, 50, 35}, {"l1", "l2", "l3"}, 40},
      {"edges between lines", {0, 20, 50, 30}, {"l2"}, 30},
      {"above the text", {0, -40, 50, -1}, {}, 0},
      {"below the text", {0, 60, 50, 90}, {}, 60},
      {"empty", {0, 20, 50, 20}, {}, 20},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TextLayoutResult layout = LayoutText(text, {0, 0, 50, 60}, 0, kFont, &c.clip);
    EXPECT_EQ(LineTexts(layout), c.lines);
    EXPECT_EQ(layout.height, c.height);
    // The digit in a line's text is its number, so a kept line must stay where it was in the whole
    // text: l3 at 30.
    for (const LayoutLine& line : layout.lines) EXPECT_EQ(line.y, (line.text[1] - '0') * 10);
  }
}

TEST(TextLayout, AClippedLongParagraphBreaksAsUnclipped) {
  // The prefix at the start makes the two formats below differ in their first characters, and so
  // possibly in their breaks.
  std::string text = "&x ";
  for (int i = 0; i < 20000; ++i) text += i % 7 ? "word " : "longerword ";
  // The box is 78 wide, room for 15 characters (75) but not 16 (80).
  const RECT rect{5, 0, 83, 10};
  // Aligning right makes x depend on each line's width, so the second format also checks that
  // skipped lines do not disturb the placing.
  for (UINT format : {DT_WORDBREAK, DT_WORDBREAK | DT_NOPREFIX | DT_RIGHT}) {
    const TextLayoutResult all = LayoutText(text, rect, format, kFont);
    ASSERT_GT(all.lines.size(), 1000u);
    const RECT clip{0, 95, 100, 130};  // lines 9 to 12
    const TextLayoutResult some = LayoutText(text, rect, format, kFont, &clip);
    ASSERT_EQ(some.lines.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      const LayoutLine& a = all.lines[9 + i];
      const LayoutLine& b = some.lines[i];
      EXPECT_EQ(b.text, a.text);
      EXPECT_EQ(b.x, a.x);
      EXPECT_EQ(b.y, a.y);
      EXPECT_EQ(b.width, a.width);
    }
    // Thirteen lines of 10: the nine above the clip count, the thousands below it do not.
    EXPECT_EQ(some.height, 130);
  }
}

}  // namespace
