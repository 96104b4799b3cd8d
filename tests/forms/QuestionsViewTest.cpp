// The legal question form: its title, the No and Yes boxes, the explanation
// kept on one line within its field, and the question drawn in its white box.
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "forms/QuestionsView.h"
#include "platform/core/RecordingDC.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// Loads the questions (one a line) into the harness's statement.
void LoadQuestions(FormHarness& h, const QByteArray& lines) {
  // The directory and its file are removed when dir goes out of scope, so the questions must be
  // read completely by the call at the end.
  QTemporaryDir dir;
  const QString path = dir.path() + "/PerQuest.txt";
  QFile f(path);
  // Without QIODevice::Text the CR LF pairs reach the file unchanged on every platform. A short
  // write counts as a failure too, and qFatal ends the run rather than let the tests go on without
  // questions.
  if (!f.open(QIODevice::WriteOnly) || f.write(lines) != lines.size())
    qFatal("cannot write %s", qPrintable(path));
  // Closing flushes the buffered bytes before the file is read again by its path.
  f.close();
  h.doc.m_Questions.LoadQuestions(path.toStdString());
}

// The question index is set before Bind, so the form knows its slot by the time it meets the
// document. The caller owns the view, and must declare the harness first so that the view is
// destroyed before the document it is bound to.
std::unique_ptr<CQuestionsView> OpenQuestion(FormHarness& h, int index) {
  auto view = std::make_unique<CQuestionsView>(nullptr);
  view->m_nQuestion = index;
  h.Bind(*view, 540, 480);
  return view;
}

// Every line ends in CR LF. The third, index 2, carries an ampersand for the drawing test.
const QByteArray kThree =
    "Are you a party to any claim or lawsuit?\r\n"
    "Have you ever been declared bankrupt?\r\n"
    "Are you a guarantor for Smith & Sons or anyone else?\r\n";
}  // namespace

// Most slots load the same three questions, open the form on one index and compare the boxes, the
// explanation edit and the matching entry of m_aLegalAnswers. Clicks store an answer at once,
// while the explanation is checked in the document after the focus has left its edit. IsModified
// tells a real change from a repeated one. The drawing slot uses a recording DC instead of the
// screen.
class QuestionsViewTest : public QObject {
  Q_OBJECT

 private slots:
  void titleCountsTheLoadedQuestions();
  void showsTheStoredAnswer_data();
  void showsTheStoredAnswer();
  void noThenYesThenNo();
  void sameBoxAgainStoresNothing();
  void explanationLineBreaksBecomeBlanks();
  void explanationKeepsAtMost255();
  void eachFormAnswersItsOwnSlot();
  void questionDrawnAsTypedInItsBox();
};

void QuestionsViewTest::titleCountsTheLoadedQuestions() {
  FormHarness h;
  LoadQuestions(h, kThree);
  auto view = OpenQuestion(h, 1);
  // The index counts from zero and the title from one, so index 1 gives 2; the 3 is the number of
  // lines loaded.
  QCOMPARE(view->GetTitle(), std::string("Legal Question 2 of 3"));
}

// Qt Test pairs this with showsTheStoredAnswer by the _data suffix and runs that slot once for
// each row.
void QuestionsViewTest::showsTheStoredAnswer_data() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("no");
  QTest::addColumn<bool>("yes");
  QTest::newRow("unanswered") << 0 << false << false;
  QTest::newRow("no") << int{LEGAL_NO} << true << false;
  QTest::newRow("yes") << int{LEGAL_YES} << false << true;
}

void QuestionsViewTest::showsTheStoredAnswer() {
  QFETCH(int, answer);
  QFETCH(bool, no);
  QFETCH(bool, yes);
  FormHarness h;
  LoadQuestions(h, kThree);
  h.doc.m_aLegalAnswers[0].nAnswer = answer;
  SetFieldText(h.doc.m_aLegalAnswers[0].szExplanation, "Settled in 2019");
  auto view = OpenQuestion(h, 0);
  QCOMPARE(view->IsDlgButtonChecked(CQuestionsView::IDC_ANSWER_NO) != 0, no);
  QCOMPARE(view->IsDlgButtonChecked(CQuestionsView::IDC_ANSWER_YES) != 0, yes);
  // The explanation is visible for Yes alone, so the yes column serves as the expected value here
  // too.
  QCOMPARE(view->GetDlgItem(CQuestionsView::IDC_EXPLANATION)->IsWindowVisible() != 0, yes);
  // The text is loaded into the edit even when the answer keeps it hidden.
  QCOMPARE(Shown(*view, CQuestionsView::IDC_EXPLANATION), QString("Settled in 2019"));
}

void QuestionsViewTest::noThenYesThenNo() {
  FormHarness h;
  LoadQuestions(h, kThree);
  auto view = OpenQuestion(h, 0);
  ClickOn(*view, CQuestionsView::IDC_ANSWER_NO);
  QCOMPARE(h.doc.m_aLegalAnswers[0].nAnswer, LEGAL_NO);
  QVERIFY(h.doc.IsModified());
  QVERIFY(!view->GetDlgItem(CQuestionsView::IDC_EXPLANATION)->IsWindowVisible());

  ClickOn(*view, CQuestionsView::IDC_ANSWER_YES);
  QCOMPARE(h.doc.m_aLegalAnswers[0].nAnswer, LEGAL_YES);
  QVERIFY(view->IsDlgButtonChecked(CQuestionsView::IDC_ANSWER_YES));
  QVERIFY(!view->IsDlgButtonChecked(CQuestionsView::IDC_ANSWER_NO));
  QVERIFY(view->GetDlgItem(CQuestionsView::IDC_EXPLANATION)->IsWindowVisible());
  // Ticking Yes moves the focus into the explanation, ready for typing.
  QVERIFY(view->GetDlgItem(CQuestionsView::IDC_EXPLANATION)->HasFocus());
  TypeInto(*view, CQuestionsView::IDC_EXPLANATION, "Guarantor of my son's car loan");

  // No hides the explanation and keeps it.
  ClickOn(*view, CQuestionsView::IDC_ANSWER_NO);
  QCOMPARE(h.doc.m_aLegalAnswers[0].nAnswer, LEGAL_NO);
  QVERIFY(!view->GetDlgItem(CQuestionsView::IDC_EXPLANATION)->IsWindowVisible());
  // The text was never stored explicitly: the click on No took the focus from the edit, and that
  // has to store it before the edit is hidden.
  QCOMPARE(FieldText(h.doc.m_aLegalAnswers[0].szExplanation),
           std::string("Guarantor of my son's car loan"));
}

void QuestionsViewTest::sameBoxAgainStoresNothing() {
  for (int id : {int{CQuestionsView::IDC_ANSWER_NO}, int{CQuestionsView::IDC_ANSWER_YES}}) {
    FormHarness h;
    LoadQuestions(h, kThree);
    // The answer is put into the document before the form opens, so the click lands on a box
    // already ticked and the modified flag is still clear.
    h.doc.m_aLegalAnswers[0].nAnswer = id == CQuestionsView::IDC_ANSWER_NO ? LEGAL_NO : LEGAL_YES;
    auto view = OpenQuestion(h, 0);
    ClickOn(*view, id);
    QVERIFY(!h.doc.IsModified());
    // The box stays ticked: an answer cannot be taken back.
    QVERIFY(view->IsDlgButtonChecked(id));
  }
}

void QuestionsViewTest::explanationLineBreaksBecomeBlanks() {
  FormHarness h;
  LoadQuestions(h, kThree);
  h.doc.m_aLegalAnswers[0].nAnswer = LEGAL_YES;
  auto view = OpenQuestion(h, 0);
  view->GotoDlgCtrl(CQuestionsView::IDC_EXPLANATION);
  QWidget* edit = view->GetDlgItem(CQuestionsView::IDC_EXPLANATION)->GetWidget();
  QTest::keyClicks(edit, "Lawsuit settled");
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClicks(edit, "in 2019");
  ClickOn(*view, CQuestionsView::IDC_ANSWER_YES);  // the focus leaves the edit
  // GotoDlgCtrl moves the focus without a click, so the edit is left and the answer is not changed
  // to No.
  view->GotoDlgCtrl(CQuestionsView::IDC_ANSWER_NO);
  // The line break is CR LF: each of the two becomes a blank.
  QCOMPARE(FieldText(h.doc.m_aLegalAnswers[0].szExplanation),
           std::string("Lawsuit settled  in 2019"));
  QVERIFY(h.doc.IsModified());

  // Shown again as stored; leaving it unchanged stores nothing.
  h.doc.SetModifiedFlag(FALSE);
  auto again = OpenQuestion(h, 0);
  QCOMPARE(Shown(*again, CQuestionsView::IDC_EXPLANATION), QString("Lawsuit settled  in 2019"));
  // Entering and leaving the edit without typing must not count as a change.
  again->GotoDlgCtrl(CQuestionsView::IDC_EXPLANATION);
  again->GotoDlgCtrl(CQuestionsView::IDC_ANSWER_NO);
  QVERIFY(!h.doc.IsModified());
}

void QuestionsViewTest::explanationKeepsAtMost255() {
  FormHarness h;
  LoadQuestions(h, kThree);
  h.doc.m_aLegalAnswers[2].nAnswer = LEGAL_YES;
  auto view = OpenQuestion(h, 2);
  QString typed;
  // Counting upwards gives text that does not repeat, so a cut in the wrong place shows. The loop
  // stops after "102 ", at 302 characters. The first 256 end in "87 88", the first 255 in "87 8".
  for (int i = 0; typed.size() < 300; ++i) typed += QString("%1 ").arg(i);
  TypeInto(*view, CQuestionsView::IDC_EXPLANATION, typed);
  // The edit takes 256; the field keeps 255.
  QCOMPARE(Shown(*view, CQuestionsView::IDC_EXPLANATION), typed.left(256));
  // The edit must lose the focus before the stored text can be checked.
  view->GotoDlgCtrl(CQuestionsView::IDC_ANSWER_NO);
  QCOMPARE(QString::fromStdString(FieldText(h.doc.m_aLegalAnswers[2].szExplanation)),
           typed.left(255));
}

void QuestionsViewTest::eachFormAnswersItsOwnSlot() {
  FormHarness h;
  LoadQuestions(h, kThree);
  for (int q = 0; q < 3; ++q) {
    // The view lives for one pass only, so each form is gone before the next one opens on the same
    // document.
    auto view = OpenQuestion(h, q);
    ClickOn(*view, q == 1 ? CQuestionsView::IDC_ANSWER_YES : CQuestionsView::IDC_ANSWER_NO);
  }
  QCOMPARE(h.doc.m_aLegalAnswers[0].nAnswer, LEGAL_NO);
  QCOMPARE(h.doc.m_aLegalAnswers[1].nAnswer, LEGAL_YES);
  QCOMPARE(h.doc.m_aLegalAnswers[2].nAnswer, LEGAL_NO);
  // The slot after the last question must stay untouched.
  QCOMPARE(h.doc.m_aLegalAnswers[3].nAnswer, LEGAL_UNANSWERED);
}

void QuestionsViewTest::questionDrawnAsTypedInItsBox() {
  FormHarness h;
  LoadQuestions(h, kThree);
  auto view = OpenQuestion(h, 2);
  CRecordingDC dc;
  // The state is marked before drawing, so that the comparison afterwards covers everything
  // DrawQuestionBox selects or sets.
  dc.MarkState();
  view->DrawQuestionBox(&dc);
  QCOMPARE(QString::fromStdString(dc.StateChanges()), QString());

  // The expected box comes from the control's own rectangle, so the test does not depend on fixed
  // coordinates.
  const RECT frame = view->GetDlgItem(CQuestionsView::IDC_QUESTION_BOX)->GetRect();
  QCOMPARE(dc.rects.size(), std::size_t{1});
  QCOMPARE(dc.rects[0].rect.left, frame.left);
  QCOMPARE(dc.rects[0].rect.bottom, frame.bottom);
  QCOMPARE(dc.rects[0].brush.lbStyle, UINT{BS_SOLID});
  QCOMPARE(dc.rects[0].brush.lbColor, RGB(255, 255, 255));

  // The line as read from the file, its line end included.
  const std::string question = h.doc.m_Questions.GetQuestion(2);
  // rfind with position 0 can match only at the very start, which makes this a "starts with" test;
  // equality would fail because of the line end.
  QVERIFY(question.rfind("Are you a guarantor for Smith & Sons or anyone else?", 0) == 0);
  const CRecordingDC::Text* t = dc.FindText(question);
  QVERIFY(t != nullptr);
  // DT_NOPREFIX keeps the ampersand of "Smith & Sons" from being taken as an underline mark.
  QVERIFY(t->format & DT_NOPREFIX);
  QVERIFY(t->format & DT_WORDBREAK);
  QVERIFY(t->format & DT_CENTER);
  // The inner box lies 5 units inside the frame on each side.
  QCOMPARE(t->rect.left, frame.left + 5);
  QCOMPARE(t->rect.right, frame.right - 5);
  // Centred as a block: as far from the top as from the bottom of the inner box.
  QCOMPARE(t->rect.top - (frame.top + 5), (frame.bottom - 5) - t->rect.bottom);
  // Text filling the whole inner box would also have equal margins, both zero; this demands real
  // space above it.
  QVERIFY(t->rect.top > frame.top + 5);
  // 10 points at 100 units to the inch: 1000 / 72 is 13.9, which MulDiv rounds to 14. The minus
  // sign asks for character height rather than cell height.
  QCOMPARE(t->font.lfHeight, -MulDiv(10, 100, 72));
}

QTEST_MAIN(QuestionsViewTest)
#include "QuestionsViewTest.moc"
