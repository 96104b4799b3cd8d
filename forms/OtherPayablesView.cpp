#include "forms/OtherPayablesView.h"

#include "document/SectionTotals.h"

namespace {
// The payment boxes tick themselves; the payment rules set both anyway.
const PayableConfig kConfig{
    .title = "Other Notes Payable",
    .nameId = COtherPayablesView::IDC_ACCOUNT_NAME,
    .nameLabel = "Account Name",
    .yearId = COtherPayablesView::IDC_DATE_OPENED,
    .yearLabel = "Date Opened (Year)",
    .addText = "Add a Payable",
    .deleteText = "Delete a Payable",
    .totalId = COtherPayablesView::IDC_BALANCE_TOTAL,
    .totalLabel = "Total Balance",
    .total = &GetOtherNoteBalanceTotal,
    .paymentBoxes = Ctl::AutoCheckBox,
    .defaultName = "Other Payables",
    .deleteCaption = "Other Notes Payable",
};
// Kept at namespace scope so that it outlives every form built from its Spec(), and placed after
// kConfig, which it reads while being initialised.
const auto kBinding =
    BindPayable(kConfig, &CWortholioDoc::m_aOtherNotes, &CWortholioDoc::m_nOtherNoteCount,
                &OtherNote::szAccountName, &OtherNote::szDateOpened);
}  // namespace

COtherPayablesView::COtherPayablesView(QWidget* parent)
    : CPayableView(parent, kConfig, kBinding.Plan()) {}
