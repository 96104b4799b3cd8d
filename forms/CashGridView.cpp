/*
 * Turns a CashGridPlan into a dialog and keeps its cells in step with the document. LayOut
 * computes the template once, before the form exists. On opening, the years are checked, the
 * captions set, the computed cells stored and everything shown, in that order. Later each cell
 * that loses focus is stored, the computed cells are worked out again and the figures redrawn. The
 * plan is held by reference throughout.
 */
#include "forms/CashGridView.h"

#include <string>

#include "document/Formatting.h"
#include "platform/core/Services.h"

namespace {
// Dialog units.
constexpr int kWidth = 308;
constexpr int kHeadsLeft = 2;
constexpr int kHeadInset = 3;
constexpr int kColumnsLeft = 133;
constexpr int kColumnWidth = 57;
constexpr int kColumnStep = 58;
constexpr int kCellInset = 4;
constexpr int kGroupTop = 27;
constexpr int kFirstRow = 40;
constexpr int kButtonWidth = 80;
constexpr int kLineHeight = 8;
// What each further line of a head adds to its row.
constexpr int kExtraLine = 6;

// The template of a grid: the title, the frames, then row by row the head and
// its three cells, so that Tab reads the grid line by line.
struct GridTemplate {
  std::vector<DlgItem> items;
  int cy = 0;
  DlgTemplate Template() const { return DlgTemplate{kWidth, cy, items}; }
};

// The rows are collected apart from the frames because the frames' height is known only after the
// last row, yet they come first in the item list.
GridTemplate LayOut(const CashGridPlan& plan) {
  GridTemplate t;
  t.items.push_back({IDC_TITLE_FRAME, Ctl::TitleFrame, "", 4, 4, kWidth - 8, 20});
  std::vector<DlgItem> rows;
  int y = kFirstRow;
  int bottom = y;
  for (const CashGridRow& row : plan.rows) {
    y += row.gapBefore;
    // With the default pitch of 11, a head of two lines makes the row 11 + 6 = 17 units high and
    // moves its cells down by (17 - 11) / 2 = 3.
    const int height = plan.pitch + (row.lines - 1) * kExtraLine;
    // The cells stand in the middle of a taller head.
    const int cellTop = y + (height - plan.pitch) / 2;
    const int left = kHeadsLeft + kHeadInset;
    const int headWidth = kColumnsLeft - 2 - kHeadInset - left;
    switch (row.head) {
      case Ctl::Button:
        // One unit higher and two taller than the cells, so the button stays centred on them.
        rows.push_back(
            {row.headId, row.head, row.text, left, cellTop - 1, kButtonWidth, plan.cellHeight + 2});
        break;
      case Ctl::Label:
        // A single line is centred on the cells: with cells 10 high it starts (10 - 8) / 2 = 1
        // unit below their top. A wrapped head fills its row instead, two lines taking 16 of 17
        // units.
        rows.push_back({row.headId, row.head, row.text, left,
                        row.lines == 1 ? cellTop + (plan.cellHeight - kLineHeight) / 2 : y + 1,
                        headWidth, kLineHeight * row.lines});
        break;
      default:
        rows.push_back(
            {row.headId, row.head, row.text, left, cellTop, headWidth, plan.cellHeight, CS_RIGHT});
        break;
    }
    for (int c = 0; c < 3; ++c)
      rows.push_back({row.cells[c], Ctl::MoneyEdit, "", kColumnsLeft + c * kColumnStep + kCellInset,
                      cellTop, kColumnWidth - 2 * kCellInset, plan.cellHeight, row.styles[c]});
    bottom = y + height;
    y = bottom;
  }
  // For the recap, three rows of pitch 20 starting at 40 end at 100, so the frames are 100 + 4 -
  // 27 = 77 high and the form 27 + 77 + 3 = 107.
  const int groupHeight = bottom + 4 - kGroupTop;
  t.items.push_back({IDC_STATIC, Ctl::GroupBox, plan.heads, kHeadsLeft, kGroupTop,
                     kColumnsLeft - 2 - kHeadsLeft, groupHeight});
  // Seen only until ShowCaptions puts the years in; without a document they stay.
  static const char* const kPlaceholders[] = {"Last Year", "This Year", "Next Year"};
  for (int c = 0; c < 3; ++c)
    t.items.push_back({plan.columns[c], Ctl::GroupBox, kPlaceholders[c],
                       kColumnsLeft + c * kColumnStep, kGroupTop, kColumnWidth, groupHeight});
  t.items.insert(t.items.end(), rows.begin(), rows.end());
  t.cy = kGroupTop + groupHeight + 3;
  return t;
}
}  // namespace

FieldBinding<CWortholioDoc> CashCell(int id, DocAmount at) {
  return ByValue(BindInt<CWortholioDoc>(id, std::move(at)));
}

FieldBinding<CWortholioDoc> CashDescription(int id, DocText text) {
  return ReadAs(BindText<CWortholioDoc>(id, text.width, std::move(text.at)), 127, 128);
}

// Rows are laid out in the order they are added, so call this after the others. The cells go into
// figures and not into fields, so they are shown but never stored.
void CashGridPlan::AddTotalRow(const char* text, std::array<int, 3> cells,
                               std::array<CashTotal, 3> totals) {
  constexpr UINT f = kCashFigureStyle;
  rows.push_back({.text = text, .cells = cells, .styles = {f, f, f}, .gapBefore = 3});
  for (int c = 0; c < 3; ++c) figures.push_back({cells[c], totals[c]});
}

// The temporary from LayOut lives until the CFormView constructor returns, so its item list is
// valid while the controls are made.
CCashGridView::CCashGridView(QWidget* parent, const CashGridPlan& plan)
    : CFormView(parent, LayOut(plan).Template(), plan.title, 18),
      m_plan(plan),
      m_fields(plan.fields) {}

void CCashGridView::SetTextLimits() { m_fields.Limit(*this); }

// The captions read the years that CheckYears may change, and ShowAll reads the amounts that
// compute stores, so neither step can move up.
void CCashGridView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  if (m_pDoc == nullptr) return;
  CheckYears();
  ShowCaptions();
  if (m_plan.compute) m_plan.compute(*m_pDoc);
  ShowAll();
}

void CCashGridView::CheckYears() {
  if (!m_plan.currentYear) return;
  const LocalTime now = Services().Now();
  const int year = now.valid ? now.year : 0;
  std::int32_t& current = m_plan.currentYear(*m_pDoc);
  // Any difference counts, not just a later year. With 2023 stored and a clock at 2024, the
  // message appears and the pair becomes 2023 and 2024.
  if (current == year) return;
  Services().MessageBox(kYearChangedText, kYearChangedCaption, MB_ICONEXCLAMATION | MB_OK);
  // The amounts stay in their columns: only the years move.
  m_plan.priorYear(*m_pDoc) = year - 1;
  current = year;
  SetModified();
}

// Next year is not stored but derived: a pair of 2023 and 2024 gives "2023", "2024 Projected" and
// "2025 Projected".
void CCashGridView::ShowCaptions() {
  if (m_plan.currentYear) {
    const int current = m_plan.currentYear(*m_pDoc);
    SetDlgItemText(m_plan.columns[0], std::to_string(m_plan.priorYear(*m_pDoc)));
    SetDlgItemText(m_plan.columns[1], std::to_string(current) + " Projected");
    SetDlgItemText(m_plan.columns[2], std::to_string(current + 1) + " Projected");
    return;
  }
  const LocalTime now = Services().Now();
  const int year = now.valid ? now.year : 0;
  for (int c = 0; c < 3; ++c) SetDlgItemText(m_plan.columns[c], std::to_string(year - 1 + c));
}

// A cell in plan.shown is also a bound field, so the figures must come second to replace the
// stored amount.
void CCashGridView::ShowAll() {
  m_fields.Show(*this, *m_pDoc);
  ShowFigures();
}

void CCashGridView::ShowFigures() {
  for (const CashFigure& f : m_plan.figures) ShowDollars(f.id, f.value(m_pDoc));
  for (const CashFigure& f : m_plan.shown) ShowDollars(f.id, f.value(m_pDoc));
}

const CashFigure* CCashGridView::ShownFigure(int nID) const {
  for (const CashFigure& f : m_plan.shown)
    if (f.id == nID) return &f;
  return nullptr;
}

void CCashGridView::OnKillFocusField(int nID) {
  if (m_pDoc == nullptr) return;
  const CashFigure* shown = ShownFigure(nID);
  if (shown != nullptr) {
    // Left as it shows, the cell keeps what was typed.
    const std::int32_t figure = shown->value(m_pDoc);
    const std::string text = GetDlgItemText(nID);
    // Without this, merely tabbing through a cell that stores 0 but shows a default of 12,000
    // would store the 12,000 and freeze it. Comparing the parsed amount too lets the same figure
    // typed in another format count as unchanged.
    if (text == FormatDollars(figure) || ParseDollars(text) == figure) return;
  }
  // If 500 is stored and a floor of 900 shows, typing 500 again changes no data, but the cell
  // still has to return to 900.
  const bool stored = m_fields.Store(*this, nID, *m_pDoc);
  if (stored && m_plan.compute) m_plan.compute(*m_pDoc);
  // A typed amount that changes nothing shows the figure again too.
  if (stored || shown != nullptr) ShowFigures();
}
