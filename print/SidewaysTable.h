#pragma once
// The sideways table of the real-estate schedules (10 and 11): every text
// turned a quarter turn and reading up the sheet, each row of the table a
// vertical band as wide as its longest wrapped text, each record a horizontal
// band 1.5 inches high above a 1.6-inch label band, six records a page and a
// totals column in the topmost band of the page after the last record. A
// schedule is a SidewaysLayout; CSidewaysTable draws its pages.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "print/PageContext.h"

class CDC;
class CFont;
class CWortholioDoc;

struct SidewaysRow {
  const char* label;
  bool measured;            // its texts widen the row for every page of the run
  bool secondMortgageOnly;  // drawn only in a column whose second mortgage is on
};

// The texts of one column, one a row ("" draws nothing).
struct SidewaysColumn {
  std::vector<std::string> cells;
  bool secondMortgage = true;
};

struct SidewaysLayout {
  const char* title;
  std::vector<SidewaysRow> rows;
  std::size_t (*recordCount)(const CWortholioDoc& doc);
  // Every row's text, the second-mortgage rows included whatever the flag.
  SidewaysColumn (*column)(const CWortholioDoc& doc, std::size_t record);
  // The totals column; its first cell is drawn bold.
  SidewaysColumn (*totals)(const CWortholioDoc& doc);
};

// The schedules' shared cell pieces. The share p% of a, truncated toward zero.
std::int32_t SidewaysShare(std::int32_t percent, std::int32_t amount);
// FormatDollars(p) + "%", or "0%".
std::string PercentText(std::int32_t percent);

class CSidewaysTable {
 public:
  static constexpr int kRecordsPerPage = 6;

  // The page's geometry and row widths; the row widths come from the run's
  // memo when an earlier page measured them on the same device.
  CSidewaysTable(CDC* pDC, const PageContext& page, const SidewaysLayout& layout);

  // Title, page line, rulings and labels, the ordinal-th six records, and the
  // totals column on the page after the last record.
  void PrintPage(int pageNo, int ordinal);

  // The pages n records take: the totals column needs the top band of the last
  // page, so a last record that fills its page leaves the totals a page of
  // their own. No records, no page.
  static std::size_t PageCount(std::size_t records);
  // Whether the ordinal-th page of n records shows the totals column: the last
  // page.
  static bool ShowsTotals(std::size_t records, int ordinal);

  // The left edge of each row's band, then the table's right edge.
  const std::vector<int>& RowEdges() const { return m_x; }

 private:
  // The height of text wrapped to width in the selected font; drawn when draw,
  // as far as the device's clip box reaches. Wrapping ends there, or once the
  // height reaches limit: the height then is of the lines up to there.
  int RotatedText(const std::string& text, int x, int y, int width, bool draw, int limit = INT_MAX);
  std::vector<int> MeasureRows(CFont& regular);
  void DrawHeader(int pageNo, int ordinal);
  void DrawColumn(const SidewaysColumn& column, int band, bool boldFirst);
  int BandBottom(int band) const;  // where a band's cells start

  CDC* m_pDC;
  const PageContext& m_page;
  const SidewaysLayout& m_layout;
  int m_U;
  int m_band;                 // B: a record's band, also the labels' wrap width
  int m_margin;               // m: inside every band
  int m_labels;               // L: the label band
  RECT m_table;               // T
  std::vector<int> m_height;  // h[k]: the widest wrapped text of row k
  std::vector<int> m_x;       // x[0..rows]
};
