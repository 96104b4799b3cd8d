/*
 * Places and draws one schedule box from a layout, a row height and a row count. The constructor
 * fixes the box, the columns and the grid edges, which the drawing and lookup methods then share.
 * Records pairs each slot that fits with a top, which DrawRow and DrawSplitCell take, and End
 * gives the y for the next schedule. The layout is held by reference and must outlive the frame.
 */
#include "print/ScheduleFrame.h"

#include <algorithm>

#include "platform/core/DC.h"
#include "print/PageGeometry.h"

CScheduleFrame::CScheduleFrame(CDC* pDC, const PageContext& page, const ScheduleLayout& layout,
                               double rowInches, int top, int rows, int gap)
    : m_pDC(pDC), m_nU(page.U), m_layout(layout), m_nRow(Scale(rowInches, page.U)), m_nGap(gap) {
  // The right edge is taken from the width, not from rect.right: on the blank
  // statement's inset area the boxes end short of it, as the printed forms do.
  const int width = page.rect.right - page.rect.left;
  // A negative row count is taken as 0 and gives a box without height.
  m_rcBox = RECT{page.rect.left + 2, top, width - 2, top + (rows > 0 ? rows : 0) * m_nRow};
  // Leaves before placeColumns too, so a frame without a column table has no columns until
  // SetColumns is called.
  if (layout.columns.empty()) return;
  // Each edge is the previous one plus its own truncated width, so the
  // truncations add up along the row, as the printed forms have them.
  std::vector<std::pair<int, int>> columns;
  int x = m_rcBox.left;
  for (std::size_t k = 0; k + 1 < layout.columns.size(); ++k) {
    const ScheduleColumn& c = layout.columns[k];
    // With x at 300 and the box's right at 800, a halving column ends at 550.
    int next = c.halvesRest ? x + (m_rcBox.right - x) / 2 : x + Scale(c.width, m_nU);
    columns.emplace_back(x, next);
    x = next;
  }
  columns.emplace_back(x, m_rcBox.right);
  SetColumns(std::move(columns));
  // Comes last so that the hook can read the finished box and replace the edges set above.
  if (layout.placeColumns != nullptr) layout.placeColumns(*this);
}

// Rebuilds the grid edges as well, so SetGridEdges has to be called after this to have an effect.
void CScheduleFrame::SetColumns(std::vector<std::pair<int, int>> columns) {
  m_columns = std::move(columns);
  m_gridEdges.clear();
  for (std::size_t k = 0; k + 1 < m_columns.size(); ++k) m_gridEdges.push_back(m_columns[k].second);
  if (m_layout.gridAtRight) m_gridEdges.push_back(m_rcBox.right);
}

void CScheduleFrame::DrawFrame() {
  const RECT& box = m_rcBox;
  if (m_layout.thickOutline) {
    CPen pen;
    pen.CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
    CPen* oldPen = m_pDC->SelectObject(&pen);
    // The null brush leaves the inside of the rectangle unpainted.
    CGdiObject* oldBrush = m_pDC->SelectStockObject(NULL_BRUSH);
    m_pDC->Rectangle(box.left, box.top, box.right, box.bottom);
    // The old objects go back before pen is destroyed at the end of the block, as a pen must not
    // be deleted while selected.
    m_pDC->SelectObject(oldBrush);
    m_pDC->SelectObject(oldPen);
  }
  DrawTitleBox(m_pDC, box.left, box.top, box.right, box.bottom, m_layout.title, m_nRow, m_nU);

  const int headTop = box.top + m_nRow;
  auto drawHead = [&](int column, int headRow, int rows, const char* text, int points, BOOL wrap) {
    // SetColumns may have left fewer columns than the layout lists; heads without a column are
    // passed over.
    if (column < 0 || column >= static_cast<int>(m_columns.size())) return;
    int top = headTop + headRow * m_nRow;
    int bottom = top + rows * m_nRow;
    const auto& [left, right] = m_columns[column];
    ::DrawCell(m_pDC, points, left, top, right, bottom, text, wrap, m_nU, kHeadCell);
  };
  for (std::size_t k = 0; k < m_layout.columns.size(); ++k) {
    const ScheduleColumn& c = m_layout.columns[k];
    if (c.head != nullptr)
      drawHead(static_cast<int>(k), 0, m_layout.headRows, c.head, c.headPoints, c.headWrap);
  }
  for (const ScheduleHead& head : m_layout.heads)
    drawHead(head.column, head.headRow, head.rows, head.text, head.points, head.wrap);

  int gridTop = m_layout.gridFromHeadRow ? headTop : headTop + m_layout.headRows * m_nRow;
  int step = m_layout.recordRows * m_nRow;
  if (step > 0)
    DrawGrid(m_pDC, box.left, gridTop, box.right, box.bottom, step, m_gridEdges.data(),
             static_cast<int>(m_gridEdges.size()));
}

int CScheduleFrame::RecordCapacity() const {
  if (m_nRow <= 0 || m_layout.recordRows <= 0) return 0;
  // The 1 is the title bar. A box of 12 rows with 2 head rows and 2 rows a record leaves 9, which
  // hold 4 records and one spare row.
  const int rows = (m_rcBox.bottom - m_rcBox.top) / m_nRow - 1 - m_layout.headRows;
  return rows > 0 ? rows / m_layout.recordRows : 0;
}

std::vector<ScheduleRecord> CScheduleFrame::Records(int slots,
                                                    const std::function<bool(int)>& prints,
                                                    SkippedSlot skipped) const {
  std::vector<ScheduleRecord> records;
  const int capacity = RecordCapacity();
  // Counts record places used, not slots. If slot 1 of three does not print, slot 2 gets place 1
  // with TakesNoRow and place 2 with KeepsItsRows; a kept place also counts against the capacity.
  int row = 0;
  for (int slot = 0; slot < slots && row < capacity; ++slot) {
    if (!prints || prints(slot)) {
      records.push_back({slot, RecordTop(row)});
      ++row;
    } else if (skipped == SkippedSlot::KeepsItsRows) {
      ++row;
    }
  }
  return records;
}

int CScheduleFrame::RecordTop(int record) const {
  // With the box's top at 100, rows of 20, one head row and 2 rows a record, record 1 starts at
  // 100 + 4 * 20 = 180.
  return m_rcBox.top + (1 + m_layout.headRows + m_layout.recordRows * record) * m_nRow;
}

RECT CScheduleFrame::CellRect(int column, int top, int rows) const {
  const int inset = Scale(0.0625, m_nU);
  // at() throws std::out_of_range for a column that does not exist.
  const auto& [left, right] = m_columns.at(column);
  return RECT{left + inset, top, right - inset, top + rows * m_nRow};
}

void CScheduleFrame::DrawCell(int column, int top, int rows, const std::string& text, int points,
                              BOOL wrap, int align) const {
  RECT r = CellRect(column, top, rows);
  DrawCellText(m_pDC, points, r.left, r.top, r.right, r.bottom, text, wrap, m_nU, FALSE, FALSE,
               align);
}

void CScheduleFrame::DrawRow(int top, const std::vector<std::string>& texts,
                             int firstColumn) const {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::size_t k = static_cast<std::size_t>(firstColumn) + i;
    // Texts beyond the last column are dropped.
    if (firstColumn < 0 || k >= m_layout.columns.size() || k >= m_columns.size()) break;
    const ScheduleColumn& c = m_layout.columns[k];
    // The split column still uses up its entry in texts, so the caller passes a placeholder there
    // to keep later texts in their columns.
    if (c.split) continue;
    const std::string& text = texts[i];
    const bool small = c.smallFrom > 0 && text.size() >= static_cast<std::size_t>(c.smallFrom);
    DrawCell(static_cast<int>(k), top, m_layout.recordRows, text, small ? 6 : c.points,
             small ? TRUE : c.wrap, c.align);
  }
}

// Takes two rows whatever the layout's recordRows says.
void CScheduleFrame::DrawSplitCell(int column, int top, const std::string& upper,
                                   const std::string& lower) const {
  const ScheduleColumn& c = m_layout.columns.at(column);
  DrawCell(column, top, 1, upper, c.points, c.wrap, c.align);
  DrawCell(column, top + m_nRow, 1, lower, c.points, c.wrap, c.align);
  CPen pen;
  pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* old = m_pDC->SelectObject(&pen);
  m_pDC->MoveTo(ColumnLeft(column), top + m_nRow);
  m_pDC->LineTo(ColumnRight(column), top + m_nRow);
  m_pDC->SelectObject(old);
}

// Replaces character by character, so the length stays the same and a CR LF pair becomes two
// blanks.
std::string OnOneLine(std::string text) {
  for (char& ch : text)
    if (ch == '\n' || ch == '\r') ch = ' ';
  return text;
}

int CScheduleFrame::End() const { return m_rcBox.bottom + m_nGap; }
