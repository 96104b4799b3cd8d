// The tabbed-record rules over a growable array: a small real-estate form
// made for the test, with no upper bound and no record in a new statement.
#include <QTest>

#include "document/REData.h"
#include "forms/FieldBinding.h"
#include "forms/TabbedFormView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// Drives the same form base with a plan that names a growable array instead of fixed slots and a
// count. The number of records is the size of m_arrRealEstate and may be zero, so ShowRecord and
// the two event handlers test Rec() for null before they use it. The tests act on the opened probe
// and compare the array, the tab texts and the state of the controls.
enum : int { IDC_PLACE = 100, IDC_SHARE = 101, IDC_RENT_MONTHLY, IDC_RENT_ANNUAL, IDC_RENT };

const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 200, 24},
    {IDC_RECORD_TABS, Ctl::Tabs, "", 7, 32, 200, 80},
    {IDC_PLACE, Ctl::Edit, "", 16, 56, 100, 12},
    {IDC_SHARE, Ctl::MoneyEdit, "", 120, 56, 40, 12},
    {IDC_RENT_MONTHLY, Ctl::CheckBox, "Monthly", 16, 72, 40, 10},
    {IDC_RENT_ANNUAL, Ctl::CheckBox, "Annual", 60, 72, 40, 10},
    {IDC_RENT, Ctl::MoneyEdit, "", 110, 72, 50, 12, CS_DISABLED},
    {IDC_ADD_RECORD, Ctl::Button, "Add", 16, 90, 50, 14},
    {IDC_DELETE_RECORD, Ctl::Button, "Delete", 80, 90, 50, 14},
};
const DlgTemplate kTemplate{220, 120, kItems};

// The description is a string without a fixed size, so its limit of 50 is given here. The payment
// entry joins two check boxes and an amount to an income and its kind.
const CFieldBindings<CREData> kFields{{
    Bind(IDC_PLACE, &CREData::m_strDescription, 50),
    Bind(IDC_SHARE, &CREData::m_nOwnershipPercent, FieldKind::Percent),
    BindPayment({IDC_RENT_MONTHLY, IDC_RENT_ANNUAL, IDC_RENT}, &CREData::m_nIncome,
                &CREData::m_nIncomeKind),
}};

TabbedFormPlan ProbePlan() {
  TabbedFormPlan plan;
  plan.growable = VectorOf(&CWortholioDoc::m_arrRealEstate);
  // Zero lets the form open on an empty array without making a record, and lets a delete remove
  // the last one.
  plan.minimum = 0;
  plan.defaultName = "Homes";
  plan.key = TextOf(&CREData::m_strDescription);
  plan.deleteCaption = "Delete Home";
  plan.firstField = IDC_PLACE;
  return plan;
}

class CHomeProbe : public CTabbedFormView {
 public:
  explicit CHomeProbe(QWidget* parent)
      : CTabbedFormView(parent, kTemplate, "Homes", 18, ProbePlan()) {}
  // Looked up anew on each use: adding or erasing can move the records, and a kept pointer would
  // then dangle. Null means that there is no current record.
  CREData* Rec() const { return reinterpret_cast<CREData*>(Slot(m_nCur)); }
  void ShowRecord() override {
    EnableDlgItem(IDC_PLACE, Rec() != nullptr);
    EnableDlgItem(IDC_DELETE_RECORD, Rec() != nullptr);
    // Without a record the text is blanked, or the description of a deleted one would stay on
    // show.
    if (Rec())
      kFields.Show(*this, *Rec());
    else
      SetDlgItemText(IDC_PLACE, "");
  }
  // Needs a current record, since the pointer is dereferenced.
  void SaveRecord() override { kFields.Save(*this, *Rec()); }

 protected:
  void SetTextLimits() override { kFields.Limit(*this); }
  void OnKillFocusField(int nID) override {
    if (Rec() && kFields.Store(*this, nID, *Rec())) RefreshTabLabel();
  }
  void OnClicked(int nID) override {
    // A click that the bindings take ends here. Others go to the base, as do all clicks while
    // there is no record, which keeps Add working on an empty form.
    if (Rec() && kFields.Store(*this, nID, *Rec())) return;
    CTabbedFormView::OnClicked(nID);
  }
};

void FillHomes(FormHarness& h, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    h.doc.m_arrRealEstate.emplace_back();
    h.doc.m_arrRealEstate.back().m_strDescription = n;
  }
}

// Collects the captions in tab order; the list is empty when there are no records.
QStringList Tabs(CFormView& v) {
  QStringList out;
  CTabCtrl* t = v.GetTabCtrl(IDC_RECORD_TABS);
  for (int i = 0; i < t->GetItemCount(); ++i) out << QString::fromStdString(t->GetItemText(i));
  return out;
}
}  // namespace

class TabbedVectorTest : public QObject {
  Q_OBJECT

 private slots:
  void newStatementHasNoRecordUntilAdd() {
    FormHarness h;
    auto v = h.Open<CHomeProbe>();
    QCOMPARE(v->GetRecordCount(), 0);
    QVERIFY(Tabs(*v).isEmpty());
    QVERIFY(!v->GetEdit(IDC_PLACE)->IsWindowEnabled());
    // With no tab to select or delete, both handlers must return without asking anything or
    // marking the document.
    v->OnSelchangeTab();
    v->OnDeleteRecord();
    QVERIFY(h.services.messages.empty());
    QVERIFY(!h.doc.IsModified());

    v->OnAddRecord();
    QCOMPARE(h.doc.m_arrRealEstate.size(), std::size_t(1));
    QCOMPARE(Tabs(*v), QStringList{"Homes 1"});
    QCOMPARE(Shown(*v, IDC_SHARE), QString("100"));  // a reset record
    QVERIFY(v->GetEdit(IDC_PLACE)->IsWindowEnabled());
    QVERIFY(h.doc.IsModified());
  }

  void addHasNoMaximumAndSavesTheRecordLeft() {
    FormHarness h;
    auto v = h.Open<CHomeProbe>();
    v->OnAddRecord();
    TypeInto(*v, IDC_PLACE, "Lake house");
    v->OnAddRecord();
    QCOMPARE(QString::fromStdString(h.doc.m_arrRealEstate[0].m_strDescription),
             QString("Lake house"));
    // Two adds came before, so i from 2 to 199 makes 200 records; the last has index 199 and
    // caption "Homes 200".
    for (int i = 2; i < 200; ++i) v->OnAddRecord();
    QCOMPARE(v->GetRecordCount(), 200);
    QCOMPARE(v->GetTabCtrl(IDC_RECORD_TABS)->GetItemCount(), 200);
    QCOMPARE(v->GetCurrentRecord(), 199);
    QCOMPARE(QString::fromStdString(v->GetTabCtrl(IDC_RECORD_TABS)->GetItemText(199)),
             QString("Homes 200"));
    QVERIFY(v->GetButton(IDC_ADD_RECORD)->IsWindowEnabled());
  }

  void deleteErasesAndMayLeaveNone() {
    FormHarness h;
    FillHomes(h, {"Farm", "Flat", "Barn"});
    // The income sits on Barn at index 2, so finding it at index 1 later proves that the whole
    // record moved.
    h.doc.m_arrRealEstate[2].m_nIncome = 1200;
    h.doc.m_arrRealEstate[2].m_nIncomeKind = PAYKIND_ANNUAL;
    auto v = h.Open<CHomeProbe>();
    v->GetTabCtrl(IDC_RECORD_TABS)->SetCurSel(1);
    v->OnSelchangeTab();
    h.services.answers = {IDYES};
    v->OnDeleteRecord();
    QCOMPARE(QString::fromStdString(h.services.messages.at(0).text),
             QString("Delete Flat.\nAre you sure?"));
    QCOMPARE(h.doc.m_arrRealEstate.size(), std::size_t(2));
    QCOMPARE(h.doc.m_arrRealEstate[1].m_nIncome, 1200);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(Tabs(*v), (QStringList{"Farm", "Barn"}));
    QCOMPARE(Shown(*v, IDC_PLACE), QString("Farm"));

    // The payment block of the record shown follows the vector.
    v->GetTabCtrl(IDC_RECORD_TABS)->SetCurSel(1);
    v->OnSelchangeTab();
    QCOMPARE(v->IsDlgButtonChecked(IDC_RENT_ANNUAL), 1);
    // Clicking the box that is already checked unchecks it and clears the amount, 1200 becoming 0.
    ClickOn(*v, IDC_RENT_ANNUAL);
    QCOMPARE(h.doc.m_arrRealEstate[1].m_nIncome, 0);

    // One answer for each of the two deletes. The first removes Barn, which is current, and the
    // second removes Farm.
    h.services.answers = {IDYES, IDYES};
    v->OnDeleteRecord();
    v->OnDeleteRecord();
    QVERIFY(h.doc.m_arrRealEstate.empty());
    QVERIFY(Tabs(*v).isEmpty());
    QVERIFY(!v->GetEdit(IDC_PLACE)->IsWindowEnabled());
  }
};

QTEST_MAIN(TabbedVectorTest)
#include "TabbedVectorTest.moc"
