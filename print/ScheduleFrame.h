#pragma once
// The layout every schedule of a schedule page shares: a box across the page
// with a black title bar, one or two rows of framed head cells, a ruled grid,
// and the record rows whose cells hold the texts. A schedule is a layout (its
// column table) plus a loop over its records that fills the cells.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

class CDC;

// The head cell of a column: in head row headRow (0 or 1), rows head rows high.
struct ScheduleHead {
  int column;
  int headRow;
  int rows;
  const char* text;
  int points = 8;
  BOOL wrap = FALSE;
};

struct ScheduleLayout {
  const char* title;
  double rowInches = 0.2;       // the height r of every row
  int headRows = 1;             // head rows below the title bar
  int recordRows = 1;           // rows a record takes, the grid's step
  BOOL thickOutline = FALSE;    // a 2-unit outline of the box under the title box
  BOOL boldHeadCells = FALSE;   // DrawBoldHeadCell, else DrawHeadCell at weight 700
  BOOL gridFromHeadRow = FALSE; // the grid starts at the top of the head rows
  BOOL gridAtRight = FALSE;     // the grid rules the box's right edge too
  // Widths in inches of every column but the last, which ends at the box's
  // right; empty when the schedule places its columns itself.
  std::vector<double> widths;
  std::vector<ScheduleHead> heads;
};

class CScheduleFrame {
 public:
  // A box from x = 2 to pageWidth - 2, its top at y, rows rows high.
  CScheduleFrame(CDC* pDC, int U, int pageWidth, const ScheduleLayout& layout, int y, int rows);

  // Columns given as left and right edges, for schedules that halve the width;
  // the grid then rules the right edge of each but the last.
  void SetColumns(std::vector<std::pair<int, int>> columns);
  // The x positions the grid rules, when they are not the columns' edges.
  void SetGridEdges(std::vector<int> xs) { m_gridEdges = std::move(xs); }

  // The outline, the title box, the head cells and the grid.
  void DrawFrame();

  // The top of the rows of record j (0-based).
  int RecordTop(int record) const;
  // The text rectangle of column in the rows rows from top: the column's part,
  // narrowed by Scale(0.0625, U) at both sides.
  RECT CellRect(int column, int top, int rows) const;
  // A one-line or wrapped text in regular weight in that rectangle.
  void DrawCell(int column, int top, int rows, const std::string& text, int points, BOOL wrap,
                int align) const;

  // The bottom of the box plus the gap: where the next schedule starts.
  int End() const;

  int RowHeight() const { return m_nRow; }
  const RECT& Box() const { return m_rcBox; }
  int ColumnLeft(int column) const { return m_columns.at(column).first; }
  int ColumnRight(int column) const { return m_columns.at(column).second; }
  const std::vector<int>& GridEdges() const { return m_gridEdges; }

 private:
  CDC* m_pDC;
  int m_nU;
  const ScheduleLayout& m_layout;
  int m_nRow;
  RECT m_rcBox;
  std::vector<std::pair<int, int>> m_columns;
  std::vector<int> m_gridEdges;
};
