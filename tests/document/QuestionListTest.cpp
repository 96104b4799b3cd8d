/*
 * Writes small question files into a temporary folder, loads them with CQuestionList and compares
 * the questions it kept, line breaks included. The cases cover how lines are split, skipped and
 * limited, and what a missing, special or very long file gives. One test reads the shipped
 * PerQuest.txt instead, so an edit to that resource can fail here without any change to the code.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/QuestionList.h"
#include "platform/core/ProgramFolder.h"
#include "tests/support/TempFolder.h"

namespace {
// Copies the list out so that one comparison covers the count, the order and the texts.
std::vector<std::string> Questions(const CQuestionList& list) {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(list.GetCount()));
  for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetQuestion(i));
  return out;
}

std::string Lines(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "Question " + std::to_string(i) + "?\n";
  return s;
}

using Texts = std::vector<std::string>;

// At most ten questions are kept, so lines eleven and twelve are dropped. A zero byte hides the
// rest of its line, the break included, which is why "Is it" has none.
TEST(QuestionList, FileCases) {
  // A piece holds at most 299 characters: 650 split into 299, 299 and 52, the last one with the
  // line break. With 300 characters the second piece is just "q" and the break, two characters,
  // and is skipped as too short.
  const std::string longLine(650, 'q');
  struct Case {
    const char* name;
    std::string bytes;
    Texts questions;
  } cases[] = {
      {"twelve lines",
       Lines(12),
       {"Question 1?\n", "Question 2?\n", "Question 3?\n", "Question 4?\n", "Question 5?\n",
        "Question 6?\n", "Question 7?\n", "Question 8?\n", "Question 9?\n", "Question 10?\n"}},
      {"short lines skipped",
       "a\n\nIs there a lawsuit against you?\n",
       {"Is there a lawsuit against you?\n"}},
      // Three characters with the line break are enough; a lone CR LF is not.
      {"three characters", "ab\n\r\nx\n", {"ab\n"}},
      {"crlf read as lf", "First?\r\nSecond?\r\n", {"First?\n", "Second?\n"}},
      {"last line without break", "One?\nTwo?", {"One?\n", "Two?"}},
      {"short last line", "One?\nab", {"One?\n"}},
      {"long line in pieces",
       longLine + "\n",
       {longLine.substr(0, 299), longLine.substr(299, 299), longLine.substr(598) + "\n"}},
      {"short last piece", std::string(300, 'q') + "\n", {std::string(299, 'q')}},
      {"zero byte ends a line", std::string("Is it\0junk\n", 11) + "Next?\n", {"Is it", "Next?\n"}},
      {"empty file", "", {}},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    CQuestionList list(folder.Write("q.txt", c.bytes));
    EXPECT_EQ(Questions(list), c.questions) << c.name;
  }
}

TEST(QuestionList, MissingFileGivesAnEmptyList) {
  TempFolder folder;
  CQuestionList list(folder.File("PerQuest.txt"));
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetQuestion(0), "");
}

TEST(QuestionList, GetQuestionOutOfRange) {
  TempFolder folder;
  CQuestionList list(folder.Write("q.txt", Lines(3)));
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetQuestion(2), "Question 3?\n");
  // 3 is the first index past the count, while 10 and 11 lie past the most the list can hold.
  for (int index : {-1, 3, 10, 11}) EXPECT_EQ(list.GetQuestion(index), "") << index;
}

TEST(QuestionList, ReadsPerQuestFromTheProgramFolder) {
  TempFolder folder;
  folder.Write("PerQuest.txt", Lines(2));
  SetProgramFolderForTesting(folder.Path());
  CQuestionList list;
  // The folder is changed back before the questions are looked at, so they must have been read
  // during construction.
  SetProgramFolderForTesting("");
  EXPECT_EQ(Questions(list), (Texts{"Question 1?\n", "Question 2?\n"}));

  // Loading again starts from an empty list.
  list.LoadQuestions(folder.File("missing.txt"));
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetQuestion(0), "");
}

TEST(QuestionList, ShippedFileHoldsTenPlainQuestions) {
  std::ifstream in(WORTHO_SOURCE_DIR "/resources/PerQuest.txt", std::ios::binary);
  ASSERT_TRUE(in);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // The raw bytes are checked because loading turns CR LF into LF and would hide a stray CR.
  for (unsigned char c : bytes.str())
    EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << "byte " << int{c};

  CQuestionList list(WORTHO_SOURCE_DIR "/resources/PerQuest.txt");
  // Ten is also the most that the list keeps.
  ASSERT_EQ(list.GetCount(), 10);
  for (const std::string& q : Questions(list)) {
    EXPECT_GT(q.size(), 20u) << q;
    EXPECT_EQ(q.back(), '\n') << q;
    EXPECT_EQ(q[q.size() - 2], '?') << q;
  }
}

// Questions are read as the program's text files are: only from regular
// files and only up to a bound.
class SpecialFiles : public ::testing::Test {
 protected:
  TempFolder folder;
  // Must stay declared after folder, since members are initialized in that order and this one uses
  // it.
  const std::vector<std::string> kinds = folder.MakeSpecialFiles();
};

TEST_F(SpecialFiles, GiveNoQuestions) {
  for (const std::string& kind : kinds) {
    CQuestionList list(folder.File(kind));
    EXPECT_EQ(list.GetCount(), 0) << kind;
  }
}

TEST(QuestionList, AFileOfBlankLinesEndsAtTheBound) {
  TempFolder folder;
  // Blank lines are skipped, so only the bound ends the reading of this file.
  const std::string path = folder.Write("PerQuest.txt", std::string(1 << 20, '\n') + "Late?\n");
  CQuestionList list(path);
  EXPECT_EQ(list.GetCount(), 0);
  // The same path now has a question ahead of the 1,048,576 blank lines. It is kept although the
  // reading ends before "Late?", so reaching the bound does not discard what was already read.
  folder.Write("PerQuest.txt", "\n\nEarly?\n" + std::string(1 << 20, '\n') + "Late?\n");
  list.LoadQuestions(path);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetQuestion(0), "Early?\n");
}
}  // namespace
