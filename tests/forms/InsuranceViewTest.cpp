// The life insurance form's own rules: the net cash value kept as cash value
// less loan, the note on a cash value that reaches the face amount, and tab
// changes that store nothing.
#include <QTest>

#include "document/Formatting.h"
#include "forms/InsuranceView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
using V = CInsuranceView;
}  // namespace

// Each case opens the form on a fresh FormHarness, drives its controls, then compares the stored
// policy, the displayed text or the messages the harness collected. Edits are stored on losing the
// focus or by Add, so a case that types must do one of these before it reads the document.
class InsuranceViewTest : public QObject {
  Q_OBJECT

 private slots:
  void netCashValue_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("cash");
    QTest::addColumn<QString>("loan");
    QTest::addColumn<int>("net");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("notes");
    // 5000 less 1500 is 3500, and cash below the 50000 face gives no note.
    QTest::newRow("cash less loan") << "50000"
                                    << "5000"
                                    << "1500" << 3500 << "3,500" << 0;
    // The net value may fall below zero: 1000 less 1500 is stored as -500 and displayed in
    // parentheses.
    QTest::newRow("loan above cash") << "50000"
                                     << "1000"
                                     << "1500" << -500 << "(500)" << 0;
    // An empty face amount counts as 0, so a cash value of 5000 already reaches it and the note
    // appears.
    QTest::newRow("no face amount yet") << ""
                                        << "5000"
                                        << "" << 5000 << "5,000" << 1;
    // Equality is enough for the note; cash need not exceed face.
    QTest::newRow("cash at face") << "5000"
                                  << "5000"
                                  << "" << 5000 << "5,000" << 1;
  }
  void netCashValue() {
    QFETCH(QString, face);
    QFETCH(QString, cash);
    QFETCH(QString, loan);
    QFETCH(int, net);
    QFETCH(QString, shown);
    QFETCH(int, notes);
    FormHarness h;
    h.doc.m_aLifePolicies[1].nNetCashValue = 100;  // another policy counts in the total
    h.doc.m_nLifePolicyCount = 2;
    auto v = h.Open<V>();
    TypeInto(*v, V::IDC_FACE_AMOUNT, face);
    TypeInto(*v, V::IDC_CASH_VALUE, cash);
    TypeInto(*v, V::IDC_LOAN_AMOUNT, loan);
    // The loan was typed last and still has the focus; leaving it stores it and brings the net
    // value up to date.
    FocusOn(*v, V::IDC_COMPANY);
    const LifePolicy& p = h.doc.m_aLifePolicies[0];
    QCOMPARE(p.nNetCashValue, net);
    QCOMPARE(Shown(*v, V::IDC_NET_CASH_VALUE), shown);
    // The total adds the second policy's 100, so the first row expects 3500 + 100 = 3600.
    QCOMPARE(Shown(*v, V::IDC_TOTAL), QString::fromStdString(FormatDollars(net + 100)));
    QCOMPARE(int(h.services.messages.size()), notes);
    // The message list is indexed only when a note is expected, as it is empty in the other rows.
    // Both rows with a note type a cash value of 5000, hence the constant below.
    if (notes > 0) {
      QCOMPARE(QString::fromStdString(h.services.messages[0].caption), QString("Insurance Note"));
      QCOMPARE(p.nCashValue, 5000);  // the value stays stored
    }
  }

  void tabsNamedCompanyThenInsured() {
    FormHarness h;
    auto v = h.Open<V>();
    TypeInto(*v, V::IDC_INSURED, "Jo Roe");
    FocusOn(*v, V::IDC_BENEFICIARY);
    // An insured without a company leaves the numbered default; once the company is there, the
    // caption joins the two with a hyphen.
    QCOMPARE(v->GetTabCtrl(IDC_RECORD_TABS)->GetItemText(0), std::string("Life Insurance 1"));
    TypeInto(*v, V::IDC_COMPANY, "Acme Life");
    FocusOn(*v, V::IDC_BENEFICIARY);
    QCOMPARE(v->GetTabCtrl(IDC_RECORD_TABS)->GetItemText(0), std::string("Acme Life-Jo Roe"));
  }

  void addSavesAndTabChangeDoesNot() {
    FormHarness h;
    auto v = h.Open<V>();
    // The texts are set without moving the focus, so it is the save step of Add that has to store
    // them and work out the net value: 4000 with no loan stays 4000.
    v->GetEdit(V::IDC_CASH_VALUE)->SetWindowText("4000");
    v->GetEdit(V::IDC_FACE_AMOUNT)->SetWindowText("90000");
    ClickOn(*v, IDC_ADD_RECORD);
    QCOMPARE(h.doc.m_aLifePolicies[0].nCashValue, 4000);
    QCOMPARE(h.doc.m_aLifePolicies[0].nNetCashValue, 4000);
    QVERIFY(h.services.messages.empty());  // the save step gives no note

    // Typed on the new policy, not left, then another tab: not stored.
    v->GetEdit(V::IDC_FACE_AMOUNT)->SetWindowText("123");
    // SetCurSel moves the selection without the notification a user's click would bring, so the
    // handler is called by hand.
    v->GetTabCtrl(IDC_RECORD_TABS)->SetCurSel(0);
    v->OnSelchangeTab();
    QCOMPARE(h.doc.m_aLifePolicies[1].nFaceAmount, 0);
    QCOMPARE(Shown(*v, V::IDC_FACE_AMOUNT), QString("90,000"));
  }
};

QTEST_MAIN(InsuranceViewTest)
#include "InsuranceViewTest.moc"
