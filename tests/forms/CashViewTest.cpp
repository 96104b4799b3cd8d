// The cash form's own rules: the account-type list, the pledged pair, the
// address taken over from another account at the same institution, and the
// pledged answers and names on account that move with their accounts.
#include <QComboBox>
#include <QTest>
#include <cstring>

#include "forms/CashView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
using V = CCashView;

// Fills two fields of one slot and leaves the account count alone; a test that uses a second slot
// sets the count itself.
void SetAccount(CWortholioDoc& doc, int i, const char* bank, const char* address) {
  SetFieldText(doc.m_aCashAccounts[i].szInstitution, bank);
  SetFieldText(doc.m_aCashAccounts[i].szAddress, address);
}

// Selects the tab and then calls the handler directly, so the switch does not depend on the
// selection call sending a notification.
void ShowTab(V& view, int index) {
  view.GetTabCtrl(IDC_RECORD_TABS)->SetCurSel(index);
  view.OnSelchangeTab();
}

// A list item chosen as the user does: the focus (which drops the list down),
// the selection, then its notification.
void Choose(V& view, int nID, int index) {
  // The cast is unchecked, so the id passed must be that of a combo box.
  auto* combo = static_cast<QComboBox*>(view.GetDlgItem(nID)->GetWidget());
  FocusOn(view, nID);
  // A failed QVERIFY in a helper returns from the helper alone; the calling test goes on, though
  // it is already recorded as failed.
  QVERIFY(view.GetCombo(nID)->GetDroppedState());
  combo->hidePopup();
  combo->setCurrentIndex(index);
  // Qt sends this signal for a user's choice, not for setCurrentIndex, so it is sent by hand, and
  // after the index is set so that the handler finds the new item.
  emit combo->activated(index);
}
}  // namespace

class CashViewTest : public QObject {
  Q_OBJECT

 private slots:
  void addressTakenOver_data() {
    QTest::addColumn<QString>("otherBank");
    QTest::addColumn<QString>("ownAddress");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("address");
    // The first account always has "1 Main St". It is taken over when the banks match, whatever
    // the case of the letters, and when the second account's own address is empty; "9 Elm St" is
    // therefore kept.
    QTest::newRow("same bank") << "First Bank"
                               << ""
                               << "First Bank"
                               << "1 Main St";
    QTest::newRow("case ignored") << "First Bank"
                                  << ""
                                  << "first bank"
                                  << "1 Main St";
    QTest::newRow("other bank") << "First Bank"
                                << ""
                                << "Second Bank"
                                << "";
    QTest::newRow("own address kept") << "First Bank"
                                      << "9 Elm St"
                                      << "First Bank"
                                      << "9 Elm St";
  }
  void addressTakenOver() {
    QFETCH(QString, otherBank);
    QFETCH(QString, ownAddress);
    QFETCH(QString, typed);
    QFETCH(QString, address);
    FormHarness h;
    // The temporary byte array lives to the end of the statement, long enough for the pointer
    // passed to be copied from.
    SetAccount(h.doc, 0, otherBank.toLatin1().constData(), "1 Main St");
    SetAccount(h.doc, 1, "", ownAddress.toLatin1().constData());
    h.doc.m_nCashAccountCount = 2;
    auto v = h.Open<V>();
    ShowTab(*v, 1);
    TypeInto(*v, V::IDC_INSTITUTION, typed);
    // The lookup happens on leaving the institution edit, so nothing can be checked before the
    // focus moves.
    FocusOn(*v, V::IDC_ACCOUNT_NUMBER);
    QCOMPARE(QString::fromStdString(FieldText(h.doc.m_aCashAccounts[1].szAddress)), address);
    QCOMPARE(Shown(*v, V::IDC_ADDRESS), address);
  }

  void addressTakenOverIsBoundedByTheField() {
    FormHarness h;
    SetAccount(h.doc, 0, "First Bank", "");
    // A damaged file: the address fills its field without a terminator.
    std::memset(h.doc.m_aCashAccounts[0].szAddress, 'x', sizeof h.doc.m_aCashAccounts[0].szAddress);
    // Gives the first account a type too, which shows that the match carries over the address and
    // nothing of the type.
    std::memset(h.doc.m_aCashAccounts[0].szAccountType, 'y', 4);
    h.doc.m_nCashAccountCount = 2;
    auto v = h.Open<V>();
    ShowTab(*v, 1);
    TypeInto(*v, V::IDC_INSTITUTION, "First Bank");
    FocusOn(*v, V::IDC_ACCOUNT_NUMBER);
    const CashAccount& a = h.doc.m_aCashAccounts[1];
    // The field has 100 places. 99 of the x's are taken and the last place, index 99, holds the
    // terminator, although the source had none.
    QCOMPARE(FieldText(a.szAddress), std::string(99, 'x'));
    QCOMPARE(a.szAddress[99], '\0');
    QCOMPARE(FieldText(a.szAccountType), std::string());
  }

  void onlyAccountTakesNothing() {
    FormHarness h;
    auto v = h.Open<V>();
    // With no other account there is nothing to take from, and the account must not count as its
    // own match. The document is marked all the same, since the institution itself was stored.
    TypeInto(*v, V::IDC_INSTITUTION, "First Bank");
    FocusOn(*v, V::IDC_ACCOUNT_NUMBER);
    QCOMPARE(FieldText(h.doc.m_aCashAccounts[0].szAddress), std::string());
    QVERIFY(h.doc.IsModified());
  }

  void pledgedPair() {
    FormHarness h;
    h.doc.m_nCashAccountCount = 2;
    auto v = h.Open<V>();
    // An account starts unanswered, a third state in which neither button is checked; it is not
    // the same as No.
    QVERIFY(!v->IsDlgButtonChecked(V::IDC_PLEDGED_YES) &&
            !v->IsDlgButtonChecked(V::IDC_PLEDGED_NO));
    ClickOn(*v, V::IDC_PLEDGED_YES);
    QCOMPARE(h.doc.m_anCashPledged[0], int32(PLEDGED_YES));
    QVERIFY(h.doc.IsModified());
    ClickOn(*v, V::IDC_PLEDGED_NO);
    QCOMPARE(h.doc.m_anCashPledged[0], int32(PLEDGED_NO));
    QVERIFY(!v->IsDlgButtonChecked(V::IDC_PLEDGED_YES) && v->IsDlgButtonChecked(V::IDC_PLEDGED_NO));
    // Each account has its own answer.
    ShowTab(*v, 1);
    QVERIFY(!v->IsDlgButtonChecked(V::IDC_PLEDGED_YES) &&
            !v->IsDlgButtonChecked(V::IDC_PLEDGED_NO));
    ClickOn(*v, V::IDC_PLEDGED_YES);
    // Answering for the second account must leave the first one's No in place.
    QCOMPARE(h.doc.m_anCashPledged[0], int32(PLEDGED_NO));
    QCOMPARE(h.doc.m_anCashPledged[1], int32(PLEDGED_YES));
  }

  void deleteMovesPledgedAnswerAndNameWithTheAccount() {
    FormHarness h;
    const char* banks[] = {"One", "Two", "Three"};
    // Neighbours have different answers, so a missed move shows: if "Three" moved down without its
    // answer, slot 1 would still hold the No of "Two".
    const int32 answers[] = {PLEDGED_YES, PLEDGED_NO, PLEDGED_YES};
    for (int i = 0; i < 3; ++i) {
      SetAccount(h.doc, i, banks[i], "");
      h.doc.m_anCashPledged[i] = answers[i];
      SetFieldText(h.doc.m_aszNamesOnAccount[i], std::string("Owner ") + banks[i]);
    }
    h.doc.m_nCashAccountCount = 3;
    auto v = h.Open<V>();
    ShowTab(*v, 1);
    // Queued ahead of the click, because the deletion asks while the click is handled.
    h.services.answers.push_back(IDYES);
    ClickOn(*v, IDC_DELETE_RECORD);
    QCOMPARE(h.doc.m_nCashAccountCount, 2);
    QCOMPARE(FieldText(h.doc.m_aCashAccounts[1].szInstitution), std::string("Three"));
    QCOMPARE(h.doc.m_anCashPledged[1], int32(PLEDGED_YES));
    QCOMPARE(FieldText(h.doc.m_aszNamesOnAccount[1]), std::string("Owner Three"));
    // The slot freed at the end is reset to unanswered with an empty name, so the Yes of "Three"
    // does not stay behind as a second copy.
    QCOMPARE(h.doc.m_anCashPledged[2], int32(PLEDGED_UNANSWERED));
    QCOMPARE(FieldText(h.doc.m_aszNamesOnAccount[2]), std::string());
    // The previous account is shown with its own answer.
    QCOMPARE(v->GetCurrentRecord(), 0);
    QVERIFY(v->IsDlgButtonChecked(V::IDC_PLEDGED_YES));

    // An account added into the freed slot starts unanswered.
    ClickOn(*v, IDC_ADD_RECORD);
    // The new account lands in slot 2, the one just freed, where an old answer would now be
    // visible.
    QCOMPARE(v->GetCurrentRecord(), 2);
    QVERIFY(!v->IsDlgButtonChecked(V::IDC_PLEDGED_YES) &&
            !v->IsDlgButtonChecked(V::IDC_PLEDGED_NO));
  }

  void accountTypeFromTheListOnly() {
    FormHarness h;
    SetAccount(h.doc, 0, "First Bank", "");
    auto v = h.Open<V>();
    // Stored when chosen, as the box's own completion chooses only after the focus has left.
    Choose(*v, V::IDC_ACCOUNT_TYPE, 1);
    // Checked while the focus is still on the box: the choice itself stores the text, and leaving
    // the box afterwards must not alter it.
    QCOMPARE(FieldText(h.doc.m_aCashAccounts[0].szAccountType), std::string("Saving"));
    FocusOn(*v, V::IDC_ACCOUNT_NUMBER);
    QCOMPARE(FieldText(h.doc.m_aCashAccounts[0].szAccountType), std::string("Saving"));
    QCOMPARE(v->GetTabCtrl(IDC_RECORD_TABS)->GetItemText(0), std::string("First Bank-Saving"));
    QVERIFY(h.doc.IsModified());

    // Text typed without a choice is not stored.
    h.doc.SetModifiedFlag(FALSE);
    // The choice is dropped before the text is set, so the box holds "Brokerage" with no item
    // selected.
    v->GetCombo(V::IDC_ACCOUNT_TYPE)->SetCurSel(-1);
    v->GetCombo(V::IDC_ACCOUNT_TYPE)->SetWindowText("Brokerage");
    // The box takes the focus again so that the next line really leaves it, the moment at which a
    // typed text might be stored.
    FocusOn(*v, V::IDC_ACCOUNT_TYPE);
    FocusOn(*v, V::IDC_ACCOUNT_NUMBER);
    QCOMPARE(FieldText(h.doc.m_aCashAccounts[0].szAccountType), std::string("Saving"));
    QVERIFY(!h.doc.IsModified());
  }

  void storedTypeOutsideTheListShowsNoChoice() {
    FormHarness h;
    // Differs from the list's "Saving" in case alone and still finds no item: this match is exact,
    // unlike that of the institutions.
    SetFieldText(h.doc.m_aCashAccounts[0].szAccountType, "saving");
    h.doc.m_nCashAccountCount = 2;
    SetFieldText(h.doc.m_aCashAccounts[1].szAccountType, "Money Market");
    auto v = h.Open<V>();
    QCOMPARE(v->GetCombo(V::IDC_ACCOUNT_TYPE)->GetCurSel(), -1);
    ShowTab(*v, 1);
    QCOMPARE(v->GetCombo(V::IDC_ACCOUNT_TYPE)->GetCurSel(), 3);
    // Going to the other tab and back must not rewrite a type the list does not know; the stored
    // "saving" survives although the box shows no choice.
    ShowTab(*v, 0);
    QCOMPARE(FieldText(h.doc.m_aCashAccounts[0].szAccountType), std::string("saving"));
  }
};

QTEST_MAIN(CashViewTest)
#include "CashViewTest.moc"
