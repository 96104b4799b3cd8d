/*
 * Lays out the life insurance form and edits one policy at a time, the one m_nCur picks from the
 * document's array. kTemplate places the controls, InsurancePlan tells the tabbed base which
 * records and texts to work with, and kFields ties control ids to policy members. A field is
 * stored when it is left, the pledged box when it is clicked. A stored change of cash value or
 * loan also renews the net cash value and the total.
 */
#include "forms/InsuranceView.h"

#include "document/Amounts.h"
#include "document/SectionTotals.h"
#include "forms/FieldBinding.h"
#include "platform/core/Services.h"

namespace {
using V = CInsuranceView;

// The order of the rows is the tab order, so Insured follows Company here although kFields lists
// it later. Positions and sizes are in dialog units.
const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
    {IDC_RECORD_TABS, Ctl::Tabs, "", 7, 32, 292, 172},
    {IDC_STATIC, Ctl::Label, "Company", 16, 56, 80, 8},
    {V::IDC_COMPANY, Ctl::Edit, "", 100, 54, 190, 12},
    {IDC_STATIC, Ctl::Label, "Insured", 16, 72, 80, 8},
    {V::IDC_INSURED, Ctl::Edit, "", 100, 70, 190, 12},
    {IDC_STATIC, Ctl::Label, "Beneficiary", 16, 88, 80, 8},
    {V::IDC_BENEFICIARY, Ctl::Edit, "", 100, 86, 190, 12},
    {V::IDC_PLEDGED, Ctl::AutoCheckBox, "Pledged?", 100, 102, 60, 10},
    {IDC_STATIC, Ctl::Label, "Face Amount", 16, 118, 80, 8},
    {V::IDC_FACE_AMOUNT, Ctl::MoneyEdit, "", 100, 116, 70, 12},
    {IDC_STATIC, Ctl::Label, "Cash Value", 16, 134, 80, 8},
    {V::IDC_CASH_VALUE, Ctl::MoneyEdit, "", 100, 132, 70, 12},
    {IDC_STATIC, Ctl::Label, "Loan Amount", 16, 150, 80, 8},
    {V::IDC_LOAN_AMOUNT, Ctl::MoneyEdit, "", 100, 148, 70, 12},
    {IDC_STATIC, Ctl::Label, "Net Cash Value", 16, 166, 80, 8},
    {V::IDC_NET_CASH_VALUE, Ctl::TotalBox, "", 100, 164, 70, 12},
    {IDC_ADD_RECORD, Ctl::Button, "Add a Policy", 16, 184, 84, 14},
    {IDC_DELETE_RECORD, Ctl::Button, "Delete this Policy", 106, 184, 84, 14},
    {IDC_STATIC, Ctl::Label, "Total Value", 16, 214, 80, 8},
    {V::IDC_TOTAL, Ctl::TotalBox, "", 100, 212, 70, 12},
};
// Must enclose the items: the lowest, the total box, ends at 212 + 12 = 224, within the 232.
const DlgTemplate kTemplate{306, 232, kItems};

TabbedFormPlan InsurancePlan() {
  TabbedFormPlan plan;
  plan.records = Slots(&CWortholioDoc::m_aLifePolicies);
  plan.count = Count(&CWortholioDoc::m_nLifePolicyCount);
  plan.maximum = kMaxRecords;
  plan.defaultName = "Life Insurance";
  plan.key = TextOf(&LifePolicy::szCompany);
  plan.second = TextOf(&LifePolicy::szInsured);
  plan.deleteCaption = "Delete Insurance Policies";
  plan.firstField = V::IDC_COMPANY;
  plan.saveOnTabChange = false;  // every field stores itself on leaving
  plan.focusOnInitialUpdate = false;
  return plan;
}

// The net cash value is not bound, as it is derived and not typed; ShowRecord and
// UpdateNetCashValue show it themselves.
const CFieldBindings<LifePolicy> kFields{{
    Bind(V::IDC_COMPANY, &LifePolicy::szCompany),
    Bind(V::IDC_BENEFICIARY, &LifePolicy::szBeneficiary),
    Bind(V::IDC_INSURED, &LifePolicy::szInsured),
    Bind(V::IDC_PLEDGED, &LifePolicy::bPledged, FieldKind::Flag),
    Bind(V::IDC_FACE_AMOUNT, &LifePolicy::nFaceAmount),
    Bind(V::IDC_CASH_VALUE, &LifePolicy::nCashValue),
    Bind(V::IDC_LOAN_AMOUNT, &LifePolicy::nLoanAmount),
}};
}  // namespace

CInsuranceView::CInsuranceView(QWidget* parent)
    : CTabbedFormView(parent, kTemplate, "Life Insurance (Including employer provided)", 14,
                      InsurancePlan()) {}

// Unchecked: the document must be set and m_nCur must be the index of a policy.
LifePolicy& CInsuranceView::Current() const { return m_pDoc->m_aLifePolicies[m_nCur]; }

void CInsuranceView::SetTextLimits() { kFields.Limit(*this); }

void CInsuranceView::ShowRecord() {
  kFields.Show(*this, Current());
  ShowDollars(IDC_NET_CASH_VALUE, Current().nNetCashValue);
  ShowDollars(IDC_TOTAL, GetLifeInsuranceTotal(m_pDoc));
}

void CInsuranceView::UpdateNetCashValue() {
  LifePolicy& p = Current();
  // Stored before the total is requested, so that the total is taken from a document already up to
  // date.
  p.nNetCashValue = CappedDifference(p.nCashValue, p.nLoanAmount);
  ShowDollars(IDC_NET_CASH_VALUE, p.nNetCashValue);
  ShowDollars(IDC_TOTAL, GetLifeInsuranceTotal(m_pDoc));
}

void CInsuranceView::SaveRecord() {
  LifePolicy& p = Current();
  // Kept from before the store, so that the net cash value is recomputed only if one of its two
  // inputs changed; otherwise the stored figure stays as it was.
  const std::int32_t cash = p.nCashValue, loan = p.nLoanAmount;
  kFields.StoreChanged(*this, p);
  RefreshTabLabel();
  if (p.nCashValue != cash || p.nLoanAmount != loan) UpdateNetCashValue();
}

void CInsuranceView::OnKillfocusCashValue() {
  LifePolicy& p = Current();
  // Without a change the method ends here, so the note below does not come back each time the
  // field is passed through.
  if (!kFields.Store(*this, IDC_CASH_VALUE, p)) return;
  UpdateNetCashValue();
  // Equal amounts count too: a new cash value of 50,000 on a face amount of 50,000 brings the
  // note. It comes last, when the amounts are already stored and shown.
  if (p.nCashValue >= p.nFaceAmount)
    Services().MessageBox(
        "NOTE:  Cash Value of an Insurance policy\n is rarely greater than or equal to its Face "
        "Value.",
        "Insurance Note", MB_OK);
}

void CInsuranceView::OnKillFocusField(int nID) {
  if (nID == IDC_CASH_VALUE) return OnKillfocusCashValue();
  // The pledged box has been stored by its click, so losing the focus has nothing to add.
  if (nID == IDC_PLEDGED || !kFields.Store(*this, nID, Current())) return;
  // These two members are the plan's key and second texts, so the tab's label has to follow them.
  if (nID == IDC_COMPANY || nID == IDC_INSURED) RefreshTabLabel();
  if (nID == IDC_LOAN_AMOUNT) UpdateNetCashValue();
}

void CInsuranceView::OnClicked(int nID) {
  if (nID == IDC_PLEDGED) {
    kFields.Store(*this, nID, Current());
    return;
  }
  // Other ids, the add and delete buttons among them, are left to the tabbed base.
  CTabbedFormView::OnClicked(nID);
}
