// The tabbed-record rules on a small form made for the test: credit cards
// with a side array kept slot by slot, at most three records.
#include <QTest>

#include "forms/FieldBinding.h"
#include "forms/TabbedFormView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// Drives the tabbed-record form base through a probe whose plan points at the credit card slots of
// the harness document. The tests put records into h.doc before opening the probe where they need
// them, act through tabs, buttons or typed text, and then compare both the document and the
// controls. Answers to message boxes are queued in h.services before the call that asks for them.
enum : int { IDC_CARD = 100, IDC_SINCE = 101, IDC_LIMIT = 102 };

const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 200, 24},
    {IDC_RECORD_TABS, Ctl::Tabs, "", 7, 32, 200, 80},
    {IDC_CARD, Ctl::Edit, "", 16, 56, 100, 12},
    {IDC_SINCE, Ctl::Edit, "", 16, 72, 60, 12},
    {IDC_LIMIT, Ctl::MoneyEdit, "", 90, 72, 60, 12},
    {IDC_ADD_RECORD, Ctl::Button, "Add", 16, 90, 50, 14},
    {IDC_DELETE_RECORD, Ctl::Button, "Delete", 80, 90, 50, 14},
};
const DlgTemplate kTemplate{220, 120, kItems};

const CFieldBindings<CreditCard> kFields{{
    Bind(IDC_CARD, &CreditCard::szCardName),
    Bind(IDC_SINCE, &CreditCard::szMemberSince),
    Bind(IDC_LIMIT, &CreditCard::nCreditLimit),
}};

TabbedFormPlan ProbePlan() {
  TabbedFormPlan plan;
  plan.records = Slots(&CWortholioDoc::m_aCreditCards);
  plan.count = Count(&CWortholioDoc::m_nCreditCardCount);
  // Slot i of this array belongs to card i, so a delete has to shift both arrays together.
  plan.beside = {Slots(&CWortholioDoc::m_anCashPledged)};
  // Small enough that two adds from the first record reach the limit.
  plan.maximum = 3;
  // Labels a record whose key is empty, followed by its one-based position: index 0 gives "Cards
  // 1".
  plan.defaultName = "Cards";
  plan.key = TextOf(&CreditCard::szCardName);
  plan.second = TextOf(&CreditCard::szMemberSince);
  plan.deleteCaption = "Delete Card";
  plan.firstField = IDC_CARD;
  return plan;
}

class CTabProbe : public CTabbedFormView {
 public:
  explicit CTabProbe(QWidget* parent)
      : CTabbedFormView(parent, kTemplate, "Cards", 18, ProbePlan()) {}
  void ShowRecord() override { kFields.Show(*this, m_pDoc->m_aCreditCards[m_nCur]); }
  void SaveRecord() override { kFields.Save(*this, m_pDoc->m_aCreditCards[m_nCur]); }

 protected:
  void SetTextLimits() override { kFields.Limit(*this); }
  // The tab label is built from two of these fields, so it is refreshed after a store that reports
  // true.
  void OnKillFocusField(int nID) override {
    if (kFields.Store(*this, nID, m_pDoc->m_aCreditCards[m_nCur])) RefreshTabLabel();
  }
};

// Three cards, each with its side answer, shown on a probe.
void FillThree(FormHarness& h) {
  const char* names[] = {"Red", "Blue", "Green"};
  for (int i = 0; i < 3; ++i) {
    SetFieldText(h.doc.m_aCreditCards[i].szCardName, names[i]);
    // Limits 100, 200, 300 and side values 1, 2, 3 differ by slot, so a moved value shows where it
    // came from.
    h.doc.m_aCreditCards[i].nCreditLimit = 100 * (i + 1);
    h.doc.m_anCashPledged[i] = i + 1;
  }
  // The slots exist whether used or not; this count is what makes three of them records.
  h.doc.m_nCreditCardCount = 3;
}
}  // namespace

class TabbedFormTest : public QObject {
  Q_OBJECT

 private slots:
  void tabLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("since");
    QTest::addColumn<QString>("label");
    // The second text does not make a label without the key, so the default name is used here.
    QTest::newRow("no key") << ""
                            << "1999"
                            << "Cards 1";
    QTest::newRow("key only") << "Gold"
                              << ""
                              << "Gold";
    QTest::newRow("key and second") << "Gold"
                                    << "1999"
                                    << "Gold-1999";
    // An ampersand in a tab caption marks a mnemonic, so the label carries a plus sign in its
    // place.
    QTest::newRow("ampersand") << "A&B"
                               << ""
                               << "A+B";
  }
  void tabLabels() {
    QFETCH(QString, name);
    QFETCH(QString, since);
    QFETCH(QString, label);
    FormHarness h;
    SetFieldText(h.doc.m_aCreditCards[0].szCardName, name.toStdString());
    SetFieldText(h.doc.m_aCreditCards[0].szMemberSince, since.toStdString());
    auto v = h.Open<CTabProbe>();
    QCOMPARE(QString::fromStdString(v->GetTabLabel(0)), label);
  }

  void addStopsAtTheMaximum() {
    FormHarness h;
    auto v = h.Open<CTabProbe>();
    TypeInto(*v, IDC_CARD, "Red");
    v->OnAddRecord();
    // The record left was saved before the new one was shown.
    QCOMPARE(QString(h.doc.m_aCreditCards[0].szCardName), QString("Red"));
    // The form opened with one record, so the first add makes index 1 current and the second
    // brings the count to 3.
    QCOMPARE(v->GetCurrentRecord(), 1);
    QCOMPARE(Shown(*v, IDC_CARD), QString());
    v->OnAddRecord();
    QCOMPARE(v->GetRecordCount(), 3);
    QVERIFY(!v->GetButton(IDC_ADD_RECORD)->IsWindowEnabled());
    // A click on the disabled button must leave the count alone.
    ClickOn(*v, IDC_ADD_RECORD);
    QCOMPARE(v->GetRecordCount(), 3);
    QVERIFY(h.doc.IsModified());
  }

  void deleteMovesRecordsAndSideDataDown() {
    FormHarness h;
    FillThree(h);
    auto v = h.Open<CTabProbe>();
    // Setting the selection from code does not notify the form, so the handler is called by hand.
    v->GetTabCtrl(IDC_RECORD_TABS)->SetCurSel(1);
    v->OnSelchangeTab();
    h.services.answers.push_back(IDYES);
    v->OnDeleteRecord();
    QCOMPARE(QString::fromStdString(h.services.messages.at(0).text),
             QString("Delete Blue.\nAre you sure?"));
    QCOMPARE(h.doc.m_nCreditCardCount, 2);
    // Deleting index 1 moves Green from slot 2 to slot 1 with its limit of 300 and side value 3,
    // and blanks slot 2.
    QCOMPARE(QString(h.doc.m_aCreditCards[1].szCardName), QString("Green"));
    QCOMPARE(h.doc.m_aCreditCards[1].nCreditLimit, 300);
    QCOMPARE(h.doc.m_anCashPledged[1], 3);
    QCOMPARE(h.doc.m_anCashPledged[2], 0);
    QCOMPARE(h.doc.m_aCreditCards[2].szCardName[0], '\0');
    // After a delete the form goes back to the first record, not to the neighbour of the one
    // removed.
    QCOMPARE(v->GetCurrentRecord(), 0);
    QCOMPARE(Shown(*v, IDC_CARD), QString("Red"));
  }

  void deletingTheLastRecordLeavesOneEmpty() {
    FormHarness h;
    SetFieldText(h.doc.m_aCreditCards[0].szCardName, "Red");
    h.doc.m_anCashPledged[0] = 1;
    h.doc.m_nCreditCardCount = 1;
    auto v = h.Open<CTabProbe>();
    // Answering No first shows that the record goes only on a Yes.
    h.services.answers.push_back(IDNO);
    v->OnDeleteRecord();
    QCOMPARE(QString(h.doc.m_aCreditCards[0].szCardName), QString("Red"));
    h.services.answers.push_back(IDYES);
    v->OnDeleteRecord();
    // The count does not fall to 0: the one record left is emptied in place, its side value is
    // zeroed, and its tab returns to the default name.
    QCOMPARE(h.doc.m_nCreditCardCount, 1);
    QCOMPARE(h.doc.m_aCreditCards[0].szCardName[0], '\0');
    QCOMPARE(h.doc.m_anCashPledged[0], 0);
    QCOMPARE(QString::fromStdString(v->GetTabCtrl(IDC_RECORD_TABS)->GetItemText(0)),
             QString("Cards 1"));
  }
};

QTEST_MAIN(TabbedFormTest)
#include "TabbedFormTest.moc"
