// The other liabilities form: every row's payment block answers to its own
// boxes and edit, the total is of the balances only, and the rows come back
// after a save and an open.
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "document/Formatting.h"
#include "forms/OtherLiabilitiesView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
using V = COtherLiabilitiesView;
QString Dollars(std::int32_t n) { return QString::fromStdString(FormatDollars(n)); }

// Adds one data row per liability line, so a failure names the row whose controls are mixed up.
void AddRows() {
  QTest::addColumn<int>("row");
  for (int r = 0; r < kOtherLiabilityLines; ++r)
    QTest::newRow(qPrintable(QString("row %1").arg(r))) << r;
}

// The view keeps its control ids in arrays indexed by row, so a row number is enough to reach a
// control.
bool PaymentEnabled(const V& v, int r) { return v.GetEdit(V::kPayment[r])->IsWindowEnabled(); }
}  // namespace

// The cases work on h.doc and the open view side by side: values set before Open test what is
// displayed, while clicks and typing followed by a focus move test what is stored. Payments are
// kept as yearly amounts in the document and divided by twelve for display when the kind is
// monthly.
class OtherLiabilitiesViewTest : public QObject {
  Q_OBJECT

 private slots:
  void showsEachRowsPaymentBlock() {
    FormHarness h;
    // A reference to an array of exactly this length: the case stops compiling if the document's
    // array and the constant differ.
    OtherLiability(&rows)[kOtherLiabilityLines] = h.doc.m_aOtherLiabilities;
    const std::int32_t kinds[] = {PAYKIND_MONTHLY, PAYKIND_ANNUAL, PAYKIND_NONE, PAYKIND_MONTHLY,
                                  PAYKIND_NONE};
    for (int r = 0; r < kOtherLiabilityLines; ++r) {
      rows[r].nBalance = 10000 * (r + 1);
      // The same yearly 1000 in each row makes the kind the only cause of a difference: monthly
      // shows 1000 / 12 = 83, annual and none show 1,000, and none also leaves the edit disabled.
      rows[r].nPayment = 1000;
      rows[r].nPaymentKind = kinds[r];
    }
    auto v = h.Open<V>();
    const char* shown[] = {"83", "1,000", "1,000", "83", "1,000"};
    for (int r = 0; r < kOtherLiabilityLines; ++r) {
      QCOMPARE(Shown(*v, V::kBalance[r]), Dollars(10000 * (r + 1)));
      QCOMPARE(Shown(*v, V::kPayment[r]), QString(shown[r]));
      QCOMPARE(PaymentEnabled(*v, r), kinds[r] != PAYKIND_NONE);
      QCOMPARE(v->IsDlgButtonChecked(V::kMonthly[r]), kinds[r] == PAYKIND_MONTHLY ? 1 : 0);
      QCOMPARE(v->IsDlgButtonChecked(V::kAnnual[r]), kinds[r] == PAYKIND_ANNUAL ? 1 : 0);
    }
    // The payments are in no total of the form.
    QCOMPARE(Shown(*v, V::IDC_TOTAL), Dollars(150000));
    // The display drops a fraction, and 83 * 12 would be 996, so opening the form must not count
    // as a change.
    QVERIFY(!h.doc.IsModified());
  }

  void aRowsBoxesAndEditChangeOnlyThatRow_data() { AddRows(); }
  void aRowsBoxesAndEditChangeOnlyThatRow() {
    QFETCH(int, row);
    FormHarness h;
    auto v = h.Open<V>();
    // Ticking the box comes first because it enables the row's payment edit, which the typing
    // below needs.
    ClickOn(*v, V::kMonthly[row]);
    for (int r = 0; r < kOtherLiabilityLines; ++r) QCOMPARE(PaymentEnabled(*v, r), r == row);
    QVERIFY(h.doc.IsModified());

    TypeInto(*v, V::kPayment[row], "100");
    FocusOn(*v, V::kDescription[0]);
    // 100 a month is stored as 1200 a year, and the edit still shows the monthly figure.
    QCOMPARE(h.doc.m_aOtherLiabilities[row].nPayment, 1200);
    QCOMPARE(Shown(*v, V::kPayment[row]), QString("100"));

    // Changing the kind keeps the yearly amount: 1200 stays stored and is now displayed undivided.
    // Monthly is unticked with it.
    ClickOn(*v, V::kAnnual[row]);
    QCOMPARE(h.doc.m_aOtherLiabilities[row].nPaymentKind, PAYKIND_ANNUAL);
    QCOMPARE(Shown(*v, V::kPayment[row]), Dollars(1200));
    QCOMPARE(v->IsDlgButtonChecked(V::kMonthly[row]), 0);

    // A click on the ticked box leaves the row without a kind, which also zeroes the payment and
    // disables the edit.
    ClickOn(*v, V::kAnnual[row]);
    QCOMPARE(h.doc.m_aOtherLiabilities[row].nPaymentKind, PAYKIND_NONE);
    QCOMPARE(h.doc.m_aOtherLiabilities[row].nPayment, 0);
    QVERIFY(!PaymentEnabled(*v, row));
    QCOMPARE(v->IsDlgButtonChecked(V::kAnnual[row]), 0);

    for (int r = 0; r < kOtherLiabilityLines; ++r) {
      if (r == row) continue;
      QCOMPARE(h.doc.m_aOtherLiabilities[r].nPayment, 0);
      QCOMPARE(h.doc.m_aOtherLiabilities[r].nPaymentKind, PAYKIND_NONE);
    }
  }

  // An emptied balance is stored as 0, so 400 + 600 falls to 400; 2000 typed in a row that was
  // empty then lifts it to 2400.
  void aBalanceStoredRefreshesTheTotal() {
    FormHarness h;
    h.doc.m_aOtherLiabilities[0].nBalance = 400;
    h.doc.m_aOtherLiabilities[4].nBalance = 600;
    auto v = h.Open<V>();
    TypeInto(*v, V::kBalance[4], "");
    FocusOn(*v, V::kDescription[0]);
    QCOMPARE(h.doc.m_aOtherLiabilities[4].nBalance, 0);
    QCOMPARE(Shown(*v, V::IDC_TOTAL), Dollars(400));
    TypeInto(*v, V::kBalance[2], "2000");
    FocusOn(*v, V::kDescription[0]);
    QCOMPARE(Shown(*v, V::IDC_TOTAL), Dollars(2400));
  }

  void rowsSurviveSaveAndReopen() {
    FormHarness h;
    auto v = h.Open<V>();
    for (int r = 0; r < kOtherLiabilityLines; ++r) {
      TypeInto(*v, V::kDescription[r], QString("Note & %1").arg(r));
      TypeInto(*v, V::kBalance[r], QString::number(5000 + r));
      // Even rows are monthly and odd rows annual, so both ways of storing go through the file.
      // The box is clicked before the amount is typed, while the payment edit is still disabled.
      ClickOn(*v, r % 2 == 0 ? V::kMonthly[r] : V::kAnnual[r]);
      TypeInto(*v, V::kPayment[r], QString::number(10 + r));
    }
    // The last payment still has the focus; leaving it stores it before the save.
    FocusOn(*v, V::kDescription[0]);

    QTemporaryDir dir;
    const std::string path = (dir.path() + "/other.fis").toStdString();
    QVERIFY(h.doc.OnSaveDocument(path));
    // The document is emptied between save and open, and the check below confirms it, so the
    // values compared later can come only from the file.
    QVERIFY(h.doc.OnNewDocument());
    QCOMPARE(h.doc.m_aOtherLiabilities[4].nPaymentKind, PAYKIND_NONE);
    QVERIFY(h.doc.OnOpenDocument(path));
    // Opening fills the document; the view, still open from before, has to load its controls
    // again.
    v->OnInitialUpdate();
    for (int r = 0; r < kOtherLiabilityLines; ++r) {
      const bool monthly = r % 2 == 0;
      QCOMPARE(Shown(*v, V::kDescription[r]), QString("Note & %1").arg(r));
      QCOMPARE(Shown(*v, V::kBalance[r]), Dollars(5000 + r));
      QCOMPARE(Shown(*v, V::kPayment[r]), Dollars(10 + r));
      // Row 0 typed 10 a month and stores 120; row 1 typed 11 a year and stores 11.
      QCOMPARE(h.doc.m_aOtherLiabilities[r].nPayment, (10 + r) * (monthly ? 12 : 1));
      QCOMPARE(v->IsDlgButtonChecked(V::kMonthly[r]), monthly ? 1 : 0);
      QCOMPARE(v->IsDlgButtonChecked(V::kAnnual[r]), monthly ? 0 : 1);
    }
    // The balances 5000 to 5004 add up to 25010.
    QCOMPARE(Shown(*v, V::IDC_TOTAL), Dollars(25010));
  }
};

QTEST_MAIN(OtherLiabilitiesViewTest)
#include "OtherLiabilitiesViewTest.moc"
