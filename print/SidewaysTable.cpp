#include "print/SidewaysTable.h"

#include <algorithm>
#include <cstdio>

#include "document/Amounts.h"
#include "document/Formatting.h"
#include "document/WortholioDoc.h"
#include "platform/core/DC.h"
#include "print/DrawingPrimitives.h"
#include "print/PageDrawing.h"
#include "print/PageGeometry.h"
#include "print/PageRunMemo.h"
#include "print/WordWrap.h"

namespace {

constexpr int kCellPoints = 6;
constexpr int kRotation = 90;  // degrees, counter-clockwise: the lines read up the sheet
constexpr const char* kProbe = "This is a test";

// Selects a font for as long as it lives.
class SelectedFont {
 public:
  // This object must end before the font it selected does, since a font must not be deleted while
  // a device context has it selected; callers therefore declare the CFont first.
  SelectedFont(CDC* dc, CFont* font) : m_dc(dc), m_previous(dc->SelectObject(font)) {}
  ~SelectedFont() {
    if (m_previous != nullptr) m_dc->SelectObject(m_previous);
  }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

 private:
  CDC* m_dc;
  CFont* m_previous;
};

// The extent of one rotated line in a font made for it.
SIZE RotatedExtent(CDC* dc, CFont* font, const std::string& text) {
  SelectedFont selected(dc, font);
  return dc->GetTextExtent(text);
}

}  // namespace

// The cast drops the fraction: 50% of 333 is 166.5 and gives 166, and 50% of -333 gives -166.
// CapAmount then brings the 64-bit value back to a 32-bit amount.
std::int32_t SidewaysShare(std::int32_t percent, std::int32_t amount) {
  // Two 32-bit factors: the product always fits 64 bits.
  return CapAmount(static_cast<std::int64_t>(percent * 0.01 * amount));
}

std::string PercentText(std::int32_t percent) {
  const std::string p = FormatDollars(percent);
  return p.empty() ? "0%" : p + "%";
}

CSidewaysTable::CSidewaysTable(CDC* pDC, const PageContext& page, const SidewaysLayout& layout)
    : m_pDC(pDC), m_page(page), m_layout(layout), m_U(page.U) {
  // MeasureRows reads m_band and m_margin, so both must be set before it is called.
  m_band = Scale(1.5, m_U);
  m_margin = Scale(0.0625, m_U);
  m_labels = Scale(1.6, m_U);
  const RECT& r = page.rect;
  m_table = RECT{r.left + m_U / 4 + 5, r.top + 5, r.right - 5, r.bottom - 5};

  CFont regular;
  CreateRotatedArialFont(&regular, kCellPoints, m_U, FW_NORMAL, FALSE, FALSE, kRotation);
  m_height = MeasureRows(regular);

  CFont pageLine;
  CreateRotatedArialFont(&pageLine, 14, m_U, FW_BOLD, FALSE, FALSE, kRotation);
  const int s = RotatedExtent(m_pDC, &pageLine, "").cy;
  // One edge more than rows: the last is the table's right edge.
  m_x.assign(m_layout.rows.size() + 1, m_table.left + 2 * s);
  // Each band is its row's text height plus a margin on both sides: a height of 30 with a margin
  // of 6 puts the next edge 42 further right.
  for (std::size_t k = 0; k < m_layout.rows.size(); ++k)
    m_x[k + 1] = m_x[k] + m_height[k] + 2 * m_margin;
}

int CSidewaysTable::RotatedText(const std::string& text, int x, int y, int width, bool draw,
                                int limit) {
  // The lines stand side by side to the right; once one starts right of all
  // the device shows (with a line to spare for glyphs beyond their cell), so
  // do the rest, and drawing ends there.
  RECT box = kUnboundedClip;
  if (draw) m_pDC->GetClipBox(&box);
  CWordWrapper wrapper;
  std::string line;
  int total = 0;
  BOOL more = wrapper.NextWrappedLine(m_pDC, text.c_str(), width, line);
  while (more) {
    const int height = m_pDC->GetTextExtent(line).cy;
    if (draw && x + total >= box.right + height) break;
    if (draw && !line.empty() && x + total + 2 * height > box.left)
      m_pDC->TextOut(x + total, y, line);
    total += height;
    if (total >= limit) break;
    more = wrapper.NextWrappedLine(m_pDC, nullptr, width, line);
  }
  return total;
}

std::vector<int> CSidewaysTable::MeasureRows(CFont& regular) {
  SelectedFont selected(m_pDC, &regular);
  const int width = m_band - 2 * m_margin;
  const SIZE probe = m_pDC->GetTextExtent(kProbe);
  // Every page of a run measures the same records the same way; the device's
  // own measure of the probe keeps another device from reading these widths.
  // A row wider than all the device shows puts the rows after it off the
  // sheet, wherever it starts (every row starts right of the sheet's left
  // edge): measuring a text ends there, and what it would add is never seen.
  RECT box;
  m_pDC->GetClipBox(&box);
  const int limit = (box.right - box.left) + 2 * probe.cy;
  char key[200];
  std::snprintf(key, sizeof key, "sideways row widths|%s|%d|%d|%ld|%ld|%d", m_layout.title, m_U,
                width, static_cast<long>(probe.cx), static_cast<long>(probe.cy), limit);
  if (m_page.memo != nullptr) {
    if (const std::vector<int>* kept = m_page.memo->Find(key);
        kept != nullptr && kept->size() == m_layout.rows.size())
      return *kept;
  }

  std::vector<int> height(m_layout.rows.size(), RotatedText(kProbe, 0, 0, width, false));
  if (m_page.doc != nullptr) {
    const std::size_t n = m_layout.recordCount(*m_page.doc);
    for (std::size_t r = 0; r < n; ++r) {
      const SidewaysColumn column = m_layout.column(*m_page.doc, r);
      for (std::size_t k = 0; k < height.size() && k < column.cells.size(); ++k)
        if (m_layout.rows[k].measured)
          height[k] = std::max(height[k], RotatedText(column.cells[k], 0, 0, width, false, limit));
    }
  }
  if (m_page.memo != nullptr) m_page.memo->Keep(key, height);
  return height;
}

// Bands count upward from the label band. With a table bottom of 3000, labels of 512, bands of 480
// and a margin of 20, band 1 starts at 3000 - 512 - 480 - 20 = 1988.
int CSidewaysTable::BandBottom(int band) const {
  return m_table.bottom - m_labels - band * m_band - m_margin;
}

void CSidewaysTable::DrawHeader(int pageNo, int ordinal) {
  const int mid = (m_table.top + m_table.bottom) / 2;

  CFont title;
  CreateRotatedArialFont(&title, 18, m_U, FW_BOLD, TRUE, FALSE, kRotation);
  {
    SelectedFont selected(m_pDC, &title);
    const SIZE c = m_pDC->GetTextExtent(m_layout.title);
    // Turned text runs up from its start point, so starting half its length below the middle
    // centres it.
    m_pDC->TextOut(m_table.left - c.cy, mid + c.cx / 2, m_layout.title);
  }

  const std::string name =
      m_page.doc != nullptr ? FieldText(m_page.doc->m_Borrower.szName) : std::string();
  char line[200];
  if (ordinal <= 1)
    std::snprintf(line, sizeof line, "%s - Page %d of %d", name.c_str(), pageNo, m_page.pageTotal);
  else
    std::snprintf(line, sizeof line, "%s - Continued - Page %d of %d", name.c_str(), pageNo,
                  m_page.pageTotal);
  CFont pageLine;
  CreateRotatedArialFont(&pageLine, 14, m_U, FW_BOLD, FALSE, FALSE, kRotation);
  {
    SelectedFont selected(m_pDC, &pageLine);
    const SIZE c = m_pDC->GetTextExtent(line);
    m_pDC->TextOut(m_table.left, mid + c.cx / 2, line);
  }

  const int left = m_x.front();
  const int right = m_x.back();
  const int bottom = m_table.bottom;
  const int top = bottom - kRecordsPerPage * m_band - m_labels;
  for (int x : m_x) DrawPageLines(m_pDC, 2, {POINT{x, bottom}, POINT{x, top}});
  DrawPageLines(m_pDC, 2, {POINT{left, bottom}, POINT{right, bottom}});
  // Seven lines bound the six bands, the first being the top of the label band. The maximum keeps
  // a line from rising above the table's top.
  for (int j = 0; j <= kRecordsPerPage; ++j) {
    const int y = std::max(bottom - m_labels - j * m_band, static_cast<int>(m_table.top));
    DrawPageLines(m_pDC, 2, {POINT{left, y}, POINT{right, y}});
  }

  CFont bold;
  CreateRotatedArialFont(&bold, kCellPoints, m_U, FW_BOLD, FALSE, FALSE, kRotation);
  SelectedFont selected(m_pDC, &bold);
  for (std::size_t k = 0; k < m_layout.rows.size(); ++k)
    RotatedText(m_layout.rows[k].label, m_x[k] + m_margin, bottom - m_margin, m_band, true);
}

void CSidewaysTable::DrawColumn(const SidewaysColumn& column, int band, bool boldFirst) {
  const int y = BandBottom(band);
  const int width = m_band - 2 * m_margin;
  CFont regular, bold;
  CreateRotatedArialFont(&regular, kCellPoints, m_U, FW_NORMAL, FALSE, FALSE, kRotation);
  CreateRotatedArialFont(&bold, kCellPoints, m_U, FW_BOLD, FALSE, FALSE, kRotation);
  SelectedFont selected(m_pDC, &regular);
  for (std::size_t k = 0; k < m_layout.rows.size() && k < column.cells.size(); ++k) {
    if (m_layout.rows[k].secondMortgageOnly && !column.secondMortgage) continue;
    if (column.cells[k].empty()) continue;
    if (k == 0 && boldFirst) {
      // This selection ends with the block, which puts the regular font back for the cells that
      // follow.
      SelectedFont heading(m_pDC, &bold);
      RotatedText(column.cells[k], m_x[k] + m_margin, y, width, true);
    } else {
      RotatedText(column.cells[k], m_x[k] + m_margin, y, width, true);
    }
  }
}

namespace {

// The ordinal of the page whose top band takes the totals column.
std::size_t TotalsPage(std::size_t records) {
  // 5 records give page 1, but 6 give 6 / 6 + 1 = page 2, because six records leave no band free
  // for the totals.
  return records / CSidewaysTable::kRecordsPerPage + 1;
}

}  // namespace

std::size_t CSidewaysTable::PageCount(std::size_t records) {
  return records == 0 ? 0 : TotalsPage(records);
}

bool CSidewaysTable::ShowsTotals(std::size_t records, int ordinal) {
  return ordinal >= 1 && static_cast<std::size_t>(ordinal) == TotalsPage(records);
}

void CSidewaysTable::PrintPage(int pageNo, int ordinal) {
  DrawHeader(pageNo, ordinal);
  if (m_page.doc == nullptr || ordinal < 1) return;
  const CWortholioDoc& doc = *m_page.doc;
  const std::size_t n = m_layout.recordCount(doc);
  // Ordinal 2 starts at record 6; with 8 records it draws records 6 and 7 in bands 0 and 1 and the
  // totals in band 5.
  const std::size_t first = kRecordsPerPage * static_cast<std::size_t>(ordinal - 1);
  for (std::size_t r = first; r < n && r < first + kRecordsPerPage; ++r)
    DrawColumn(m_layout.column(doc, r), static_cast<int>(r - first), false);
  if (ShowsTotals(n, ordinal)) DrawColumn(m_layout.totals(doc), kRecordsPerPage - 1, true);
}
