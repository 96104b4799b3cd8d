// The bank notes form's own rules: the secured flag kept beside each note,
// which enables the collateral, decides the balance-sheet totals and moves
// with its note on Delete; and the payment edit of this form.
#include <QTest>

#include "document/SectionTotals.h"
#include "forms/BankPayablesView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
using V = CBankPayablesView;

// True needs both the edit and its label enabled, so a caption left grey beside a live edit counts
// as not enabled. The negated checks below are met as soon as either of the two is disabled.
bool CollateralEnabled(V& view) {
  bool edit = view.GetDlgItem(V::IDC_COLLATERAL)->IsWindowEnabled();
  bool label = view.GetDlgItem(V::IDC_COLLATERAL_LABEL)->IsWindowEnabled();
  return edit && label;
}
}  // namespace

class BankPayablesViewTest : public QObject {
  Q_OBJECT

 private slots:
  void securedDecidesCollateralAndTotals();
  void flagsMoveWithTheirNotesOnDelete_data();
  void flagsMoveWithTheirNotesOnDelete();
  void addedNoteStartsUnsecured();
  void monthlyPaymentInItsOwnEdit();
  void collateralTakesFiftyCharacters();
  void valuesSurviveSaveAndReopen();
};

// One balance of 4000 is followed through the flag's changes: it counts as unsecured at first,
// moves whole to the secured total on the first click, and leaves that total again on the second.
void BankPayablesViewTest::securedDecidesCollateralAndTotals() {
  FormHarness h;
  // Set before the form opens, so that the totals have an amount to move; with a zero balance both
  // would read 0 whichever way the flag stood.
  h.doc.m_aBankNotes[0].nBalance = 4000;
  auto view = h.Open<V>();
  QVERIFY(!CollateralEnabled(*view));
  QCOMPARE(view->IsDlgButtonChecked(V::IDC_SECURED), 0);
  QCOMPARE(GetUnsecuredBankNoteTotal(&h.doc), 4000);

  // The click must change four things together: the stored flag, the box, the two collateral
  // controls and the document's modified mark. The totals are computed from the document, so they
  // show that the flag got there and not just to the box.
  ClickOn(*view, V::IDC_SECURED);
  QCOMPARE(h.doc.m_abBankNoteSecured[0], int(SECURED_YES));
  QCOMPARE(view->IsDlgButtonChecked(V::IDC_SECURED), 1);
  QVERIFY(CollateralEnabled(*view));
  QVERIFY(h.doc.IsModified());
  QCOMPARE(GetSecuredBankNoteTotal(&h.doc), 4000);
  QCOMPARE(GetUnsecuredBankNoteTotal(&h.doc), 0);
  TypeInto(*view, V::IDC_COLLATERAL, "Boat");
  // The edit is left before the box is clicked again, so "Boat" is in the note by the time the
  // collateral is disabled.
  FocusOn(*view, V::IDC_BANK_NAME);

  // Unsecured again: the collateral stays stored and comes back enabled.
  ClickOn(*view, V::IDC_SECURED);
  QCOMPARE(h.doc.m_abBankNoteSecured[0], int(SECURED_NO));
  QVERIFY(!CollateralEnabled(*view));
  QCOMPARE(FieldText(h.doc.m_aBankNotes[0].szCollateral), std::string("Boat"));
  QCOMPARE(GetSecuredBankNoteTotal(&h.doc), 0);
  ClickOn(*view, V::IDC_SECURED);
  QVERIFY(CollateralEnabled(*view));
  QCOMPARE(Shown(*view, V::IDC_COLLATERAL), QString("Boat"));

  // The box follows the stored flag, not its own state.
  h.doc.m_abBankNoteSecured[0] = SECURED_NO;
  // The flag says no while the box is already at 1. Turning the stored flag over gives yes and a
  // box of 1; a handler that turned the box over instead would end with both cleared.
  view->CheckDlgButton(V::IDC_SECURED, 1);
  view->OnSecured();
  QCOMPARE(h.doc.m_abBankNoteSecured[0], int(SECURED_YES));
  QCOMPARE(view->IsDlgButtonChecked(V::IDC_SECURED), 1);
}

void BankPayablesViewTest::flagsMoveWithTheirNotesOnDelete_data() {
  QTest::addColumn<QString>("flags");  // one digit per note
  QTest::addColumn<int>("deleted");
  QTest::addColumn<QString>("left");
  // The digits left are those given with the deleted position taken out: "101" without position 1
  // is "11". The last row differs, because deleting the only note leaves one blank, unsecured
  // note, so "1" becomes "0" and the count stays 1.
  QTest::newRow("first of two, secured") << "10" << 0 << "0";
  QTest::newRow("middle of three") << "101" << 1 << "11";
  QTest::newRow("first of three") << "011" << 0 << "11";
  QTest::newRow("last of three") << "110" << 2 << "11";
  QTest::newRow("the only note") << "1" << 0 << "0";
}

void BankPayablesViewTest::flagsMoveWithTheirNotesOnDelete() {
  QFETCH(QString, flags);
  QFETCH(int, deleted);
  QFETCH(QString, left);
  FormHarness h;
  const int n = static_cast<int>(flags.size());
  h.doc.m_nBankNoteCount = n;
  for (int i = 0; i < n; ++i) {
    SetFieldText(h.doc.m_aBankNotes[i].szBankName, "Bank " + std::to_string(i + 1));
    h.doc.m_abBankNoteSecured[i] = flags[i] == '1' ? SECURED_YES : SECURED_NO;
  }
  auto view = h.Open<V>();
  // The form opens on the first note, so a tab is clicked just for a later one.
  if (deleted > 0) ClickTab(*view, deleted);
  // Delete asks for confirmation while the click is being handled, so the answer has to be waiting
  // beforehand.
  h.services.answers.push_back(IDYES);
  ClickOn(*view, IDC_DELETE_RECORD);

  QCOMPARE(h.doc.m_nBankNoteCount, int(left.size()));
  QString kept;
  // Runs over all the slots and not just those in use: a flag left in a freed slot could turn up
  // again on a note added later.
  for (int i = 0; i < kMaxRecords; ++i) {
    if (i < h.doc.m_nBankNoteCount)
      kept += h.doc.m_abBankNoteSecured[i] == SECURED_YES ? '1' : '0';
    else  // freed slots hold no flag
      QCOMPARE(h.doc.m_abBankNoteSecured[i], int(SECURED_NO));
  }
  QCOMPARE(kept, left);
  // The note shown and its box agree.
  const int shown = view->GetCurrentRecord();
  // Compared directly, which relies on the stored flag values being the same numbers as the box's
  // states, 0 and 1.
  QCOMPARE(view->IsDlgButtonChecked(V::IDC_SECURED), h.doc.m_abBankNoteSecured[shown]);
  QCOMPARE(CollateralEnabled(*view), h.doc.m_abBankNoteSecured[shown] == SECURED_YES);
}

void BankPayablesViewTest::addedNoteStartsUnsecured() {
  FormHarness h;
  // The first note is secured so that the Add has something to undo: controls left as they were
  // would still show a checked box and an enabled collateral.
  h.doc.m_abBankNoteSecured[0] = SECURED_YES;
  auto view = h.Open<V>();
  QVERIFY(CollateralEnabled(*view));
  ClickOn(*view, IDC_ADD_RECORD);
  QCOMPARE(view->GetCurrentRecord(), 1);
  QCOMPARE(view->IsDlgButtonChecked(V::IDC_SECURED), 0);
  QVERIFY(!CollateralEnabled(*view));
  QCOMPARE(TabCaptions(*view), QStringList({"Bank Note 1", "Bank Note 2"}));
  QVERIFY(view->GetEdit(V::IDC_BANK_NAME)->HasFocus());
}

void BankPayablesViewTest::monthlyPaymentInItsOwnEdit() {
  FormHarness h;
  auto view = h.Open<V>();
  ClickOn(*view, IDC_PAY_MONTHLY);
  TypeInto(*view, V::IDC_PAYMENT, "250");
  FocusOn(*view, V::IDC_BANK_NAME);
  // The note stores a yearly figure: 250 a month times 12 is 3000. The edit goes on showing the
  // monthly 250, while the payment total adds up the yearly amounts.
  QCOMPARE(h.doc.m_aBankNotes[0].nPayment, 3000);
  QCOMPARE(Shown(*view, V::IDC_PAYMENT), QString("250"));
  QCOMPARE(GetBankNotePaymentTotal(&h.doc), 3000);
}

void BankPayablesViewTest::collateralTakesFiftyCharacters() {
  FormHarness h;
  // The note must be secured, or the collateral edit would be disabled when the text is typed.
  h.doc.m_abBankNoteSecured[0] = SECURED_YES;
  auto view = h.Open<V>();
  TypeInto(*view, V::IDC_COLLATERAL, QString(60, QChar('c')));
  // The edit holds 49 of the 60 characters before the focus has moved, so the limit acts during
  // typing and not when the text is stored.
  QCOMPARE(Shown(*view, V::IDC_COLLATERAL), QString(49, QChar('c')));
  FocusOn(*view, V::IDC_BANK_NAME);
  QCOMPARE(FieldText(h.doc.m_aBankNotes[0].szCollateral), std::string(49, 'c'));
}

void BankPayablesViewTest::valuesSurviveSaveAndReopen() {
  FormHarness h;
  auto view = h.Open<V>();
  TypeInto(*view, V::IDC_BANK_NAME, "First National");
  TypeInto(*view, V::IDC_BANK_ADDRESS, "1 Main St");
  // Comes before the collateral is typed, since that edit is enabled by this click.
  ClickOn(*view, V::IDC_SECURED);
  TypeInto(*view, V::IDC_COLLATERAL, "Equipment");
  TypeInto(*view, V::IDC_DATE_OPENED, "1/2/2001");
  TypeInto(*view, V::IDC_MATURITY_DATE, "1/2/2011");
  TypeInto(*view, V::IDC_ORIGINAL_AMOUNT, "20000");
  TypeInto(*view, V::IDC_BALANCE, "12500");
  // The period is chosen before the amount, so 2400 is entered as a yearly payment and shows again
  // as 2,400 after reopening.
  ClickOn(*view, IDC_PAY_ANNUAL);
  TypeInto(*view, V::IDC_PAYMENT, "2400");
  // The second note stays blank. It shows that the first note's flag is not spread to others by
  // the save, and that an unnamed note gets its numbered caption back.
  ClickOn(*view, IDC_ADD_RECORD);

  QVERIFY(h.SaveAndReopen(*view));
  QCOMPARE(TabCaptions(*view), QStringList({"First National", "Bank Note 2"}));
  QCOMPARE(Shown(*view, V::IDC_BANK_ADDRESS), QString("1 Main St"));
  QCOMPARE(view->IsDlgButtonChecked(V::IDC_SECURED), 1);
  QVERIFY(CollateralEnabled(*view));
  QCOMPARE(Shown(*view, V::IDC_COLLATERAL), QString("Equipment"));
  QCOMPARE(Shown(*view, V::IDC_DATE_OPENED), QString("1/2/2001"));
  QCOMPARE(Shown(*view, V::IDC_MATURITY_DATE), QString("1/2/2011"));
  QCOMPARE(Shown(*view, V::IDC_ORIGINAL_AMOUNT), QString("20,000"));
  QCOMPARE(Shown(*view, V::IDC_BALANCE), QString("12,500"));
  QCOMPARE(Shown(*view, V::IDC_PAYMENT), QString("2,400"));
  QCOMPARE(view->IsDlgButtonChecked(IDC_PAY_ANNUAL), 1);
  QCOMPARE(Shown(*view, V::IDC_BALANCE_TOTAL), QString("12,500"));
  QCOMPARE(h.doc.m_abBankNoteSecured[1], int(SECURED_NO));
}

QTEST_MAIN(BankPayablesViewTest)
#include "BankPayablesViewTest.moc"
