// The percent, answer-pair, list and payment bindings on a small form of their
// own over a record made for the test, driven through the controls.
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include "document/Records.h"
#include "forms/FieldBinding.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// Ids count up by one from 100. None is 0, which EditOfSpin returns for a control that is no spin.
enum : int {
  IDC_SHARE = 100,
  IDC_SHARE_SPIN,
  IDC_YES,
  IDC_NO,
  IDC_LOAN,
  IDC_KIND,
  IDC_INC_MONTHLY,
  IDC_INC_ANNUAL,
  IDC_INCOME,
  IDC_PAY_MONTHLY2,
  IDC_PAY_ANNUAL2,
  IDC_PAYMENT,
  IDC_QUANTITY,
  IDC_FLAG_YES,
  IDC_FLAG_NO
};

// Lives outside the document, so a test can set any value without touching a real record. The
// defaults matter: 100 is the upper bound of the share, answer 0 matches neither code of the pair,
// and loan 4 is the code of the first list item. The member order matters too, as the last test
// fills the record by position.
struct ProbeRecord {
  std::int32_t nShare = 100;
  std::int32_t nAnswer = 0;
  std::int32_t nLoan = 4;
  std::int32_t nKind = 0;
  std::int32_t nIncome = 0, nIncomeKind = 0;
  std::int32_t nPayment = 0, nPaymentKind = 0;
  double dQuantity = 0;
  std::int32_t bFlag = 0;
};

// Both payment edits start disabled: they are to open only when a box of their own block is
// ticked. A list's items are separated by line breaks, and their order gives the index that the
// list bindings work with.
const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 200, 24},
    {IDC_SHARE, Ctl::MoneyEdit, "", 10, 40, 40, 12},
    {IDC_SHARE_SPIN, Ctl::Spin, "", 52, 40, 10, 14},
    {IDC_YES, Ctl::CheckBox, "Yes", 10, 58, 30, 10},
    {IDC_NO, Ctl::CheckBox, "No", 50, 58, 30, 10},
    {IDC_LOAN, Ctl::DropList, "Fixed\nVariable\nBalloon", 10, 72, 60, 40},
    {IDC_KIND, Ctl::DropList, "Stock\nBond", 80, 72, 60, 40},
    {IDC_INC_MONTHLY, Ctl::CheckBox, "Monthly", 10, 90, 40, 10},
    {IDC_INC_ANNUAL, Ctl::CheckBox, "Annual", 55, 90, 40, 10},
    {IDC_INCOME, Ctl::MoneyEdit, "", 100, 90, 50, 12, CS_DISABLED},
    {IDC_PAY_MONTHLY2, Ctl::CheckBox, "Monthly", 10, 106, 40, 10},
    {IDC_PAY_ANNUAL2, Ctl::CheckBox, "Annual", 55, 106, 40, 10},
    {IDC_PAYMENT, Ctl::MoneyEdit, "", 100, 106, 50, 12, CS_DISABLED},
    {IDC_QUANTITY, Ctl::CentsEdit, "", 10, 122, 60, 12},
    {IDC_FLAG_YES, Ctl::CheckBox, "Yes", 80, 122, 30, 10},
    {IDC_FLAG_NO, Ctl::CheckBox, "No", 120, 122, 30, 10},
};
const DlgTemplate kTemplate{220, 145, kItems};

// The order of the entries is the order in which Controls and Edits return their ids. The loan
// list stores codes, so item 0, 1 or 2 becomes 4, 7 or 9; the kind list has no codes and stores
// the index itself. The answer pair stores 1 for Yes and 2 for No, leaving 0 for unanswered.
const CFieldBindings<ProbeRecord> kFields{{
    BindPercent(IDC_SHARE, IDC_SHARE_SPIN, &ProbeRecord::nShare),
    BindRadioPair(IDC_YES, IDC_NO, &ProbeRecord::nAnswer, 1, 2),
    BindList(IDC_LOAN, &ProbeRecord::nLoan, {4, 7, 9}),
    BindList(IDC_KIND, &ProbeRecord::nKind),
    BindPayment({IDC_INC_MONTHLY, IDC_INC_ANNUAL, IDC_INCOME}, &ProbeRecord::nIncome,
                &ProbeRecord::nIncomeKind),
    BindPayment({IDC_PAY_MONTHLY2, IDC_PAY_ANNUAL2, IDC_PAYMENT}, &ProbeRecord::nPayment,
                &ProbeRecord::nPaymentKind),
    Bind(IDC_QUANTITY, &ProbeRecord::dQuantity),
}};

// A pair over a flag: Yes is any value but 0.
const CFieldBindings<ProbeRecord> kFlagPair{{
    BindRadioPair(IDC_FLAG_YES, IDC_FLAG_NO, &ProbeRecord::bFlag, 1, 0),
}};

// Each handler hands the event to kFields and notes the id if something was stored. The record is
// the form's own, yet a change still marks the document, because Store and Spin are given the
// form. kFlagPair is not wired in here; its test calls it directly.
class CKindsProbe : public CFormView {
 public:
  explicit CKindsProbe(QWidget* parent) : CFormView(parent, kTemplate, "Probe") {}
  ProbeRecord rec;
  std::vector<int> stored;

 protected:
  void Note(bool changed, int nID) {
    if (changed) stored.push_back(nID);
  }
  void OnKillFocusField(int nID) override { Note(kFields.Store(*this, nID, rec), nID); }
  void OnClicked(int nID) override { Note(kFields.Store(*this, nID, rec), nID); }
  void OnSelChange(int nID) override { Note(kFields.Store(*this, nID, rec), nID); }
  // Notes the spin's id, not that of the edit whose value it moves.
  void OnDeltaPos(int nID, int nDelta) override {
    Note(kFields.Spin(*this, nID, nDelta, rec), nID);
  }
};

// Plays a choice by the user. QComboBox emits activated only for user actions, so setCurrentIndex
// alone would not do; emitting it by hand also covers choosing the item that is already shown.
void Choose(CFormView& v, int nID, int index) {
  auto* combo = static_cast<QComboBox*>(v.GetDlgItem(nID)->GetWidget());
  combo->setCurrentIndex(index);
  Q_EMIT combo->activated(index);
}

// The two buttons inside a spin control have no ids of their own, so they are told apart by the
// direction of their arrow.
QToolButton* Arrow(CFormView& v, int nID, Qt::ArrowType type) {
  for (QToolButton* b : v.GetDlgItem(nID)->GetWidget()->findChildren<QToolButton*>())
    if (b->arrowType() == type) return b;
  return nullptr;
}
}  // namespace

class FieldKindsTest : public QObject {
  Q_OBJECT

 private slots:
  void percentTypedIsClamped() {
    struct Case {
      const char* typed;
      std::int32_t stored;
      const char* shown;
      bool marks;
    };
    // Each case starts from a share of 100. "150" is cut to 100 and the edit rewritten; it marks
    // the document although the stored number ends up the same, while typing "100" does not. An
    // empty edit counts as 0 but stays empty.
    const Case cases[] = {
        {"150", 100, "100", true},
        {"40", 40, "40", true},
        {"100", 100, "100", false},
        {"", 0, "", true},
    };
    for (const Case& c : cases) {
      // A new harness and form for each case, so neither the share nor the flag carries over from
      // the case before.
      FormHarness h;
      auto v = h.Open<CKindsProbe>();
      kFields.Show(*v, v->rec);
      h.doc.SetModifiedFlag(FALSE);
      TypeInto(*v, IDC_SHARE, c.typed);
      // The typed text is stored, and cut to the bounds, when the edit loses the focus.
      FocusOn(*v, IDC_QUANTITY);
      QCOMPARE(v->rec.nShare, c.stored);
      QCOMPARE(Shown(*v, IDC_SHARE), QString(c.shown));
      QCOMPARE(bool(h.doc.IsModified()), c.marks);
    }
  }

  void percentArrowsStopAtTheBounds() {
    FormHarness h;
    auto v = h.Open<CKindsProbe>();
    v->rec.nShare = 99;
    kFields.Show(*v, v->rec);
    QToolButton* up = Arrow(*v, IDC_SHARE_SPIN, Qt::UpArrow);
    QToolButton* down = Arrow(*v, IDC_SHARE_SPIN, Qt::DownArrow);
    QTest::mouseClick(up, Qt::LeftButton);
    // The first click takes 99 to 100; the second has to stay there.
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(v->rec.nShare, 100);
    QVERIFY(h.doc.IsModified());
    // Only the record is changed, without Show, so the edit still reads 100. Reaching 0 after two
    // clicks shows that an arrow steps from the stored value: 1 goes to 0 and then stays, where
    // stepping from the text would give 98.
    v->rec.nShare = 1;
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(v->rec.nShare, 0);
    QCOMPARE(Shown(*v, IDC_SHARE), QString("0"));
  }

  void answerPairStoresTheCodeOnce() {
    FormHarness h;
    auto v = h.Open<CKindsProbe>();
    kFields.Show(*v, v->rec);
    QCOMPARE(v->IsDlgButtonChecked(IDC_YES) + v->IsDlgButtonChecked(IDC_NO), 0);
    h.doc.SetModifiedFlag(FALSE);
    ClickOn(*v, IDC_NO);
    QCOMPARE(v->rec.nAnswer, 2);
    QCOMPARE(v->IsDlgButtonChecked(IDC_NO), 1);
    QVERIFY(h.doc.IsModified());

    h.doc.SetModifiedFlag(FALSE);
    // A second click on the ticked box must neither untick it nor store again, so the flag stays
    // clear and IDC_NO appears just once in the stored list below.
    ClickOn(*v, IDC_NO);
    QVERIFY(!h.doc.IsModified());
    QCOMPARE(v->IsDlgButtonChecked(IDC_NO), 1);
    ClickOn(*v, IDC_YES);
    QCOMPARE(v->rec.nAnswer, 1);
    QCOMPARE(v->IsDlgButtonChecked(IDC_NO), 0);
    QCOMPARE(v->stored, (std::vector<int>{IDC_NO, IDC_YES}));
  }

  // A flag other than 1 from a file shows Yes, and stays as it is while Yes
  // is shown: clicked again or saved, it stores and marks nothing.
  void flagPairKeepsASetValue() {
    FormHarness h;
    auto v = h.Open<CKindsProbe>();
    for (std::int32_t set : {2, -7}) {
      v->rec.bFlag = set;
      kFlagPair.Show(*v, v->rec);
      QCOMPARE(v->IsDlgButtonChecked(IDC_FLAG_YES), 1);
      QCOMPARE(v->IsDlgButtonChecked(IDC_FLAG_NO), 0);
      h.doc.SetModifiedFlag(FALSE);
      QVERIFY(!kFlagPair.Store(*v, IDC_FLAG_YES, v->rec));
      kFlagPair.Save(*v, v->rec);
      QCOMPARE(v->rec.bFlag, set);
      QVERIFY(!h.doc.IsModified());
    }
    // From the last value of the loop, -7, No stores its code 0 and the partner box is unticked.
    QVERIFY(kFlagPair.Store(*v, IDC_FLAG_NO, v->rec));
    QCOMPARE(v->rec.bFlag, 0);
    QCOMPARE(v->IsDlgButtonChecked(IDC_FLAG_YES), 0);
    QCOMPARE(v->IsDlgButtonChecked(IDC_FLAG_NO), 1);
    QVERIFY(h.doc.IsModified());
    // Yes now stores its own code 1; the earlier -7 is gone once No has been stored.
    QVERIFY(kFlagPair.Store(*v, IDC_FLAG_YES, v->rec));
    QCOMPARE(v->rec.bFlag, 1);
    // The boxes are switched by hand, with no Store, to show that Save reads the ticks themselves:
    // the record goes from 1 to 0.
    v->CheckDlgButton(IDC_FLAG_YES, 0);
    v->CheckDlgButton(IDC_FLAG_NO, 1);
    kFlagPair.Save(*v, v->rec);
    QCOMPARE(v->rec.bFlag, 0);
  }

  void listStoresCodeOrIndexOnlyWhenChanged() {
    FormHarness h;
    auto v = h.Open<CKindsProbe>();
    kFields.Show(*v, v->rec);
    QCOMPARE(v->GetCombo(IDC_LOAN)->GetCurSel(), 0);  // code 4
    h.doc.SetModifiedFlag(FALSE);
    // Choosing the item already shown is no change, so the document stays unmarked.
    Choose(*v, IDC_LOAN, 0);
    QVERIFY(!h.doc.IsModified());
    Choose(*v, IDC_LOAN, 2);
    QCOMPARE(v->rec.nLoan, 9);
    Choose(*v, IDC_KIND, 1);
    QCOMPARE(v->rec.nKind, 1);
    QVERIFY(h.doc.IsModified());

    v->rec.nLoan = 5;  // no item has this code
    kFields.Show(*v, v->rec);
    // With no matching item the list shows nothing, index -1. Save must then keep the 5: there is
    // no item to take a code from, and writing anything else would lose the file's value.
    QCOMPARE(v->GetCombo(IDC_LOAN)->GetCurSel(), -1);
    kFields.Save(*v, v->rec);
    QCOMPARE(v->rec.nLoan, 5);
  }

  void twoPaymentBlocksKeepTheirOwnFields() {
    FormHarness h;
    auto v = h.Open<CKindsProbe>();
    kFields.Show(*v, v->rec);
    ClickOn(*v, IDC_INC_MONTHLY);
    // Ticking a box opens the edit of its own block; the other block's edit stays shut until its
    // own box is clicked.
    QVERIFY(v->GetEdit(IDC_INCOME)->IsWindowEnabled());
    QVERIFY(!v->GetEdit(IDC_PAYMENT)->IsWindowEnabled());
    TypeInto(*v, IDC_INCOME, "100");
    FocusOn(*v, IDC_QUANTITY);
    ClickOn(*v, IDC_PAY_ANNUAL2);
    TypeInto(*v, IDC_PAYMENT, "900");
    FocusOn(*v, IDC_QUANTITY);
    // Amounts are kept by the year: 100 with Monthly is stored as 100 x 12 = 1200, 900 with Annual
    // as 900.
    QCOMPARE(v->rec.nIncome, 1200);
    QCOMPARE(v->rec.nIncomeKind, PAYKIND_MONTHLY);
    QCOMPARE(v->rec.nPayment, 900);
    QCOMPARE(v->rec.nPaymentKind, PAYKIND_ANNUAL);

    // The same box again clears its own block only.
    ClickOn(*v, IDC_INC_MONTHLY);
    QCOMPARE(v->rec.nIncome, 0);
    QCOMPARE(v->rec.nIncomeKind, PAYKIND_NONE);
    QCOMPARE(v->rec.nPayment, 900);
  }

  void saveCopiesTheNewKindsWithoutMarking() {
    FormHarness h;
    auto v = h.Open<CKindsProbe>();
    // The kind has to be set before Show, since it decides how the amount is read back: "10" typed
    // as monthly is saved as 120.
    v->rec.nIncomeKind = PAYKIND_MONTHLY;
    kFields.Show(*v, v->rec);
    v->SetDlgItemText(IDC_SHARE, "250");
    v->CheckDlgButton(IDC_YES, 1);
    v->GetCombo(IDC_LOAN)->SetCurSel(1);
    v->SetDlgItemText(IDC_INCOME, "10");
    v->SetDlgItemText(IDC_QUANTITY, "3.5");
    h.doc.SetModifiedFlag(FALSE);
    kFields.Save(*v, v->rec);
    // Save applies the same bounds as typing does, so 250 is cut to 100.
    QCOMPARE(v->rec.nShare, 100);
    QCOMPARE(v->rec.nAnswer, 1);
    QCOMPARE(v->rec.nLoan, 7);
    QCOMPARE(v->rec.nIncome, 120);
    QCOMPARE(v->rec.dQuantity, 3.5);
    QVERIFY(!h.doc.IsModified());
  }

  // What a form enables and empties as a block comes from its bindings alone.
  void controlsEditsAndClearingComeFromTheBindings() {
    // The spin counts as a control but not as an edit, so it is enabled with the block while there
    // is no text in it to empty.
    QCOMPARE(kFields.Controls(),
             (std::vector<int>{IDC_SHARE, IDC_SHARE_SPIN, IDC_YES, IDC_NO, IDC_LOAN, IDC_KIND,
                               IDC_INC_MONTHLY, IDC_INC_ANNUAL, IDC_INCOME, IDC_PAY_MONTHLY2,
                               IDC_PAY_ANNUAL2, IDC_PAYMENT, IDC_QUANTITY}));
    QCOMPARE(kFields.Edits(), (std::vector<int>{IDC_SHARE, IDC_INCOME, IDC_PAYMENT, IDC_QUANTITY}));
    // The braces turn the enumerator into an int, as QCOMPARE wants both sides of one type.
    QCOMPARE(kFields.EditOfSpin(IDC_SHARE_SPIN), int{IDC_SHARE});
    QCOMPARE(kFields.EditOfSpin(IDC_SHARE), 0);

    FormHarness h;
    auto v = h.Open<CKindsProbe>();
    // Filled by position, in the order the members are declared. The flag at the end is left out
    // and keeps its default 0.
    v->rec = {40, 2, 7, 1, 1200, PAYKIND_MONTHLY, 600, PAYKIND_ANNUAL, 2.5};
    kFields.Show(*v, v->rec);
    kFields.Enable(*v, false);
    for (int id : kFields.Controls())
      QVERIFY2(!v->GetDlgItem(id)->IsWindowEnabled(), qPrintable(QString::number(id)));
    // Clear works on the controls alone, which is why the record still holds 40 and 600 at the
    // end.
    kFields.Clear(*v);
    for (int id : kFields.Edits()) QCOMPARE(Shown(*v, id), QString());
    for (int id :
         {IDC_YES, IDC_NO, IDC_INC_MONTHLY, IDC_INC_ANNUAL, IDC_PAY_MONTHLY2, IDC_PAY_ANNUAL2})
      QCOMPARE(v->IsDlgButtonChecked(id), 0);
    QCOMPARE(v->GetCombo(IDC_LOAN)->GetCurSel(), -1);
    QCOMPARE(v->GetCombo(IDC_KIND)->GetCurSel(), -1);
    kFields.Enable(*v, true);
    QVERIFY(v->GetDlgItem(IDC_SHARE_SPIN)->IsWindowEnabled());
    // Enable does not look at the ticks: the payment edit opens although Clear has just left both
    // boxes of its block empty.
    QVERIFY(v->GetDlgItem(IDC_PAYMENT)->IsWindowEnabled());
    // Only the view changed.
    QCOMPARE(v->rec.nShare, 40);
    QCOMPARE(v->rec.nPayment, 600);
    QVERIFY(!h.doc.IsModified());
  }
};

QTEST_MAIN(FieldKindsTest)
#include "FieldKindsTest.moc"
