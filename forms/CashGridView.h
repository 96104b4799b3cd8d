#pragma once
// The shape the three cash-flow forms share: rows of amounts in three year
// columns (last, this and next year), each column a framed group whose caption
// is its year, the row heads framed on the left. A form is a CashGridPlan: its
// rows, the document members its cells are bound to, the read-only figures
// (totals), the typed cells shown as worked out, the year pair it checks
// against the clock and the cells it computes when it opens.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/WortholioDoc.h"
#include "forms/FieldBinding.h"
#include "forms/FormView.h"

// An amount of the statement, reached from the document.
using DocAmount = std::function<std::int32_t&(CWortholioDoc&)>;

template <class Block>
DocAmount AmountOf(std::int32_t Block::*member) {
  return [member](CWortholioDoc& d) -> std::int32_t& { return static_cast<Block&>(d).*member; };
}
// Element k of a stored year column's amounts.
template <class Block, class Column>
DocAmount ElementOf(Column Block::*column, int k) {
  return [column, k](CWortholioDoc& d) -> std::int32_t& {
    return (static_cast<Block&>(d).*column).anAmounts[k];
  };
}

// A row's description, reached from the document.
struct DocText {
  std::size_t width = 0;
  std::function<char*(CWortholioDoc&)> at;
};
template <class Block, std::size_t N>
DocText TextIn(char (Block::*member)[N]) {
  return {N, [member](CWortholioDoc& d) { return static_cast<Block&>(d).*member; }};
}

// A typed amount cell: the money rule compared as numbers.
FieldBinding<CWortholioDoc> CashCell(int id, DocAmount at);
// A row's description: at most 127 characters read, cut to the field.
FieldBinding<CWortholioDoc> CashDescription(int id, DocText text);

// The columns of a grid.
enum CashYear : int { kLastYear = 0, kThisYear = 1, kNextYear = 2 };

struct CashGridRow {
  Ctl head = Ctl::Label;  // a Label, the row's description Edit, or a Button
  const char* text = "";
  int headId = IDC_STATIC;
  std::array<int, 3> cells{};  // last, this and next year
  std::array<UINT, 3> styles{};
  int lines = 1;  // of the head's text: a longer one wraps
  int gapBefore = 0;
};

// A cell that shows a figure of the statement and is never typed in.
struct CashFigure {
  int id;
  std::function<std::int32_t(const CWortholioDoc*)> value;
};

// The style of a read-only total cell.
constexpr UINT kCashFigureStyle = CS_READONLY | CS_NOHILITE | CS_NOTABSTOP;

using CashTotal = std::int32_t (*)(const CWortholioDoc*);

struct CashGridPlan {
  const char* title = "";
  const char* heads = "";        // caption of the frame round the row heads
  std::array<int, 3> columns{};  // the year groups' ids
  std::vector<CashGridRow> rows;
  int pitch = 11;  // dialog units from row to row
  int cellHeight = 10;
  std::vector<FieldBinding<CWortholioDoc>> fields;  // typed cells and descriptions
  std::vector<CashFigure> figures;                  // shown again after every stored change
  // Typed cells that show a figure worked out from what was typed (a floor,
  // a default) in place of the stored amount, again after every stored
  // change; a cell left as it shows stores nothing.
  std::vector<CashFigure> shown;
  // The stored year pair checked against the clock; without it the captions
  // follow the clock alone.
  DocAmount priorYear, currentYear;
  // The cells computed from the other sections, written without marking when
  // the form opens and after every stored change (which may move them); the
  // figures show them.
  std::function<void(CWortholioDoc&)> compute;

  // The last row: the three column totals, read-only.
  void AddTotalRow(const char* text, std::array<int, 3> cells, std::array<CashTotal, 3> totals);
};

class CCashGridView : public CFormView {
 public:
  static constexpr const char* kYearChangedText =
      "The Current Year has changed.  Please update values.";
  static constexpr const char* kYearChangedCaption = "Year Changed";

  // The grid's configuration outlives the form (the forms keep theirs in a static).
  CCashGridView(QWidget* parent, const CashGridPlan& plan);

  // The base steps; the year check; the captions; the computed cells; every cell shown.
  void OnInitialUpdate() override;
  void ShowAll();
  void ShowFigures();
  // The cell of row r in a column and the row's head (its description edit,
  // or IDC_STATIC), as the grid's row table gives them.
  int Cell(int row, CashYear year) const {
    return m_plan.rows[static_cast<std::size_t>(row)].cells[year];
  }
  int RowHead(int row) const { return m_plan.rows[static_cast<std::size_t>(row)].headId; }

 protected:
  void SetTextLimits() override;
  void OnKillFocusField(int nID) override;

 private:
  void CheckYears();
  void ShowCaptions();
  // The worked-out figure cell nID shows, null for other cells.
  const CashFigure* ShownFigure(int nID) const;

  const CashGridPlan& m_plan;
  const CFieldBindings<CWortholioDoc> m_fields;
};
