// The controls of the form framework and the rules of CFormView, on a small
// form made for the test that has one control of each kind.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>
#include <vector>

#include "platform/qt/RecordTabPane.h"
#include "platform/qt/RecordTabStrip.h"
#include "platform/qt/RecordTabStripAccessible.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// Unscoped with int as its base, so an id passes as the int nID of the view's calls and goes
// straight into the std::vector<int> lists the tests compare with. QCOMPARE wants the same type on
// both sides, which is why some checks write int(IDC_LIST).
enum : int {
  IDC_CITY = 100,
  IDC_NOTES = 101,
  IDC_DEBT = 102,
  IDC_PRICE = 103,
  IDC_SETBOX = 104,
  IDC_AUTOBOX = 105,
  IDC_RADIO = 106,
  IDC_TYPE = 107,
  IDC_LIST = 108,
  IDC_TABS = 109,
  IDC_SPIN = 110,
  IDC_BUTTON = 111,
  IDC_FAR = 112,
  IDC_QUIET = 113,
  IDC_LONGBOX = 114,
};

// Each row gives id, kind, text, place and size, then an optional style. The tests lean on details
// here: IDC_LIST is given as B, C, A but sorted, so A comes first; the long box text has a double
// space that wrapping must drop; IDC_FAR at 400 makes the form much taller than the windows that
// the scrolling tests open.
const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 200, 24},
    {IDC_TABS, Ctl::Tabs, "", 7, 32, 200, 40},
    {IDC_CITY, Ctl::Edit, "", 10, 80, 80, 12},
    {IDC_NOTES, Ctl::MultiEdit, "", 10, 96, 120, 30},
    {IDC_DEBT, Ctl::MoneyEdit, "", 10, 130, 60, 12},
    {IDC_PRICE, Ctl::CentsEdit, "", 80, 130, 60, 12},
    {IDC_SETBOX, Ctl::CheckBox, "Set by the form", 10, 146, 80, 10},
    {IDC_AUTOBOX, Ctl::AutoCheckBox, "Automatic", 100, 146, 80, 10},
    {IDC_RADIO, Ctl::Radio, "Radio", 10, 160, 60, 10},
    {IDC_TYPE, Ctl::DropCombo, "Checking\nSaving", 10, 174, 80, 12},
    {IDC_LIST, Ctl::DropList, "B\nC\nA", 100, 174, 40, 12, CS_SORTED},
    {IDC_SPIN, Ctl::Spin, "", 150, 174, 10, 14},
    {IDC_BUTTON, Ctl::Button, "&Go && Stop", 10, 190, 60, 14},
    {IDC_QUIET, Ctl::Edit, "", 80, 190, 60, 12, CS_NOHILITE},
    {IDC_LONGBOX, Ctl::CheckBox,
     "Other Obligations or  Special Expenses (Alimony, Child Support, Etc)", 140, 80, 70, 40,
     CS_MULTILINE},
    {IDC_FAR, Ctl::Edit, "", 10, 400, 80, 12},
};
const DlgTemplate kTemplate{220, 420, kItems};

// Writes down each notification in the order it comes and does the storing a real form would do. A
// test drives the widgets, then compares these lists and the harness's document with what it
// expects.
class CProbeView : public CFormView {
 public:
  explicit CProbeView(QWidget* parent) : CFormView(parent, kTemplate, "Probe Title") {}

  // Nothing empties these lists while the view lives, so a test that compares a whole list must
  // count the notifications from its earlier steps too.
  std::vector<int> setFocus, killFocus, clicked, selChanged;
  std::vector<std::pair<int, int>> deltas;

  // The tests that use the tabs start from this state: One and Two, with One current. Filling the
  // tabs here leaves selChanged empty, which programChangesDoNotNotify relies on.
  void OnInitialUpdate() override {
    CFormView::OnInitialUpdate();
    GetTabCtrl(IDC_TABS)->InsertItem(0, "One");
    GetTabCtrl(IDC_TABS)->InsertItem(1, "Two");
    GetTabCtrl(IDC_TABS)->SetCurSel(0);
  }

 protected:
  void SetTextLimits() override {
    // The sizeof gives the room of the field only while szCity is an array member; with a pointer
    // it would give the size of the pointer.
    LimitToField(IDC_CITY, sizeof m_pDoc->m_Borrower.szCity);
    // A limit small enough to reach by typing. multiLineStoresCrLfWithinLimit counts on exactly
    // ten.
    GetEdit(IDC_NOTES)->SetLimitText(10);
  }
  void OnSetFocusField(int nID) override { setFocus.push_back(nID); }
  // The document changes only when the focus leaves a field, so a test has to move the focus
  // before it looks at the document. Fields without a line here are recorded and not stored. The
  // notes go into szEmployer, which is where the multi-line test looks for them.
  void OnKillFocusField(int nID) override {
    killFocus.push_back(nID);
    if (nID == IDC_CITY) StoreText(nID, m_pDoc->m_Borrower.szCity);
    if (nID == IDC_NOTES) StoreText(nID, m_pDoc->m_Borrower.szEmployer);
    if (nID == IDC_DEBT) StoreDollars(nID, m_pDoc->m_nIncomeTaxDebt);
    if (nID == IDC_PRICE) StoreCents(nID, m_pDoc->m_aInvestments[0].dSharePrice);
  }
  // Only the automatic box is stored. A click on IDC_SETBOX or IDC_RADIO leaves nothing but its id
  // in the list, so their state shows what the control did by itself.
  void OnClicked(int nID) override {
    clicked.push_back(nID);
    if (nID == IDC_AUTOBOX) StoreFlag(nID, m_pDoc->m_aReceivables[0].bRelated);
  }
  void OnSelChange(int nID) override { selChanged.push_back(nID); }
  void OnDeltaPos(int nID, int nDelta) override { deltas.push_back({nID, nDelta}); }
};

template <class T>
T* WidgetOf(CFormView& view, int nID) {
  // The cast is unchecked: T must be the widget's real class or a base of it. The id must be one
  // of the template's, since GetDlgItem gives null for others.
  return static_cast<T*>(view.GetDlgItem(nID)->GetWidget());
}

RecordTabStrip* StripOf(CFormView& view, int nID) {
  // The strip is the row of tabs inside the pane. Clicks and keys go to the strip, while geometry
  // over the whole control is taken from the pane.
  return WidgetOf<RecordTabPane>(view, nID)->Strip();
}

// Qt's own tab widget, set up as the form's tab control and laid over it.
QTabWidget* QtsOwnOver(RecordTabPane* tabs, const QStringList& captions) {
  // A child of the pane's own parent, so both share one coordinate system, the geometry can be
  // copied as it is, and the parent deletes this widget. It stays hidden until the caller shows
  // it, because the parent may be visible already.
  auto* plain = new QTabWidget(tabs->parentWidget());
  // Captions are never shortened, and tabs that do not fit are reached with scroll buttons. The
  // pixel comparisons need both settings to match the form's strip.
  plain->setElideMode(Qt::ElideNone);
  plain->setUsesScrollButtons(true);
  plain->tabBar()->setDrawBase(false);
  plain->tabBar()->setFocusPolicy(Qt::StrongFocus);
  plain->setGeometry(tabs->geometry());
  // Captions go in as Qt reads them, with '&' marking a mnemonic, so a caller with a real
  // ampersand must double it first. Each tab gets an empty page, which the tab widget takes over.
  for (const QString& caption : captions) plain->addTab(new QWidget, caption);
  return plain;
}

// The probe's tabs replaced by these captions, beside Qt's own with each '&'
// doubled, which is how a caption must be given to it to show as typed.
QTabWidget* TabsBesideQtsOwn(CProbeView& view, const QStringList& captions) {
  std::vector<std::string> texts;
  QStringList escaped;
  for (const QString& caption : captions) {
    texts.push_back(caption.toStdString());
    // replace() changes the string it is called on, so it works on a copy and the caller's caption
    // stays as typed. "R&D" becomes "R&&D" for Qt, while texts keeps "R&D" for the form's control.
    escaped << QString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
  }
  CTabCtrl* tabs = view.GetTabCtrl(IDC_TABS);
  // Emptied first, so that the first new caption becomes the current tab, as it does when tabs are
  // added to Qt's empty widget. Both sides then start at tab 0.
  tabs->DeleteAllItems();
  tabs->InsertItems(0, texts);
  QTabWidget* plain = QtsOwnOver(WidgetOf<RecordTabPane>(view, IDC_TABS), escaped);
  plain->show();
  // Lets the pending show and layout events run, so that callers can compare geometry and pixels
  // at once.
  QCoreApplication::processEvents();
  return plain;
}

// What a screen reader is told by the strips while this lives, in order:
// "Selection 2" for tab 2, "ObjectReorder -1" for the strip itself.
class ScreenReader {
 public:
  // There is one listener for all strips and one shared list, so only one reader may live at a
  // time. The destructor takes the listener away again, and later tests are not recorded.
  ScreenReader() { RecordTabStripAccessible::SetListener(&Listen); }
  ~ScreenReader() { RecordTabStripAccessible::SetListener(nullptr); }
  // Forgets what was heard before, runs the action and returns a copy of the list. Only events
  // sent while act runs are in the result; what an action leaves for the event loop is not.
  QStringList HeardOf(const std::function<void()>& act) {
    s_heard.clear();
    act();
    return s_heard;
  }

 private:
  static void Listen(QAccessibleEvent* event) {
    // The name of the enum value is used in place of its number, so a failed comparison can be
    // read. child() is -1 when the event is about the strip itself.
    const char* type = QMetaEnum::fromType<QAccessible::Event>().valueToKey(event->type());
    s_heard << QStringLiteral("%1 %2").arg(QLatin1String(type)).arg(event->child());
  }
  // Static because Listen is static and has no object to put the events in.
  static inline QStringList s_heard;
};

// The states a reader tells of a tab and of the strip, but for selection,
// which Qt's tab bar tells of only from Qt 6.5 on.
QString StatesOf(const QAccessibleInterface* iface) {
  // The words are joined in a fixed order, so two interfaces in the same state give the same text
  // and can be compared as strings.
  const QAccessible::State s = iface->state();
  QString states;
  if (s.focusable) states += QLatin1String("focusable ");
  if (s.focused) states += QLatin1String("focused ");
  if (s.invisible) states += QLatin1String("invisible ");
  if (s.disabled) states += QLatin1String("disabled ");
  return states;
}

// The accessible tree of a tab bar, down to its tabs and buttons, as one text.
QStringList TreeOf(QAccessibleInterface* bar) {
  QStringList tree;
  // Turns one interface into role, name, states, actions and accelerator. As plain text, the tree
  // of one bar can be kept while the focus moves on to the other bar.
  auto line = [](const QAccessibleInterface* iface) {
    // A hidden button is a scroll button not needed, enabled or not.
    if (iface->state().invisible)
      return QStringLiteral("%1 \"%2\" hidden")
          .arg(iface->role())
          .arg(iface->text(QAccessible::Name));
    // The cast is needed because actionInterface() is not a const member; nothing is changed
    // through it.
    const auto* actions = const_cast<QAccessibleInterface*>(iface)->actionInterface();
    return QStringLiteral("%1 \"%2\" [%3] {%4} %5")
        .arg(iface->role())
        .arg(iface->text(QAccessible::Name), StatesOf(iface),
             actions != nullptr ? actions->actionNames().join(QLatin1Char(',')) : QString(),
             iface->text(QAccessible::Accelerator));
  };
  tree << line(bar) + QStringLiteral(" children %1").arg(bar->childCount());
  // The child a reader takes as focused, written on a line of its own. The text after "focus: " is
  // empty when there is none, as in a bar without tabs.
  QAccessibleInterface* focus = bar->focusChild();
  tree << QStringLiteral("focus: ") + (focus != nullptr ? line(focus) : QString());
  for (int i = 0; i < bar->childCount(); ++i) {
    QAccessibleInterface* child = bar->child(i);
    // Records both directions of the tree: the index must lead to the child and back from it, and
    // the child must name this bar as its parent.
    tree << QStringLiteral("%1 at %2 of %3: ")
                    .arg(i)
                    .arg(bar->indexOfChild(child))
                    .arg(child->parent() == bar ? "it" : "another") +
                line(child);
  }
  return tree;
}

// The bounding box of the blue title pixels inside a rectangle of a grab.
QRect BluePixels(const QImage& image, const QRect& area) {
  // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. If no pixel is
  // blue it stays null with width 0, which the caller's check on the width catches. The area must
  // lie within the image.
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      QColor c = image.pixelColor(x, y);
      // The limits take only strong blue. Pale pixels at the smoothed edges of letters have too
      // much red and green and are left out, so the box can be slightly smaller than the text.
      if (c.blue() > 200 && c.red() < 120 && c.green() < 120) box |= QRect(x, y, 1, 1);
    }
  return box;
}
}  // namespace

// Each test slot opens its own harness and view, so no state passes from one to the next. A slot
// whose name ends in _data fills the table of rows for the slot of the same name without it, which
// then runs once for each row.
class FormViewTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogUnitsRoundLikeTheOriginal();
  void labelsDropMnemonics_data();
  void labelsDropMnemonics();
  void boxesSetByTheFormOnlyNotify();
  void autoBoxTogglesAndStoresFlag();
  void programChangesDoNotNotify();
  void userChoicesNotify();
  void tabsInsertedTogetherActAsOneByOne();
  void scrolledTabsPaintAsQtsOwn();
  void tabKeysAndRemovalsChooseAsQtsOwn();
  void ampersandsInCaptionsPaintAsTyped_data();
  void ampersandsInCaptionsPaintAsTyped();
  void tabsAreReadAsQtsOwn_data();
  void tabsAreReadAsQtsOwn();
  void tabChangesAreToldToReaders();
  void dropComboTypingSelectsNothing();
  void spinReportsEachStep();
  void textRuleKeepsFlagWhenUnchanged();
  void centsRule();
  void multiLineStoresCrLfWithinLimit();
  void longerStoredTextIsShownWhole();
  void popupAndOtherWindowsDoNotLeaveTheField();
  void fieldWithoutHighlightKeepsItsSize();
  void titleIsPaintedCentredInItsFrame();
  void unknownIdsAreIgnored();
  void dropComboReportsFocus();
  void longBoxTextWraps();
  void wheelScrollsTheFormOnly();
};

void FormViewTest::dialogUnitsRoundLikeTheOriginal() {
  // Horizontal units are quarters of baseX and vertical units are eighths of baseY: 2 across is 2
  // * 7 / 4 = 3.5, and 12 down is 12 * 14 / 8 = 21.
  DialogUnits u{7, 14};
  QCOMPARE(u.ToPixelsX(4), 7);
  QCOMPARE(u.ToPixelsX(2), 4);  // 3.5 rounds up
  QCOMPARE(u.ToPixelsX(1), 2);  // 1.75
  QCOMPARE(u.ToPixelsY(8), 14);
  QCOMPARE(u.ToPixelsY(12), 21);
  // Offsets may be negative: -4 * 14 / 8 is exactly -7.
  QCOMPARE(u.ToPixelsY(-4), -7);
  DialogUnits font = DialogUnits::ForFont(DialogFont());
  // The real font's measures depend on the machine, so the test asks only that they can be used as
  // factors.
  QVERIFY(font.baseX > 0 && font.baseY > 0);
}

void FormViewTest::labelsDropMnemonics_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");
  QTest::newRow("double") << "Date && Source"
                          << "Date & Source";
  QTest::newRow("prefix") << "&Add"
                          << "Add";
  QTest::newRow("plain") << "Model Year"
                         << "Model Year";
  // A last '&' has no letter to mark and is dropped as well, rather than shown or read past the
  // end.
  QTest::newRow("trailing") << "A&"
                            << "A";
}

void FormViewTest::labelsDropMnemonics() {
  QFETCH(QString, text);
  QFETCH(QString, shown);
  QCOMPARE(QString::fromStdString(StripMnemonics(text.toStdString())), shown);
}

void FormViewTest::boxesSetByTheFormOnlyNotify() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  ClickOn(*view, IDC_SETBOX);
  ClickOn(*view, IDC_RADIO);
  // The two clicks were reported, but the checks below still find both boxes empty: such a box
  // changes only through CheckDlgButton.
  QCOMPARE(view->clicked, std::vector<int>({IDC_SETBOX, IDC_RADIO}));
  QCOMPARE(view->IsDlgButtonChecked(IDC_SETBOX), 0);
  QCOMPARE(view->IsDlgButtonChecked(IDC_RADIO), 0);
  view->CheckDlgButton(IDC_SETBOX, 1);
  view->CheckDlgButton(IDC_RADIO, 1);
  // The other direction: with both boxes set, neither the space key nor a click may clear them.
  // Both still notify, which brings the count to four.
  QTest::keyClick(WidgetOf<QWidget>(*view, IDC_SETBOX), Qt::Key_Space);
  ClickOn(*view, IDC_RADIO);
  QCOMPARE(view->IsDlgButtonChecked(IDC_SETBOX), 1);
  QCOMPARE(view->IsDlgButtonChecked(IDC_RADIO), 1);
  QCOMPARE(view->clicked.size(), std::size_t(4));
  // Setting a box does not notify.
  view->CheckDlgButton(IDC_SETBOX, 0);
  QCOMPARE(view->clicked.size(), std::size_t(4));
}

void FormViewTest::autoBoxTogglesAndStoresFlag() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  // The click sets the box first and notifies after, so StoreFlag in OnClicked finds the new state
  // and writes 1 to bRelated.
  ClickOn(*view, IDC_AUTOBOX);
  QCOMPARE(view->IsDlgButtonChecked(IDC_AUTOBOX), 1);
  QCOMPARE(h.doc.m_aReceivables[0].bRelated, 1);
  QVERIFY(h.doc.IsModified());
  // Cleared so that the next IsModified() can only come from the second click.
  h.doc.SetModifiedFlag(FALSE);
  ClickOn(*view, IDC_AUTOBOX);
  QCOMPARE(h.doc.m_aReceivables[0].bRelated, 0);
  QVERIFY(h.doc.IsModified());
  // A box set to the stored flag's state stores nothing.
  h.doc.SetModifiedFlag(FALSE);
  // Box and flag are both 0 here, so the call reports FALSE and leaves the document unmodified.
  QCOMPARE(view->StoreFlag(IDC_AUTOBOX, h.doc.m_aReceivables[0].bRelated), FALSE);
  QVERIFY(!h.doc.IsModified());
}

void FormViewTest::programChangesDoNotNotify() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  CTabCtrl* tabs = view->GetTabCtrl(IDC_TABS);
  // Tab 1, "Two", is made current so that the steps below also shift and then delete the current
  // tab. After the insertion the tabs are Zero, One, Two, and DeleteItem(2) removes the current
  // one, still without a notification.
  tabs->SetCurSel(1);
  tabs->InsertItem(0, "Zero");
  tabs->DeleteItem(2);
  tabs->SetItemText(0, "Null");
  QCOMPARE(tabs->GetItemCount(), 2);
  QCOMPARE(tabs->GetItemText(0), std::string("Null"));
  CComboBox* list = view->GetCombo(IDC_LIST);
  list->SetCurSel(2);
  list->SetCurSel(-1);
  // The sorted list takes the new text at its place: A, AB, B, C. That is why AB is found at index
  // 1 and C at 3.
  list->AddString("AB");
  QVERIFY(view->selChanged.empty());
  QCOMPARE(list->GetCurSel(), -1);
  QCOMPARE(list->GetLBText(1), std::string("AB"));
  // A lower-case "c" finds "C": the whole text must match, but case does not count.
  QCOMPARE(list->FindStringExact("c"), 3);
  list->RestoreTemplateList();
  QCOMPARE(list->GetCount(), 3);
}

void FormViewTest::userChoicesNotify() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  RecordTabStrip* bar = StripOf(*view, IDC_TABS);
  // TabRect is in the strip's own coordinates, which is what mouseClick expects for that widget.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->TabRect(1).center());
  QCOMPARE(view->selChanged, std::vector<int>({IDC_TABS}));
  QCOMPARE(view->GetTabCtrl(IDC_TABS)->GetCurFocus(), 1);
  // The click took the focus, as the original tab control does.
  QVERIFY(bar->hasFocus());

  view->GotoDlgCtrl(IDC_LIST);
  // The list has no selection yet, so Down goes to the first entry. By the sorting this is A, not
  // the B that comes first in the template.
  QTest::keyClick(WidgetOf<QWidget>(*view, IDC_LIST), Qt::Key_Down);
  QCOMPARE(view->selChanged, std::vector<int>({IDC_TABS, IDC_LIST}));
  QCOMPARE(view->GetCombo(IDC_LIST)->GetLBText(view->GetCombo(IDC_LIST)->GetCurSel()),
           std::string("A"));
}

// The same three tabs go into one view with a single InsertItems and into another one by one.
// Selection, texts and layout must end up the same, so the quick way can stand in for the slow
// one.
void FormViewTest::tabsInsertedTogetherActAsOneByOne() {
  FormHarness h;
  auto together = h.Open<CProbeView>();
  auto oneByOne = h.Open<CProbeView>();
  CTabCtrl* tabs = together->GetTabCtrl(IDC_TABS);
  CTabCtrl* single = oneByOne->GetTabCtrl(IDC_TABS);
  const std::vector<std::string> texts = {"Alpha", "B&C", "A much longer caption"};
  // "Two" is current at index 1. Three tabs are put in before it, so it stays current and its
  // index becomes 4.
  tabs->SetCurSel(1);
  single->SetCurSel(1);
  tabs->InsertItems(1, texts);
  for (std::size_t i = 0; i < texts.size(); ++i)
    single->InsertItem(1 + static_cast<int>(i), texts[i]);
  RecordTabStrip* bar = StripOf(*together, IDC_TABS);
  RecordTabStrip* singleBar = StripOf(*oneByOne, IDC_TABS);
  QCOMPARE(tabs->GetItemCount(), 5);
  QCOMPARE(tabs->GetCurSel(), 4);
  QCOMPARE(single->GetCurSel(), 4);
  QCOMPARE(bar->sizeHint(), singleBar->sizeHint());
  for (int i = 0; i < 5; ++i) {
    QCOMPARE(tabs->GetItemText(i), single->GetItemText(i));
    QCOMPARE(bar->TabRect(i), singleBar->TabRect(i));
  }
  QVERIFY(together->selChanged.empty());

  // The new tabs answer the mouse and the keys as the others do.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->TabRect(2).center());
  QCOMPARE(tabs->GetCurSel(), 2);
  QCOMPARE(together->selChanged, std::vector<int>({IDC_TABS}));
  QTest::keyClick(bar, Qt::Key_Right);
  QCOMPARE(tabs->GetCurSel(), 3);
  // Removes "B&C" at index 2, and the long caption moves down from 3 to 2.
  tabs->DeleteItem(2);
  QCOMPARE(tabs->GetItemCount(), 4);
  QCOMPARE(tabs->GetItemText(2), std::string("A much longer caption"));

  // Into an empty control the first tab becomes the current one.
  tabs->DeleteAllItems();
  tabs->InsertItems(0, texts);
  QCOMPARE(tabs->GetItemCount(), 3);
  QCOMPARE(tabs->GetCurSel(), 0);
  QCOMPARE(tabs->GetItemText(1), std::string("B&C"));
  // Shows that the tabs added to the emptied control were laid out in a row and do not all sit at
  // one place.
  QVERIFY(bar->TabRect(2).left() > bar->TabRect(1).left());
}

void FormViewTest::scrolledTabsPaintAsQtsOwn() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  auto* tabs = WidgetOf<RecordTabPane>(*view, IDC_TABS);
  RecordTabStrip* strip = tabs->Strip();
  // Starts with the two tabs that the probe's own control holds, so that 60 more on each side give
  // the same 62 tabs, 0 to 61.
  QTabWidget* plain = QtsOwnOver(tabs, {"One", "Two"});
  std::vector<std::string> texts;
  for (int i = 0; i < 60; ++i) {
    texts.push_back("Property " + std::to_string(i));
    plain->addTab(new QWidget, QString::fromStdString(texts.back()));
  }
  view->GetTabCtrl(IDC_TABS)->InsertItems(2, texts);
  plain->show();
  QTabBar* bar = plain->tabBar();
  // Rectangles are compared before the pictures, so a fault in the layout shows up as numbers
  // first. The grabs then cover the strip alone and the whole control with its frame.
  auto paintAlike = [&](int current) {
    QCoreApplication::processEvents();
    QCOMPARE(strip->geometry(), bar->geometry());
    QCOMPARE(strip->TabRect(current), bar->tabRect(current));
    QCOMPARE(strip->TabRect(0), bar->tabRect(0));
    // Tab 61 is the last until one is deleted at the end of the test. From then on the index is
    // past the end, where Qt gives an empty rectangle, and the strip has to give the same.
    QCOMPARE(strip->TabRect(61), bar->tabRect(61));
    QCOMPARE(strip->grab().toImage(), bar->grab().toImage());
    QCOMPARE(tabs->grab().toImage(), plain->grab().toImage());
  };
  // The order matters, since how far a strip scrolls depends on where it stood: from the start to
  // the middle, on to the end, and then back to 45.
  for (int current : {0, 30, 61, 45}) {
    view->GetTabCtrl(IDC_TABS)->SetCurSel(current);
    plain->setCurrentIndex(current);
    paintAlike(current);
  }
  // The scroll buttons move the view as Qt's do, and the keys move from there.
  auto button = [](QWidget* w, const char* name) {
    return w->findChild<QToolButton*>(QString::fromLatin1(name));
  };
  // Left twice and right once move only the view; tab 45 stays current, maybe partly out of sight.
  // After each click the buttons must also be enabled alike.
  for (const char* name : {"ScrollLeftButton", "ScrollLeftButton", "ScrollRightButton"}) {
    QTest::mouseClick(button(strip, name), Qt::LeftButton);
    QTest::mouseClick(button(bar, name), Qt::LeftButton);
    QCOMPARE(button(strip, name)->isEnabled(), button(bar, name)->isEnabled());
    paintAlike(45);
  }
  // The key goes from the current tab 45 to 44 and must bring it into view from where the buttons
  // left the strip.
  QTest::keyClick(strip, Qt::Key_Left);
  QTest::keyClick(bar, Qt::Key_Left);
  QCOMPARE(strip->Current(), bar->currentIndex());
  paintAlike(44);
  // A caption that changes and a tab that goes lay the strip out again.
  view->GetTabCtrl(IDC_TABS)->SetItemText(44, "A much longer caption than the others");
  bar->setTabText(44, "A much longer caption than the others");
  // Tab 3 lies before the current one, so the current tab keeps its place among the others and its
  // index drops from 44 to 43.
  view->GetTabCtrl(IDC_TABS)->DeleteItem(3);
  bar->removeTab(3);
  paintAlike(43);
}

void FormViewTest::tabKeysAndRemovalsChooseAsQtsOwn() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  CTabCtrl* tabs = view->GetTabCtrl(IDC_TABS);
  RecordTabStrip* strip = StripOf(*view, IDC_TABS);
  // Made here with Qt's default settings. The strip's parent is the pane, so the pane's parent is
  // two levels up.
  auto* plain = new QTabWidget(strip->parentWidget()->parentWidget());
  plain->setGeometry(strip->parentWidget()->geometry());
  plain->addTab(new QWidget, "One");
  plain->addTab(new QWidget, "Two");
  tabs->InsertItems(2, {"Three", "Four"});
  plain->addTab(new QWidget, "Three");
  plain->addTab(new QWidget, "Four");
  plain->show();
  auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(strip, k, mods);
    QTest::keyClick(plain->tabBar(), k, mods);
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    int current;
    bool chosen;  // by the user
  };
  // The steps build on each other and must run in this order: each starts from the tab and the
  // number of tabs that the last one left. They hold references to the locals above, so they can
  // only run inside this test.
  const std::vector<Step> steps = {
      {"Ctrl+Tab", [&] { key(Qt::Key_Tab, Qt::ControlModifier); }, 1, true},
      {"Left", [&] { key(Qt::Key_Left, Qt::NoModifier); }, 0, true},
      {"Left at the first", [&] { key(Qt::Key_Left, Qt::NoModifier); }, 0, false},
      {"Ctrl+Shift+Tab round",
       [&] { key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }, 3, true},
      {"Right at the last", [&] { key(Qt::Key_Right, Qt::NoModifier); }, 3, false},
      {"Ctrl+Tab round", [&] { key(Qt::Key_Tab, Qt::ControlModifier); }, 0, true},
      {"removing the current",
       [&] {
         tabs->DeleteItem(0);
         plain->removeTab(0);
       },
       0, false},
      {"removing one before it",
       [&] {
         // Of Two, Three and Four the last is made current at index 2. Removing Three leaves Four
         // current, now at index 1. The next step removes Four, which has nothing after it, so the
         // choice falls back to index 0.
         tabs->SetCurSel(2);
         plain->setCurrentIndex(2);
         tabs->DeleteItem(1);
         plain->removeTab(1);
       },
       1, false},
      {"removing the current last",
       [&] {
         tabs->DeleteItem(1);
         plain->removeTab(1);
       },
       0, false},
  };
  int chosen = 0;
  for (const Step& step : steps) {
    step.act();
    QCOMPARE(tabs->GetCurSel(), step.current);
    QVERIFY2(plain->currentIndex() == step.current, step.what);
    for (int i = 0; i < tabs->GetItemCount(); ++i)
      QCOMPARE(strip->TabRect(i), plain->tabBar()->tabRect(i));
    // Four of the six key steps change the tab. The removals and SetCurSel change it as well but
    // must not be reported.
    if (step.chosen) ++chosen;
  }
  // Only the keys report a choice, and a key that changes nothing does not.
  QCOMPARE(static_cast<int>(view->selChanged.size()), chosen);
}

void FormViewTest::ampersandsInCaptionsPaintAsTyped_data() {
  QTest::addColumn<QStringList>("captions");
  QTest::addColumn<int>("current");
  QTest::newRow("a bank's name, current") << QStringList{"Smith & Jones", "First Bank 2"} << 0;
  QTest::newRow("a bank's name, not current") << QStringList{"First Bank 1", "Smith &Jones"} << 0;
  // In "A && B" both ampersands were typed and both must show, and in "Lot 3 &" the last one must
  // not be lost. The escaping for Qt doubles each of them.
  QTest::newRow("doubled, trailing and leading")
      << QStringList{"R&D", "A && B", "Lot 3 &", "&Lake", "Plain"} << 2;
}

void FormViewTest::ampersandsInCaptionsPaintAsTyped() {
  QFETCH(QStringList, captions);
  QFETCH(int, current);
  FormHarness h;
  auto view = h.Open<CProbeView>();
  QTabWidget* plain = TabsBesideQtsOwn(*view, captions);
  QTabBar* bar = plain->tabBar();
  RecordTabStrip* strip = StripOf(*view, IDC_TABS);
  view->GetTabCtrl(IDC_TABS)->SetCurSel(current);
  plain->setCurrentIndex(current);
  QCoreApplication::processEvents();
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(strip);
  for (int i = 0; i < captions.size(); ++i) {
    QCOMPARE(view->GetTabCtrl(IDC_TABS)->GetItemText(i), captions[i].toStdString());
    QCOMPARE(strip->TabRect(i), bar->tabRect(i));
    // A reader must get the caption as typed too, neither doubled nor with its '&' dropped.
    QCOMPARE(reader->child(i)->text(QAccessible::Name), captions[i]);
  }
  QCOMPARE(strip->sizeHint(), bar->sizeHint());
  QCOMPARE(strip->grab().toImage(), bar->grab().toImage());
  // Nor does the letter after an '&' lead to its tab.
  for (const QString& caption : captions) {
    // Where the platform uses mnemonics, Qt takes Alt+D from "R&D" and none from "A && B", so the
    // empty ones are skipped. Pressing the others must leave the current tab as it is.
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    if (!mnemonic.isEmpty()) QTest::keySequence(strip, mnemonic);
  }
  QCOMPARE(strip->Current(), current);
  QVERIFY(view->selChanged.empty());
}

void FormViewTest::tabsAreReadAsQtsOwn_data() {
  QTest::addColumn<QStringList>("captions");
  QTest::addColumn<int>("current");
  QTest::addColumn<bool>("focused");
  QStringList many;
  for (int i = 0; i < 62; ++i) many << QStringLiteral("Property %1").arg(i);
  QTest::newRow("two, the second current") << QStringList{"One", "Two"} << 1 << false;
  QTest::newRow("focused") << QStringList{"One", "Two", "Three"} << 0 << true;
  QTest::newRow("ampersands") << QStringList{"Smith & Jones", "R&D", "A&", "&&"} << 2 << false;
  // With 62 tabs and 45 current, the strip is scrolled away from both ends, so both scroll buttons
  // are visible and enabled in the tree.
  QTest::newRow("scrolled, both buttons on") << many << 45 << true;
}

void FormViewTest::tabsAreReadAsQtsOwn() {
  QFETCH(QStringList, captions);
  QFETCH(int, current);
  QFETCH(bool, focused);
  FormHarness h;
  auto view = h.Open<CProbeView>();
  QTabWidget* plain = TabsBesideQtsOwn(*view, captions);
  RecordTabStrip* strip = StripOf(*view, IDC_TABS);
  view->GetTabCtrl(IDC_TABS)->SetCurSel(current);
  plain->setCurrentIndex(current);
  QCoreApplication::processEvents();
  // Only one widget can have the focus, so each bar is put into the wanted state just before it is
  // read. The last entry tells whether the bar really had the focus, so two equal trees read in
  // the wrong state do not pass.
  auto treeOf = [&](QWidget* bar) {
    if (focused)
      bar->setFocus();
    else
      view->GotoDlgCtrl(IDC_CITY);
    return TreeOf(QAccessible::queryAccessibleInterface(bar)) << (bar->hasFocus() ? "has" : "no");
  };
  const QStringList ours = treeOf(strip);
  QCOMPARE(ours, treeOf(plain->tabBar()));
  QCOMPARE(ours.last(), QString(focused ? "has" : "no"));
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(strip);
  QCOMPARE(reader->role(), QAccessible::PageTabList);
  for (int i = 0; i < captions.size(); ++i) {
    QAccessibleInterface* tab = reader->child(i);
    QCOMPARE(tab->text(QAccessible::Name), captions[i]);
    QVERIFY(tab->state().selectable);
    // Checked here because StatesOf leaves selection out of the compared trees.
    QCOMPARE(tab->state().selected, i == current);
  }
  // Where a reader points: the tab under it.
  const QRect tab = strip->TabRect(current);
  // Accessible positions are screen coordinates, while TabRect is in the strip's own, so the point
  // is mapped first.
  QCOMPARE(
      reader->childAt(strip->mapToGlobal(tab.center()).x(), strip->mapToGlobal(tab.center()).y()),
      reader->child(current));
  QCOMPARE(reader->child(current)->rect(), QRect(strip->mapToGlobal(tab.topLeft()), tab.size()));

  // Pressing a tab is the user's choice of it.
  const int other = current == 0 ? 1 : current - 1;
  reader->child(other)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(strip->Current(), other);
  // Exactly one entry: the SetCurSel above was the program's and reported nothing, while the press
  // counts as a click would.
  QCOMPARE(view->selChanged, std::vector<int>({IDC_TABS}));
  QCOMPARE(reader->focusChild(), reader->child(other));
  QVERIFY(reader->child(other)->state().selected);
  QVERIFY(!reader->child(current)->state().selected);
}

void FormViewTest::tabChangesAreToldToReaders() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  TabsBesideQtsOwn(*view, {"One", "Two", "Three", "Four"});
  RecordTabStrip* strip = StripOf(*view, IDC_TABS);
  CTabCtrl* tabs = view->GetTabCtrl(IDC_TABS);
  // Declared after the view, so it is destroyed before it and the listener is gone when the strip
  // is taken down.
  ScreenReader reader;

  // A new current tab is told as Qt's tab bar tells it (the focus when the
  // strip has it, and the selection), with the tabs whose selection changed.
  struct Step {
    const char* what;
    std::function<void()> act;
    QStringList heard;
  };
  const std::vector<Step> steps = {
      {"a click",
       [&] {
         // Tab 0 is current at first. The old tab's change is told before the new one's, then the
         // focus, which the click has just given to the strip, and then the selection.
         QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->TabRect(2).center());
       },
       {"StateChanged 0", "StateChanged 2", "Focus 2", "Selection 2"}},
      {"a key",
       [&] { QTest::keyClick(strip, Qt::Key_Right); },
       {"StateChanged 2", "StateChanged 3", "Focus 3", "Selection 3"}},
      {"the program, focused",
       [&] { tabs->SetCurSel(1); },
       {"StateChanged 3", "StateChanged 1", "Focus 1", "Selection 1"}},
      {"the program, not focused",
       [&] {
         // With the focus in the city field, the change from 1 to 0 is told without a "Focus"
         // event.
         view->GotoDlgCtrl(IDC_CITY);
         tabs->SetCurSel(0);
       },
       {"StateChanged 1", "StateChanged 0", "Selection 0"}},
      {"the current again", [&] { tabs->SetCurSel(0); }, {}},
      {"a key at the first", [&] { QTest::keyClick(strip, Qt::Key_Left); }, {}},
  };
  for (const Step& step : steps) {
    const QStringList heard = reader.HeardOf(step.act);
    QVERIFY2(heard == step.heard, qPrintable(QString(step.what) + ": " + heard.join(", ")));
  }

  // Tabs that come, go or are renamed are told of; a tab's interface stays with its tab.
  QAccessibleInterface* readerOf = QAccessible::queryAccessibleInterface(strip);
  // "Three" is followed through all the changes below. Its interface is fetched once, and only its
  // index may change: 2, 3, 2, 1 and 3.
  QAccessibleInterface* three = readerOf->child(2);
  QCOMPARE(reader.HeardOf([&] { tabs->InsertItem(1, "New"); }), QStringList{"ObjectCreated 1"});
  QCOMPARE(readerOf->indexOfChild(three), 3);
  QCOMPARE(reader.HeardOf([&] { tabs->SetItemText(3, "Drei & Co"); }),
           QStringList{"NameChanged 3"});
  QCOMPARE(three->text(QAccessible::Name), QString("Drei & Co"));
  QCOMPARE(reader.HeardOf([&] { tabs->DeleteItem(1); }), QStringList{"ObjectDestroyed 1"});
  QCOMPARE(readerOf->indexOfChild(three), 2);
  // Four tabs and the two scroll buttons, which stay children of the strip even when hidden.
  QCOMPARE(readerOf->childCount(), 6);
  // The current tab goes: the next one becomes current, and that is told.
  QCOMPARE(reader.HeardOf([&] { tabs->DeleteItem(0); }),
           (QStringList{"ObjectDestroyed 0", "StateChanged 0", "Selection 0"}));
  QCOMPARE(readerOf->focusChild()->text(QAccessible::Name), QString("Two"));
  QCOMPARE(readerOf->indexOfChild(three), 1);
  // A tab before the current one goes: the same tab stays current.
  QCOMPARE(reader.HeardOf([&] {
    // Several tabs put in together are told as one reorder of the strip and not as one creation
    // each.
    tabs->InsertItems(0, {"A", "B"});
  }),
           QStringList{"ObjectReorder -1"});
  QCOMPARE(readerOf->indexOfChild(three), 3);
  QCOMPARE(reader.HeardOf([&] { tabs->DeleteItem(0); }), QStringList{"ObjectDestroyed 0"});
  QCOMPARE(readerOf->focusChild()->text(QAccessible::Name), QString("Two"));
  QCOMPARE(reader.HeardOf([&] { tabs->DeleteAllItems(); }), QStringList{"ObjectReorder -1"});
  // Only the two scroll buttons remain, and without a current tab there is no focus child.
  QCOMPARE(readerOf->childCount(), 2);
  QCOMPARE(readerOf->focusChild(), nullptr);
}

void FormViewTest::dropComboTypingSelectsNothing() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  view->GotoDlgCtrl(IDC_TYPE);
  auto* combo = WidgetOf<QComboBox>(*view, IDC_TYPE);
  // "Brokerage" is not in the list. By default an editable QComboBox adds such a text when Return
  // is pressed, so the count of 2 shows that this one does not. The text stays in the field and no
  // entry is selected.
  QTest::keyClicks(combo, "Brokerage");
  QTest::keyClick(combo, Qt::Key_Return);
  QCOMPARE(view->GetCombo(IDC_TYPE)->GetCurSel(), -1);
  QCOMPARE(view->GetCombo(IDC_TYPE)->GetCount(), 2);
  QCOMPARE(view->GetCombo(IDC_TYPE)->GetWindowText(), std::string("Brokerage"));
  QVERIFY(view->selChanged.empty());
}

void FormViewTest::spinReportsEachStep() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  QList<QToolButton*> arrows = WidgetOf<QWidget>(*view, IDC_SPIN)->findChildren<QToolButton*>();
  QCOMPARE(arrows.size(), 2);
  // The arrows are told apart by their direction, so the test does not depend on the order in
  // which findChildren returns them.
  QToolButton* up = arrows[0]->arrowType() == Qt::UpArrow ? arrows[0] : arrows[1];
  QToolButton* down = up == arrows[0] ? arrows[1] : arrows[0];
  QTest::mouseClick(up, Qt::LeftButton);
  QTest::mouseClick(down, Qt::LeftButton);
  QTest::mouseClick(down, Qt::LeftButton);
  // Up reports -1 and down +1, one entry for each click.
  std::vector<std::pair<int, int>> expected = {{IDC_SPIN, -1}, {IDC_SPIN, 1}, {IDC_SPIN, 1}};
  QCOMPARE(view->deltas, expected);
}

void FormViewTest::textRuleKeepsFlagWhenUnchanged() {
  FormHarness h;
  SetFieldText(h.doc.m_Borrower.szCity, "Austin");
  auto view = h.Open<CProbeView>();
  // The field first shows the stored text. Typing the same text again and leaving must find
  // nothing to store, so the document stays unmodified.
  view->ShowText(IDC_CITY, h.doc.m_Borrower.szCity);
  TypeInto(*view, IDC_CITY, "Austin");
  FocusOn(*view, IDC_DEBT);
  QVERIFY(!h.doc.IsModified());
  // The rule compares exactly, case included.
  TypeInto(*view, IDC_CITY, "austin");
  FocusOn(*view, IDC_DEBT);
  QVERIFY(h.doc.IsModified());
  QCOMPARE(FieldText(h.doc.m_Borrower.szCity), std::string("austin"));
}

void FormViewTest::centsRule() {
  FormHarness h;
  h.doc.m_aInvestments[0].dSharePrice = 12.5;
  auto view = h.Open<CProbeView>();
  view->ShowCents(IDC_PRICE, h.doc.m_aInvestments[0].dSharePrice);
  QCOMPARE(Shown(*view, IDC_PRICE), QString("12.50"));
  // Entering and leaving without typing parses "12.50" back to 12.5, which equals the stored
  // value, so nothing is marked as changed.
  FocusOn(*view, IDC_PRICE);
  FocusOn(*view, IDC_CITY);
  QVERIFY(!h.doc.IsModified());
  // A cents edit takes any character; the parse keeps digits and the point.
  TypeInto(*view, IDC_PRICE, "$1,234.5");
  FocusOn(*view, IDC_CITY);
  QCOMPARE(h.doc.m_aInvestments[0].dSharePrice, 1234.5);
  // After leaving, the field shows the stored value in its own format, with the dollar sign gone,
  // the comma kept and two decimals.
  QCOMPARE(Shown(*view, IDC_PRICE), QString("1,234.50"));
  QVERIFY(h.doc.IsModified());
}

void FormViewTest::multiLineStoresCrLfWithinLimit() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  auto* notes = WidgetOf<QPlainTextEdit>(*view, IDC_NOTES);
  view->GotoDlgCtrl(IDC_NOTES);
  QTest::keyClicks(notes, "abcd");
  QTest::keyClick(notes, Qt::Key_Return);
  // Four letters, two for the break and four more make ten, so "efgh" still fits and XYZ is
  // refused.
  QTest::keyClicks(notes, "efghXYZ");
  // Ten characters as stored: the line break counts two.
  QCOMPARE(notes->toPlainText(), QString("abcd\nefgh"));
  QTest::keyClick(notes, Qt::Key_Tab);  // Tab leaves the edit
  QVERIFY(!notes->hasFocus());
  QCOMPARE(FieldText(h.doc.m_Borrower.szEmployer), std::string("abcd\r\nefgh"));
  // The break is "\r\n" in the form's texts and "\n" in the widget, and it is turned round in both
  // directions.
  view->SetDlgItemText(IDC_NOTES, "one\r\ntwo");
  QCOMPARE(notes->toPlainText(), QString("one\ntwo"));
  QCOMPARE(view->GetDlgItemText(IDC_NOTES), std::string("one\r\ntwo"));
}

void FormViewTest::longerStoredTextIsShownWhole() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  // The limit holds for typing only. Text set by the program is shown in full, nine characters
  // here against a limit of five, and sixteen against ten in the notes.
  view->GetEdit(IDC_CITY)->SetLimitText(5);
  view->SetDlgItemText(IDC_CITY, "Amsterdam");
  QCOMPARE(Shown(*view, IDC_CITY), QString("Amsterdam"));
  view->SetDlgItemText(IDC_NOTES, "0123456789ABCDEF");
  QCOMPARE(view->GetDlgItemText(IDC_NOTES), std::string("0123456789ABCDEF"));
  // Windows-1252 texts cross into the widget as the characters they are.
  view->SetDlgItemText(IDC_CITY, "Z\xfcrich \x80");
  QCOMPARE(WidgetOf<QLineEdit>(*view, IDC_CITY)->text(), QString::fromUtf8("Z\u00fcrich \u20ac"));
  // The text comes back as the same bytes. A hex escape runs on for as long as hex digits follow,
  // so "\xfc" ends here only because 'r' is not one.
  QCOMPARE(view->GetDlgItemText(IDC_CITY), std::string("Z\xfcrich \x80"));
}

void FormViewTest::popupAndOtherWindowsDoNotLeaveTheField() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  view->GotoDlgCtrl(IDC_CITY);
  QCOMPARE(view->setFocus, std::vector<int>({IDC_CITY}));
  // Taken while the field has the focus and is enlarged, to check later that it neither shrank nor
  // grew a second time.
  const QRect grown = WidgetOf<QWidget>(*view, IDC_CITY)->geometry();

  // Another window, as a message box of the form's own, takes the focus for a while.
  QWidget other;
  other.resize(100, 100);
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  other.close();
  view->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(view.get()));
  QVERIFY(view->killFocus.empty());
  QCOMPARE(view->setFocus, std::vector<int>({IDC_CITY}));
  QCOMPARE(WidgetOf<QWidget>(*view, IDC_CITY)->geometry(), grown);

  // A combo's list opening and closing keeps the combo the focused field.
  view->GotoDlgCtrl(IDC_LIST);
  // Going to another control of the form does leave the field, unlike the change of window above.
  QCOMPARE(view->killFocus, std::vector<int>({IDC_CITY}));
  view->GetCombo(IDC_LIST)->ShowDropDown(TRUE);
  // The list may open and close with some delay, so these checks are repeated until they hold or
  // time out.
  QTRY_VERIFY(view->GetCombo(IDC_LIST)->GetDroppedState());
  view->GetCombo(IDC_LIST)->ShowDropDown(FALSE);
  QTRY_VERIFY(!view->GetCombo(IDC_LIST)->GetDroppedState());
  QCOMPARE(view->killFocus, std::vector<int>({IDC_CITY}));
  QCOMPARE(view->setFocus, std::vector<int>({IDC_CITY, IDC_LIST}));
  QCOMPARE(view->GetFocusField(), int(IDC_LIST));
}

void FormViewTest::fieldWithoutHighlightKeepsItsSize() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  const QRect before = WidgetOf<QWidget>(*view, IDC_QUIET)->geometry();
  view->GotoDlgCtrl(IDC_QUIET);
  // The field without highlight still reports the focus; only the change of size is left out.
  QCOMPARE(view->setFocus, std::vector<int>({IDC_QUIET}));
  QCOMPARE(WidgetOf<QWidget>(*view, IDC_QUIET)->geometry(), before);
  // Combos notify but are not enlarged either.
  const QRect list = WidgetOf<QWidget>(*view, IDC_LIST)->geometry();
  view->GotoDlgCtrl(IDC_LIST);
  QCOMPARE(WidgetOf<QWidget>(*view, IDC_LIST)->geometry(), list);
}

void FormViewTest::titleIsPaintedCentredInItsFrame() {
  FormHarness h;
  auto view = h.Open<CProbeView>(400, 200);
  for (int scroll : {0, 20}) {
    view->verticalScrollBar()->setValue(scroll);
    QImage image = view->grab().toImage();
    QWidget* frame = WidgetOf<QWidget>(*view, IDC_TITLE_FRAME);
    QRect area(frame->mapTo(view.get(), QPoint(0, 0)), frame->size());
    // Cut to the picture, because a scrolled frame may begin above the view and BluePixels reads
    // each pixel of the area.
    area &= image.rect();
    QRect blue = BluePixels(image, area);
    QVERIFY2(blue.width() > 40, "the title is drawn in blue inside its frame");
    QVERIFY(qAbs(blue.center().x() - area.center().x()) <= 3);
    // Scrolling by 20 can cut off the top of the frame, so the vertical centre is checked only at
    // the top position. The small tolerances allow for the shapes of the letters.
    if (scroll == 0) QVERIFY(qAbs(blue.center().y() - area.center().y()) <= 4);
  }
  QCOMPARE(view->GetTitle(), std::string("Probe Title"));
}

void FormViewTest::unknownIdsAreIgnored() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  // 4711 is not in the template. The calls that only act must do nothing, and those that return
  // something give null, an empty text or 0.
  QVERIFY(view->GetDlgItem(4711) == nullptr);
  view->HighlightField(4711, FALSE);
  view->ScrollFieldIntoView(4711);
  view->SetDlgItemText(4711, "x");
  QCOMPARE(view->GetDlgItemText(4711), std::string());
  QCOMPARE(view->IsDlgButtonChecked(4711), 0);
  // Labels are not addressed: the id -1 names nothing.
  QVERIFY(view->GetDlgItem(IDC_STATIC) == nullptr);
}

void FormViewTest::dropComboReportsFocus() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  view->GotoDlgCtrl(IDC_TYPE);
  QCOMPARE(view->setFocus, std::vector<int>({IDC_TYPE}));
  QCOMPARE(view->GetFocusField(), int(IDC_TYPE));
  // Typing happens inside the combo and must not count as leaving it: the list below holds the
  // combo's id just once.
  QTest::keyClicks(WidgetOf<QComboBox>(*view, IDC_TYPE), "Sav");
  view->GotoDlgCtrl(IDC_CITY);
  QCOMPARE(view->killFocus, std::vector<int>({IDC_TYPE}));
}

void FormViewTest::longBoxTextWraps() {
  FormHarness h;
  auto view = h.Open<CProbeView>();
  auto* box = WidgetOf<QCheckBox>(*view, IDC_LONGBOX);
  const QStringList lines = box->text().split('\n');
  // The breaks are put into the box's text as '\n'. Joined again with single spaces, the lines
  // must give the whole text, with the template's double space reduced to one.
  QVERIFY(lines.size() >= 3);
  QCOMPARE(lines.join(' '),
           QString("Other Obligations or Special Expenses (Alimony, Child Support, Etc)"));
  QFontMetrics fm(box->font());
  for (const QString& line : lines)
    QVERIFY2(fm.horizontalAdvance(line) <= box->width(), qPrintable(line));
}

void FormViewTest::wheelScrollsTheFormOnly() {
  FormHarness h;
  auto view = h.Open<CProbeView>(300, 200);
  // The first entry is chosen so that a wheel turn down would have a next one to go to. The tabs
  // stand at the first of two for the same reason.
  view->GetCombo(IDC_LIST)->SetCurSel(0);
  view->GotoDlgCtrl(IDC_CITY);
  auto wheel = [](QWidget* w) {
    QPointF at(w->width() / 2.0, w->height() / 2.0);
    // An angle of -120 is one notch downwards. sendEvent delivers the event before it returns, so
    // it can live on the stack, and a wheel event that the widget ignores goes on to its parents,
    // which is how it can reach the form.
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
  };
  wheel(StripOf(*view, IDC_TABS));
  wheel(WidgetOf<QWidget>(*view, IDC_LIST));
  QCOMPARE(view->GetTabCtrl(IDC_TABS)->GetCurSel(), 0);
  QCOMPARE(view->GetCombo(IDC_LIST)->GetCurSel(), 0);
  QVERIFY(view->selChanged.empty());
  QVERIFY(view->verticalScrollBar()->value() > 0);
}

// Makes the application object that the widgets need and runs the slots. The .moc file has to be
// included here because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(FormViewTest)
#include "FormViewTest.moc"
