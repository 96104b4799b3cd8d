// The ratio calculations and, when there are any, the borrower's professionals.
#include "print/RatiosPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "document/Formatting.h"
#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"
#include "print/DrawingPrimitives.h"
#include "print/PageDrawing.h"
#include "print/PageGeometry.h"
#include "print/PageHeading.h"
#include "print/PagePrinters.h"
#include "print/WordWrap.h"

namespace {

// Inches, like kMargin below; Scale turns both into device units.
constexpr double kRowHeight = 0.21875;
constexpr double kMargin = 0.0625;
// DT_VCENTER takes effect only together with DT_SINGLELINE.
constexpr UINT kRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

struct Ratio {
  const char* label;
  double numerator;
  double denominator;
};

// The professionals table's columns: where each starts from the box's left
// and how wide its text may run.
constexpr double kColumnWidths[] = {1.5, 2.0, 2.0, 1.5, 1.5};
constexpr int kColumns = 5;
const char* const kHeads[kColumns] = {"Title", "Name / E-Mail Address", "Address", "Phone", "FAX"};

struct ProfessionalRow {
  std::string texts[kColumns];
};

// Decides the wording of the titles only. Whether the professionals table is drawn depends on the
// heights measured in DrawProfessionals.
bool HasProfessionals(const CProfsData& p) {
  return !p.m_strCPAName.empty() || !p.m_strAttorneyName.empty();
}

// The texts follow the order of kHeads. Without a name the e-mail takes the first line instead of
// standing below an empty one.
ProfessionalRow Row(const char* title, const std::string& name, const std::string& email,
                    const std::string& address, const std::string& phone, const std::string& fax) {
  return {{title, name.empty() ? email : name + "\n" + email, address, phone, fax}};
}

// Fixes the text columns once, so that Measure and Draw wrap at the same widths and a measured
// height fits what is drawn. It borrows the DC and must not outlive it.
class CProfessionalsTable {
 public:
  CProfessionalsTable(CDC* pDC, const PageContext& page) : m_dc(pDC), m_U(page.U) {
    m_m = Scale(kMargin, m_U);
    // The 2 matches the left edge PrintRatiosPage gives the box. With U 320 and the page's left at
    // 0, the margin is 20, column 0 has its text from 22 with a width of 440, and column 1 starts
    // its text at 502.
    int x = page.rect.left + 2 + m_m;
    for (int c = 0; c < kColumns; ++c) {
      m_textLeft[c] = x;
      m_textWidth[c] = Scale(kColumnWidths[c], m_U) - 2 * m_m;
      x += Scale(kColumnWidths[c], m_U);
    }
  }

  // The row's height: its tallest text among the name, address, phone and FAX.
  int Measure(const ProfessionalRow& row) const {
    int h = 0;
    // Starts at 1 because the title in column 0 is fixed: counting it would give a height to a
    // professional with nothing entered.
    for (int c = 1; c < kColumns; ++c)
      h = std::max(
          h, DrawWrappedText(m_dc, row.texts[c], m_textLeft[c], 0, m_textWidth[c], FALSE, m_U));
    return h;
  }

  void Draw(const char* const* texts, int y) const {
    for (int c = 0; c < kColumns; ++c)
      DrawWrappedText(m_dc, texts[c], m_textLeft[c], y, m_textWidth[c], TRUE, m_U);
  }
  void Draw(const ProfessionalRow& row, int y) const {
    // These pointers borrow the row's strings, which stay alive through the call below.
    const char* texts[kColumns];
    for (int c = 0; c < kColumns; ++c) texts[c] = row.texts[c].c_str();
    Draw(texts, y);
  }

 private:
  CDC* m_dc;
  int m_U;
  int m_m = 0;
  int m_textLeft[kColumns] = {};
  int m_textWidth[kColumns] = {};
};

// Fills a box that must be seven rows of r high: the title bar and six ratios.
void DrawRatioCalculations(CDC* pDC, const PageContext& page, RECT box, int r) {
  const CWortholioDoc* d = page.doc;
  // The fraction of the marketable total is dropped before cash is added: 1000.75 and 500 make
  // 1500.
  const double liquid = std::trunc(GetMarketableTotal(d)) + GetCashTotal(d);
  const double liabilities = GetTotalLiabilities(d);
  const double income = GetCashSourcesTotalThisYear(d);
  const double cards = GetCreditCardBalanceTotal(d);
  // The order here is the order on the page. Both loops below read entry row - 1, as row 0 is the
  // title bar, so another ratio also needs both loop limits and the box height in PrintRatiosPage
  // raised.
  const Ratio ratios[] = {
      {"Cash + Marketable Securities as a % of Total Debt Outstanding", liquid, liabilities},
      {"Cash + Marketable Securities as a % of Total Assets", liquid, double(GetTotalAssets(d))},
      {"Unsecured debt as a % of Cash + Marketable Securities", cards, liquid},
      {"Total Liabilities as a % of Net Worth", liabilities, double(GetNetWorth(d))},
      {"Unsecured debt as a % of total household income", cards, income},
      {"Total debt service as a % of total household income", double(GetTotalYearlyPayments(d)),
       income},
  };
  const std::string title = HasProfessionals(d->m_Professionals)
                                ? "RATIO CALCULATIONS and PROFESSIONALS"
                                : "RATIO CALCULATIONS";
  DrawTitleBox(pDC, box.left, box.top, box.right, box.bottom, title, r, page.U);
  const int split = box.right - page.Ux;
  for (int row = 1; row <= 6; ++row) {
    const int top = box.top + row * r;
    DrawLabelBox(pDC, 8, box.left, top, split, top + r, ratios[row - 1].label, page.U, kRight);
  }
  for (int row = 1; row <= 6; ++row) {
    const int top = box.top + row * r;
    const Ratio& ratio = ratios[row - 1];
    DrawLabelBox(pDC, 8, split, top, box.right, top + r,
                 RatioText(RatioPercent(ratio.numerator, ratio.denominator)), page.U, kRight);
  }
}

// Uses only the left, top and right of box; the bottom is worked out here from the measured texts.
void DrawProfessionals(CDC* pDC, const PageContext& page, RECT box, int r) {
  const CProfsData& p = page.doc->m_Professionals;
  const ProfessionalRow rows[2] = {
      Row("CPA", p.m_strCPAName, p.m_strCPAEmail, p.m_strCPAAddress, p.m_strCPAPhone,
          p.m_strCPAFax),
      Row("Attorney", p.m_strAttorneyName, p.m_strAttorneyEmail, p.m_strAttorneyAddress,
          p.m_strAttorneyPhone, p.m_strAttorneyFax),
  };
  const CProfessionalsTable table(pDC, page);
  const int m = Scale(kMargin, page.U);
  const int heights[2] = {table.Measure(rows[0]), table.Measure(rows[1])};
  // With nothing measured, not even the title and the heads are drawn.
  if (heights[0] + heights[1] <= 0) return;
  // Two rows for title and heads, then each non-empty row with a margin above and below. With r
  // 70, m 20 and heights 100 and 0, the box is 140 + 140 = 280 high.
  box.bottom = box.top + 2 * r;
  for (int h : heights)
    if (h > 0) box.bottom += h + 2 * m;

  DrawTitleBox(pDC, box.left, box.top, box.right, box.bottom, "Professionals", r, page.U);
  table.Draw(kHeads, box.top + r + m);
  // Column rules at the columns' edges, each measured from the box's left.
  double edge = 0.0;
  for (int c = 0; c + 1 < kColumns; ++c) {
    // Inches are summed before scaling (1.5, 3.5, 5.5, 7.0), so rounding does not build up from
    // rule to rule.
    edge += kColumnWidths[c];
    const int xe = box.left + Scale(edge, page.U);
    DrawPageLines(pDC, 2, {{xe, box.top + r}, {xe, box.bottom}});
  }
  DrawPageLines(pDC, 2, {{box.left, box.top + 2 * r}, {box.right, box.top + 2 * r}});
  // y is the bottom of what is drawn so far. It stays below the heads when the CPA row is empty,
  // and the attorney's row then moves up into that place.
  int y = box.top + 2 * r;
  if (heights[0] > 0) {
    table.Draw(rows[0], y + m);
    y += heights[0] + 2 * m;
    DrawPageLines(pDC, 2, {{box.left, y}, {box.right, y}});
  }
  if (heights[1] > 0) table.Draw(rows[1], y + m);
}

}  // namespace

int RatioPercent(double numerator, double denominator) {
  // Catches 0 / 0 as well, so the NaN test below is left with operands that are themselves
  // infinite or NaN.
  if (denominator == 0.0) return 0;
  // 1 / 3 gives 33 and -2 / 3 gives -66.
  const double v = std::trunc(numerator / denominator * 100.0);
  // A tiny denominator gives a figure beyond any percentage worth printing.
  if (std::isnan(v)) return 0;
  // Converting a double outside the int range is undefined, so both ends are tested before the
  // cast: 1e9 / 0.001 comes out as the largest int.
  if (v >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (v <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

std::string RatioText(int percent) {
  // The trailing blank keeps the right-aligned figure off the cell's edge.
  return (percent == 0 ? std::string("0") : FormatDollars(percent)) + "% ";
}

void PrintRatiosPage(CDC* pDC, const PageContext& page, int pageNo) {
  if (pDC == nullptr || page.doc == nullptr) return;
  const CWortholioDoc& d = *page.doc;
  const std::string title = HasProfessionals(d.m_Professionals)
                                ? "Ratio Calculations and Professionals"
                                : "Ratio Calculations";
  DrawPageHeading(pDC, page, FilledPageHeading(title, 0.25, d, pageNo, page.pageTotal));
  const int r = Scale(kRowHeight, page.U);
  const int width = page.rect.right - page.rect.left;
  // The division comes first and truncates: a width of 2000 puts the right edge at 2 * 666 = 1332.
  // The seven rows are those DrawRatioCalculations fills.
  const RECT ratios{page.rect.left + 2, Scale(1.5, page.U), 2 * (width / 3),
                    Scale(1.5, page.U) + 7 * r};
  DrawRatioCalculations(pDC, page, ratios, r);
  // Follows the ratio box, so a change in its row count moves the professionals along.
  const int top = ratios.bottom + Scale(kBlockGapInches, page.U);
  DrawProfessionals(pDC, page, {page.rect.left + 2, top, page.rect.right - 2, top}, r);
}
