// The field bindings on a small form made for the test: one field of each
// kind bound to an investment record, driven through the controls.
#include <QLineEdit>
#include <QTest>

#include <type_traits>
#include <vector>

#include "document/Formatting.h"
#include "forms/FieldBinding.h"
#include "forms/TabbedFormView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
enum : int {
  IDC_DESCRIPTION = 100,
  IDC_INCOME = 101,
  IDC_PRICE = 102,
  IDC_MARKETABLE = 103,
  IDC_OTHER = 104
};

// IDC_OTHER stands on the form but has no entry in kFields. It serves as the unbound field in the
// limits test and as the control for the document's own table.
const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 200, 24},
    {IDC_DESCRIPTION, Ctl::Edit, "", 10, 40, 120, 12},
    {IDC_INCOME, Ctl::MoneyEdit, "", 10, 56, 60, 12},
    {IDC_PRICE, Ctl::CentsEdit, "", 10, 72, 60, 12},
    {IDC_MARKETABLE, Ctl::AutoCheckBox, "Marketable", 10, 88, 80, 10},
    {IDC_OTHER, Ctl::Edit, "", 10, 104, 60, 12},
};
const DlgTemplate kTemplate{220, 130, kItems};

// Three bindings name only the member; the check box also passes FieldKind::Flag. Its member is a
// number that a file can fill with 2, so the kind is stated instead of being left to the member.
const CFieldBindings<Investment> kFields{{
    Bind(IDC_DESCRIPTION, &Investment::szDescription),
    Bind(IDC_INCOME, &Investment::nIncome),
    Bind(IDC_PRICE, &Investment::dSharePrice),
    Bind(IDC_MARKETABLE, &Investment::bMarketable, FieldKind::Flag),
}};

class CBoundProbe : public CFormView {
 public:
  explicit CBoundProbe(QWidget* parent) : CFormView(parent, kTemplate, "Probe") {}
  // The record is the first investment in the bound document, looked up at each call, so tests and
  // handlers work on the same data. It needs m_pDoc, so it can be used only once the harness has
  // opened the form.
  Investment& Rec() const { return m_pDoc->m_aInvestments[0]; }
  // The ids for which Store reported a change, in the order they happened. A field that was left
  // or clicked without a change is absent, which is what the tests look for.
  std::vector<int> stored;

 protected:
  void SetTextLimits() override { kFields.Limit(*this); }
  void OnKillFocusField(int nID) override {
    if (kFields.Store(*this, nID, Rec())) stored.push_back(nID);
  }
  void OnClicked(int nID) override {
    if (kFields.Store(*this, nID, Rec())) stored.push_back(nID);
  }
};

// A table is typed on its record: it takes no binding of another record, is
// shown on no other record, and a tabbed form takes it only with records of its type.
template <class Table, class Rec>
concept ShowsOn = requires(const Table& t, CFormView& form, Rec& r) {
  // Only has to compile and is never run: the concept is true when this call is valid for the pair
  // of types.
  t.Show(form, r);
};
template <class Table>
concept SetOnCards = requires(TabbedFormPlan& plan, const Table& t) {
  // The array and its count are fixed to the credit cards and only the table varies, so the result
  // depends on the table's record type alone.
  plan.SetRecords(&CWortholioDoc::m_aCreditCards, &CWortholioDoc::m_nCreditCardCount, t);
};
static_assert(
    std::is_constructible_v<CFieldBindings<Investment>, std::vector<FieldBinding<Investment>>>);
// The negative checks pin the type rule at compile time. If a conversion between tables or
// bindings of different records crept in, this file would stop compiling before any test ran.
static_assert(
    !std::is_constructible_v<CFieldBindings<Investment>, std::vector<FieldBinding<Vehicle>>>);
static_assert(!std::is_convertible_v<FieldBinding<Vehicle>, FieldBinding<Investment>>);
static_assert(ShowsOn<CFieldBindings<Investment>, Investment>);
static_assert(!ShowsOn<CFieldBindings<Investment>, Vehicle>);
static_assert(SetOnCards<CFieldBindings<CreditCard>>);
static_assert(!SetOnCards<CFieldBindings<Investment>>);
static_assert(!std::is_assignable_v<RecordFields&, const CFieldBindings<CreditCard>*>);

// A field of one of the document's data blocks, bound on the document.
const CFieldBindings<CWortholioDoc> kDocumentFields{{
    Bind<CWortholioDoc>(IDC_OTHER, &CWortholioDoc::m_szOtherSource1),
    Bind<CWortholioDoc>(IDC_INCOME, &CWortholioDoc::m_nIncomeTaxDebt),
}};

// The cast is unchecked, so the id must belong to a control that is a single-line edit.
QLineEdit* Line(CFormView& v, int nID) {
  return static_cast<QLineEdit*>(v.GetDlgItem(nID)->GetWidget());
}
}  // namespace

class FieldBindingTest : public QObject {
  Q_OBJECT

 private slots:
  void limitsComeFromTheMemberWidth() {
    FormHarness h;
    auto v = h.Open<CBoundProbe>();
    // The test never calls Limit itself: opening the form runs SetTextLimits. The 49 is the
    // member's 50 characters less one for the closing null, the same rule as sizeof - 1 in the
    // next test.
    QCOMPARE(Line(*v, IDC_DESCRIPTION)->maxLength(), 49);
    QVERIFY(!kFields.Binds(IDC_OTHER));
  }

  void aTextOfADocumentBlockBindsOnTheDocument() {
    FormHarness h;
    auto v = h.Open<CBoundProbe>();
    // Called by hand because the probe's SetTextLimits knows only kFields. IDC_INCOME is bound in
    // both tables, so whichever table is shown last decides what that edit displays.
    kDocumentFields.Limit(*v);
    QCOMPARE(Line(*v, IDC_OTHER)->maxLength(), int{sizeof h.doc.m_szOtherSource1} - 1);
    SetFieldText(h.doc.m_szOtherSource1, "Alimony");
    h.doc.m_nIncomeTaxDebt = 700;
    kDocumentFields.Show(*v, h.doc);
    QCOMPARE(Shown(*v, IDC_OTHER), QString("Alimony"));
    QCOMPARE(Shown(*v, IDC_INCOME), QString::fromStdString(FormatDollars(700)));
    v->SetDlgItemText(IDC_OTHER, "Royalties");
    // Store takes one control and reports whether its value changed; here it also marks the
    // document, where Save in the next test must not.
    QVERIFY(kDocumentFields.Store(*v, IDC_OTHER, h.doc));
    QCOMPARE(FieldText(h.doc.m_szOtherSource1), std::string("Royalties"));
    QVERIFY(h.doc.IsModified());
  }

  void showAndSaveCopyEveryKindWithoutMarking() {
    FormHarness h;
    auto v = h.Open<CBoundProbe>();
    Investment& r = v->Rec();
    SetFieldText(r.szDescription, "Bonds");
    r.nIncome = 1200;
    r.dSharePrice = 12.5;
    r.bMarketable = 1;
    kFields.Show(*v, r);
    QCOMPARE(Shown(*v, IDC_DESCRIPTION), QString("Bonds"));
    QCOMPARE(Shown(*v, IDC_INCOME), QString::fromStdString(FormatDollars(1200)));
    QCOMPARE(Shown(*v, IDC_PRICE), QString::fromStdString(FormatCents(12.5)));
    QCOMPARE(v->IsDlgButtonChecked(IDC_MARKETABLE), 1);

    v->SetDlgItemText(IDC_DESCRIPTION, "Notes");
    v->SetDlgItemText(IDC_INCOME, "300");
    v->SetDlgItemText(IDC_PRICE, "1.25");
    v->CheckDlgButton(IDC_MARKETABLE, 0);
    // Cleared right before Save, so that the last check speaks of Save alone and not of the steps
    // that filled the controls.
    h.doc.SetModifiedFlag(FALSE);
    kFields.Save(*v, r);
    QCOMPARE(QString(r.szDescription), QString("Notes"));
    QCOMPARE(r.nIncome, 300);
    QCOMPARE(r.dSharePrice, 1.25);
    QCOMPARE(r.bMarketable, 0);
    QVERIFY(!h.doc.IsModified());
  }

  // Save must leave a member alone while its control still shows what Show put there. Reading the
  // text back would damage both values: the third decimal of 0.125 has no place in an amount of
  // dollars and cents.
  void saveKeepsAnAmountTheEditShowsUnchanged() {
    FormHarness h;
    auto v = h.Open<CBoundProbe>();
    Investment& r = v->Rec();
    r.nIncome = -5;  // from a file; the edit cannot show it as typed
    r.dSharePrice = 0.125;
    kFields.Show(*v, r);
    kFields.Save(*v, r);
    QCOMPARE(r.nIncome, -5);
    QCOMPARE(r.dSharePrice, 0.125);
  }

  void flagSetWhenNotZero() {
    FormHarness h;
    auto v = h.Open<CBoundProbe>();
    Investment& r = v->Rec();
    r.bMarketable = 2;  // from a file
    kFields.Show(*v, r);
    QCOMPARE(v->IsDlgButtonChecked(IDC_MARKETABLE), 1);
    h.doc.SetModifiedFlag(FALSE);
    // Saved and stored while unchanged, it stays as the file gave it.
    kFields.Save(*v, r);
    kFields.StoreChanged(*v, r);
    // Called on the table directly and not through the form's handler, so it adds nothing to
    // stored. The two entries expected at the end come from the two clicks.
    QVERIFY(!kFields.Store(*v, IDC_MARKETABLE, r));
    QCOMPARE(r.bMarketable, 2);
    QVERIFY(!h.doc.IsModified());
    // The user's change stores 0, then 1.
    ClickOn(*v, IDC_MARKETABLE);
    // The first click goes from set to clear, so 2 becomes 0; the second stores a plain 1. The
    // file's 2 is not brought back.
    QCOMPARE(r.bMarketable, 0);
    QVERIFY(h.doc.IsModified());
    ClickOn(*v, IDC_MARKETABLE);
    QCOMPARE(r.bMarketable, 1);
    QCOMPARE(v->stored, (std::vector<int>{IDC_MARKETABLE, IDC_MARKETABLE}));
  }

  void killFocusStoresOnlyAChange() {
    FormHarness h;
    auto v = h.Open<CBoundProbe>();
    v->Rec().bMarketable = 0;
    kFields.Show(*v, v->Rec());
    h.doc.SetModifiedFlag(FALSE);
    // An empty text typed over an empty description equals the stored value, so losing the focus
    // stores nothing.
    TypeInto(*v, IDC_DESCRIPTION, "");
    FocusOn(*v, IDC_INCOME);
    QVERIFY(v->stored.empty());
    QVERIFY(!h.doc.IsModified());

    TypeInto(*v, IDC_INCOME, "1,500");
    FocusOn(*v, IDC_PRICE);
    TypeInto(*v, IDC_PRICE, "2.5");
    FocusOn(*v, IDC_DESCRIPTION);
    ClickOn(*v, IDC_MARKETABLE);
    // The description had the focus twice and is missing here, since its text never changed. The
    // amount typed with a comma, "1,500", is stored as 1500.
    QCOMPARE(v->stored, (std::vector<int>{IDC_INCOME, IDC_PRICE, IDC_MARKETABLE}));
    QCOMPARE(v->Rec().nIncome, 1500);
    QCOMPARE(v->Rec().dSharePrice, 2.5);
    QCOMPARE(v->Rec().bMarketable, 1);
    QVERIFY(h.doc.IsModified());
  }
};

QTEST_MAIN(FieldBindingTest)
#include "FieldBindingTest.moc"
