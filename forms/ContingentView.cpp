/*
 * Edits one contingent liability per tab, leaving most of the work to the tabbed base class, which
 * is given the records, field table, payment block and total through the plan. What is added here
 * is the liability type: four check boxes that act as one choice, stored as a number from 1 to 4.
 * A click reaches OnClicked, which turns the box into its type, and OnType redraws the boxes and
 * stores the type if it is new. ShowRecord and SaveRecord extend the base steps with the same
 * mapping.
 */
#include "forms/ContingentView.h"

#include "document/SectionTotals.h"
#include "forms/FieldBinding.h"

namespace {
using V = CContingentView;
const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
    {IDC_RECORD_TABS, Ctl::Tabs, "", 7, 32, 292, 188},
    {IDC_STATIC, Ctl::Label, "Purpose", 16, 56, 72, 8},
    {V::IDC_PURPOSE, Ctl::Edit, "", 92, 54, 196, 12},
    {IDC_STATIC, Ctl::Label, "To Whom", 16, 72, 72, 8},
    {V::IDC_TO_WHOM, Ctl::Edit, "", 92, 70, 196, 12},
    {IDC_STATIC, Ctl::Label, "Maturity or\nExp. Date\n(M/Y)", 16, 88, 72, 24},
    {V::IDC_MATURITY_DATE, Ctl::Edit, "", 92, 94, 60, 12},
    {IDC_STATIC, Ctl::Label, "Amount", 170, 96, 54, 8},
    {V::IDC_AMOUNT, Ctl::MoneyEdit, "", 228, 94, 60, 12},
    {IDC_STATIC, Ctl::GroupBox, "Type of Liability", 16, 118, 146, 74},
    {V::IDC_TYPE_ENDORSER, Ctl::CheckBox, "Endorser or Co-Maker", 24, 130, 130, 10},
    {V::IDC_TYPE_GUARANTOR, Ctl::CheckBox, "Guarantor", 24, 141, 130, 10},
    {V::IDC_TYPE_LEASE, Ctl::CheckBox, "Leases or Contracts", 24, 152, 130, 10},
    {V::IDC_TYPE_OTHER, Ctl::CheckBox,
     "Other Obligations or  Special Expenses (Alimony, Child Support, Etc)", 24, 163, 134, 26,
     CS_MULTILINE},
    {IDC_STATIC, Ctl::GroupBox, "Payment", 170, 118, 118, 36},
    {IDC_PAY_MONTHLY, Ctl::CheckBox, "Monthly", 178, 129, 46, 10},
    {IDC_PAY_ANNUAL, Ctl::CheckBox, "Annual", 178, 140, 46, 10},
    {V::IDC_PAYMENT, Ctl::MoneyEdit, "", 228, 133, 52, 12},
    {IDC_ADD_RECORD, Ctl::Button, "Add a Liability", 16, 198, 84, 14},
    {IDC_DELETE_RECORD, Ctl::Button, "Delete this Liability", 106, 198, 84, 14},
    {IDC_STATIC, Ctl::Label, "Contingent Balance", 16, 234, 72, 8},
    {V::IDC_BALANCE_TOTAL, Ctl::TotalBox, "", 92, 232, 64, 12},
};
const DlgTemplate kTemplate{306, 252, kItems};

// The type boxes in the order of their types, 1 to 4.
const int kTypeBoxes[] = {V::IDC_TYPE_ENDORSER, V::IDC_TYPE_GUARANTOR, V::IDC_TYPE_LEASE,
                          V::IDC_TYPE_OTHER};

// The type and the payment are not in this table: the type is handled by the methods below, the
// payment by the plan.
const CFieldBindings<ContingentLiability> kFields{{
    Bind(V::IDC_PURPOSE, &ContingentLiability::szPurpose),
    Bind(V::IDC_TO_WHOM, &ContingentLiability::szToWhom),
    Bind(V::IDC_MATURITY_DATE, &ContingentLiability::szMaturityDate),
    Bind(V::IDC_AMOUNT, &ContingentLiability::nAmount),
}};

TabbedFormPlan ContingentPlan() {
  TabbedFormPlan plan;
  // Records, count and field table are handed over together, so the overrides of ShowRecord and
  // SaveRecord need not call kFields themselves.
  plan.SetRecords(&CWortholioDoc::m_aContingentLiabilities, &CWortholioDoc::m_nContingentCount,
                  kFields);
  plan.defaultName = "Contigent Liabilities";
  plan.key = TextOf(&ContingentLiability::szPurpose);
  plan.second = TextOf(&ContingentLiability::szToWhom);
  plan.deleteCaption = "Delete Contingent Liability";
  plan.firstField = V::IDC_PURPOSE;
  plan.payment =
      PaymentOf(V::IDC_PAYMENT, &ContingentLiability::nPayment, &ContingentLiability::nPaymentKind);
  plan.captionFields = {V::IDC_PURPOSE, V::IDC_TO_WHOM};
  plan.totals = {{V::IDC_BALANCE_TOTAL, &GetContingentTotal, {V::IDC_AMOUNT}}};
  return plan;
}
}  // namespace

CContingentView::CContingentView(QWidget* parent)
    : CTabbedFormView(parent, kTemplate, "Contingent Liabilities", 18, ContingentPlan()) {}

// Refers to the document's own record at m_nCur, so writing through it changes the statement
// directly, without marking it as modified.
ContingentLiability& CContingentView::Current() const {
  return m_pDoc->m_aContingentLiabilities[m_nCur];
}

void CContingentView::ShowType(std::int32_t type) {
  // Each box is written, not just the chosen one; clearing the other three is what makes check
  // boxes behave as a group. Type 3 ticks the box at index 2, Leases or Contracts, and unticks the
  // rest.
  for (int k = 0; k < 4; ++k) CheckDlgButton(kTypeBoxes[k], type == k + 1 ? 1 : 0);
}

void CContingentView::ShowRecord() {
  CTabbedFormView::ShowRecord();
  // A freed slot (type 0) or a type no box stands for shows no box ticked.
  ShowType(Current().nType);
}

void CContingentView::SaveRecord() {
  CTabbedFormView::SaveRecord();
  // With no box ticked the stored type stays.
  for (int k = 0; k < 4; ++k) {
    // The search stops at the first ticked box, so the lowest type would win if several were
    // ticked. The document is not marked here; OnType does that when the choice is made.
    if (IsDlgButtonChecked(kTypeBoxes[k])) {
      Current().nType = k + 1;
      break;
    }
  }
}

void CContingentView::OnType(std::int32_t type) {
  // Drawn before the comparison, so that clicking the type already chosen still leaves its box
  // ticked. A click can therefore change the type but never clear it.
  ShowType(type);
  // A new type is a change of the statement: it must not be lost on close.
  if (Current().nType == type) return;
  // Stored at once, so the record agrees with the boxes before any SaveRecord runs.
  Current().nType = type;
  SetModified();
}

void CContingentView::OnClicked(int nID) {
  // The array position gives the type: the Guarantor box is at index 1 and so means type 2.
  // Reordering kTypeBoxes would change the meaning of stored types. Other ids go on to the base
  // class.
  for (int k = 0; k < 4; ++k)
    if (nID == kTypeBoxes[k]) return OnType(k + 1);
  CTabbedFormView::OnClicked(nID);
}
