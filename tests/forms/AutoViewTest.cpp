// The automobiles form as the model of every tabbed form: tab captions, Add and
// Delete, the payment block, and the text and money rules of its fields.
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "document/SectionTotals.h"
#include "forms/AutoView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// Writes straight into the slot, with no view told and no modified mark set. Call it before the
// form opens, or follow it with OnInitialUpdate. It leaves m_nVehicleCount alone, so a slot beyond
// the first needs the count raised as well.
void SetVehicle(CWortholioDoc& doc, int i, const char* make, const char* year) {
  SetFieldText(doc.m_aVehicles[i].szMake, make);
  SetFieldText(doc.m_aVehicles[i].szModelYear, year);
}

}  // namespace

// Every test builds its own FormHarness, so document, view and queued answers start fresh. A slot
// ending in _data supplies the rows for the test of the same name. Message boxes are answered from
// h.services.answers and recorded in h.services.messages.
class AutoViewTest : public QObject {
  Q_OBJECT

 private slots:
  void tabCaptions_data();
  void tabCaptions();
  void typingMakeAndYearRenamesTab();
  void unchangedMoneyStoresNothing();
  void retypedDigitsMarkAndReformat();
  void zeroEmptiesTheEdit();
  void moneyEditTakesAnAmount_data();
  void moneyEditTakesAnAmount();
  void textLimitKeepsWhatIsTyped();
  void addUpToTheMaximum();
  void deleteTheOnlyRecordEmptiesIt();
  void deleteFirstOfThree();
  void deleteKeepsDefaultCaptions();
  void deleteAnsweredNoChangesNothing();
  void tabChangeStoresAndShowsOtherRecord();
  void initialUpdateAfterOpenShowsNewRecords();
  void monthlyAndAnnualClicks();
  void unchangedMonthlyPaymentKeepsYearlyAmount();
  void newMonthlyPaymentIsStoredTimesTwelve();
  void paymentWithoutKindAsksMonthly_data();
  void paymentWithoutKindAsksMonthly();
  void highlightGrowsAndReturns();
  void tabbingScrollsByTwiceTheOverflow();
  void commitPendingEditStoresFocusedField();
  void saveStepKeepsAmountsItCannotShow();
  void damagedCountStaysWithinTheSlots_data();
  void damagedCountStaysWithinTheSlots();
};

void AutoViewTest::tabCaptions_data() {
  QTest::addColumn<QString>("make");
  QTest::addColumn<QString>("year");
  QTest::addColumn<QString>("caption");
  QTest::newRow("make and year") << "Ford"
                                 << "1999"
                                 << "Ford-1999";
  // Without a make the year stands alone, with no dash before it.
  QTest::newRow("model year only") << ""
                                   << "1999"
                                   << "1999";
  // A make without a year is not enough. The caption stays the default, with the record's number
  // counted from 1: index 1 gives 2.
  QTest::newRow("make only keeps the default") << "Ford"
                                               << ""
                                               << "Automobiles 2";
  // An ampersand in a tab caption would be taken as the mark of a shortcut key, so the caption is
  // expected to have a plus in its place.
  QTest::newRow("ampersand") << "R&D"
                             << "2001"
                             << "R+D-2001";
  QTest::newRow("nothing") << ""
                           << ""
                           << "Automobiles 2";
}

void AutoViewTest::tabCaptions() {
  QFETCH(QString, make);
  QFETCH(QString, year);
  QFETCH(QString, caption);
  FormHarness h;
  h.doc.m_nVehicleCount = 2;
  // Fills the second record, leaving the first empty to show that its default caption is not
  // affected. The temporary byte arrays last until the call returns, long enough for the text to
  // be copied into the fields.
  SetVehicle(h.doc, 1, make.toLatin1().constData(), year.toLatin1().constData());
  auto view = h.Open<CAutoView>();
  QCOMPARE(TabCaptions(*view), QStringList({"Automobiles 1", caption}));
}

void AutoViewTest::typingMakeAndYearRenamesTab() {
  FormHarness h;
  auto view = h.Open<CAutoView>();
  TypeInto(*view, CAutoView::IDC_MAKE, "Ford");
  // Leaving the make stores it, but with no year yet the caption stays the default.
  FocusOn(*view, CAutoView::IDC_LIEN_HOLDER);
  QCOMPARE(TabCaptions(*view), QStringList({"Automobiles 1"}));
  TypeInto(*view, CAutoView::IDC_MODEL_YEAR, "1999");
  // Leaving the year completes the pair, and the tab is renamed without reopening the form.
  FocusOn(*view, CAutoView::IDC_MAKE);
  QCOMPARE(TabCaptions(*view), QStringList({"Ford-1999"}));
  QCOMPARE(FieldText(h.doc.m_aVehicles[0].szModelYear), std::string("1999"));
  QVERIFY(h.doc.IsModified());
}

// Passing the focus through money fields must not count as an edit, even though 1234 is displayed
// with a separator and so differs from the bare digits.
void AutoViewTest::unchangedMoneyStoresNothing() {
  FormHarness h;
  h.doc.m_aVehicles[0].nPresentValue = 1234;
  auto view = h.Open<CAutoView>();
  FocusOn(*view, CAutoView::IDC_PRESENT_VALUE);
  FocusOn(*view, CAutoView::IDC_LOAN_BALANCE);
  FocusOn(*view, CAutoView::IDC_MODEL_YEAR);
  QVERIFY(!h.doc.IsModified());
  QCOMPARE(h.doc.m_aVehicles[0].nPresentValue, 1234);
}

void AutoViewTest::retypedDigitsMarkAndReformat() {
  FormHarness h;
  h.doc.m_aVehicles[0].nLoanBalance = 1234;
  h.doc.m_aVehicles[3].nLoanBalance = 500;  // every slot counts in the total
  auto view = h.Open<CAutoView>();
  QCOMPARE(Shown(*view, CAutoView::IDC_LOAN_BALANCE), QString("1,234"));
  // The amount is the same, but the typed text 1234 differs from the shown 1,234. That is enough
  // to mark the document modified, and leaving the field puts the separator back.
  TypeInto(*view, CAutoView::IDC_LOAN_BALANCE, "1234");
  FocusOn(*view, CAutoView::IDC_MODEL_YEAR);
  QVERIFY(h.doc.IsModified());
  QCOMPARE(Shown(*view, CAutoView::IDC_LOAN_BALANCE), QString("1,234"));

  TypeInto(*view, CAutoView::IDC_LOAN_BALANCE, "2500");
  FocusOn(*view, CAutoView::IDC_MODEL_YEAR);
  QCOMPARE(h.doc.m_aVehicles[0].nLoanBalance, 2500);
  // 2500 here plus the 500 in slot 3 gives 3,000, although the vehicle count does not cover that
  // slot.
  QCOMPARE(Shown(*view, CAutoView::IDC_DEBT_TOTAL), QString("3,000"));
  // A total of zero is shown as empty text.
  QCOMPARE(Shown(*view, CAutoView::IDC_VALUE_TOTAL), QString(""));
}

void AutoViewTest::zeroEmptiesTheEdit() {
  FormHarness h;
  h.doc.m_aVehicles[0].nPresentValue = 9000;
  auto view = h.Open<CAutoView>();
  QCOMPARE(Shown(*view, CAutoView::IDC_VALUE_TOTAL), QString("9,000"));
  // A typed 0 is stored as 0, but both the field and the total then go blank.
  TypeInto(*view, CAutoView::IDC_PRESENT_VALUE, "0");
  FocusOn(*view, CAutoView::IDC_MODEL_YEAR);
  QCOMPARE(h.doc.m_aVehicles[0].nPresentValue, 0);
  QCOMPARE(Shown(*view, CAutoView::IDC_PRESENT_VALUE), QString(""));
  QCOMPARE(Shown(*view, CAutoView::IDC_VALUE_TOTAL), QString(""));
  QVERIFY(h.doc.IsModified());
}

void AutoViewTest::moneyEditTakesAnAmount_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shownTyped");
  QTest::addColumn<int>("stored");
  QTest::addColumn<QString>("shownStored");
  // Cents are dropped, not rounded: 12,450.75 is stored as 12450.
  QTest::newRow("separators and cents") << "12,450.75"
                                        << "12,450.75" << 12450 << "12,450";
  // The second point is refused while the digits after it are still taken, so 1.2.3 becomes 1.23
  // and is stored as 1.
  QTest::newRow("one point only") << "1.2.3"
                                  << "1.23" << 1 << "1";
  // Letters, the minus and the space are refused. What is left, 12,3.45, has its comma out of
  // place, but separators are ignored when it is read: 123.45, stored as 123.
  QTest::newRow("other characters refused") << "1a2,3.4-5 x"
                                            << "12,3.45" << 123 << "123";
  // A negative amount cannot be entered: the dollar sign, the minus and the parentheses are all
  // refused, which leaves a positive 500.
  QTest::newRow("no sign or parentheses") << "$-(500)"
                                          << "500" << 500 << "500";
}

void AutoViewTest::moneyEditTakesAnAmount() {
  QFETCH(QString, typed);
  QFETCH(QString, shownTyped);
  QFETCH(int, stored);
  QFETCH(QString, shownStored);
  FormHarness h;
  auto view = h.Open<CAutoView>();
  TypeInto(*view, CAutoView::IDC_PRESENT_VALUE, typed);
  // Checked while the field still has the focus, so this is the filtering of keystrokes. The
  // stored form is checked after the focus has moved.
  QCOMPARE(Shown(*view, CAutoView::IDC_PRESENT_VALUE), shownTyped);
  FocusOn(*view, CAutoView::IDC_LIEN_HOLDER);
  QCOMPARE(h.doc.m_aVehicles[0].nPresentValue, stored);
  QCOMPARE(Shown(*view, CAutoView::IDC_PRESENT_VALUE), shownStored);
  // A text edit takes everything.
  TypeInto(*view, CAutoView::IDC_LIEN_HOLDER, "Bank 1, N.A.");
  QCOMPARE(Shown(*view, CAutoView::IDC_LIEN_HOLDER), QString("Bank 1, N.A."));
}

void AutoViewTest::textLimitKeepsWhatIsTyped() {
  FormHarness h;
  auto view = h.Open<CAutoView>();
  // All the characters are digits, so the cut at 19 comes from the length limit and not from a
  // refused character.
  const QString typed(25, QChar('7'));
  TypeInto(*view, CAutoView::IDC_MODEL_YEAR, typed);
  // The field holds 19 characters and its terminator: exactly what can be typed.
  QCOMPARE(Shown(*view, CAutoView::IDC_MODEL_YEAR), QString(19, QChar('7')));
  FocusOn(*view, CAutoView::IDC_MAKE);
  QCOMPARE(FieldText(h.doc.m_aVehicles[0].szModelYear), std::string(19, '7'));
  // The make has a limit of its own: of 60 characters typed, 49 are stored.
  TypeInto(*view, CAutoView::IDC_MAKE, QString(60, QChar('m')));
  FocusOn(*view, CAutoView::IDC_LIEN_HOLDER);
  QCOMPARE(FieldText(h.doc.m_aVehicles[0].szMake), std::string(49, 'm'));
}

void AutoViewTest::addUpToTheMaximum() {
  FormHarness h;
  auto view = h.Open<CAutoView>();
  // Adding raises the count, selects the new record and its tab, and puts the focus in the model
  // year field, ready for typing.
  ClickOn(*view, IDC_ADD_RECORD);
  QCOMPARE(h.doc.m_nVehicleCount, 2);
  QCOMPARE(view->GetCurrentRecord(), 1);
  QCOMPARE(TabCaptions(*view), QStringList({"Automobiles 1", "Automobiles 2"}));
  QCOMPARE(view->GetTabCtrl(IDC_RECORD_TABS)->GetCurSel(), 1);
  QVERIFY(view->GetEdit(CAutoView::IDC_MODEL_YEAR)->HasFocus());
  QVERIFY(h.doc.IsModified());

  // Seven clicks take the count from 2 to 9, one short of the maximum, where Add must still be
  // enabled.
  for (int n = 3; n <= 9; ++n) ClickOn(*view, IDC_ADD_RECORD);
  QCOMPARE(h.doc.m_nVehicleCount, 9);
  QVERIFY(view->GetDlgItem(IDC_ADD_RECORD)->IsWindowEnabled());
  // The tenth record fills the last slot, and Add is disabled in the same step.
  ClickOn(*view, IDC_ADD_RECORD);
  QCOMPARE(h.doc.m_nVehicleCount, 10);
  QVERIFY(!view->GetDlgItem(IDC_ADD_RECORD)->IsWindowEnabled());

  // The answer is queued before the click because the question is asked while the click is being
  // handled.
  h.services.answers.push_back(IDYES);
  ClickOn(*view, IDC_DELETE_RECORD);
  QCOMPARE(h.doc.m_nVehicleCount, 9);
  // A freed slot makes adding possible again.
  QVERIFY(view->GetDlgItem(IDC_ADD_RECORD)->IsWindowEnabled());
}

// A form keeps at least one record, so deleting the only one clears its fields and leaves the
// count at 1.
void AutoViewTest::deleteTheOnlyRecordEmptiesIt() {
  FormHarness h;
  SetVehicle(h.doc, 0, "Ford", "1999");
  h.doc.m_aVehicles[0].nLoanBalance = 700;
  auto view = h.Open<CAutoView>();
  h.services.answers.push_back(IDYES);
  ClickOn(*view, IDC_DELETE_RECORD);
  QCOMPARE(h.services.messages.size(), std::size_t(1));
  // The question names the record by its tab caption, here make and year.
  QCOMPARE(QString::fromStdString(h.services.messages[0].text),
           QString("Delete Ford-1999.\nAre you sure?"));
  QCOMPARE(QString::fromStdString(h.services.messages[0].caption), QString("Delete Automobile"));
  QCOMPARE(h.services.messages[0].type, UINT(MB_YESNO));
  QCOMPARE(h.doc.m_nVehicleCount, 1);
  // With make and year gone the caption falls back to the default.
  QCOMPARE(TabCaptions(*view), QStringList({"Automobiles 1"}));
  QCOMPARE(FieldText(h.doc.m_aVehicles[0].szMake), std::string());
  QCOMPARE(h.doc.m_aVehicles[0].nLoanBalance, 0);
  QCOMPARE(Shown(*view, CAutoView::IDC_MAKE), QString());
  // The total is worked out again too: the 700 owed disappears with the record.
  QCOMPARE(Shown(*view, CAutoView::IDC_DEBT_TOTAL), QString());
  QVERIFY(h.doc.IsModified());
}

void AutoViewTest::deleteFirstOfThree() {
  FormHarness h;
  h.doc.m_nVehicleCount = 3;
  SetVehicle(h.doc, 0, "Ford", "1999");
  SetVehicle(h.doc, 1, "Opel", "2004");
  SetVehicle(h.doc, 2, "Fiat", "2010");
  // A yearly 1200 with the monthly kind shows as 100. Seeing that 100 after the delete proves that
  // amount and kind moved down together with the make.
  h.doc.m_aVehicles[1].nPayment = 1200;
  h.doc.m_aVehicles[1].nPaymentKind = PAYKIND_MONTHLY;
  auto view = h.Open<CAutoView>();
  h.services.answers.push_back(IDYES);
  ClickOn(*view, IDC_DELETE_RECORD);
  QCOMPARE(h.doc.m_nVehicleCount, 2);
  // The records behind the deleted one each move down a slot and keep their order.
  QCOMPARE(TabCaptions(*view), QStringList({"Opel-2004", "Fiat-2010"}));
  // The deleted record was the first, so index 0 stays selected and now shows what was the second.
  QCOMPARE(view->GetCurrentRecord(), 0);
  QCOMPARE(view->GetTabCtrl(IDC_RECORD_TABS)->GetCurSel(), 0);
  QCOMPARE(Shown(*view, CAutoView::IDC_MAKE), QString("Opel"));
  QCOMPARE(Shown(*view, CAutoView::IDC_PAYMENT), QString("100"));
  QCOMPARE(FieldText(h.doc.m_aVehicles[1].szMake), std::string("Fiat"));
  // The freed last slot is zeroed.
  QCOMPARE(FieldText(h.doc.m_aVehicles[2].szMake), std::string());
  // The payment kind is checked as well as the text, since a record added here later would
  // otherwise start with old data.
  QCOMPARE(h.doc.m_aVehicles[2].nPaymentKind, 0);
}

void AutoViewTest::deleteKeepsDefaultCaptions() {
  FormHarness h;
  h.doc.m_nVehicleCount = 3;
  auto view = h.Open<CAutoView>();
  // Deletes from the middle: a first tab stays in front, and a third one moves down.
  ClickTab(*view, 1);
  QCOMPARE(view->GetCurrentRecord(), 1);
  h.services.answers.push_back(IDYES);
  ClickOn(*view, IDC_DELETE_RECORD);
  // No renumbering, and the record before the deleted one is shown.
  QCOMPARE(TabCaptions(*view), QStringList({"Automobiles 1", "Automobiles 3"}));
  QCOMPARE(view->GetCurrentRecord(), 0);
  QCOMPARE(h.doc.m_nVehicleCount, 2);
}

void AutoViewTest::deleteAnsweredNoChangesNothing() {
  FormHarness h;
  h.doc.m_nVehicleCount = 2;
  SetVehicle(h.doc, 0, "Ford", "1999");
  auto view = h.Open<CAutoView>();
  // The question is still asked once, but No must leave count, record, tabs and modified mark as
  // they were.
  h.services.answers.push_back(IDNO);
  ClickOn(*view, IDC_DELETE_RECORD);
  QCOMPARE(h.services.messages.size(), std::size_t(1));
  QCOMPARE(h.doc.m_nVehicleCount, 2);
  QCOMPARE(FieldText(h.doc.m_aVehicles[0].szMake), std::string("Ford"));
  QCOMPARE(TabCaptions(*view).size(), 2);
  QVERIFY(!h.doc.IsModified());
}

void AutoViewTest::tabChangeStoresAndShowsOtherRecord() {
  FormHarness h;
  h.doc.m_nVehicleCount = 2;
  SetVehicle(h.doc, 1, "Opel", "2004");
  auto view = h.Open<CAutoView>();
  // Not stored yet: the text is still in the focused edit when the tab is clicked.
  TypeInto(*view, CAutoView::IDC_LIEN_HOLDER, "First Bank");
  ClickTab(*view, 1);
  // The click took the focus, so the field stored itself before the change.
  QCOMPARE(FieldText(h.doc.m_aVehicles[0].szLienHolder), std::string("First Bank"));
  QVERIFY(h.doc.IsModified());
  QCOMPARE(view->GetCurrentRecord(), 1);
  QCOMPARE(Shown(*view, CAutoView::IDC_MAKE), QString("Opel"));
  // The lien holder of the second record is empty, so text left over from the first would show
  // here.
  QCOMPARE(Shown(*view, CAutoView::IDC_LIEN_HOLDER), QString());
  // After a tab change the focus goes to the same field as after an add.
  QVERIFY(view->GetEdit(CAutoView::IDC_MODEL_YEAR)->HasFocus());
}

void AutoViewTest::initialUpdateAfterOpenShowsNewRecords() {
  FormHarness h;
  h.doc.m_nVehicleCount = 3;
  auto view = h.Open<CAutoView>();
  // Puts the view on index 2, which will no longer exist once the statement is replaced.
  ClickTab(*view, 2);
  // File Open of a statement with one vehicle: the same form updates again.
  h.doc.ResetStatement();
  // With the year empty, the caption checked below must be the default while the make field shows
  // Fiat.
  SetVehicle(h.doc, 0, "Fiat", "");
  // Has to rebuild the tabs and go back to record 0, since the old index lies beyond the new
  // count.
  view->OnInitialUpdate();
  QCOMPARE(TabCaptions(*view), QStringList({"Automobiles 1"}));
  QCOMPARE(view->GetCurrentRecord(), 0);
  QCOMPARE(Shown(*view, CAutoView::IDC_MAKE), QString("Fiat"));
}

void AutoViewTest::monthlyAndAnnualClicks() {
  FormHarness h;
  // An amount with no payment kind is shown whole, in an edit that stays disabled until a kind is
  // chosen.
  h.doc.m_aVehicles[0].nPayment = 1200;
  auto view = h.Open<CAutoView>();
  QLineEdit* edit = qobject_cast<QLineEdit*>(view->GetDlgItem(CAutoView::IDC_PAYMENT)->GetWidget());
  QVERIFY(!edit->isEnabled());
  QCOMPARE(edit->text(), QString("1,200"));

  // Choosing a kind changes how the amount is shown, not what is stored: it stays 1200 a year and
  // appears as 1200 / 12 = 100.
  ClickOn(*view, IDC_PAY_MONTHLY);
  QCOMPARE(h.doc.m_aVehicles[0].nPaymentKind, int(PAYKIND_MONTHLY));
  QCOMPARE(h.doc.m_aVehicles[0].nPayment, 1200);
  QCOMPARE(edit->text(), QString("100"));
  QVERIFY(edit->isEnabled());
  // The two boxes exclude each other, so both are checked after every click.
  QCOMPARE(view->IsDlgButtonChecked(IDC_PAY_MONTHLY), 1);
  QCOMPARE(view->IsDlgButtonChecked(IDC_PAY_ANNUAL), 0);
  QVERIFY(h.doc.IsModified());

  // Monthly to Annual keeps the yearly amount and shows it whole.
  h.doc.SetModifiedFlag(FALSE);
  // The modified mark was cleared just above, so the check below shows that a change of kind alone
  // sets it.
  ClickOn(*view, IDC_PAY_ANNUAL);
  QCOMPARE(h.doc.m_aVehicles[0].nPaymentKind, int(PAYKIND_ANNUAL));
  QCOMPARE(h.doc.m_aVehicles[0].nPayment, 1200);
  QCOMPARE(edit->text(), QString("1,200"));
  QCOMPARE(view->IsDlgButtonChecked(IDC_PAY_MONTHLY), 0);
  QCOMPARE(view->IsDlgButtonChecked(IDC_PAY_ANNUAL), 1);
  QVERIFY(h.doc.IsModified());

  // The ticked box clicked again clears kind and amount.
  ClickOn(*view, IDC_PAY_ANNUAL);
  // Switching the kind off also discards the amount, which is why the edit ends up empty and
  // disabled again.
  QCOMPARE(h.doc.m_aVehicles[0].nPaymentKind, int(PAYKIND_NONE));
  QCOMPARE(h.doc.m_aVehicles[0].nPayment, 0);
  QCOMPARE(edit->text(), QString());
  QVERIFY(!edit->isEnabled());
  QCOMPARE(view->IsDlgButtonChecked(IDC_PAY_ANNUAL), 0);
}

void AutoViewTest::unchangedMonthlyPaymentKeepsYearlyAmount() {
  FormHarness h;
  h.doc.m_nVehicleCount = 2;
  h.doc.m_aVehicles[0].nPayment = 1000;
  h.doc.m_aVehicles[0].nPaymentKind = PAYKIND_MONTHLY;
  auto view = h.Open<CAutoView>();
  // 1000 / 12 is 83.33, shown as 83. Storing the shown figure again would give 83 x 12 = 996, so
  // an untouched field must not be written back.
  QCOMPARE(Shown(*view, CAutoView::IDC_PAYMENT), QString("83"));
  // Entering and leaving the field without typing is the first way the amount could be
  // overwritten.
  FocusOn(*view, CAutoView::IDC_PAYMENT);
  FocusOn(*view, CAutoView::IDC_MODEL_YEAR);
  QCOMPARE(h.doc.m_aVehicles[0].nPayment, 1000);
  QVERIFY(!h.doc.IsModified());
  // The save step of a tab change keeps it too.
  ClickTab(*view, 1);
  // Changing tabs stores the whole record, which is the second way.
  QCOMPARE(h.doc.m_aVehicles[0].nPayment, 1000);
  QVERIFY(!h.doc.IsModified());
}

void AutoViewTest::newMonthlyPaymentIsStoredTimesTwelve() {
  FormHarness h;
  h.doc.m_aVehicles[0].nPayment = 1000;
  h.doc.m_aVehicles[0].nPaymentKind = PAYKIND_MONTHLY;
  auto view = h.Open<CAutoView>();
  // A monthly figure is stored as a yearly one: 50 x 12 = 600, shown again as 50.
  TypeInto(*view, CAutoView::IDC_PAYMENT, "50");
  FocusOn(*view, CAutoView::IDC_MODEL_YEAR);
  QCOMPARE(h.doc.m_aVehicles[0].nPayment, 600);
  QCOMPARE(Shown(*view, CAutoView::IDC_PAYMENT), QString("50"));
  QVERIFY(h.doc.IsModified());
  // The kind is already known, so no question is asked.
  QVERIFY(h.services.messages.empty());
}

void AutoViewTest::paymentWithoutKindAsksMonthly_data() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("stored");
  // Yes makes the typed 40 a monthly amount: 40 x 12 = 480 is stored.
  QTest::newRow("yes") << IDYES << int(PAYKIND_MONTHLY) << 480;
  // No makes it annual, and 40 is stored as it is.
  QTest::newRow("no") << IDNO << int(PAYKIND_ANNUAL) << 40;
}

void AutoViewTest::paymentWithoutKindAsksMonthly() {
  QFETCH(int, answer);
  QFETCH(int, kind);
  QFETCH(int, stored);
  FormHarness h;
  auto view = h.Open<CAutoView>();
  // An amount that arrives in an enabled edit without a kind.
  view->EnableDlgItem(CAutoView::IDC_PAYMENT, TRUE);
  // The question comes up as the payment field loses the focus, so the answer must be waiting
  // before that.
  h.services.answers.push_back(answer);
  TypeInto(*view, CAutoView::IDC_PAYMENT, "40");
  FocusOn(*view, CAutoView::IDC_MODEL_YEAR);
  QCOMPARE(h.services.messages.size(), std::size_t(1));
  QCOMPARE(QString::fromStdString(h.services.messages[0].text),
           QString("Is this a Monthly payment?"));
  QCOMPARE(QString::fromStdString(h.services.messages[0].caption), QString("Payment"));
  QCOMPARE(h.services.messages[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
  QCOMPARE(h.doc.m_aVehicles[0].nPaymentKind, kind);
  QCOMPARE(h.doc.m_aVehicles[0].nPayment, stored);
  // Both answers show 40 again, either as 480 / 12 or as the yearly amount itself.
  QCOMPARE(Shown(*view, CAutoView::IDC_PAYMENT), QString("40"));
  // The answer also ticks the matching box, as a click on it would have done.
  QCOMPARE(view->IsDlgButtonChecked(IDC_PAY_MONTHLY), kind == PAYKIND_MONTHLY ? 1 : 0);
  QCOMPARE(view->IsDlgButtonChecked(IDC_PAY_ANNUAL), kind == PAYKIND_ANNUAL ? 1 : 0);
}

void AutoViewTest::highlightGrowsAndReturns() {
  FormHarness h;
  auto view = h.Open<CAutoView>();
  // Moves the focus away from the make first, so that its plain geometry is what gets measured.
  FocusOn(*view, CAutoView::IDC_LIEN_HOLDER);
  CWnd* make = view->GetDlgItem(CAutoView::IDC_MAKE);
  const QRect before = make->GetWidget()->geometry();
  QVERIFY(!make->HasModalFrame());
  FocusOn(*view, CAutoView::IDC_MAKE);
  // The frame takes 2 pixels on the left, top and right and 3 at the bottom, so the field grows by
  // 4 in width and 5 in height.
  QCOMPARE(make->GetWidget()->geometry(), before.adjusted(-2, -2, 2, 3));
  QCOMPARE(make->GetWidget()->geometry().size(), before.size() + QSize(4, 5));
  QVERIFY(make->HasModalFrame());
  FocusOn(*view, CAutoView::IDC_LIEN_HOLDER);
  // Leaving must restore the exact rectangle. Any remainder would add up with each visit.
  QCOMPARE(make->GetWidget()->geometry(), before);
  QVERIFY(!make->HasModalFrame());
  // An id the form does not have is ignored.
  view->HighlightField(4711, FALSE);
}

void AutoViewTest::tabbingScrollsByTwiceTheOverflow() {
  FormHarness h;
  // A window this low cannot show the whole form, which gives the scroll bar a range to work with.
  auto view = h.Open<CAutoView>(560, 220);
  QScrollBar* bar = view->verticalScrollBar();
  QCOMPARE(bar->value(), 0);
  const int viewHeight = view->viewport()->height();
  // Loan Balance sticks out a little at the bottom: scrolled by twice that.
  QWidget* loan = view->GetDlgItem(CAutoView::IDC_LOAN_BALANCE)->GetWidget();
  // QRect's bottom is the last row inside the rectangle, one less than top plus height, hence the
  // + 1. The bar is at 0, so positions in the form and in the viewport agree.
  const int overflow = loan->geometry().bottom() + 1 - viewHeight;
  // Guards the layout the test depends on. If the field were fully visible, or twice the overflow
  // reached the end of the range, the next check would not show the doubling.
  QVERIFY2(overflow > 0 && 2 * overflow < bar->maximum(), "the field must stick out a little");
  // The focus goes to the present value field first, so that the step to the loan balance is the
  // move that scrolls.
  FocusOn(*view, CAutoView::IDC_PRESENT_VALUE);
  FocusOn(*view, CAutoView::IDC_LOAN_BALANCE);
  QCOMPARE(bar->value(), 2 * overflow);

  // Far below: the scroll stops at the range's maximum.
  FocusOn(*view, CAutoView::IDC_MODEL_YEAR);
  bar->setValue(0);
  // Called directly, without moving the focus, to test the limits of the scrolling by themselves.
  view->ScrollFieldIntoView(CAutoView::IDC_VALUE_TOTAL);
  QCOMPARE(bar->value(), bar->maximum());
  // Above the top: scrolled up by twice the amount it sticks out...
  const int top = view->GetDlgItem(CAutoView::IDC_MODEL_YEAR)->GetWidget()->y() - bar->value();
  // top is negative here, so adding it twice scrolls up: with the bar at 200 and top at -40, the
  // expected value is 120.
  const int expected = bar->value() + 2 * top;
  // Makes sure that the field really is above the view and that the doubled step does not run into
  // the minimum.
  QVERIFY(top < 0 && expected > 0);
  view->ScrollFieldIntoView(CAutoView::IDC_MODEL_YEAR);
  QCOMPARE(bar->value(), expected);
  // ... and not beyond the minimum.
  view->ScrollFieldIntoView(IDC_TITLE_FRAME);
  // The title frame is high enough on the form that twice its distance passes the minimum, and the
  // bar stops at 0.
  QCOMPARE(bar->value(), 0);
}

void AutoViewTest::commitPendingEditStoresFocusedField() {
  FormHarness h;
  auto view = h.Open<CAutoView>();
  TypeInto(*view, CAutoView::IDC_LOAN_BALANCE, "4500");
  // Typing alone neither stores the amount nor marks the document.
  QVERIFY(!h.doc.IsModified());
  // Stores the focused field without moving the focus, so totals and modified mark are right while
  // the user is still in it.
  view->CommitPendingEdit();
  QCOMPARE(h.doc.m_aVehicles[0].nLoanBalance, 4500);
  QVERIFY(h.doc.IsModified());
  QCOMPARE(Shown(*view, CAutoView::IDC_DEBT_TOTAL), QString("4,500"));
  // The field keeps the focus and is stored again when it loses it.
  QVERIFY(view->GetEdit(CAutoView::IDC_LOAN_BALANCE)->HasFocus());
  QCOMPARE(view->GetFocusField(), int(CAutoView::IDC_LOAN_BALANCE));
  QWidget* loan = view->GetDlgItem(CAutoView::IDC_LOAN_BALANCE)->GetWidget();
  // End puts the cursor behind the last digit, so the 1 is appended and the amount becomes 45001.
  QTest::keyClick(loan, Qt::Key_End);
  QTest::keyClicks(loan, "1");
  // The earlier commit must not make the field count as unchanged: the second edit is stored on
  // leaving.
  FocusOn(*view, CAutoView::IDC_MODEL_YEAR);
  QCOMPARE(h.doc.m_aVehicles[0].nLoanBalance, 45001);
}

void AutoViewTest::saveStepKeepsAmountsItCannotShow() {
  FormHarness h;
  h.doc.m_nVehicleCount = 2;
  // Shown as (500), but the edit refuses parentheses and signs, so the text could not be entered
  // again by hand.
  h.doc.m_aVehicles[0].nPresentValue = -500;  // from a file; cannot be typed
  h.doc.m_aVehicles[0].nLoanBalance = 300;
  auto view = h.Open<CAutoView>();
  QCOMPARE(Shown(*view, CAutoView::IDC_PRESENT_VALUE), QString("(500)"));
  // Leaving and coming back runs the save step for both records. Neither was edited, so the
  // negative amount must not be read back from its text.
  ClickTab(*view, 1);
  ClickTab(*view, 0);
  QCOMPARE(h.doc.m_aVehicles[0].nPresentValue, -500);
  QCOMPARE(h.doc.m_aVehicles[0].nLoanBalance, 300);
  QVERIFY(!h.doc.IsModified());
}

void AutoViewTest::damagedCountStaysWithinTheSlots_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("tabs");
  // A count of zero or less is raised to 1, since the form shows at least one record.
  QTest::newRow("none") << 0 << 1;
  QTest::newRow("negative") << -3 << 1;
  // 50 is cut to 10, the number of vehicles at which Add is disabled.
  QTest::newRow("beyond the maximum") << 50 << 10;
}

void AutoViewTest::damagedCountStaysWithinTheSlots() {
  QFETCH(int, count);
  QFETCH(int, tabs);
  FormHarness h;
  // Set before the form opens, as a damaged file would leave it.
  h.doc.m_nVehicleCount = count;
  auto view = h.Open<CAutoView>();
  QCOMPARE(view->GetTabCtrl(IDC_RECORD_TABS)->GetItemCount(), tabs);
  // The count in the document is corrected as well as the number of tabs, so later adds and
  // deletes start from a valid one.
  QCOMPARE(h.doc.m_nVehicleCount, tabs);
}

QTEST_MAIN(AutoViewTest)
#include "AutoViewTest.moc"
