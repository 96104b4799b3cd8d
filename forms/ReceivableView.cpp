/*
 * Edits the debts owed to the user, one tab per debtor, with a running total below the tabs. The
 * records sit in a slot array in the document with a separate count, and one binding list moves
 * values between the controls and the current slot. Edits are stored when they lose the focus and
 * again by the save step, the check box on its click; the tab label and the total are refreshed
 * after the store because both are read from the document.
 */
#include "forms/ReceivableView.h"

#include "document/SectionTotals.h"
#include "forms/FieldBinding.h"

namespace {
using V = CReceivableView;

const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
    {IDC_RECORD_TABS, Ctl::Tabs, "", 7, 32, 292, 184},
    {IDC_STATIC, Ctl::Label, "Name of Debtor", 16, 56, 80, 8},
    {V::IDC_DEBTOR_NAME, Ctl::Edit, "", 100, 54, 190, 12},
    {IDC_STATIC, Ctl::Label, "Address of Debtor", 16, 72, 80, 8},
    {V::IDC_DEBTOR_ADDRESS, Ctl::MultiEdit, "", 100, 70, 190, 24},
    {V::IDC_RELATED, Ctl::AutoCheckBox, "Relative or Related Company?", 100, 100, 150, 10},
    {IDC_STATIC, Ctl::Label, "Origination Date\n(M/Y)", 16, 116, 80, 16},
    {V::IDC_ORIGINATION_DATE, Ctl::Edit, "", 100, 118, 60, 12},
    {IDC_STATIC, Ctl::Label, "Final Payoff Date\n(M/Y)", 172, 116, 60, 16},
    {V::IDC_PAYOFF_DATE, Ctl::Edit, "", 236, 118, 54, 12},
    {IDC_STATIC, Ctl::Label, "Amount Owing", 16, 140, 80, 8},
    {V::IDC_AMOUNT_OWING, Ctl::MoneyEdit, "", 100, 138, 70, 12},
    {IDC_STATIC, Ctl::Label, "Description or Nature of Debt", 16, 154, 80, 16},
    {V::IDC_DEBT_NATURE, Ctl::Edit, "", 100, 156, 190, 12},
    {IDC_STATIC, Ctl::Label, "Description of Collateral Held", 16, 174, 80, 16},
    {V::IDC_COLLATERAL, Ctl::Edit, "", 100, 176, 190, 12},
    {IDC_ADD_RECORD, Ctl::Button, "Add a New Debtor", 16, 196, 84, 14},
    {IDC_DELETE_RECORD, Ctl::Button, "Delete this Debtor", 106, 196, 84, 14},
    {IDC_STATIC, Ctl::Label, "Total Receivables", 16, 226, 80, 8},
    {V::IDC_TOTAL, Ctl::TotalBox, "", 100, 224, 70, 12},
};
const DlgTemplate kTemplate{306, 244, kItems};

// Uses slots, a count and a maximum where a growable list would need none of them: the number of
// debtors stops at kMaxRecords.
TabbedFormPlan ReceivablePlan() {
  TabbedFormPlan plan;
  plan.records = Slots(&CWortholioDoc::m_aReceivables);
  plan.count = Count(&CWortholioDoc::m_nReceivableCount);
  plan.maximum = kMaxRecords;
  plan.defaultName = "Receivable";
  plan.key = TextOf(&Receivable::szDebtorName);
  plan.deleteCaption = "Delete Receivables";
  plan.firstField = V::IDC_DEBTOR_NAME;
  return plan;
}

const CFieldBindings<Receivable> kFields{{
    Bind(V::IDC_DEBTOR_NAME, &Receivable::szDebtorName),
    Bind(V::IDC_DEBTOR_ADDRESS, &Receivable::szDebtorAddress),
    Bind(V::IDC_RELATED, &Receivable::bRelated, FieldKind::Flag),
    Bind(V::IDC_ORIGINATION_DATE, &Receivable::szOriginationDate),
    Bind(V::IDC_PAYOFF_DATE, &Receivable::szPayoffDate),
    Bind(V::IDC_COLLATERAL, &Receivable::szCollateral),
    Bind(V::IDC_DEBT_NATURE, &Receivable::szDebtNature),
    Bind(V::IDC_AMOUNT_OWING, &Receivable::nAmountOwing),
}};
}  // namespace

CReceivableView::CReceivableView(QWidget* parent)
    : CTabbedFormView(parent, kTemplate, "Money Owed to You", 18, ReceivablePlan()) {}

// Gives the slot itself, so a Store changes the document directly. The index is not checked;
// m_nCur must lie within the array.
Receivable& CReceivableView::Current() const { return m_pDoc->m_aReceivables[m_nCur]; }

void CReceivableView::SetTextLimits() { kFields.Limit(*this); }

void CReceivableView::ShowRecord() {
  kFields.Show(*this, Current());
  ShowDollars(IDC_TOTAL, GetReceivablesTotal(m_pDoc));
}

// Catches edits that have not been stored yet. The label and the total follow without a test for a
// change, and only after the store, so that they show the new name and amount.
void CReceivableView::SaveRecord() {
  kFields.StoreChanged(*this, Current());
  RefreshTabLabel();
  ShowDollars(IDC_TOTAL, GetReceivablesTotal(m_pDoc));
}

void CReceivableView::OnKillFocusField(int nID) {
  // The order matters: for the check box the test ends at once and Store is not called, because
  // OnClicked stores it. For the other fields an unchanged value ends the work here.
  if (nID == IDC_RELATED || !kFields.Store(*this, nID, Current())) return;
  if (nID == IDC_DEBTOR_NAME) RefreshTabLabel();
  if (nID == IDC_AMOUNT_OWING) ShowDollars(IDC_TOTAL, GetReceivablesTotal(m_pDoc));
}

void CReceivableView::OnClicked(int nID) {
  // Stored on the click itself. Neither the tab label nor the total is refreshed, as this box is
  // neither the name nor the amount. All other clicks, such as adding or deleting a debtor, go to
  // the base class.
  if (nID == IDC_RELATED) {
    kFields.Store(*this, nID, Current());
    return;
  }
  CTabbedFormView::OnClicked(nID);
}
