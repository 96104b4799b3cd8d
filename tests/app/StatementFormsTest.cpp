// The closing sections in the running program: the legal questions as the
// frame makes them, the recap's buttons, the completion form's two saves, a
// statement entered in the forms surviving save and reopen, and a statement
// made only in the program getting past every print blocker, and the lists
// that open when they get the focus letting the keyboard and the mouse go on.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <filesystem>

#include "app/SectionTable.h"
#include "document/SectionIds.h"
#include "document/SectionTotals.h"
#include "forms/CashFlowView.h"
#include "forms/CashSourceView.h"
#include "forms/CashUseView.h"
#include "forms/CashView.h"
#include "forms/EndNuvView.h"
#include "forms/InvestmentView.h"
#include "forms/Professionals.h"
#include "forms/QuestionsView.h"
#include "forms/YourInfoView.h"
#include "platform/qt/AfxRes.h"
#include "tests/support/app/AppTestSupport.h"

namespace {
class StatementFormsTest : public AppTest {
 protected:
  // Starts the program with its window active, so that fields get the focus.
  void StartActive() {
    ASSERT_TRUE(Start());
    QApplication::setActiveWindow(Frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
  }
  CFormView* Form() const { return dynamic_cast<CFormView*>(Frame()->GetFormView()); }
  template <class View>
  View* Show(int section) {
    Frame()->OnShowSection(static_cast<WPARAM>(section), 0);
    ProcessEvents();
    return dynamic_cast<View*>(Frame()->GetFormView());
  }
  static void Click(CFormView* form, int id) {
    auto* button = qobject_cast<QAbstractButton*>(form->GetDlgItem(id)->GetWidget());
    ASSERT_NE(button, nullptr);
    button->click();
    ProcessEvents();
  }
  // Types into a field and leaves it, as the user would.
  void Enter(CFormView* form, int id, const std::string& text) {
    form->GotoDlgCtrl(id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->GetFocusField() == id; }));
    form->SetDlgItemText(id, text);
    Frame()->CommitPendingEdit();
  }
  // Keys as the user presses them: to what holds the keyboard, an open list included.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    ProcessEvents();
  }
  static void Type(const char* text) {
    QTest::keyClicks(static_cast<QWidget*>(nullptr), text);
    ProcessEvents();
  }
  static QComboBox* Combo(CFormView* form, int id) {
    return static_cast<QComboBox*>(form->GetDlgItem(id)->GetWidget());
  }
  // The program's window active again after a list closed: the offscreen
  // platform leaves the closed list the active window.
  void Reactivate() {
    QApplication::setActiveWindow(Frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
  }
};

TEST_F(StatementFormsTest, AStatementNamedByItsBorrowerIsRecentOnlyOnceSaved) {
  std::string earlier = WriteStatement("Earlier.fis");
  SetRecentEntry("File1", earlier);
  StartActive();
  ASSERT_EQ(Doc()->GetPathName(), earlier);
  app->OnFileNew();
  auto* info = Show<CYourInfoView>(SECTION_YOUR_INFO);
  ASSERT_NE(info, nullptr);
  Enter(info, CYourInfoView::IDC_NAME, "Ann Lee");
  const std::string named = DocumentsPath("Ann Lee.fis");
  EXPECT_EQ(Doc()->GetPathName(), named);
  // Closed now without saving, the next start finds the statement used before.
  app->SaveStdProfileSettings();
  EXPECT_EQ(RecentEntry("File1"), earlier);
  Frame()->GetCommandAction(ID_FILE_SAVE)->trigger();
  ASSERT_TRUE(std::filesystem::exists(named));
  app->SaveStdProfileSettings();
  EXPECT_EQ(RecentEntry("File1"), named);
  EXPECT_EQ(RecentEntry("File2"), earlier);
}

TEST_F(StatementFormsTest, EachLegalQuestionSectionShowsItsOwnQuestion) {
  UseQuestions(3);
  ASSERT_TRUE(Start());
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    auto* view = Show<CQuestionsView>(SECTION_LEGAL_QUESTION_1 + q);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_nQuestion, q);
    EXPECT_EQ(view->GetTitle(), "Legal Question " + std::to_string(q + 1) + " of 3");
  }
}

TEST_F(StatementFormsTest, RecapButtonsLeadToTheSourcesAndTheUses) {
  ASSERT_TRUE(Start());
  struct Case {
    int button, section;
  };
  for (const Case& c : {Case{CCashFlowView::IDC_CASH_SOURCES, SECTION_CASH_SOURCES},
                        Case{CCashFlowView::IDC_CASH_USES, SECTION_CASH_USES}}) {
    SCOPED_TRACE(c.section);
    auto* recap = Show<CCashFlowView>(SECTION_CASH_FLOW);
    ASSERT_NE(recap, nullptr);
    Click(recap, c.button);
    EXPECT_EQ(Doc()->m_nCurrentSection, c.section);
    EXPECT_EQ(Doc()->m_nPreviousSection, SECTION_CASH_FLOW);
    if (c.section == SECTION_CASH_SOURCES)
      EXPECT_NE(dynamic_cast<CCashSourceView*>(Frame()->GetFormView()), nullptr);
    else
      EXPECT_NE(dynamic_cast<CCashUseView*>(Frame()->GetFormView()), nullptr);
  }
}

TEST_F(StatementFormsTest, SaveAndExitWithSaveAsCancelledKeepsTheProgramRunning) {
  ASSERT_TRUE(Start());
  auto* end = Show<CEndNuvView>(SECTION_COMPLETED);
  ASSERT_NE(end, nullptr);
  Doc()->m_nIncomeTaxDebt = 500;
  Doc()->SetModifiedFlag();
  Click(end, CEndNuvView::IDC_SAVE_AND_EXIT);
  EXPECT_EQ(services.saveAsSuggestions.size(), 1u);
  EXPECT_TRUE(services.exitCodes.empty());
  EXPECT_TRUE(Doc()->IsModified());
  EXPECT_EQ(Doc()->m_nIncomeTaxDebt, 500);
  EXPECT_EQ(Frame()->GetFormView(), end);

  // Saving names the statement and writes it; the program goes on.
  const std::string path = TempPath("Complete.fis");
  services.saveAsAnswers = {path};
  Click(end, CEndNuvView::IDC_SAVE_STATEMENT);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(Doc()->IsModified());
  EXPECT_TRUE(services.exitCodes.empty());
}

TEST_F(StatementFormsTest, ValuesEnteredInTheFormsSurviveSaveAndReopen) {
  UseQuestions(2);
  StartActive();
  auto* question = Show<CQuestionsView>(SECTION_LEGAL_QUESTION_1 + 1);
  ASSERT_NE(question, nullptr);
  Click(question, CQuestionsView::IDC_ANSWER_YES);
  Enter(question, CQuestionsView::IDC_EXPLANATION, "Guarantor for Smith & Sons");
  auto* profs = Show<CProfessionals>(SECTION_PROFESSIONALS);
  ASSERT_NE(profs, nullptr);
  Enter(profs, CProfessionals::IDC_CPA_ADDRESS, "1 Main St\r\nAustin TX");
  auto* sources = Show<CCashSourceView>(SECTION_CASH_SOURCES);
  ASSERT_NE(sources, nullptr);
  Enter(sources, sources->RowHead(12), "Consulting");  // row 13's description
  Enter(sources, 1104, "1500");
  auto* uses = Show<CCashUseView>(SECTION_CASH_USES);
  ASSERT_NE(uses, nullptr);
  Enter(uses, 1233, "2400");

  const std::string path = TempPath("Entered.fis");
  services.saveAsAnswers = {path};
  auto* end = Show<CEndNuvView>(SECTION_COMPLETED);
  ASSERT_NE(end, nullptr);
  Click(end, CEndNuvView::IDC_SAVE_STATEMENT);
  ASSERT_TRUE(std::filesystem::exists(path));

  app->OnFileNew();
  ASSERT_EQ(Doc()->m_aLegalAnswers[1].nAnswer, LEGAL_UNANSWERED);
  ASSERT_TRUE(app->OpenDocumentFile(path));

  question = Show<CQuestionsView>(SECTION_LEGAL_QUESTION_1 + 1);
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(question->IsDlgButtonChecked(CQuestionsView::IDC_ANSWER_YES));
  EXPECT_EQ(question->GetDlgItemText(CQuestionsView::IDC_EXPLANATION),
            "Guarantor for Smith & Sons");
  profs = Show<CProfessionals>(SECTION_PROFESSIONALS);
  EXPECT_EQ(profs->GetDlgItemText(CProfessionals::IDC_CPA_ADDRESS), "1 Main St\r\nAustin TX");
  sources = Show<CCashSourceView>(SECTION_CASH_SOURCES);
  EXPECT_EQ(sources->GetDlgItemText(sources->RowHead(12)), "Consulting");
  EXPECT_EQ(sources->GetDlgItemText(1104), "1,500");
  EXPECT_EQ(sources->GetDlgItemText(CCashSourceView::IDC_TOTAL_NEXT_YEAR), "1,500");
  uses = Show<CCashUseView>(SECTION_CASH_USES);
  EXPECT_EQ(uses->GetDlgItemText(1233), "2,400");
  auto* recap = Show<CCashFlowView>(SECTION_CASH_FLOW);
  EXPECT_EQ(recap->GetDlgItemText(CCashFlowView::IDC_SURPLUS_THIS_YEAR), "(2,400)");
  EXPECT_EQ(recap->GetDlgItemText(CCashFlowView::IDC_SURPLUS_NEXT_YEAR), "1,500");
}

// Every section from the first to the completion form by Next, answering what
// a form asks: the legal questions, and the taxes question when its form exists.
TEST_F(StatementFormsTest, StatementMadeInTheProgramGetsPastThePrintBlockers) {
  UseQuestions(4);
  StartActive();
  ASSERT_NE(GetPrintBlockers(Doc()) & PRINTBLOCK_LEGAL_QUESTIONS, 0);
  constexpr int kTaxesCurrentYes = 1103;
  for (int steps = 0; Doc()->m_nCurrentSection != SECTION_COMPLETED && steps < 40; ++steps) {
    if (auto* question = dynamic_cast<CQuestionsView*>(Frame()->GetFormView()))
      Click(question, question->m_nQuestion == 2 ? CQuestionsView::IDC_ANSWER_YES
                                                 : CQuestionsView::IDC_ANSWER_NO);
    if (Doc()->m_nCurrentSection == SECTION_TAXES && Form() != nullptr &&
        Form()->GetDlgItem(kTaxesCurrentYes) != nullptr)
      Click(Form(), kTaxesCurrentYes);
    Frame()->OnNext();
    ProcessEvents();
  }
  ASSERT_EQ(Doc()->m_nCurrentSection, SECTION_COMPLETED);
  EXPECT_EQ(GetPrintBlockers(Doc()) & PRINTBLOCK_LEGAL_QUESTIONS, 0);
  EXPECT_EQ(Doc()->m_aLegalAnswers[2].nAnswer, LEGAL_YES);
  const Section* taxes = FindSection(SECTION_TAXES);
  if (!taxes->create)
    GTEST_SKIP() << "the taxes form is not in this build: only the legal questions checked";
  EXPECT_EQ(GetPrintBlockers(Doc()), 0);
}

TEST_F(StatementFormsTest, TabLeavesAListThatOpenedWithTheFocus) {
  StartActive();
  auto* cash = Show<CCashView>(SECTION_CASH);
  ASSERT_NE(cash, nullptr);
  QComboBox* type = Combo(cash, CCashView::IDC_ACCOUNT_TYPE);
  cash->GotoDlgCtrl(CCashView::IDC_ACCOUNT_NUMBER);
  ProcessEvents();
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return type->view()->isVisible(); }));
  // Nothing chosen: Tab leaves the list as it was, and what is typed next goes
  // to the next field.
  Press(Qt::Key_Tab);
  EXPECT_FALSE(type->view()->isVisible());
  Reactivate();
  EXPECT_EQ(cash->GetFocusField(), CCashView::IDC_ACCOUNT_NUMBER);
  Type("12345");
  EXPECT_EQ(cash->GetDlgItemText(CCashView::IDC_ACCOUNT_NUMBER), "12345");
  EXPECT_EQ(FieldText(Doc()->m_aCashAccounts[0].szAccountType), "");

  // An item picked in the open list is kept by Shift+Tab, which goes back.
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return type->view()->isVisible(); }));
  Type("m");
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_FALSE(type->view()->isVisible());
  Reactivate();
  EXPECT_EQ(cash->GetFocusField(), CCashView::IDC_ADDRESS);
  EXPECT_EQ(type->currentText().toStdString(), "Money Market");
  EXPECT_EQ(FieldText(Doc()->m_aCashAccounts[0].szAccountType), "Money Market");
  EXPECT_EQ(FieldText(Doc()->m_aCashAccounts[0].szAccountNumber), "12345");

  // The type list that Add opens on the investments form lets Tab go as well.
  auto* investments = Show<CInvestmentView>(SECTION_INVESTMENTS);
  ASSERT_NE(investments, nullptr);
  Click(investments, IDC_ADD_RECORD);
  QComboBox* kind = Combo(investments, CInvestmentView::IDC_TYPE);
  ASSERT_TRUE(QTest::qWaitFor([&] { return kind->view()->isVisible(); }));
  Press(Qt::Key_Tab);
  EXPECT_FALSE(kind->view()->isVisible());
  Reactivate();
  EXPECT_NE(investments->GetFocusField(), CInvestmentView::IDC_TYPE);
  // A type gone to by keys is chosen, and the focus stays where the choice puts it.
  investments->GotoDlgCtrl(CInvestmentView::IDC_TYPE);
  investments->GetCombo(CInvestmentView::IDC_TYPE)->ShowDropDown(TRUE);
  ASSERT_TRUE(QTest::qWaitFor([&] { return kind->view()->isVisible(); }));
  Type("b");
  Press(Qt::Key_Tab);
  EXPECT_FALSE(kind->view()->isVisible());
  Reactivate();
  const int added = Doc()->m_nInvestmentCount - 1;
  EXPECT_EQ(Doc()->m_aInvestments[added].nType, INVTYPE_BONDS);
  EXPECT_EQ(investments->GetFocusField(), CInvestmentView::IDC_DESCRIPTION);
}

TEST_F(StatementFormsTest, FirstClickOnTheArrowOfAnUnfocusedListLeavesItOpen) {
  StartActive();
  auto* cash = Show<CCashView>(SECTION_CASH);
  ASSERT_NE(cash, nullptr);
  QComboBox* type = Combo(cash, CCashView::IDC_ACCOUNT_TYPE);
  ASSERT_FALSE(type->hasFocus());
  // Through the window, as the platform delivers a click, so that an open
  // list gets the release.
  QWindow* window = Frame()->windowHandle();
  const QPoint arrow = type->mapTo(Frame(), QPoint(type->width() - 6, type->height() / 2));
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, arrow);
  ProcessEvents();
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, arrow, 100);
  ProcessEvents();
  EXPECT_TRUE(type->view()->isVisible());
  EXPECT_EQ(cash->GetFocusField(), CCashView::IDC_ACCOUNT_TYPE);
  // The next click picks an item.
  QAbstractItemView* list = type->view();
  const QRect item = list->visualRect(list->model()->index(1, 0));
  QWindow* popup = list->window()->windowHandle();
  ASSERT_NE(popup, nullptr);
  const QPoint at = list->viewport()->mapTo(list->window(), item.center());
  QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, at, 400);
  ProcessEvents();
  EXPECT_FALSE(type->view()->isVisible());
  EXPECT_EQ(FieldText(Doc()->m_aCashAccounts[0].szAccountType), "Saving");
}
}  // namespace
