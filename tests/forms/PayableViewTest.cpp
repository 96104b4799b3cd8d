// The credit cards and other notes payable forms, one shape in two
// configurations: each case runs on both.
#include <QTest>
#include <functional>

#include "document/SectionTotals.h"
#include "forms/CCView.h"
#include "forms/OtherPayablesView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// One record of the shape as the tests see it, whichever form.
struct PayableRecord {
  // These point into the document's own record, so the tests can set values through them as well
  // as read them; they are good only while the harness's document lives. A bare char pointer
  // carries no length, so writers must pass the field size themselves.
  char* name;
  char* year;
  std::int32_t* limit;
  std::int32_t* balance;
  std::int32_t* payment;
  std::int32_t* kind;
};

// Hides what differs between the two forms: control ids, texts, and the document members behind
// them. The functions take the harness or the document as an argument, so one Shape holds no state
// of a particular test.
struct Shape {
  int nameId, yearId, totalId;
  QString defaultName;
  QString deleteCaption;
  std::function<std::unique_ptr<CPayableView>(FormHarness&)> open;
  // Returns a reference so that a test can assign the number of records before the form opens.
  std::function<std::int32_t&(CWortholioDoc&)> count;
  std::function<PayableRecord(CWortholioDoc&, int)> record;
  std::function<std::int32_t(const CWortholioDoc*)> total;
};

// Both record types use the same names for their four numbers, so a template can take those
// addresses; the text members are named differently and are passed in.
template <class Rec>
PayableRecord Fields(Rec& r, char* name, char* year) {
  return {name, year, &r.nCreditLimit, &r.nBalance, &r.nPayment, &r.nPaymentKind};
}

// Form 0 is credit cards and any other number is other notes. The values are given by position and
// must stay in the order of Shape's members: two swapped ids or two swapped texts would still
// compile.
Shape ShapeOf(int form) {
  if (form == 0)
    return {CCCView::IDC_CARD_NAME,
            CCCView::IDC_MEMBER_SINCE,
            CCCView::IDC_BALANCE_TOTAL,
            "Credit Cards",
            "Delete Credit Card",
            [](FormHarness& h) { return h.Open<CCCView>(); },
            [](CWortholioDoc& d) -> std::int32_t& { return d.m_nCreditCardCount; },
            [](CWortholioDoc& d, int i) {
              CreditCard& c = d.m_aCreditCards[i];
              return Fields(c, c.szCardName, c.szMemberSince);
            },
            &GetCreditCardBalanceTotal};
  return {COtherPayablesView::IDC_ACCOUNT_NAME,
          COtherPayablesView::IDC_DATE_OPENED,
          COtherPayablesView::IDC_BALANCE_TOTAL,
          "Other Payables",
          "Other Notes Payable",
          [](FormHarness& h) { return h.Open<COtherPayablesView>(); },
          [](CWortholioDoc& d) -> std::int32_t& { return d.m_nOtherNoteCount; },
          [](CWortholioDoc& d, int i) {
            OtherNote& n = d.m_aOtherNotes[i];
            return Fields(n, n.szAccountName, n.szDateOpened);
          },
          &GetOtherNoteBalanceTotal};
}

// The numbers here are the ones ShapeOf tests for, so the two have to change together.
void AddForms() {
  QTest::addColumn<int>("form");
  QTest::newRow("credit cards") << 0;
  QTest::newRow("other notes") << 1;
}
}  // namespace

// Each case has a _data slot that Qt Test finds by name and runs first, so the body runs once per
// form. The bodies fetch the form number, build its Shape and reach the form and the document
// through it, except for ids both forms share through CPayableView.
class PayableViewTest : public QObject {
  Q_OBJECT

 private slots:
  void captionsFollowTheName_data() { AddForms(); }
  void captionsFollowTheName();
  void monthlyPaymentIsStoredYearly_data() { AddForms(); }
  void monthlyPaymentIsStoredYearly();
  void paymentBoxesAreAGroup_data() { AddForms(); }
  void paymentBoxesAreAGroup();
  void balanceTotalFollowsBalanceAndDelete_data() { AddForms(); }
  void balanceTotalFollowsBalanceAndDelete();
  void tabChangeEnablesAddBelowTheMaximum_data() { AddForms(); }
  void tabChangeEnablesAddBelowTheMaximum();
  void valuesSurviveSaveAndReopen_data() { AddForms(); }
  void valuesSurviveSaveAndReopen();
};

void PayableViewTest::captionsFollowTheName() {
  QFETCH(int, form);
  const Shape s = ShapeOf(form);
  FormHarness h;
  s.count(h.doc) = 2;
  // The size is passed because name is a bare pointer. The ampersand in the name is expected to
  // become a plus in the tab caption, while a record with no name gets the default name and its
  // number.
  SetFieldText(s.record(h.doc, 1).name, 50, "R&D Card");
  auto view = s.open(h);
  QCOMPARE(TabCaptions(*view), QStringList({s.defaultName + " 1", "R+D Card"}));
  // The year takes no part in the caption.
  TypeInto(*view, s.yearId, "1999");
  FocusOn(*view, s.nameId);
  QCOMPARE(TabCaptions(*view).front(), s.defaultName + " 1");
  TypeInto(*view, s.nameId, "Gold");
  // The caption changes when the name is stored, which takes leaving the name edit.
  FocusOn(*view, s.yearId);
  QCOMPARE(TabCaptions(*view), QStringList({"Gold", "R+D Card"}));
  QCOMPARE(std::string(s.record(h.doc, 0).name), std::string("Gold"));
  QCOMPARE(std::string(s.record(h.doc, 0).year), std::string("1999"));
  QVERIFY(h.doc.IsModified());

  // Queued ahead of the click that asks. The question names the record by its caption, here Gold.
  h.services.answers.push_back(IDYES);
  ClickOn(*view, IDC_DELETE_RECORD);
  QCOMPARE(QString::fromStdString(h.services.messages.at(0).caption), s.deleteCaption);
  QCOMPARE(QString::fromStdString(h.services.messages.at(0).text),
           QString("Delete Gold.\nAre you sure?"));
}

void PayableViewTest::monthlyPaymentIsStoredYearly() {
  QFETCH(int, form);
  const Shape s = ShapeOf(form);
  FormHarness h;
  auto view = s.open(h);
  // Monthly is ticked first so that 50 is read as a month's amount and stored as 50 * 12 = 600.
  ClickOn(*view, IDC_PAY_MONTHLY);
  TypeInto(*view, CPayableView::IDC_PAYMENT, "50");
  FocusOn(*view, s.nameId);
  PayableRecord r = s.record(h.doc, 0);
  QCOMPARE(*r.kind, int(PAYKIND_MONTHLY));
  QCOMPARE(*r.payment, 600);
  QCOMPARE(Shown(*view, CPayableView::IDC_PAYMENT), QString("50"));
  QVERIFY(h.services.messages.empty());
}

void PayableViewTest::paymentBoxesAreAGroup() {
  QFETCH(int, form);
  const Shape s = ShapeOf(form);
  FormHarness h;
  *s.record(h.doc, 0).payment = 1200;
  auto view = s.open(h);
  // Whether the boxes tick themselves or not, the rules set both.
  ClickOn(*view, IDC_PAY_MONTHLY);
  // Annual takes over from Monthly, and the stored 1200 is displayed whole instead of as 100.
  ClickOn(*view, IDC_PAY_ANNUAL);
  QCOMPARE(view->IsDlgButtonChecked(IDC_PAY_MONTHLY), 0);
  QCOMPARE(view->IsDlgButtonChecked(IDC_PAY_ANNUAL), 1);
  QCOMPARE(*s.record(h.doc, 0).kind, int(PAYKIND_ANNUAL));
  QCOMPARE(Shown(*view, CPayableView::IDC_PAYMENT), QString("1,200"));
  // The second click on the ticked box clears the group, and the stored payment goes with the
  // kind.
  ClickOn(*view, IDC_PAY_ANNUAL);
  QCOMPARE(view->IsDlgButtonChecked(IDC_PAY_MONTHLY), 0);
  QCOMPARE(view->IsDlgButtonChecked(IDC_PAY_ANNUAL), 0);
  QCOMPARE(*s.record(h.doc, 0).kind, int(PAYKIND_NONE));
  QCOMPARE(*s.record(h.doc, 0).payment, 0);
}

void PayableViewTest::balanceTotalFollowsBalanceAndDelete() {
  QFETCH(int, form);
  const Shape s = ShapeOf(form);
  FormHarness h;
  // Two records, so that the total adds a balance that is not on display: 0 + 700 at first, then
  // 300 + 700 = 1000 once the first balance is left.
  s.count(h.doc) = 2;
  *s.record(h.doc, 1).balance = 700;
  auto view = s.open(h);
  QCOMPARE(Shown(*view, s.totalId), QString("700"));
  TypeInto(*view, CPayableView::IDC_BALANCE, "300");
  FocusOn(*view, s.nameId);
  QCOMPARE(*s.record(h.doc, 0).balance, 300);
  QCOMPARE(Shown(*view, s.totalId), QString("1,000"));
  // The same sum taken straight from the document shows that the box and the stored balances
  // agree.
  QCOMPARE(s.total(&h.doc), 1000);
  // A deleted record's slot is zeroed and no longer counts.
  ClickTab(*view, 1);
  // Tab 1 holds the 700, so deleting it leaves the 300 of the first record.
  h.services.answers.push_back(IDYES);
  ClickOn(*view, IDC_DELETE_RECORD);
  QCOMPARE(Shown(*view, s.totalId), QString("300"));
  QCOMPARE(s.total(&h.doc), 300);
}

void PayableViewTest::tabChangeEnablesAddBelowTheMaximum() {
  QFETCH(int, form);
  const Shape s = ShapeOf(form);
  FormHarness h;
  s.count(h.doc) = 2;
  auto view = s.open(h);
  // Add is turned off by hand, so finding it enabled afterwards proves that the tab change itself
  // turned it on.
  view->EnableDlgItem(IDC_ADD_RECORD, FALSE);
  ClickTab(*view, 1);
  QVERIFY(view->GetDlgItem(IDC_ADD_RECORD)->IsWindowEnabled());
  QVERIFY(view->GetEdit(s.nameId)->HasFocus());
}

void PayableViewTest::valuesSurviveSaveAndReopen() {
  QFETCH(int, form);
  const Shape s = ShapeOf(form);
  FormHarness h;
  auto view = s.open(h);
  TypeInto(*view, s.nameId, "First Visa");
  TypeInto(*view, s.yearId, "2004");
  TypeInto(*view, CPayableView::IDC_CREDIT_LIMIT, "5000");
  TypeInto(*view, CPayableView::IDC_BALANCE, "1250");
  ClickOn(*view, IDC_PAY_MONTHLY);
  TypeInto(*view, CPayableView::IDC_PAYMENT, "75");
  ClickOn(*view, IDC_ADD_RECORD);
  TypeInto(*view, s.nameId, "Store Card");
  // Leaving the name stores the second record's caption text before the file is written.
  FocusOn(*view, s.yearId);

  QVERIFY(h.SaveAndReopen(*view));
  QVERIFY(!h.doc.IsModified());
  // The form comes back on the first record, which the checks below read. The second has no
  // balance, so the total equals the first one's 1,250.
  QCOMPARE(TabCaptions(*view), QStringList({"First Visa", "Store Card"}));
  QCOMPARE(Shown(*view, s.nameId), QString("First Visa"));
  QCOMPARE(Shown(*view, s.yearId), QString("2004"));
  QCOMPARE(Shown(*view, CPayableView::IDC_CREDIT_LIMIT), QString("5,000"));
  QCOMPARE(Shown(*view, CPayableView::IDC_BALANCE), QString("1,250"));
  QCOMPARE(Shown(*view, CPayableView::IDC_PAYMENT), QString("75"));
  QCOMPARE(view->IsDlgButtonChecked(IDC_PAY_MONTHLY), 1);
  QCOMPARE(Shown(*view, s.totalId), QString("1,250"));
  // 75 a month was stored as 75 * 12 = 900 and divided back to 75 for the edit.
  QCOMPARE(*s.record(h.doc, 0).payment, 900);
}

QTEST_MAIN(PayableViewTest)
#include "PayableViewTest.moc"
