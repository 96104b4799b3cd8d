/*
 * Shows the cash-flow totals in a grid that stores nothing typed, since its plan has figures but
 * no fields. The base class refreshes the computed uses, then fills the nine cells from the total
 * functions. The two head buttons ask the frame window to switch section.
 */
#include "forms/CashFlowView.h"

#include "document/SectionIds.h"
#include "document/SectionTotals.h"
#include "platform/qt/FrameWnd.h"

namespace {
CashGridPlan RecapPlan() {
  using V = CCashFlowView;
  constexpr UINT f = kCashFigureStyle;
  CashGridPlan plan;
  plan.title = "Cash Flow Recap";
  plan.heads = "CASH FLOW";
  plan.columns = {V::IDC_LAST_YEAR, V::IDC_THIS_YEAR, V::IDC_NEXT_YEAR};
  plan.pitch = 20;
  plan.cellHeight = 12;
  plan.rows = {
      {Ctl::Button,
       "Cash Sources",
       V::IDC_CASH_SOURCES,
       {V::IDC_SOURCES_LAST_YEAR, V::IDC_SOURCES_THIS_YEAR, V::IDC_SOURCES_NEXT_YEAR},
       {f, f, f}},
      {Ctl::Button,
       "Cash Uses",
       V::IDC_CASH_USES,
       {V::IDC_USES_LAST_YEAR, V::IDC_USES_THIS_YEAR, V::IDC_USES_NEXT_YEAR},
       {f, f, f}},
      {Ctl::Label,
       "CASH FLOW SURPLUS (DEFICIT):",
       IDC_STATIC,
       {V::IDC_SURPLUS_LAST_YEAR, V::IDC_SURPLUS_THIS_YEAR, V::IDC_SURPLUS_NEXT_YEAR},
       {f, f, f}},
  };
  // A cell id in a row only places the cell; its amount comes from the entry here with the same
  // id, so a new cell needs both.
  plan.figures = {
      {V::IDC_SOURCES_LAST_YEAR, GetCashSourcesTotalLastYear},
      {V::IDC_SOURCES_THIS_YEAR, GetCashSourcesTotalThisYear},
      {V::IDC_SOURCES_NEXT_YEAR, GetCashSourcesTotalNextYear},
      {V::IDC_USES_LAST_YEAR, GetCashUsesTotalLastYear},
      {V::IDC_USES_THIS_YEAR, GetCashUsesTotalThisYear},
      {V::IDC_USES_NEXT_YEAR, GetCashUsesTotalNextYear},
      {V::IDC_SURPLUS_LAST_YEAR, GetCashSurplusLastYear},
      {V::IDC_SURPLUS_THIS_YEAR, GetCashSurplusThisYear},
      {V::IDC_SURPLUS_NEXT_YEAR, GetCashSurplusNextYear},
  };
  // Runs before the figures are read, so the uses and the surplus include the current computed
  // payments.
  plan.compute = [](CWortholioDoc& d) { StoreComputedCashUses(&d); };
  return plan;
}

const CashGridPlan& Plan() {
  static const CashGridPlan plan = RecapPlan();
  return plan;
}

// The request is posted to the frame rather than handled inside the click. In a window that is no
// CFrameWnd the button does nothing.
void PostSection(QWidget* form, int section) {
  if (auto* frame = qobject_cast<CFrameWnd*>(form->window()))
    frame->PostMessage(WM_SHOWSECTION, static_cast<WPARAM>(section));
}
}  // namespace

CCashFlowView::CCashFlowView(QWidget* parent) : CCashGridView(parent, Plan()) {}

void CCashFlowView::OnCashSources() { PostSection(this, SECTION_CASH_SOURCES); }
void CCashFlowView::OnCashUses() { PostSection(this, SECTION_CASH_USES); }

void CCashFlowView::OnClicked(int nID) {
  if (nID == IDC_CASH_SOURCES) OnCashSources();
  if (nID == IDC_CASH_USES) OnCashUses();
}
