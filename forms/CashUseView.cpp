/*
 * Builds the plan for the uses of cash, where a row's position decides where its amounts are
 * stored. The first nine rows use the stored year columns and the rest the array of other uses,
 * each with a typed description. Loan and credit-card payments for this year are computed into the
 * document and shown as figures. The mortgage cell can be typed in but shows the amount after its
 * floor is applied.
 */
#include "forms/CashUseView.h"

#include "document/SectionTotals.h"

namespace {
// There are no accessors here, as the loop derives them from the row number.
struct UseRow {
  const char* label;  // null: the row's description edit
  int description;
  std::array<int, 3> cells;
  UINT thisYearStyle = 0;
  int lines = 1;
};

// Computed when the form opens, never typed in.
constexpr UINT kComputed = CS_READONLY | CS_DISABLED;

CashGridPlan UsesPlan() {
  // The order is part of the stored layout: the row number indexes the year columns, and the kUse
  // constants index both this table and anAmounts. Moving a row would make its cells edit another
  // amount.
  const UseRow rows[] = {
      {"Personal expense: Mortgage/Lease:", 0, {1226, 1227, 1244}},
      {"Personal expense: Utilities:", 0, {1238, 1239, 1245}},
      {"Personal expense: Household:", 0, {1240, 1241, 1246}},
      {"Personal expense:  Miscellaneous:", 0, {1242, 1243, 1247}},
      {"Bank loans-principal and interest:", 0, {1228, 1229, 1248}, kComputed},
      {"Other loans-principal and interest:", 0, {1230, 1231, 1249}, kComputed},
      {"Insurance Payments:", 0, {1232, 1233, 1250}},
      {"Income taxes withheld from your income:", 0, {1234, 1235, 1251}, 0, 2},
      {"Credit Card Payments:", 0, {1071, 1070, 1087}, CS_DISABLED},
      {nullptr, 1074, {1072, 1073, 1088}},
      {nullptr, 1077, {1075, 1076, 1089}},
      {nullptr, 1080, {1078, 1079, 1090}},
      {nullptr, 1083, {1081, 1082, 1091}},
      {nullptr, 1086, {1084, 1085, 1092}},
  };
  static_assert(std::size(rows) == CCashUseData::kRows);
  constexpr int kColumnRows = 9;  // the rows of the stored year columns

  CashGridPlan plan;
  plan.title = "Cash Flow Use";
  plan.heads = "USE OF CASH";
  plan.columns = {CCashUseView::IDC_LAST_YEAR, CCashUseView::IDC_THIS_YEAR,
                  CCashUseView::IDC_NEXT_YEAR};
  for (int i = 0; i < CCashUseData::kRows; ++i) {
    const UseRow& r = rows[i];
    plan.rows.push_back({r.label ? Ctl::Label : Ctl::Edit,
                         r.label ? r.label : "",
                         r.label ? IDC_STATIC : r.description,
                         r.cells,
                         {0, r.thisYearStyle, 0},
                         r.lines});
    // Rows 0 to 8 are elements of the year columns. Rows 9 to 13 map to other uses 0 to 4, so row
    // 11 edits slot 11 - 9 = 2.
    if (i < kColumnRows) {
      plan.fields.push_back(
          CashCell(r.cells[kLastYear], ElementOf(&CWortholioDoc::m_UsesPrior, i)));
      plan.fields.push_back(
          CashCell(r.cells[kThisYear], ElementOf(&CWortholioDoc::m_UsesCurrent, i)));
    } else {
      const int o = i - kColumnRows;
      // The width is the size of the description array itself, so it follows if the member is
      // resized.
      plan.fields.push_back(CashDescription(
          r.description, {sizeof(OtherCashUse::szDescription),
                          [o](CWortholioDoc& d) { return d.m_aOtherUses[o].szDescription; }}));
      plan.fields.push_back(CashCell(r.cells[kLastYear], [o](CWortholioDoc& d) -> std::int32_t& {
        return d.m_aOtherUses[o].nPrior;
      }));
      plan.fields.push_back(CashCell(r.cells[kThisYear], [o](CWortholioDoc& d) -> std::int32_t& {
        return d.m_aOtherUses[o].nCurrent;
      }));
    }
    // Next year has one run of amounts for all fourteen rows, so the grid row is used without the
    // offset.
    plan.fields.push_back(CashCell(r.cells[kNextYear], [i](CWortholioDoc& d) -> std::int32_t& {
      return d.m_UsesNext.Row(i);
    }));
  }
  plan.AddTotalRow("TOTAL CASH OUTLAYS:",
                   {CCashUseView::IDC_TOTAL_LAST_YEAR, CCashUseView::IDC_TOTAL_THIS_YEAR,
                    CCashUseView::IDC_TOTAL_NEXT_YEAR},
                   {GetCashUsesTotalLastYear, GetCashUsesTotalThisYear, GetCashUsesTotalNextYear});

  plan.priorYear = [](CWortholioDoc& d) -> std::int32_t& { return d.m_UsesPrior.nYear; };
  plan.currentYear = [](CWortholioDoc& d) -> std::int32_t& { return d.m_UsesCurrent.nYear; };
  // Writes this year's computed payments into the document, where the figures below and the totals
  // can read them.
  plan.compute = [](CWortholioDoc& d) { StoreComputedCashUses(&d); };
  // These cells are bound as fields too, but only the figures are drawn again after a change, so
  // without these entries they could show old payments.
  for (int row : {kUseBankLoans, kUseOtherLoans, kUseCreditCards})
    plan.figures.push_back({rows[row].cells[kThisYear], [row](const CWortholioDoc* d) {
                              return d->m_UsesCurrent.anAmounts[row];
                            }});
  // A mortgage typed below the real-estate payments shows the floor at once.
  plan.shown = {{rows[kUseMortgageLease].cells[kThisYear], [](const CWortholioDoc* d) {
                   // Reads the worked-out column, not the stored one: with 800 typed and
                   // real-estate payments of 1,000, the cell shows 1,000.
                   return GetCashUsesThisYear(d).anAmounts[kUseMortgageLease];
                 }}};
  return plan;
}

const CashGridPlan& Plan() {
  // The accessors capture only row and slot numbers, so one plan serves whichever document a form
  // has.
  static const CashGridPlan plan = UsesPlan();
  return plan;
}
}  // namespace

CCashUseView::CCashUseView(QWidget* parent) : CCashGridView(parent, Plan()) {}
