/*
 * Shows and stores the tax debts and the answer whether taxes are current. There are no records to
 * switch between, so the binding table works directly on the document. Amounts are stored when
 * their edit loses the focus, the answer on a click.
 */
#include "forms/TaxesView.h"

#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"
#include "forms/FieldBinding.h"

namespace {
using V = CTaxesView;
const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
    {IDC_STATIC, Ctl::Label, "Income Tax Debt:", 16, 44, 72, 8},
    {V::IDC_INCOME_TAX_DEBT, Ctl::MoneyEdit, "", 92, 42, 64, 12},
    {IDC_STATIC, Ctl::Label, "Other Tax Debt:", 16, 60, 72, 8},
    {V::IDC_OTHER_TAX_DEBT, Ctl::MoneyEdit, "", 92, 58, 64, 12},
    {IDC_STATIC, Ctl::Label, "Total Tax Debt:", 16, 80, 72, 8},
    {V::IDC_TAX_DEBT_TOTAL, Ctl::TotalBox, "", 92, 78, 64, 12},
    {IDC_STATIC, Ctl::GroupBox, "Taxes Current?", 16, 100, 140, 30},
    {V::IDC_TAXES_CURRENT_YES, Ctl::Radio, "Yes", 26, 114, 40, 10},
    {V::IDC_TAXES_CURRENT_NO, Ctl::Radio, "No", 92, 114, 40, 10},
};
const DlgTemplate kTemplate{306, 142, kItems};

// The record of this form is the statement itself.
const CFieldBindings<CWortholioDoc> kFields{{
    Bind<CWortholioDoc>(V::IDC_INCOME_TAX_DEBT, &CWortholioDoc::m_nIncomeTaxDebt),
    Bind<CWortholioDoc>(V::IDC_OTHER_TAX_DEBT, &CWortholioDoc::m_nOtherTaxDebt),
    // The same answer again stores and marks nothing; there is no way back to unanswered.
    BindRadioPair<CWortholioDoc>(V::IDC_TAXES_CURRENT_YES, V::IDC_TAXES_CURRENT_NO,
                                 &CWortholioDoc::m_nTaxesCurrent, TAXES_CURRENT, TAXES_NOT_CURRENT),
}};
}  // namespace

CTaxesView::CTaxesView(QWidget* parent) : CFormView(parent, kTemplate, "Taxes", 18) {}

void CTaxesView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  // ShowTaxes dereferences the document, so it must not run without one.
  if (m_pDoc != nullptr) ShowTaxes();
}

// The total comes from the document, not from the edits, so call this after a store.
void CTaxesView::ShowTotal() { ShowDollars(IDC_TAX_DEBT_TOTAL, GetTaxDebtTotal(m_pDoc)); }

void CTaxesView::ShowTaxes() {
  kFields.Show(*this, *m_pDoc);
  ShowTotal();
}

void CTaxesView::OnKillFocusField(int nID) {
  // A false result from Store leaves the total as shown.
  if (kFields.Store(*this, nID, *m_pDoc)) ShowTotal();
}

// The answer is no amount, so the total needs no refresh here.
void CTaxesView::OnClicked(int nID) { kFields.Store(*this, nID, *m_pDoc); }
