// The legal-questions page and blank page 8. At 100 units per inch 8-point
// text is 11 units a line (cy) and 5.5 a character; g = 3 and p = 6.
#include <algorithm>

#include "LastPagesFixture.h"
#include "print/PagePrinters.h"

namespace {

// Prints the legal-questions page and blank page 8 into the recorder and checks the stacked boxes,
// their texts and fonts, and how an answer changes a box's height. Tests of the filled-in page
// load questions into the statement, set answers by the same index and print; the blank page takes
// its questions from the global list instead, which the fixture empties after each test. Question
// finds a text by its beginning, number included, and gives null when there is none. Print does
// not clear the recorder, so a test prints once.
class LegalPage : public LastPages {
 protected:
  void Print() { PrintLegalQuestionsPage(&dc, Page(), 6); }

  // The question's text record, found by its numbered text.
  const CRecordingDC::Text* Question(const std::string& numbered) const {
    for (const auto& t : dc.texts)
      if (t.text.rfind(numbered, 0) == 0) return &t;
    return nullptr;
  }
};

TEST_F(LegalPage, YesIsBoldWithItsExplanationIndentedThreeLineHeights) {
  SetQuestions({"Are you a guarantor?"});
  doc.m_aLegalAnswers[0].nAnswer = LEGAL_YES;
  SetFieldText(doc.m_aLegalAnswers[0].szExplanation, "For my brother.");
  Print();

  const auto* q = Question(" 1)  Are you a guarantor?");
  ASSERT_NE(q, nullptr);
  // The rectangle is the box inset by p at the sides and by g at the top: 2 + 6, 100 + 3, 840 - 6,
  // and one line of 11 down to 114. The answer starts g further down, at 117.
  EXPECT_EQ(q->rect, (RECT{8, 103, 834, 114}));
  EXPECT_EQ(q->font.lfWeight, FW_BOLD);
  EXPECT_EQ(q->format, DT_WORDBREAK | DT_NOPREFIX);
  const auto* answer = dc.FindText("YES, Explanation");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->rect, (RECT{8, 117, 834, 131}));
  EXPECT_EQ(answer->font.lfWeight, FW_BOLD);
  const auto* why = dc.FindText("For my brother.");
  ASSERT_NE(why, nullptr);
  EXPECT_EQ(why->rect, (RECT{2 + 33, 134, 834, 148}));
  EXPECT_EQ(why->format, DT_WORDBREAK | DT_NOPREFIX);
  // One inch from the top; question, answer, explanation and a line below.
  const auto* box = FindRect(dc, {2, 100, 840, 100 + 11 + 14 + 14 + 11});
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->hollow());
  EXPECT_EQ(box->pen.lopnWidth, 1);
}

TEST_F(LegalPage, NoIsRegularAndHidesAnExplanationTypedEarlier) {
  SetQuestions({"Any lawsuits?"});
  doc.m_aLegalAnswers[0].nAnswer = LEGAL_NO;
  SetFieldText(doc.m_aLegalAnswers[0].szExplanation, "Old text");
  Print();
  const auto* q = Question(" 1)  Any lawsuits?");
  ASSERT_NE(q, nullptr);
  // The regular font leaves its weight at 0, which lets the system choose, so the check is not
  // against FW_NORMAL.
  EXPECT_EQ(q->font.lfWeight, 0);
  const auto* answer = dc.FindText("NO");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->font.lfWeight, 0);
  EXPECT_TRUE(dc.FindTexts("Old text").empty());
  // The hidden explanation takes up no room either: 11 for the question, 14 for the answer and 11
  // below make 36, where a one-line explanation would add 14.
  EXPECT_NE(FindRect(dc, {2, 100, 840, 100 + 11 + 14 + 11}), nullptr);
}

TEST_F(LegalPage, AnUnknownAnswerPrintsNoAnswerText) {
  SetQuestions({"Any lawsuits?"});
  // Neither of the two known answers. The question must still print, with no answer made up for
  // it.
  doc.m_aLegalAnswers[0].nAnswer = 7;
  Print();
  ASSERT_NE(Question(" 1)  Any lawsuits?"), nullptr);
  EXPECT_EQ(dc.FindText("NO"), nullptr);
  EXPECT_EQ(dc.FindText("YES, Explanation"), nullptr);
}

TEST_F(LegalPage, BoxesFollowEachOtherAnEighthInchApart) {
  SetQuestions({"First?", "Second?", "Third?"});
  doc.m_aLegalAnswers[0].nAnswer = LEGAL_NO;   // 36 tall
  doc.m_aLegalAnswers[1].nAnswer = LEGAL_YES;  // 50 tall with a one-line explanation
  SetFieldText(doc.m_aLegalAnswers[1].szExplanation, "Yes indeed.");
  doc.m_aLegalAnswers[2].nAnswer = LEGAL_NO;
  Print();
  EXPECT_NE(FindRect(dc, {2, 100, 840, 136}), nullptr);
  // Each top is the previous bottom plus 12, an eighth of an inch: 136 + 12 = 148, then 198 + 12 =
  // 210. A taller box pushes down those after it.
  EXPECT_NE(FindRect(dc, {2, 148, 840, 198}), nullptr);
  EXPECT_NE(FindRect(dc, {2, 210, 840, 246}), nullptr);
}

TEST_F(LegalPage, AWrappedQuestionOrExplanationMakesItsBoxTaller) {
  // 826 units hold 150 characters: 200 of them take two lines.
  SetQuestions({std::string(100, 'a') + " " + std::string(99, 'b')});
  doc.m_aLegalAnswers[0].nAnswer = LEGAL_YES;
  SetFieldText(doc.m_aLegalAnswers[0].szExplanation,
               std::string(100, 'c') + " " + std::string(100, 'd'));
  Print();
  const auto* q = Question(" 1)  aaa");
  ASSERT_NE(q, nullptr);
  // With its five-character number the question has 205 characters and breaks at the space, giving
  // two lines of 11. The explanation's narrower 799 units hold 145 characters, so its 201 also
  // take two lines: 22 plus g is the 25 in the box's height.
  EXPECT_EQ(q->rect.bottom - q->rect.top, 22);
  EXPECT_EQ(q->lines.size(), 2u);
  EXPECT_NE(FindRect(dc, {2, 100, 840, 100 + 22 + 14 + 25 + 11}), nullptr);
}

TEST_F(LegalPage, AmpersandsOfQuestionAndExplanationPrintAsTyped) {
  SetQuestions({"Do you owe Smith & Sons?"});
  doc.m_aLegalAnswers[0].nAnswer = LEGAL_YES;
  SetFieldText(doc.m_aLegalAnswers[0].szExplanation, "Smith & Sons");
  Print();
  const auto* why = dc.FindText("Smith & Sons");
  ASSERT_NE(why, nullptr);
  ASSERT_EQ(why->lines.size(), 1u);
  EXPECT_EQ(why->lines[0].text, "Smith & Sons");
  EXPECT_TRUE(why->lines[0].underlined.empty());
  const auto* q = Question(" 1)  Do you owe Smith & Sons?");
  ASSERT_NE(q, nullptr);
  // The number takes five characters and "Do you owe " eleven, so the name starts at 16. A
  // swallowed ampersand would make the search fail.
  EXPECT_EQ(q->lines[0].text.find("Smith & Sons"), 16u);
}

TEST_F(LegalPage, NumbersStandRightAlignedInTwoCharacters) {
  std::vector<std::string> questions;
  for (int i = 1; i <= 10; ++i) questions.push_back("Question " + std::to_string(i) + "?");
  SetQuestions(questions);
  Print();
  // One-digit numbers get a leading space, so that the parentheses of 9 and 10 stand below each
  // other.
  EXPECT_NE(Question(" 9)  Question 9?"), nullptr);
  EXPECT_NE(Question("10)  Question 10?"), nullptr);
}

TEST_F(LegalPage, WithoutQuestionsOnlyTheHeadingPrints) {
  SetQuestions({});
  Print();
  EXPECT_NE(dc.FindText("Legal Questions"), nullptr);
  EXPECT_TRUE(dc.rects.empty());
  EXPECT_EQ(dc.texts.size(), 4u);  // title, page line, the initials rule and its label
}

// Blank page 8 at (5, 5, 855, 1105): the questions share the 1000 units below
// the first inch.
TEST_F(LastPages, BlankPageSharesThePageBelowTheFirstInchInEqualBands) {
  SetBlankQuestions({"Are you a guarantor?", "Any lawsuits?", "Any judgments?"});
  PrintBlankPage8(&dc, BlankPage());
  // 1000 / 3 cut to whole units. The bands end at 105 + 3 * 333 = 1104, and the unit left over
  // stays empty at the bottom.
  const int h = 333;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const int top = 105 + i * h;
    const auto* frame = FindRect(dc, {5, top + 6, 855, top + h - 6});
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->hollow());
    const auto texts = TextsIn(dc, {11, top + 6, 849, top + h - 6});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->format, DT_WORDBREAK | DT_NOPREFIX);
    EXPECT_EQ(texts[0]->bkMode, TRANSPARENT);  // the frame's top edge stays visible
    // The check boxes' row starts under the question's line.
    auto no = TextsIn(dc, {11 + 24, top + 6 + 11, 61, top + 6 + 22});
    ASSERT_EQ(no.size(), 1u);
    EXPECT_EQ(no[0]->text, "No");
    auto yes = TextsIn(dc, {61 + 24, top + 6 + 11, 161, top + 6 + 22});
    ASSERT_EQ(yes.size(), 1u);
    EXPECT_EQ(yes[0]->text, "Yes, Explain");
    // The "No" box's squares stand inside the frame, a sixteenth of an inch
    // and a unit from its left edge, and below its top.
    int leftmost = 855, highest = 1105;
    for (const auto& r : dc.rects)
      if (r.rect.left < 61 && r.rect.top > top + 6 && r.rect.bottom < top + h - 6) {
        leftmost = std::min(leftmost, static_cast<int>(r.rect.left));
        highest = std::min(highest, static_cast<int>(r.rect.top));
      }
    EXPECT_EQ(leftmost, 5 + 6 + 1);
    EXPECT_GE(highest, top + 6 + 11);
  }
  EXPECT_EQ(dc.FindTexts(" 3)  Any judgments?").size(), 1u);
}

TEST_F(LastPages, BlankPageWithoutAQuestionsFileShowsOnlyItsHeading) {
  // The global list outlives a test, so the missing file is loaded here explicitly rather than
  // relying on what ran before.
  NoBlankQuestionsFile();
  PrintBlankPage8(&dc, BlankPage());
  EXPECT_NE(dc.FindText("Page 8 of 9"), nullptr);
  EXPECT_TRUE(dc.rects.empty());
  EXPECT_EQ(dc.texts.size(), 4u);
}

TEST_F(LastPages, BlankPageQuestionsKeepTheirAmpersand) {
  SetBlankQuestions({"Do you owe Smith & Sons?"});
  PrintBlankPage8(&dc, BlankPage());
  const auto found = dc.FindTexts("Smith & Sons");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0]->lines[0].text.find("Smith & Sons"), std::string::npos);
}

}  // namespace
