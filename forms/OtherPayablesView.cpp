#include "forms/OtherPayablesView.h"

#include "document/SectionTotals.h"

namespace {
// The payment boxes tick themselves; the payment rules set both anyway.
const PayableConfig kConfig{
    "Other Notes Payable", COtherPayablesView::IDC_ACCOUNT_NAME, "Account Name",
    COtherPayablesView::IDC_DATE_OPENED, "Date Opened (Year)", "Add a Payable",
    "Delete a Payable",    COtherPayablesView::IDC_BALANCE_TOTAL, "Total Balance",
    &GetOtherNoteBalanceTotal, Ctl::AutoCheckBox,              "Other Payables",
    "Other Notes Payable"};
const PayableBinding kBinding =
    BindPayable(kConfig, &CWortholioDoc::m_aOtherNotes, &CWortholioDoc::m_nOtherNoteCount,
                &OtherNote::szAccountName, &OtherNote::szDateOpened);
}  // namespace

COtherPayablesView::COtherPayablesView(QWidget* parent)
    : CPayableView(parent, kConfig, kBinding) {}
