// Section tree, Back / Next / Previous, the right pane and the section help.
#include <QPointer>
#include <QPushButton>

#include <QScreen>

#include "app/Resource.h"
#include "app/SectionTable.h"
#include "document/SectionIds.h"
#include "forms/REContingent.h"
#include "forms/RealEstateView.h"
#include "platform/qt/Controls.h"
#include "tests/support/app/AppTestSupport.h"

namespace {
// The order is a fixed head, one section for each loaded question counted from 25, and a fixed
// tail. With 3 questions the middle is 25, 26, 27, so 19 is followed by 25 and 27 by 36; with
// none, 19 is followed directly by 36.
TEST(NavigationOrderTest, FollowsTheTreeWithTheLoadedQuestions) {
  // Not a plain count: 20 stands between 2 and 4, and 3 has no place in the order.
  const std::vector<int> head = {1,  2,  20, 4,  5,  6,  7,  8,  9, 10,
                                 11, 12, 13, 14, 15, 16, 17, 18, 19};
  const std::vector<int> tail = {36, 37, 38, 39};
  struct Case {
    int questions;
    std::vector<int> middle;
  };
  for (const Case& c :
       {Case{0, {}}, Case{3, {25, 26, 27}}, Case{10, {25, 26, 27, 28, 29, 30, 31, 32, 33, 34}}}) {
    SCOPED_TRACE(c.questions);
    std::vector<int> expected = head;
    expected.insert(expected.end(), c.middle.begin(), c.middle.end());
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(NavigationOrder(c.questions), expected);
  }
}

// SECTION_NONE means there is no neighbour. It is given past either end of the order and, in both
// directions, for an id that is not in the order at all.
TEST(NavigationOrderTest, NeighboursStopAtTheEndsAndOutsideTheOrder) {
  struct Case {
    int id, questions, next, back;
  };
  // The same id can be inside or outside depending on the questions: with 3 loaded they fill 25 to
  // 27, so 28 has no neighbours. With 10 they fill 25 to 34, which leaves 35 outside; 3 is outside
  // whatever the count.
  const Case cases[] = {
      {1, 10, 2, SECTION_NONE},
      {2, 10, 20, 1},
      {20, 10, 4, 2},
      {4, 10, 5, 20},
      {17, 10, 18, 16},
      {19, 10, 25, 18},
      {19, 0, 36, 18},
      {25, 3, 26, 19},
      {27, 3, 36, 26},
      {36, 3, 37, 27},
      {36, 0, 37, 19},
      {38, 0, 39, 37},
      {39, 0, SECTION_NONE, 38},
      {28, 3, SECTION_NONE, SECTION_NONE},
      {3, 10, SECTION_NONE, SECTION_NONE},
      {35, 10, SECTION_NONE, SECTION_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " with " + std::to_string(c.questions) + " questions");
    EXPECT_EQ(GetNextSection(c.id, c.questions), c.next);
    EXPECT_EQ(GetBackSection(c.id, c.questions), c.back);
  }
}

using MainFrameTest = AppTest;

TEST_F(MainFrameTest, NextAndBackWalkTheWholeOrderAndTheTreeFollows) {
  for (int q : {0, 3, 10}) {
    SCOPED_TRACE(std::to_string(q) + " questions");
    // Must come before Start(); the assertion on the document's count confirms that the program
    // took up this many questions.
    UseQuestions(q);
    ASSERT_TRUE(Start());
    ASSERT_EQ(Doc()->m_Questions.GetCount(), q);
    std::vector<int> visited = {Doc()->m_nCurrentSection};
    // The bound keeps a faulty walk from running for ever. The longest order has 19 + 10 + 4 = 33
    // sections, so a sound walk leaves through the break before 40 steps.
    for (int i = 0; i < 40; ++i) {
      Frame()->OnNext();
      ProcessEvents();
      // At the last section OnNext() changes nothing, and an unchanged section is what ends the
      // walk.
      if (Doc()->m_nCurrentSection == visited.back()) break;
      visited.push_back(Doc()->m_nCurrentSection);
      EXPECT_EQ(Tree()->currentItem(), Tree()->ItemOf(visited.back()));
    }
    // The list began with the section shown after start-up, so this also requires the program to
    // start at the head of the order.
    EXPECT_EQ(visited, NavigationOrder(q));
    EXPECT_EQ(Tree()->currentItem(), Tree()->ItemOf(SECTION_COMPLETED));

    std::vector<int> back = {Doc()->m_nCurrentSection};
    for (int i = 0; i < 40; ++i) {
      Frame()->OnBack();
      ProcessEvents();
      if (Doc()->m_nCurrentSection == back.back()) break;
      back.push_back(Doc()->m_nCurrentSection);
    }
    // Back has to retrace the same path, including the jumps around 20 and between 19 and the
    // first question or 36.
    std::vector<int> reversed(visited.rbegin(), visited.rend());
    EXPECT_EQ(back, reversed);
  }
}

TEST_F(MainFrameTest, ButtonsOfTheNavigationBarDriveTheSections) {
  ASSERT_TRUE(Start());
  auto click = [this](UINT id) {
    // The buttons carry their resource id, written in decimal, as their object name; that is how
    // findChild reaches them.
    auto* button = Frame()->findChild<QPushButton*>(QString::number(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
    ProcessEvents();
  };
  EXPECT_EQ(Frame()->findChild<QPushButton*>(QString::number(IDC_BACK))->text(), "<- Back");
  EXPECT_EQ(Frame()->findChild<QPushButton*>(QString::number(IDC_NEXT))->text(), "Next->");
  click(IDC_PREVIOUS);  // right after start-up: previous and current are both 1
  EXPECT_EQ(Doc()->m_nCurrentSection, 1);
  click(IDC_NEXT);
  click(IDC_NEXT);
  EXPECT_EQ(Doc()->m_nCurrentSection, 20);
  // Previous exchanges the current and the previous section, unlike Back, which follows the order.
  // From 20 it goes to 2, and pressed again it returns to 20 with 2 as the previous one.
  click(IDC_PREVIOUS);
  EXPECT_EQ(Doc()->m_nCurrentSection, 2);
  click(IDC_PREVIOUS);
  EXPECT_EQ(Doc()->m_nCurrentSection, 20);
  EXPECT_EQ(Doc()->m_nPreviousSection, 2);
  click(IDC_BACK);
  EXPECT_EQ(Doc()->m_nCurrentSection, 2);
  click(IDC_SECTION_HELP);
  EXPECT_EQ(services.helpContexts.back(), 0x80840405UL);
}

// The counters belong to the test support and not to the view, so they can still be read after the
// form they count has been destroyed.
TEST_F(MainFrameTest, SectionShownIsNotRecreatedAndTheOldFormGoes) {
  TestView::Counters& cash = UseTestForm(SECTION_CASH);
  TestView::Counters& investments = UseTestForm(SECTION_INVESTMENTS);
  ASSERT_TRUE(Start());

  Frame()->OnShowSection(SECTION_CASH, 0);
  CView* form = Frame()->GetFormView();
  ProcessEvents();  // the tree's selection notice posts section 4 again
  // The section is now asked for again directly and through the tree, after the posted notice has
  // already asked once. One creation and one initial update for all of these show that a section
  // already on show is left alone.
  Frame()->OnShowSection(SECTION_CASH, 0);
  Tree()->setCurrentItem(Tree()->ItemOf(SECTION_CASH));
  ProcessEvents();
  EXPECT_EQ(cash.created, 1);
  EXPECT_EQ(cash.initialUpdates, 1);
  EXPECT_EQ(Frame()->GetFormView(), form);
  EXPECT_EQ(Frame()->GetActiveView(), form);
  EXPECT_EQ(form->GetDocument(), Doc());

  Tree()->setCurrentItem(Tree()->ItemOf(SECTION_INVESTMENTS));
  ProcessEvents();
  EXPECT_EQ(Doc()->m_nCurrentSection, SECTION_INVESTMENTS);
  EXPECT_EQ(Doc()->m_nPreviousSection, SECTION_CASH);
  EXPECT_EQ(cash.destroyed, 1);
  EXPECT_EQ(cash.commits, 1);  // what was typed last is stored before the form goes
  EXPECT_EQ(investments.created, 1);
  EXPECT_EQ(investments.initialUpdates, 1);
}

TEST_F(MainFrameTest, SectionWithoutFormLeavesTheRightPaneEmpty) {
  TestView::Counters& cash = UseTestForm(SECTION_CASH);
  UseNoForm(SECTION_TAXES);
  ASSERT_TRUE(Start());
  Frame()->OnShowSection(SECTION_CASH, 0);
  // No events are processed in this test, so OnShowSection() itself has to remove the old form and
  // move the tree's selection before it returns.
  Frame()->OnShowSection(SECTION_TAXES, 0);
  EXPECT_EQ(Frame()->GetFormView(), nullptr);
  EXPECT_EQ(cash.destroyed, 1);
  EXPECT_EQ(Tree()->currentItem(), Tree()->ItemOf(SECTION_TAXES));
  // Without an active view the frame's document is still the active one.
  EXPECT_EQ(Frame()->GetActiveDocument(), Doc());
}

// Two of the items stand for a section that has its own item elsewhere. Selecting "Mortages (See
// Real Estate)" shows section 7, and the selection then moves on to "Real Estate"; the column
// selected holds where it ends up.
TEST_F(MainFrameTest, TreeItemsShowTheirSections) {
  UseQuestions(5);
  ASSERT_TRUE(Start());
  struct Case {
    const char* text;
    int section;  // shown after selecting the item
    const char* selected;
  };
  // The rows run in one program and build on each other: the two group rows expect 39 because "Nuv
  // Completed" was shown just before them.
  const Case cases[] = {
      {"Spouse Information", 2, "Spouse Information"},
      {"Professionals", 20, "Professionals"},
      {"Other Assets", 12, "Other Assets"},
      {"Mortages (See Real Estate)", 7, "Real Estate"},
      {"Auto Loans (See Automobiles)", 9, "Automobiles"},
      {"Contingent Real Estate", 19, "Contingent Real Estate"},
      {"Cash Flow", 36, "Cash Flow"},
      {"Uses of Cash", 38, "Uses of Cash"},
      {"Nuv Completed", 39, "Nuv Completed"},
      // The groups change nothing.
      {"Assets", 39, "Assets"},
      {"Personal Financial Statement", 39, "Personal Financial Statement"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QTreeWidgetItem* item = Tree()->FindItem(c.text);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), QString::fromUtf8(c.text));
    Tree()->setCurrentItem(item);
    ProcessEvents();
    EXPECT_EQ(Doc()->m_nCurrentSection, c.section);
    EXPECT_EQ(Tree()->currentItem(), Tree()->FindItem(c.selected));
  }

  QTreeWidgetItem* root = Tree()->topLevelItem(0);
  QTreeWidgetItem* questions = Tree()->FindItem("Legal Questions");
  ASSERT_NE(questions, nullptr);
  ASSERT_EQ(questions->childCount(), 5);
  // The titles count from 1 and the sections from 25: the child at k = 4 is "Personal Question 5"
  // with section 29.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(questions->child(k)->text(0), QString("Personal Question %1").arg(k + 1));
    EXPECT_EQ(CLeftView::SectionOf(questions->child(k)), 25 + k);
  }
  // With five questions the last section is 29, so 30 has no item and the lookup gives null.
  EXPECT_EQ(Tree()->ItemOf(SECTION_LEGAL_QUESTION_1 + 5), nullptr);
  EXPECT_EQ(Tree()->FindItem("Assets")->childCount(), 9);
  EXPECT_EQ(Tree()->FindItem("Liabilities")->childCount(), 9);
  EXPECT_EQ(root->childCount(), 8);
}

// Sections 7 and 19 both concern real estate but have different forms, so the class of the view is
// checked and not just the section number.
TEST_F(MainFrameTest, MortgagesShowTheRealEstateForm) {
  ASSERT_TRUE(Start());
  Tree()->setCurrentItem(Tree()->FindItem("Mortages (See Real Estate)"));
  ProcessEvents();
  EXPECT_NE(dynamic_cast<CRealEstateView*>(Frame()->GetFormView()), nullptr);
  EXPECT_EQ(Tree()->currentItem(), Tree()->ItemOf(SECTION_REAL_ESTATE));
  Tree()->setCurrentItem(Tree()->ItemOf(SECTION_CONTINGENT_REAL_ESTATE));
  ProcessEvents();
  EXPECT_NE(dynamic_cast<CREContingent*>(Frame()->GetFormView()), nullptr);
}

// Three cases in a row: the form is reused while its records are unchanged, then must show records
// changed outside it, then those of another file. The tab count and the captions tell which data
// the form was built from.
TEST_F(MainFrameTest, RealEstateFormIsKeptBetweenVisitsUntilItsRecordsOrTheStatementChange) {
  // Resizes the records and writes numbered descriptions straight into the document, without
  // telling a form. fill(doc, "Barn ", 3) gives "Barn 1" to "Barn 3".
  auto fill = [](CWortholioDoc& doc, const char* name, int properties) {
    doc.m_arrRealEstate.resize(static_cast<std::size_t>(properties));
    for (int i = 0; i < properties; ++i)
      doc.m_arrRealEstate[i].m_strDescription = name + std::to_string(i + 1);
  };
  // The second statement is written by a document of its own, which is gone again before the
  // program starts.
  std::string other = TempPath("Other.fis");
  {
    CWortholioDoc doc;
    fill(doc, "Barn ", 3);
    ASSERT_TRUE(doc.OnSaveDocument(other));
  }
  ASSERT_TRUE(Start());
  fill(*Doc(), "House ", 3);
  auto visit = [&](int section) {
    Frame()->OnShowSection(section, 0);
    ProcessEvents();
  };
  // Fetches the view anew on each call, so that caption() does not hold on to a form that has been
  // replaced.
  auto form = [&] { return dynamic_cast<CRealEstateView*>(Frame()->GetFormView()); };
  auto caption = [&](int tab) {
    return static_cast<CTabCtrl*>(form()->GetDlgItem(IDC_RECORD_TABS))->GetItemText(tab);
  };
  visit(SECTION_REAL_ESTATE);
  CRealEstateView* built = form();
  ASSERT_NE(built, nullptr);
  // The raw pointer alone could not prove that the form was kept, since a new form might be
  // allocated at the same address. QPointer becomes null when the widget is destroyed.
  const QPointer<QWidget> builtWidget = built->GetWidget();  // null once the form is gone
  // The fourth record becomes the current one, at index 3. Only from there can the return to
  // record 0 on the next visit be noticed.
  built->OnAddRecord();
  ASSERT_EQ(built->GetCurrentRecord(), 3);

  // Shown again as a fresh form shows itself: the first record, four tabs.
  visit(SECTION_CASH);
  visit(SECTION_REAL_ESTATE);
  // Has to hold before built is used again; on a destroyed form the calls below would go through a
  // dangling pointer.
  ASSERT_FALSE(builtWidget.isNull());
  EXPECT_EQ(form(), built);
  EXPECT_EQ(Frame()->GetActiveView(), built);
  EXPECT_EQ(built->GetCurrentRecord(), 0);
  EXPECT_EQ(static_cast<CTabCtrl*>(built->GetDlgItem(IDC_RECORD_TABS))->GetItemCount(), 4);
  EXPECT_EQ(caption(0), "House 1");

  // A record added behind the form's back, then another statement: built again.
  visit(SECTION_CASH);
  // The document goes from four records to five while the form is not on show, so a form kept from
  // before would still have four tabs and the "House" captions.
  fill(*Doc(), "Shed ", 5);
  visit(SECTION_REAL_ESTATE);
  ASSERT_NE(form(), nullptr);
  EXPECT_EQ(static_cast<CTabCtrl*>(form()->GetDlgItem(IDC_RECORD_TABS))->GetItemCount(), 5);
  EXPECT_EQ(caption(4), "Shed 5");
  visit(SECTION_CASH);
  // With the flag cleared there are no changes to ask about before the other file is opened.
  Doc()->SetModifiedFlag(FALSE);
  ASSERT_NE(app->OpenDocumentFile(other), nullptr);
  visit(SECTION_REAL_ESTATE);
  ASSERT_NE(form(), nullptr);
  EXPECT_EQ(static_cast<CTabCtrl*>(form()->GetDlgItem(IDC_RECORD_TABS))->GetItemCount(), 3);
  EXPECT_EQ(caption(0), "Barn 1");
}

TEST_F(MainFrameTest, NextFromUsesOfCashSelectsCompleted) {
  ASSERT_TRUE(Start());
  Frame()->OnShowSection(SECTION_CASH_USES, 0);
  Frame()->OnNext();
  // Next has already shown the section. The events are run so that the tree's posted notice
  // arrives too, and it must not move the program elsewhere.
  ProcessEvents();
  EXPECT_EQ(Doc()->m_nCurrentSection, SECTION_COMPLETED);
  EXPECT_EQ(Tree()->currentItem(), Tree()->ItemOf(SECTION_COMPLETED));
}

TEST_F(MainFrameTest, TreeSurvivesNewAndOpenAndReselectsTheCurrentSection) {
  std::string path = WriteStatement("Reopen.fis");
  ASSERT_TRUE(Start());
  Frame()->OnShowSection(SECTION_TAXES, 0);
  // Compared again after opening and after New: a tree filled a second time without being emptied
  // would have more items.
  int items = Tree()->topLevelItem(0)->childCount();
  // Moves the selection away from the current section. A group changes no section, so the document
  // stays at Taxes and the reselection on opening becomes visible.
  Tree()->setCurrentItem(Tree()->FindItem("Assets"));
  app->OpenDocumentFile(path);
  EXPECT_EQ(Tree()->currentItem(), Tree()->ItemOf(SECTION_TAXES));
  Tree()->setCurrentItem(Tree()->FindItem("Assets"));
  app->OnFileNew();
  EXPECT_EQ(Tree()->currentItem(), Tree()->ItemOf(SECTION_TAXES));
  EXPECT_EQ(Tree()->topLevelItem(0)->childCount(), items);
  EXPECT_EQ(Doc()->m_nCurrentSection, SECTION_TAXES);
}

// An empty list means that no help is opened, as for the completed section. The legal questions
// share one context, whichever of them is on show.
TEST_F(MainFrameTest, HelpOpensTheContextOfTheCurrentSection) {
  ASSERT_TRUE(Start());
  services.helpContexts.clear();
  struct Case {
    int section;
    std::vector<unsigned long> contexts;
  };
  const Case cases[] = {
      {SECTION_YOUR_INFO, {0x8083040e}},
      {SECTION_AUTOMOBILES, {0x808f0458}},
      {SECTION_CONTINGENT_REAL_ESTATE, {0x80890405}},
      {SECTION_LEGAL_QUESTION_1, {0x809e0400}},
      {SECTION_LEGAL_QUESTION_1 + 5, {0x809e0400}},
      {SECTION_CASH_USES, {0x809c03f8}},
      {SECTION_COMPLETED, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    Frame()->OnShowSection(static_cast<WPARAM>(c.section), 0);
    // Cleared after the section is shown, so that the lists hold just what OnSectionHelp() adds.
    services.helpContexts.clear();
    services.helpReportsFailure.clear();
    Frame()->OnSectionHelp();
    EXPECT_EQ(services.helpContexts, c.contexts);
    // The Help button tells when its page cannot be shown.
    EXPECT_EQ(services.helpReportsFailure, std::vector<bool>(c.contexts.size(), true));
  }
}

// The least size is the smaller of 800 by 600 and the free area, taken separately for width and
// height: 1000 by 560 gives 800 by 560.
TEST_F(MainFrameTest, WindowIsAtLeast800By600ButNeverLargerThanTheScreen) {
  struct Case {
    QSize available, least;
  };
  // Screens in device-independent pixels: a scale of 2 halves them.
  for (const Case& c :
       {Case{{1920, 1050}, {800, 600}}, Case{{1024, 740}, {800, 600}}, Case{{640, 500}, {640, 500}},
        Case{{512, 370}, {512, 370}}, Case{{1000, 560}, {800, 560}}}) {
    SCOPED_TRACE(c.available.width());
    EXPECT_EQ(CMainFrame::MinimumTrackSize(c.available), c.least);
  }
  ASSERT_TRUE(Start());
  // The window with its frame fits the screen's free area.
  const QSize screen = Frame()->screen()->availableSize();
  const QSize frame = Frame()->frameGeometry().size() - Frame()->geometry().size();
  // The minimum applies to the window without its frame, so the frame's size is taken off the
  // screen's before boundedTo() picks the smaller width and height.
  EXPECT_EQ(Frame()->minimumSize(), QSize(800, 600).boundedTo(screen - frame));
  Frame()->showNormal();
  // Deliberately below the minimum in both directions, so that the window has to stop at its
  // minimum size.
  Frame()->resize(300, 200);
  EXPECT_EQ(Frame()->size(), Frame()->minimumSize());
}
}  // namespace

namespace {
// The cash section is still waiting in the event queue when Next moves from 1 to 2. It arrives
// afterwards and wins, since it is the later one to be handled.
TEST_F(MainFrameTest, SelectionPostedBeforeAButtonStillArrivesAndSettles) {
  TestView::Counters& cash = UseTestForm(SECTION_CASH);
  ASSERT_TRUE(Start());
  Tree()->setCurrentItem(Tree()->ItemOf(SECTION_CASH));  // posted
  Frame()->OnNext();                                     // shown at once
  EXPECT_EQ(Doc()->m_nCurrentSection, SECTION_SPOUSE_INFO);
  // Several rounds, because showing a section selects its item and selecting an item posts a
  // section. If the two kept answering each other, the section would change again or the form be
  // created more than once.
  for (int i = 0; i < 5; ++i) ProcessEvents();
  EXPECT_EQ(Doc()->m_nCurrentSection, SECTION_CASH);
  EXPECT_EQ(Tree()->currentItem(), Tree()->ItemOf(SECTION_CASH));
  EXPECT_EQ(cash.created, 1);
}
}  // namespace
