// The taxes form: the debts and their total, and "Taxes Current?", which a
// statement needs answered before it prints.
#include <QTest>

#include "document/SectionTotals.h"
#include "forms/TaxesView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
using V = CTaxesView;

bool TaxesBlock(const CWortholioDoc& doc) {
  return (GetPrintBlockers(&doc) & PRINTBLOCK_TAXES_CURRENT) != 0;
}
}  // namespace

class TaxesViewTest : public QObject {
  Q_OBJECT

 private slots:
  void answers_data();
  void answers();
  void debtsAndTheirTotal();
  void statementMadeInTheProgramGetsPastTheTaxesBlocker();
};

void TaxesViewTest::answers_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<int>("answer");
  QTest::newRow("yes") << int(V::IDC_TAXES_CURRENT_YES) << int(TAXES_CURRENT);
  QTest::newRow("no") << int(V::IDC_TAXES_CURRENT_NO) << int(TAXES_NOT_CURRENT);
}

void TaxesViewTest::answers() {
  QFETCH(int, box);
  QFETCH(int, answer);
  const int other =
      box == V::IDC_TAXES_CURRENT_YES ? V::IDC_TAXES_CURRENT_NO : V::IDC_TAXES_CURRENT_YES;
  FormHarness h;
  auto view = h.Open<V>();
  QCOMPARE(view->IsDlgButtonChecked(V::IDC_TAXES_CURRENT_YES), 0);
  QCOMPARE(view->IsDlgButtonChecked(V::IDC_TAXES_CURRENT_NO), 0);

  ClickOn(*view, box);
  QCOMPARE(h.doc.m_nTaxesCurrent, answer);
  QCOMPARE(view->IsDlgButtonChecked(box), 1);
  QCOMPARE(view->IsDlgButtonChecked(other), 0);
  QVERIFY(h.doc.IsModified());

  // The same answer twice marks the statement once.
  h.doc.SetModifiedFlag(FALSE);
  ClickOn(*view, box);
  QVERIFY(!h.doc.IsModified());
  QCOMPARE(view->IsDlgButtonChecked(box), 1);

  // The other answer is a change; there is no way back to unanswered.
  ClickOn(*view, other);
  QVERIFY(h.doc.IsModified());
  QCOMPARE(view->IsDlgButtonChecked(box), 0);
  QCOMPARE(view->IsDlgButtonChecked(other), 1);
  QVERIFY(h.doc.m_nTaxesCurrent != TAXES_UNANSWERED && h.doc.m_nTaxesCurrent != answer);
}

void TaxesViewTest::debtsAndTheirTotal() {
  FormHarness h;
  h.doc.m_nOtherTaxDebt = 250;
  auto view = h.Open<V>();
  QCOMPARE(Shown(*view, V::IDC_TAX_DEBT_TOTAL), QString("250"));
  TypeInto(*view, V::IDC_INCOME_TAX_DEBT, "1000");
  FocusOn(*view, V::IDC_OTHER_TAX_DEBT);
  QCOMPARE(h.doc.m_nIncomeTaxDebt, 1000);
  QCOMPARE(Shown(*view, V::IDC_INCOME_TAX_DEBT), QString("1,000"));
  QCOMPARE(Shown(*view, V::IDC_TAX_DEBT_TOTAL), QString("1,250"));
  QVERIFY(h.doc.IsModified());
  // Leaving a debt unchanged stores nothing.
  h.doc.SetModifiedFlag(FALSE);
  FocusOn(*view, V::IDC_INCOME_TAX_DEBT);
  QVERIFY(!h.doc.IsModified());
}

void TaxesViewTest::statementMadeInTheProgramGetsPastTheTaxesBlocker() {
  FormHarness h;
  QVERIFY(h.doc.OnNewDocument());
  auto view = h.Open<V>();
  QVERIFY(TaxesBlock(h.doc));
  TypeInto(*view, V::IDC_OTHER_TAX_DEBT, "800");
  ClickOn(*view, V::IDC_TAXES_CURRENT_YES);
  QVERIFY(!TaxesBlock(h.doc));

  // Saved and opened again, the answer and the debts are still there.
  QVERIFY(h.SaveAndReopen(*view));
  QVERIFY(!TaxesBlock(h.doc));
  QCOMPARE(view->IsDlgButtonChecked(V::IDC_TAXES_CURRENT_YES), 1);
  QCOMPARE(view->IsDlgButtonChecked(V::IDC_TAXES_CURRENT_NO), 0);
  QCOMPARE(Shown(*view, V::IDC_OTHER_TAX_DEBT), QString("800"));
  QCOMPARE(Shown(*view, V::IDC_TAX_DEBT_TOTAL), QString("800"));
}

QTEST_MAIN(TaxesViewTest)
#include "TaxesViewTest.moc"
