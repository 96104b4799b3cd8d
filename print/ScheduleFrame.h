#pragma once
// The layout every schedule of a schedule page shares: a box across the page
// with a black title bar, one or two rows of framed head cells, a ruled grid,
// and the record rows whose cells hold the texts. A schedule is a layout (its
// column table) plus a walk over its record slots that fills the cells; the
// blank statement draws the same layouts with no records.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"
#include "print/DrawingPrimitives.h"
#include "print/PageContext.h"

class CDC;
class CScheduleFrame;

// A column of the table: its width, its head and how its record texts look.
struct ScheduleColumn {
  double width = 0.0;          // inches; the last column ends at the box's right
  const char* head = nullptr;  // one cell over all head rows; null when heads has its cells
  int align = CELLALIGN_LEFT;  // the record texts
  int points = 8;
  BOOL wrap = FALSE;
  int headPoints = 8;
  BOOL headWrap = FALSE;
  // Its width is half of what is left to the box's right edge (truncating);
  // width is then not read.
  BOOL halvesRest = FALSE;
  // A record text of at least this many characters is drawn at 6 pt, wrapped;
  // 0: never.
  int smallFrom = 0;
  // Each record has an upper and a lower text here, one row each, with a line
  // between them (DrawSplitCell); DrawRow leaves the column alone.
  BOOL split = FALSE;
};

// A head cell placed by hand: in head row headRow (0 or 1), rows head rows
// high; for a column with two head texts, one above the other.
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
  int headRows = 1;              // head rows below the title bar
  int recordRows = 1;            // rows a record takes, the grid's step
  BOOL thickOutline = FALSE;     // a 2-unit outline of the box under the title box
  BOOL gridFromHeadRow = FALSE;  // the grid starts at the top of the head rows
  BOOL gridAtRight = FALSE;      // the grid rules the box's right edge too
  std::vector<ScheduleColumn> columns;
  std::vector<ScheduleHead> heads;
  // For edges no column table gives (pairs of columns side by side): sets the
  // frame's columns and grid edges once the box is known.
  void (*placeColumns)(CScheduleFrame& frame) = nullptr;
};

// A record slot that prints, and the top of its rows.
struct ScheduleRecord {
  int slot;
  int top;
};

// What a slot that does not print does to the ones after it.
enum class SkippedSlot {
  TakesNoRow,    // the next printed slot moves up into its rows
  KeepsItsRows,  // its rows stay empty
};

class CScheduleFrame {
 public:
  // A box from page.rect.left + 2 to the page's width - 2, its top at top,
  // rows rows of rowInches each; End() adds gap below it.
  CScheduleFrame(CDC* pDC, const PageContext& page, const ScheduleLayout& layout, double rowInches,
                 int top, int rows, int gap);

  // Columns given as left and right edges, for schedules that halve the width;
  // the grid then rules the right edge of each but the last.
  void SetColumns(std::vector<std::pair<int, int>> columns);
  // The x positions the grid rules, when they are not the columns' edges.
  void SetGridEdges(std::vector<int> xs) { m_gridEdges = std::move(xs); }

  // The outline, the title box, the head cells and the grid.
  void DrawFrame();

  // The slots 0 .. slots - 1 that prints accepts (every slot when it is
  // empty), each with the top of its rows; never more than the box has rows for.
  std::vector<ScheduleRecord> Records(int slots, const std::function<bool(int)>& prints = {},
                                      SkippedSlot skipped = SkippedSlot::TakesNoRow) const;
  // How many records the box has rows for.
  int RecordCapacity() const;

  // The top of the rows of record j (0-based).
  int RecordTop(int record) const;
  // The text rectangle of column in the rows rows from top: the column's part,
  // narrowed by Scale(0.0625, U) at both sides.
  RECT CellRect(int column, int top, int rows) const;
  // A one-line or wrapped text in regular weight in that rectangle.
  void DrawCell(int column, int top, int rows, const std::string& text, int points, BOOL wrap,
                int align) const;
  // One record's texts, column by column from firstColumn, each as its column
  // says, over the record's rows from top.
  void DrawRow(int top, const std::vector<std::string>& texts, int firstColumn = 0) const;
  // A split column's two texts in the two rows from top, as the column says,
  // and a 1-unit line between them across the column.
  void DrawSplitCell(int column, int top, const std::string& upper, const std::string& lower) const;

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
  int m_nGap;
  RECT m_rcBox;
  std::vector<std::pair<int, int>> m_columns;
  std::vector<int> m_gridEdges;
};

// The text on one line: every line feed and carriage return a blank.
std::string OnOneLine(std::string text);
