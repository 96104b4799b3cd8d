#include "print/ScheduleFrame.h"

#include "document/Formatting.h"
#include "platform/core/CDC.h"
#include "print/DrawingPrimitives.h"
#include "print/StatementPrintJob.h"

CScheduleFrame::CScheduleFrame(CDC* pDC, int U, int pageWidth, const ScheduleLayout& layout,
                               int y, int rows)
    : m_pDC(pDC), m_nU(U), m_layout(layout), m_nRow(Scale(layout.rowInches, U)) {
  m_rcBox = RECT{2, y, pageWidth - 2, y + (rows > 0 ? rows : 0) * m_nRow};
  if (layout.widths.empty()) return;
  // Each edge is the previous one plus its own truncated width, so the
  // truncations add up along the row, as the printed forms have them.
  int x = m_rcBox.left;
  for (double inches : layout.widths) {
    int next = x + Scale(inches, U);
    m_columns.emplace_back(x, next);
    x = next;
  }
  m_columns.emplace_back(x, m_rcBox.right);
  for (std::size_t k = 0; k + 1 < m_columns.size(); ++k) m_gridEdges.push_back(m_columns[k].second);
  if (layout.gridAtRight) m_gridEdges.push_back(m_rcBox.right);
}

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
    CGdiObject* oldBrush = m_pDC->SelectStockObject(NULL_BRUSH);
    m_pDC->Rectangle(box.left, box.top, box.right, box.bottom);
    m_pDC->SelectObject(oldBrush);
    m_pDC->SelectObject(oldPen);
  }
  DrawTitleBox(m_pDC, box.left, box.top, box.right, box.bottom, m_layout.title, m_nRow, m_nU);

  const int headTop = box.top + m_nRow;
  for (const ScheduleHead& head : m_layout.heads) {
    if (head.column < 0 || head.column >= static_cast<int>(m_columns.size())) continue;
    int top = headTop + head.headRow * m_nRow;
    int bottom = top + head.rows * m_nRow;
    const auto& [left, right] = m_columns[head.column];
    if (m_layout.boldHeadCells)
      DrawBoldHeadCell(m_pDC, head.points, left, top, right, bottom, head.text, head.wrap, m_nU);
    else
      DrawHeadCell(m_pDC, head.points, left, top, right, bottom, head.text, head.wrap, m_nU,
                   FW_BOLD);
  }

  int gridTop = m_layout.gridFromHeadRow ? headTop : headTop + m_layout.headRows * m_nRow;
  int step = m_layout.recordRows * m_nRow;
  if (step > 0)
    DrawGrid(m_pDC, box.left, gridTop, box.right, box.bottom, step, m_gridEdges.data(),
             static_cast<int>(m_gridEdges.size()));
}

int CScheduleFrame::RecordTop(int record) const {
  return m_rcBox.top + (1 + m_layout.headRows + m_layout.recordRows * record) * m_nRow;
}

RECT CScheduleFrame::CellRect(int column, int top, int rows) const {
  const int inset = Scale(0.0625, m_nU);
  const auto& [left, right] = m_columns.at(column);
  return RECT{left + inset, top, right - inset, top + rows * m_nRow};
}

void CScheduleFrame::DrawCell(int column, int top, int rows, const std::string& text, int points,
                              BOOL wrap, int align) const {
  RECT r = CellRect(column, top, rows);
  DrawCellText(m_pDC, points, r.left, r.top, r.right, r.bottom, text, wrap, m_nU, FALSE, FALSE,
               align);
}

int CScheduleFrame::End() const { return m_rcBox.bottom + g_nScheduleGap; }
