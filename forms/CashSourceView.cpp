/*
 * Builds the plan for the sources of cash from one table of rows, which the base class then lays
 * out and runs. Each row names its three cells and where last year's and this year's amounts are
 * stored; next year's are found by row number. A row without a label has a typed description. The
 * two rent cells are bound like the others but show a worked-out figure over the stored amount.
 */
#include "forms/CashSourceView.h"

#include "document/SectionTotals.h"

namespace {
// A labelled row leaves description at 0 and text empty, as neither is read for it. The cells run
// last, this, next year, and their ids follow no order.
struct SourceRow {
  const char* label;  // null: the row's description edit
  int description;
  std::array<int, 3> cells;
  DocAmount last, current;
  int lines = 1;
  DocText text{};  // of the description edit
};

// Counts from 0 in the rows table of SourcesPlan, so it must follow if a row is added or moved
// above the rents.
constexpr int kRentsRow = 4;  // of the grid

// Here k is the element in the stored column, not the grid row. Rents are grid row 4 but element
// 1, because the three rows before them have document members of their own.
DocAmount Last(int k) { return ElementOf(&CWortholioDoc::m_SourcesPrior, k); }
DocAmount This(int k) { return ElementOf(&CWortholioDoc::m_SourcesCurrent, k); }

CashGridPlan SourcesPlan() {
  using D = CWortholioDoc;
  // clang-format off
  const SourceRow rows[] = {
      {"Salaries (Gross)", 0, {1053, 1223, 1226}, Last(0), This(0)},
      {"Commissions (Gross):", 0, {1074, 1077, 1093}, AmountOf(&D::m_nCommissionsPrior),
       AmountOf(&D::m_nCommissionsCurrent)},
      {"Bonuses (Gross):", 0, {1075, 1078, 1094}, AmountOf(&D::m_nBonusesPrior),
       AmountOf(&D::m_nBonusesCurrent)},
      {"Other Income from employment (Gross):", 0, {1076, 1079, 1095},
       AmountOf(&D::m_nOtherEmploymentIncomePrior), AmountOf(&D::m_nOtherEmploymentIncomeCurrent), 2},
      {"Rents Received:", 0, {1055, 1054, 1096}, Last(1), This(1)},
      {"Dividends:", 0, {1057, 1056, 1097}, Last(2), This(2)},
      {"Interest Income:", 0, {1059, 1058, 1098}, Last(3), This(3)},
      {"Sale of Assets:  (Please attach details) ", 0, {1061, 1060, 1099}, Last(4), This(4), 2},
      {"Royalities:", 0, {1063, 1062, 1100}, Last(5), This(5)},
      {"Distributions from Estates && Trusts:", 0, {1065, 1064, 1101}, Last(6), This(6)},
      {"Cash distributions from business,\npartnerships or joint ventures:", 0, {1067, 1066, 1102},
       Last(7), This(7), 2},
      {"Income Tax Refund Received this year:", 0, {1069, 1068, 1103}, Last(8), This(8), 2},
      {nullptr, 1080, {1071, 1070, 1104}, Last(9), This(9), 1, TextIn(&D::m_szOtherSource1)},
      {nullptr, 1083, {1081, 1082, 1105}, AmountOf(&D::m_nOtherSource2Prior),
       AmountOf(&D::m_nOtherSource2Current), 1, TextIn(&D::m_szOtherSource2)},
      {nullptr, 1086, {1084, 1085, 1106}, AmountOf(&D::m_nOtherSource3Prior),
       AmountOf(&D::m_nOtherSource3Current), 1, TextIn(&D::m_szOtherSource3)},
      {nullptr, 1089, {1087, 1088, 1107}, AmountOf(&D::m_nOtherSource4Prior),
       AmountOf(&D::m_nOtherSource4Current), 1, TextIn(&D::m_szOtherSource4)},
      {nullptr, 1092, {1090, 1091, 1108}, AmountOf(&D::m_nOtherSource5Prior),
       AmountOf(&D::m_nOtherSource5Current), 1, TextIn(&D::m_szOtherSource5)},
  };
  // clang-format on
  static_assert(std::size(rows) == CCashSourceData::kRows);

  CashGridPlan plan;
  plan.title = "Cash Flow Source";
  plan.heads = "SOURCES OF CASH";
  plan.columns = {CCashSourceView::IDC_LAST_YEAR, CCashSourceView::IDC_THIS_YEAR,
                  CCashSourceView::IDC_NEXT_YEAR};
  // A labelled row adds three fields and a described one four, the description first. The table
  // itself can go away afterwards: the plan keeps copies of the ids and accessors, and the labels
  // are string literals.
  for (int i = 0; i < CCashSourceData::kRows; ++i) {
    const SourceRow& r = rows[i];
    plan.rows.push_back({r.label ? Ctl::Label : Ctl::Edit,
                         r.label ? r.label : "",
                         r.label ? IDC_STATIC : r.description,
                         r.cells,
                         {},
                         r.lines});
    if (!r.label) plan.fields.push_back(CashDescription(r.description, r.text));
    plan.fields.push_back(CashCell(r.cells[kLastYear], r.last));
    plan.fields.push_back(CashCell(r.cells[kThisYear], r.current));
    // Unlike the other two columns, this one is indexed by grid row, so reordering the table would
    // attach stored amounts to other heads. The index is captured by value because the accessor
    // outlives the loop.
    plan.fields.push_back(CashCell(r.cells[kNextYear], [i](CWortholioDoc& d) -> std::int32_t& {
      return d.m_SourcesNext.Row(i);
    }));
  }
  plan.AddTotalRow(
      "TOTAL CASH RECEIVED:",
      {CCashSourceView::IDC_TOTAL_LAST_YEAR, CCashSourceView::IDC_TOTAL_THIS_YEAR,
       CCashSourceView::IDC_TOTAL_NEXT_YEAR},
      {GetCashSourcesTotalLastYear, GetCashSourcesTotalThisYear, GetCashSourcesTotalNextYear});

  // Setting this pair is what turns on the year check and the "Projected" captions. They return
  // references because CheckYears writes the new years through them.
  plan.priorYear = [](CWortholioDoc& d) -> std::int32_t& { return d.m_SourcesPrior.nYear; };
  plan.currentYear = [](CWortholioDoc& d) -> std::int32_t& { return d.m_SourcesCurrent.nYear; };
  // Rents left at 0 show the share of the real estate's income.
  plan.shown = {{rows[kRentsRow].cells[kThisYear], GetRentsThisYear},
                {rows[kRentsRow].cells[kNextYear], GetRentsNextYear}};
  return plan;
}

const CashGridPlan& Plan() {
  // Built at the first opening and then shared by later forms; it has to outlast them, since each
  // holds a reference to it.
  static const CashGridPlan plan = SourcesPlan();
  return plan;
}
}  // namespace

CCashSourceView::CCashSourceView(QWidget* parent) : CCashGridView(parent, Plan()) {}
