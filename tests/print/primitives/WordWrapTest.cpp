// The word wrapper of the printed tables, on the recording DC: with an em of 10
// every character is 5 units wide and a line 10 high.
#include <gtest/gtest.h>

#include <random>

#include "platform/core/RecordingDC.h"
#include "print/DrawingPrimitives.h"
#include "print/WordWrap.h"

namespace {

TEST(NextWord, TakesUpToAndIncludingTheFirstBlankOrLineFeed) {
  const std::pair<const char*, const char*> cases[] = {
      {"abc def", "abc "}, {"abc\ndef", "abc\n"}, {"abc", "abc"},
      {" abc", " "},       {"\nabc", "\n"},       {"", ""},
      {"a\tb c", "a\tb "},
  };
  for (const auto& [text, word] : cases) EXPECT_EQ(NextWord(text), word) << '"' << text << '"';
}

class Wrapping : public testing::Test {
 protected:
  void SetUp() override {
    m_font.CreateFont(-10, 0, 0, 0, 0, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_MODERN, "Arial");
    m_old = dc.SelectObject(&m_font);
  }
  void TearDown() override { dc.SelectObject(m_old); }

  std::vector<std::string> Lines(CWordWrapper& wrapper, const char* text, int width) {
    std::vector<std::string> lines;
    std::string line;
    for (BOOL more = wrapper.NextWrappedLine(&dc, text, width, line); more;
         more = wrapper.NextWrappedLine(&dc, nullptr, width, line)) {
      lines.push_back(line);
      if (lines.size() > 100) break;  // a wrapper that never ends
    }
    EXPECT_EQ(line, "");
    return lines;
  }

  CRecordingDC dc;

 private:
  CFont m_font;
  CFont* m_old = nullptr;
};

TEST_F(Wrapping, HandsOutTheLinesOfAText) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"abc def", 36, {"abc def"}},
      {"abc def", 35, {"abc", "def"}},  // a line exactly as wide as the width is refused
      {"abc def", 21, {"abc", "def"}},
      {"abc def", 20, {"abc", "def"}},          // "abc" fits only without its blank
      {"abc def ghi", 40, {"abc", "def ghi"}},  // "def" is measured with its blank
      {"abc\ndef", 100, {"abc", "def"}},
      {"abc\r\ndef", 100, {"abc", "def"}},
      {"abc \ndef", 100, {"abc", "def"}},  // the lone line feed ends the line
      {"abc\t\ndef", 100, {"abc", "def"}},
      // Nothing is dropped: blank lines, a leading line feed, words too wide.
      {"abc\n\ndef", 100, {"abc", "", "def"}},
      {"\nabc", 100, {"", "abc"}},
      {"abc\n\n", 100, {"abc", ""}},
      {"abcdefghij", 22, {"abcd", "efgh", "ij"}},
      {"ab abcdefghij cd", 22, {"ab", "abcd", "efgh", "ij", "cd"}},
      {"jane.doe@example.com", 40, {"jane.do", "e@examp", "le.com"}},
      {"abc", 3, {"a", "b", "c"}},
      {"  abc", 100, {"  abc"}},
      {"", 100, {}},
      {"   ", 100, {}},
      {"   ", 3, {}},
      {"abc   ", 100, {"abc"}},
      {"abc\n   ", 100, {"abc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in " << c.width);
    CWordWrapper wrapper;
    EXPECT_EQ(Lines(wrapper, c.text, c.width), c.lines);
    EXPECT_EQ(wrapper.GetRemainder(), "");
  }
}

TEST_F(Wrapping, EveryLineIsNarrowerThanTheWidth) {
  const char* text = "The quick brown fox jumps over the lazy dog; a_very_long_word_indeed.";
  for (int width : {6, 11, 27, 50, 80}) {
    CWordWrapper wrapper;
    for (const std::string& line : Lines(wrapper, text, width)) {
      if (line.size() > 1) {
        EXPECT_LT(dc.GetTextExtent(line).cx, width) << line;
      }
    }
  }
}

// The wrapping as it was first written, taking each word off the front of the
// whole remaining text: slow on long texts, but plainly right.
std::vector<std::string> ReferenceLines(CDC* dc, std::string rest, int maxWidth) {
  auto white = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  };
  auto trim = [&](std::string t) {
    while (!t.empty() && white(t.back())) t.pop_back();
    return t;
  };
  auto allWhite = [&](const std::string& t) { return trim(t).empty(); };
  std::erase(rest, '\r');
  std::vector<std::string> lines;
  std::string line;
  auto end = [&](const std::string& l) {
    lines.push_back(trim(l));
    line.clear();
  };
  while (!rest.empty()) {
    const std::string word = NextWord(rest);
    if (word.front() == '\n') {
      rest.erase(0, 1);
      end(line);
      continue;
    }
    const bool paragraphEnd = word.back() == '\n';
    const std::string measured = paragraphEnd ? trim(word) : word;
    if (dc->GetTextExtent(line + measured).cx >= maxWidth) {
      if (!allWhite(line)) {
        end(line);
        continue;
      }
      const std::string core = trim(word);
      if (core.empty()) {
        line += word;
        rest.erase(0, word.size());
        continue;
      }
      if (dc->GetTextExtent(line + core).cx < maxWidth) {
        rest.erase(0, word.size());
        end(line + core);
        continue;
      }
      std::size_t n = 0;
      while (n + 1 < core.size() && dc->GetTextExtent(line + core.substr(0, n + 1)).cx < maxWidth)
        ++n;
      if (n == 0) n = 1;
      rest.erase(0, n);
      lines.push_back(line + core.substr(0, n));  // a tab, being no wider than nothing, stays
      line.clear();
      continue;
    }
    line += measured;
    rest.erase(0, word.size());
    if (paragraphEnd) end(line);
  }
  if (!trim(line).empty()) lines.push_back(trim(line));
  return lines;
}

TEST_F(Wrapping, BreaksLikeTheWordByWordReference) {
  // Texts of blanks, tabs, line feeds, carriage returns, short words and words
  // far wider than a line, at widths below a character up to many words.
  const std::string pieces[] = {"a",     "bb",  "ccc ",         " ",
                                "  ",    "\t",  "\n",           "\r\n",
                                "\t\n",  " \n", "dddddddddddd", std::string(300, 'w'),
                                "e\tf ", "\n\n"};
  std::mt19937 random(24);
  for (int round = 0; round < 400; ++round) {
    std::string text;
    const int count = 1 + static_cast<int>(random() % 30);
    for (int k = 0; k < count; ++k) text += pieces[random() % std::size(pieces)];
    for (int width : {3, 5, 12, 22, 41, 100, 400}) {
      SCOPED_TRACE(testing::Message() << '"' << text << "\" in " << width);
      CWordWrapper wrapper;
      std::vector<std::string> lines;
      std::string line;
      for (BOOL more = wrapper.NextWrappedLine(&dc, text.c_str(), width, line); more;
           more = wrapper.NextWrappedLine(&dc, nullptr, width, line))
        lines.push_back(line);
      ASSERT_EQ(lines, ReferenceLines(&dc, text, width));
    }
  }
}

TEST_F(Wrapping, EachUserKeepsItsOwnRemainder) {
  CWordWrapper realEstate;
  CWordWrapper contingent;
  std::string line;
  ASSERT_TRUE(realEstate.NextWrappedLine(&dc, "one two three", 20, line));
  EXPECT_EQ(line, "one");
  ASSERT_TRUE(contingent.NextWrappedLine(&dc, "alpha beta", 30, line));
  EXPECT_EQ(line, "alpha");
  ASSERT_TRUE(realEstate.NextWrappedLine(&dc, nullptr, 20, line));
  EXPECT_EQ(line, "two");
  ASSERT_TRUE(contingent.NextWrappedLine(&dc, nullptr, 30, line));
  EXPECT_EQ(line, "beta");
  // A new text replaces what was left of the old one.
  ASSERT_TRUE(realEstate.NextWrappedLine(&dc, "new", 20, line));
  EXPECT_EQ(line, "new");
  EXPECT_FALSE(realEstate.NextWrappedLine(&dc, nullptr, 20, line));
}

// DrawWrappedText selects 8-point Arial itself: at U = 100 an em of 11, so 5.5
// units a character and 11 a line.
struct DrawCase {
  const char* text;
  int width;
  std::vector<std::string> lines;
  std::vector<int> ys;  // offsets below y of the drawn lines
  int height;
};

TEST(DrawWrappedText, DrawsOrMeasuresTheLinesOneUnderTheOther) {
  const DrawCase cases[] = {
      {"abc def", 50, {"abc def"}, {0}, 11},
      {"abc def", 30, {"abc", "def"}, {0, 11}, 22},
      {"abc\n\ndef", 100, {"abc", "def"}, {0, 22}, 33},  // the blank line takes its height
      {"\nabc", 100, {"abc"}, {11}, 22},
      {"abcdefghij", 30, {"abcde", "fghij"}, {0, 11}, 22},
      {"", 100, {}, {}, 0},
      {"  ", 100, {}, {}, 0},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in " << c.width);
    CRecordingDC measure;
    EXPECT_EQ(DrawWrappedText(&measure, c.text, 40, 300, c.width, FALSE, 100), c.height);
    EXPECT_TRUE(measure.texts.empty());
    EXPECT_EQ(measure.StateChanges(), "");

    CRecordingDC dc;
    EXPECT_EQ(DrawWrappedText(&dc, c.text, 40, 300, c.width, TRUE, 100), c.height);
    ASSERT_EQ(dc.texts.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const CRecordingDC::Text& t = dc.texts[i];
      EXPECT_FALSE(t.drawText);  // one TextOut a line
      EXPECT_EQ(t.text, c.lines[i]);
      EXPECT_EQ(t.rect.left, 40);
      EXPECT_EQ(t.rect.top, 300 + c.ys[i]);
      EXPECT_EQ(t.font.lfHeight, -11);
      EXPECT_EQ(t.font.lfWeight, 0);
      EXPECT_EQ(t.font.lfItalic, 0);
      EXPECT_EQ(t.font.lfFaceName, "Arial");
    }
    EXPECT_EQ(dc.StateChanges(), "");
  }
}

TEST(DrawWrappedText, SelectsThePreviousFontBack) {
  CRecordingDC dc;
  CFont font;
  CreateArialFont(&font, 20, 100, 700, FALSE);
  CFont* old = dc.SelectObject(&font);
  dc.MarkState();
  DrawWrappedText(&dc, "some text", 0, 0, 100, TRUE, 100);
  EXPECT_EQ(dc.StateChanges(), "");
  EXPECT_EQ(dc.SelectObject(old), &font);
}

}  // namespace
