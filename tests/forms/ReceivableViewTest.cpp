// The receivables form's own rules: the related flag, and a save step that
// compares before it stores.
#include <QTest>

#include "forms/ReceivableView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
using V = CReceivableView;

// Runs the form's tab change even when index is the tab already shown, which makes the form save
// and show that record again.
void ShowTab(V& view, int index) {
  view.GetTabCtrl(IDC_RECORD_TABS)->SetCurSel(index);
  view.OnSelchangeTab();
}
}  // namespace

class ReceivableViewTest : public QObject {
  Q_OBJECT

 private slots:
  void relatedFlagMarksOnlyAChange() {
    FormHarness h;
    auto v = h.Open<V>();
    ClickOn(*v, V::IDC_RELATED);
    QCOMPARE(h.doc.m_aReceivables[0].bRelated, 1);
    QVERIFY(h.doc.IsModified());
    ClickOn(*v, V::IDC_RELATED);
    QCOMPARE(h.doc.m_aReceivables[0].bRelated, 0);
    // The mark left by the clicks is cleared so that a new one could come only from the save step.
    h.doc.SetModifiedFlag(FALSE);
    // Shown again unchanged: nothing to store.
    ShowTab(*v, 0);
    QVERIFY(!h.doc.IsModified());
  }

  // A file may hold a nonzero flag other than 1. The box shows 2 as checked, and the save must
  // compare yes with yes, not 1 with 2, or merely visiting the tab would rewrite the value and
  // mark the document.
  void relatedFlagFromAFileSurvivesATabChange() {
    FormHarness h;
    h.doc.m_aReceivables[0].bRelated = 2;
    h.doc.m_nReceivableCount = 2;
    auto v = h.Open<V>();
    QCOMPARE(v->IsDlgButtonChecked(V::IDC_RELATED), 1);
    ClickTab(*v, 1);
    ClickTab(*v, 0);
    QCOMPARE(v->GetCurrentRecord(), 0);
    QCOMPARE(h.doc.m_aReceivables[0].bRelated, 2);
    QCOMPARE(v->IsDlgButtonChecked(V::IDC_RELATED), 1);
    QVERIFY(!h.doc.IsModified());
  }

  void tabChangeStoresWhatChanged() {
    FormHarness h;
    SetFieldText(h.doc.m_aReceivables[0].szDebtorName, "Sam Smith & Sons");
    h.doc.m_aReceivables[0].nAmountOwing = 1200;
    h.doc.m_aReceivables[1].nAmountOwing = 300;
    h.doc.m_nReceivableCount = 2;
    auto v = h.Open<V>();
    QCOMPARE(v->GetTabCtrl(IDC_RECORD_TABS)->GetItemText(0), std::string("Sam Smith + Sons"));
    QCOMPARE(Shown(*v, V::IDC_TOTAL), QString("1,500"));
    ShowTab(*v, 1);
    QVERIFY(!h.doc.IsModified());

    // Typed but not yet left: the tab change stores it, marked, with the total.
    v->GetEdit(V::IDC_AMOUNT_OWING)->SetWindowText("800");
    v->GetEdit(V::IDC_DEBTOR_NAME)->SetWindowText("Jo Roe");
    ShowTab(*v, 0);
    QVERIFY(h.doc.IsModified());
    QCOMPARE(h.doc.m_aReceivables[1].nAmountOwing, 800);
    QCOMPARE(FieldText(h.doc.m_aReceivables[1].szDebtorName), std::string("Jo Roe"));
    QCOMPARE(v->GetTabCtrl(IDC_RECORD_TABS)->GetItemText(1), std::string("Jo Roe"));
    // 1,200 of the first record plus the new 800 in place of 300.
    QCOMPARE(Shown(*v, V::IDC_TOTAL), QString("2,000"));
  }
};

QTEST_MAIN(ReceivableViewTest)
#include "ReceivableViewTest.moc"
