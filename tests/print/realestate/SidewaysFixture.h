#pragma once
// What the Schedule 10 and 11 tests share: a statement, its sideways pages
// drawn on the recording DC, and the cells read back from what was drawn.
//
// On the recorder's 850 x 1100 page (U = 100) a band is 150 units, the margin
// 6 and the label band 160; 6-point lines are 8 high and 4 a character, so a
// cell (138 wide) takes 34 characters a line; the table's bottom is at 1095.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "document/WortholioDoc.h"
#include "platform/core/RecordingDC.h"
#include "print/PageContext.h"
#include "print/PagePrinters.h"
#include "print/StatementPrintJob.h"
#include "tests/support/FakeServices.h"

namespace sideways {

constexpr int kBottom = 1095;
constexpr int kTop = kBottom - 160 - 6 * 150;  // the top of band 5
constexpr int kMargin = 6;
constexpr int kLine = 8;
constexpr int kRowStep = kLine + 2 * kMargin;  // a one-line row
constexpr int kFirstEdge = 30 + 2 * 19;        // T.left + two 14-point lines

// Where the cells of band j start.
inline int BandAnchor(int band) { return kBottom - 160 - 150 * band - kMargin; }

// The x of every vertical ruling, left to right.
inline std::vector<int> RowEdges(const CRecordingDC& dc) {
  std::set<int> xs;
  for (const auto& l : dc.lines)
    if (l.from.x == l.to.x) xs.insert(l.from.x);
  return {xs.begin(), xs.end()};
}

// The lines drawn in row k of band j, joined by "|", left to right.
inline std::string Cell(const CRecordingDC& dc, int row, int band) {
  const std::vector<int> x = RowEdges(dc);
  if (row + 1 >= static_cast<int>(x.size())) return "<no row>";
  std::vector<const CRecordingDC::Text*> found;
  for (const auto& t : dc.texts)
    if (!t.drawText && t.rect.top == BandAnchor(band) && t.rect.left >= x[row] &&
        t.rect.left < x[row + 1])
      found.push_back(&t);
  std::sort(found.begin(), found.end(),
            [](auto* a, auto* b) { return a->rect.left < b->rect.left; });
  std::string s;
  for (std::size_t i = 0; i < found.size(); ++i) s += (i ? "|" : "") + found[i]->text;
  return s;
}

// The page line: the text drawn in 14 points.
inline std::string PageLine(const CRecordingDC& dc) {
  for (const auto& t : dc.texts)
    if (t.font.lfHeight == -19) return t.text;
  return "<none>";
}

class SidewaysTest : public ::testing::Test {
 protected:
  void SetUp() override { SetFieldText(doc.m_Borrower.szName, "Ann Smith"); }

  // The pages of kind code, each drawn on a recorder of its own, in plan order.
  std::vector<std::unique_ptr<CRecordingDC>> DrawPages(int code) {
    CStatementPrintJob job(&doc);
    const int pages = job.PaginateStatement();
    std::vector<std::unique_ptr<CRecordingDC>> drawn;
    for (int p = 1; p <= pages; ++p) {
      if (job.GetPageItems(p)[0] != code) continue;
      drawn.push_back(std::make_unique<CRecordingDC>());
      EXPECT_TRUE(job.PrintPage(p, drawn.back().get()));
      EXPECT_EQ(drawn.back()->StateChanges(), "") << "page " << p;
    }
    return drawn;
  }

  // One page drawn straight, outside a job, on an 850 x 1100 page.
  void DrawPage(void (*printer)(CDC*, const PageContext&, int, int), int ordinal) {
    dc.Clear();
    printer(&dc, MakePageContext(RECT{0, 0, 850, 1100}, &doc, 9), 4, ordinal);
  }

  FakeServices services;
  CWortholioDoc doc;
  CRecordingDC dc;
};

}  // namespace sideways
