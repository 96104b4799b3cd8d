/*
 * Edits the owned properties, one tab each, and keeps the totals of value and debt up to date. Two
 * binding lists split the fields: the first block is usable whenever a record exists, the second
 * only while the record's second mortgage flag is set. A change arrives through a lost focus, a
 * click, a spin or the save step, is stored in the record that Current() returns, and is followed
 * by the totals, which are read from the document. Switching the second mortgage off blanks its
 * controls but not its values, so the code must not store from that block while it is off.
 */
#include "forms/RealEstateView.h"

#include <algorithm>

#include "document/Formatting.h"
#include "document/REData.h"
#include "document/SectionTotals.h"
#include "forms/FieldBinding.h"

namespace {
using V = CRealEstateView;

// Two columns of label and field; the second mortgage in its own frame below.
constexpr int kL = 13, kLE = 84, kR = 154, kRE = 226;

// Spins sit two units right of a shortened edit, so that the pair is as wide as a plain field: 50
// + 2 + 10 = 62 on the left, 54 + 2 + 10 = 66 on the right and 48 + 2 + 10 = 60 inside the second
// mortgage's frame. That block starts disabled, like the delete button, until a record is shown
// that allows it.
const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 104, 24},
    {IDC_ADD_RECORD, Ctl::Button, "Add a Property", 115, 4, 72, 12},
    {IDC_DELETE_RECORD, Ctl::Button, "Delete this Property", 115, 17, 72, 12, CS_DISABLED},
    {IDC_STATIC, Ctl::Label, "Total Value", 192, 6, 42, 8},
    {V::IDC_VALUE_TOTAL, Ctl::TotalBox, "", 236, 4, 63, 11},
    {IDC_STATIC, Ctl::Label, "Total Debt", 192, 19, 42, 8},
    {V::IDC_DEBT_TOTAL, Ctl::TotalBox, "", 236, 17, 63, 11},
    {IDC_RECORD_TABS, Ctl::Tabs, "", 7, 31, 292, 241},

    {IDC_STATIC, Ctl::Label, "Description, Location && Size", kL, 48, 69, 16},
    {V::IDC_DESCRIPTION, Ctl::Edit, "", kLE, 49, 208, 12},
    {IDC_STATIC, Ctl::Label, "Date && Source of Appraisal\n(MAI, Tax Assessment, Self)", kL, 65,
     139, 16},
    {V::IDC_APPRAISAL_SOURCE, Ctl::Edit, "", kR, 67, 138, 12},
    {IDC_STATIC, Ctl::Label, "Cost", kL, 86, 69, 8},
    {V::IDC_COST, Ctl::MoneyEdit, "", kLE, 84, 62, 12},
    {IDC_STATIC, Ctl::Label, "Year Aquired", kR, 86, 70, 8},
    {V::IDC_YEAR_ACQUIRED, Ctl::Edit, "", kRE, 84, 66, 12},
    {IDC_STATIC, Ctl::Label, "Appraised Value", kL, 100, 69, 8},
    {V::IDC_APPRAISED_VALUE, Ctl::MoneyEdit, "", kLE, 98, 62, 12},
    {IDC_STATIC, Ctl::Label, "Mortgage Balance", kR, 100, 70, 8},
    {V::IDC_MORTGAGE_BALANCE, Ctl::MoneyEdit, "", kRE, 98, 66, 12},
    {IDC_STATIC, Ctl::Label, "% of Ownership", kL, 114, 69, 8},
    {V::IDC_OWNERSHIP, Ctl::MoneyEdit, "", kLE, 112, 50, 12, CS_DIGITS},
    {V::IDC_OWNERSHIP_SPIN, Ctl::Spin, "", kLE + 52, 112, 10, 12},
    {IDC_STATIC, Ctl::Label, "% of Liability", kR, 114, 70, 8},
    {V::IDC_LIABILITY, Ctl::MoneyEdit, "", kRE, 112, 54, 12, CS_DIGITS},
    {V::IDC_LIABILITY_SPIN, Ctl::Spin, "", kRE + 56, 112, 10, 12},
    {IDC_STATIC, Ctl::Label, "Lienholder", kL, 128, 69, 8},
    {V::IDC_LIENHOLDER, Ctl::Edit, "", kLE, 126, 62, 12},
    {IDC_STATIC, Ctl::Label, "Original Loan Amount", kR, 125, 70, 16},
    {V::IDC_ORIGINAL_LOAN, Ctl::MoneyEdit, "", kRE, 126, 66, 12},
    {IDC_STATIC, Ctl::Label, "Maturity Date\n(M/Y)", kL, 144, 69, 16},
    {V::IDC_MATURITY_DATE, Ctl::Edit, "", kLE, 146, 62, 12},
    {IDC_STATIC, Ctl::GroupBox, "HomeStead?", kR, 142, 66, 24},
    {V::IDC_HOMESTEAD_YES, Ctl::CheckBox, "Yes", kR + 6, 154, 26, 10},
    {V::IDC_HOMESTEAD_NO, Ctl::CheckBox, "No", kR + 34, 154, 26, 10},
    {IDC_STATIC, Ctl::GroupBox, "Taxes Current?", kRE, 142, 66, 24},
    {V::IDC_TAXES_YES, Ctl::CheckBox, "Yes", kRE + 6, 154, 26, 10},
    {V::IDC_TAXES_NO, Ctl::CheckBox, "No", kRE + 34, 154, 26, 10},

    {IDC_STATIC, Ctl::GroupBox, "Income", kL, 168, 133, 26},
    {V::IDC_INCOME_MONTHLY, Ctl::CheckBox, "Monthly", kL + 6, 181, 40, 10},
    {V::IDC_INCOME_YEARLY, Ctl::CheckBox, "Yearly", kL + 48, 181, 38, 10},
    {V::IDC_INCOME, Ctl::MoneyEdit, "", kL + 88, 180, 41, 12, CS_DISABLED},
    {IDC_STATIC, Ctl::GroupBox, "Payment", kR, 168, 138, 26},
    {V::IDC_PAYMENT_MONTHLY, Ctl::CheckBox, "Monthly", kR + 6, 181, 40, 10},
    {V::IDC_PAYMENT_YEARLY, Ctl::CheckBox, "Yearly", kR + 48, 181, 38, 10},
    {V::IDC_PAYMENT, Ctl::MoneyEdit, "", kR + 88, 180, 46, 12, CS_DISABLED},

    // The box that opens the frame is its first line, inside it.
    {IDC_STATIC, Ctl::GroupBox, "Second Mortgage", kL, 196, 279, 72},
    {V::IDC_SECOND_MORTGAGE, Ctl::CheckBox, "Second Mortgage?", kL + 6, 209, 88, 10},
    {IDC_STATIC, Ctl::Label, "Lienholder", kR, 210, 70, 8},
    {V::IDC_SECOND_LIENHOLDER, Ctl::Edit, "", kRE, 208, 60, 12, CS_DISABLED},
    {IDC_STATIC, Ctl::GroupBox, "Payment", kL + 6, 221, 131, 26},
    {V::IDC_SECOND_PAYMENT_MONTHLY, Ctl::CheckBox, "Monthly", kL + 12, 234, 40, 10, CS_DISABLED},
    {V::IDC_SECOND_PAYMENT_YEARLY, Ctl::CheckBox, "Yearly", kL + 54, 234, 38, 10, CS_DISABLED},
    {V::IDC_SECOND_PAYMENT, Ctl::MoneyEdit, "", kL + 94, 233, 39, 12, CS_DISABLED},
    {IDC_STATIC, Ctl::Label, "Mortgage Balance", kR, 225, 70, 8},
    {V::IDC_SECOND_BALANCE, Ctl::MoneyEdit, "", kRE, 223, 60, 12, CS_DISABLED},
    {IDC_STATIC, Ctl::Label, "% of Liability", kR, 239, 70, 8},
    {V::IDC_SECOND_LIABILITY, Ctl::MoneyEdit, "", kRE, 237, 48, 12, CS_DISABLED | CS_DIGITS},
    {V::IDC_SECOND_LIABILITY_SPIN, Ctl::Spin, "", kRE + 50, 237, 10, 12, CS_DISABLED},
    {IDC_STATIC, Ctl::Label, "Maturity Date\n(M/Y)", kL + 6, 250, 63, 16},
    {V::IDC_SECOND_MATURITY_DATE, Ctl::Edit, "", kLE, 252, 62, 12, CS_DISABLED},
    {IDC_STATIC, Ctl::Label, "Original Loan Amount", kR, 250, 70, 16},
    {V::IDC_SECOND_ORIGINAL_LOAN, Ctl::MoneyEdit, "", kRE, 252, 60, 12, CS_DISABLED},
};
// The tabs end at 31 + 241 = 272, within the height of 274, and the frame of the second mortgage
// at 196 + 72 = 268, inside the tabs.
const DlgTemplate kTemplate{306, 274, kItems};

// The first mortgage and the property: stored on leaving a field and by the
// save step before another tab is shown.
const CFieldBindings<CREData> kFirst{{
    Bind(V::IDC_DESCRIPTION, &CREData::m_strDescription, 50),
    Bind(V::IDC_COST, &CREData::m_nCost),
    Bind(V::IDC_YEAR_ACQUIRED, &CREData::m_strYearAcquired, 20),
    Bind(V::IDC_APPRAISAL_SOURCE, &CREData::m_strAppraisalSource, 50),
    Bind(V::IDC_APPRAISED_VALUE, &CREData::m_nAppraisedValue),
    Bind(V::IDC_MORTGAGE_BALANCE, &CREData::m_nMortgageBalance),
    BindPercent(V::IDC_OWNERSHIP, V::IDC_OWNERSHIP_SPIN, &CREData::m_nOwnershipPercent),
    BindPercent(V::IDC_LIABILITY, V::IDC_LIABILITY_SPIN, &CREData::m_nLiabilityPercent),
    Bind(V::IDC_LIENHOLDER, &CREData::m_strLienholder, 50),
    Bind(V::IDC_ORIGINAL_LOAN, &CREData::m_nOriginalLoan),
    Bind(V::IDC_MATURITY_DATE, &CREData::m_strMaturityDate, 20),
    BindPayment({V::IDC_INCOME_MONTHLY, V::IDC_INCOME_YEARLY, V::IDC_INCOME}, &CREData::m_nIncome,
                &CREData::m_nIncomeKind, "Is this Monthly Income?", "Income"),
    BindPayment({V::IDC_PAYMENT_MONTHLY, V::IDC_PAYMENT_YEARLY, V::IDC_PAYMENT},
                &CREData::m_nPayment, &CREData::m_nPaymentKind, "Is this a Monthly Payment?",
                "Payment"),
    BindRadioPair(V::IDC_HOMESTEAD_YES, V::IDC_HOMESTEAD_NO, &CREData::m_bHomestead, 1, 0),
    BindRadioPair(V::IDC_TAXES_YES, V::IDC_TAXES_NO, &CREData::m_nTaxesCurrent, RETAXES_CURRENT,
                  RETAXES_NOT_CURRENT),
}};
// The second mortgage: shown only while it is switched on; its values stay
// in the record while it is off.
const CFieldBindings<CREData> kSecond{{
    Bind(V::IDC_SECOND_LIENHOLDER, &CREData::m_strSecondLienholder, 50),
    Bind(V::IDC_SECOND_BALANCE, &CREData::m_nSecondBalance),
    BindPayment(
        {V::IDC_SECOND_PAYMENT_MONTHLY, V::IDC_SECOND_PAYMENT_YEARLY, V::IDC_SECOND_PAYMENT},
        &CREData::m_nSecondPayment, &CREData::m_nSecondPaymentKind, "Is this a Monthly Payment?",
        "Payment", true),
    BindPercent(V::IDC_SECOND_LIABILITY, V::IDC_SECOND_LIABILITY_SPIN,
                &CREData::m_nSecondLiabilityPercent),
    Bind(V::IDC_SECOND_ORIGINAL_LOAN, &CREData::m_nSecondOriginalLoan),
    Bind(V::IDC_SECOND_MATURITY_DATE, &CREData::m_strSecondMaturityDate, 20),
}};

TabbedFormPlan RealEstatePlan() {
  TabbedFormPlan plan;
  plan.growable = VectorOf(&CWortholioDoc::m_arrRealEstate);
  // The list may become empty; ShowEmpty and the tests of GetRecordCount() exist for that case.
  plan.minimum = 0;
  plan.defaultName = "Real Estate";
  plan.key = TextOf(&CREData::m_strDescription);
  // Far more than the 50 given as the limit of the description, so a typed description is not
  // shortened on its tab.
  plan.captionChars = 127;
  plan.deleteCaption = "Delete Real Estate";
  plan.firstField = V::IDC_DESCRIPTION;
  return plan;
}
}  // namespace

CRealEstateView::CRealEstateView(QWidget* parent)
    : CTabbedFormView(parent, kTemplate, "Real Estate", 18, RealEstatePlan()) {}

// Refers to the record inside the document, so handlers change it in place. Call it only when
// there is a record and m_nCur is a valid index.
CREData& CRealEstateView::Current() const {
  return m_pDoc->m_arrRealEstate[static_cast<std::size_t>(m_nCur)];
}

// The second block is limited too although it may be disabled now, since a click can enable it
// later.
void CRealEstateView::SetTextLimits() {
  kFirst.Limit(*this);
  kSecond.Limit(*this);
}

// Sets the date in the record only; this form has no control that shows it.
void CRealEstateView::StampRecordDate() { Current().m_strCurrentAsOf = FormatToday(); }

// Both sums come from the whole document, not from the tab in front. An edit has to be in its
// record before this call, or the totals still show the old amount.
void CRealEstateView::ShowTotals() {
  ShowDollars(IDC_VALUE_TOTAL, GetRealEstateValueTotal(m_pDoc));
  ShowDollars(IDC_DEBT_TOTAL, GetRealEstateDebtTotal(m_pDoc));
}

void CRealEstateView::EnableRecordControls(BOOL bEnable) {
  // With no property there is no tab to choose, so the tab control is switched off as well.
  EnableDlgItem(IDC_RECORD_TABS, bEnable);
  EnableDlgItem(IDC_SECOND_MORTGAGE, bEnable);
  kFirst.Enable(*this, bEnable);
  // Evaluated from left to right, so Current() is not reached when the list is empty.
  kSecond.Enable(*this, bEnable && GetRecordCount() > 0 && Current().m_bSecondMortgage != 0);
}

void CRealEstateView::ShowEmpty() {
  EnableRecordControls(FALSE);
  EnableDlgItem(IDC_DELETE_RECORD, FALSE);
  kFirst.Clear(*this);
  kSecond.Clear(*this);
  // Without a property the totals are left blank and not shown as a sum of zero.
  SetDlgItemText(IDC_VALUE_TOTAL, std::string());
  SetDlgItemText(IDC_DEBT_TOTAL, std::string());
  CheckDlgButton(IDC_SECOND_MORTGAGE, 0);
}

void CRealEstateView::ShowRecord() {
  if (GetRecordCount() == 0) return ShowEmpty();
  EnableDlgItem(IDC_DELETE_RECORD, TRUE);
  EnableRecordControls(TRUE);
  kFirst.Show(*this, Current());
  ShowTotals();
  CheckDlgButton(IDC_SECOND_MORTGAGE, Current().m_bSecondMortgage != 0);
  // Runs last and alone fills the second block, because the flag decides whether its values are
  // shown or blanked.
  ShowSecondMortgage();
}

// Brings the second block in line with the flag. Only the controls are cleared: a balance of
// 40,000 disappears from the form when the mortgage is switched off, stays in the record, and is
// shown again when it is switched on.
void CRealEstateView::ShowSecondMortgage() {
  if (GetRecordCount() == 0) return;
  bool on = Current().m_bSecondMortgage != 0;
  kSecond.Enable(*this, on);
  if (on)
    kSecond.Show(*this, Current());
  else
    kSecond.Clear(*this);
}

// Stores what the edits of the first block hold; each change is marked and stamped.
void CRealEstateView::SaveRecord() {
  if (GetRecordCount() == 0) return;
  // Only the first block is read. The second one may be blank because it is off, and storing
  // blanks would wipe the values kept in the record. Boxes are not needed here either, as they
  // store on the click. An edit that Store reports as unchanged does not stamp the property, so
  // merely changing tabs leaves the date alone.
  for (int id : kFirst.Edits())
    if (kFirst.Store(*this, id, Current())) AfterStore(id);
}

// Call only after a successful Store, since both the tab label and the totals are read from the
// stored data.
void CRealEstateView::AfterStore(int nID) {
  StampRecordDate();
  if (nID == IDC_DESCRIPTION) RefreshTabLabel();
  ShowTotals();
}

void CRealEstateView::OnKillFocusField(int nID) {
  if (GetRecordCount() == 0) return;
  // An id that the first block does not bind is taken to belong to the second, without a further
  // check. Comparing addresses below then tells which of the two was chosen.
  const CFieldBindings<CREData>& fields = kFirst.Binds(nID) ? kFirst : kSecond;
  // The second mortgage's edits are disabled while it is off; nothing of it is stored then.
  if (&fields == &kSecond && Current().m_bSecondMortgage == 0) return;
  if (fields.Store(*this, nID, Current())) AfterStore(nID);
}

void CRealEstateView::OnSecondMortgage() {
  if (GetRecordCount() == 0) return;
  CREData& r = Current();
  // Turns 0 into 1 and anything else into 0. The flag has no binding, so the steps that follow a
  // Store elsewhere are written out here.
  r.m_bSecondMortgage = r.m_bSecondMortgage == 0 ? 1 : 0;
  CheckDlgButton(IDC_SECOND_MORTGAGE, r.m_bSecondMortgage);
  SetModified();
  StampRecordDate();
  // Needs the new flag, so it comes after the flip; it fills or blanks the block accordingly.
  ShowSecondMortgage();
  ShowTotals();
}

void CRealEstateView::OnClicked(int nID) {
  // Comes before the test for an empty list, or the first property could not be added.
  if (nID == IDC_ADD_RECORD || nID == IDC_DELETE_RECORD) return CTabbedFormView::OnClicked(nID);
  if (GetRecordCount() == 0) return;
  if (nID == IDC_SECOND_MORTGAGE) return OnSecondMortgage();
  const CFieldBindings<CREData>& fields = kFirst.Binds(nID) ? kFirst : kSecond;
  // May find nothing for an id that neither block binds, hence the test for null before the kind
  // is read.
  const FieldRule* field = fields.Find(nID);
  // Choosing how an amount is entered is no change of the property's data.
  const bool kindBox = field != nullptr && field->kind == FieldKind::Payment;
  if (!fields.Store(*this, nID, Current())) return;
  // For example, choosing Monthly for the income leaves the date as it was, while a click on a
  // HomeStead or tax box that is stored renews it. The totals are refreshed in both cases.
  if (!kindBox) StampRecordDate();
  ShowTotals();
}

void CRealEstateView::OnDeltaPos(int nID, int nDelta) {
  if (GetRecordCount() == 0) return;
  // The first block is asked first, and the second only if the first did not take the step.
  // IDC_SECOND_LIABILITY_SPIN is bound in the second block, so it is handled by the second call.
  if (kFirst.Spin(*this, nID, nDelta, Current()) || kSecond.Spin(*this, nID, nDelta, Current())) {
    StampRecordDate();
    ShowTotals();
  }
}
