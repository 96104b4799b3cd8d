/*
 * Draws the balance sheet, filled or blank, from one set of tables. Each half of the box is a
 * SheetHalf whose items name the rows, the labels and the functions that fetch the amounts; a
 * SheetVariant chooses the labels, the text styles and, through its document pointer, whether
 * amounts are fetched at all. LayoutBalanceSheet has to run first, as the drawing takes its row
 * and column positions from the layout. DrawSheet then draws the bar and the frame, the rules and
 * texts of both halves, and last row 20 below the box.
 */
#include "print/BalanceSheet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "document/Amounts.h"
#include "document/Formatting.h"
#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"
#include "print/DrawingPrimitives.h"
#include "print/PageDrawing.h"
#include "print/PageGeometry.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// DT_VCENTER works only together with DT_SINGLELINE. DT_NOPREFIX prints an '&' in a description as
// it stands instead of underlining the letter after it.
constexpr UINT kLeftLine = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT kCentredLine = kLeftLine | DT_CENTER;
constexpr UINT kRightLine = kLeftLine | DT_RIGHT;

using Amount = std::int64_t (*)(const CWortholioDoc*);
// One write-in line of the Other Assets or Other Liabilities block; false
// leaves its row empty.
using Entry = bool (*)(const CWortholioDoc*, int line, std::string& description,
                       std::int64_t& amount);

// Sum and Rounded give the section totals, whatever number type each returns, the one signature
// Amount, so that the tables can hold them as plain function pointers. Rounded is for the totals
// that first have to become whole numbers.
template <auto Total>
std::int64_t Sum(const CWortholioDoc* doc) {
  return Total(doc);
}
template <auto Total>
std::int64_t Rounded(const CWortholioDoc* doc) {
  return RoundToInt(Total(doc));
}

std::int64_t ContingentWithRealEstate(const CWortholioDoc* doc) {
  std::int32_t raw = 0;
  std::int32_t weighted = 0;
  SumContingentMortgageBalances(doc, &raw, &weighted);
  // Widened to 64 bits before the addition, so two large 32-bit values do not overflow. Only the
  // weighted sum counts here; raw is there because the call fills both.
  return std::int64_t{GetContingentTotal(doc)} + weighted;
}

// Accepts each line, even one without a description or value. line is not checked and must be
// below kAssetLines, which the item's entries count sees to.
bool OtherAssetEntry(const CWortholioDoc* doc, int line, std::string& description,
                     std::int64_t& amount) {
  const AssetLine& a = doc->m_aOtherAssets[line];
  description = FieldText(a.szDescription);
  amount = a.nValue;
  return true;
}

// A balance without a description still gets its row, or the column would not
// add up to the total printed below it.
bool OtherLiabilityEntry(const CWortholioDoc* doc, int line, std::string& description,
                         std::int64_t& amount) {
  const OtherLiability& l = doc->m_aOtherLiabilities[line];
  description = FieldText(l.szDescription);
  amount = l.nBalance;
  return !description.empty() || amount != 0;
}

std::string Dollars(std::int64_t v) { return FormatDollars(CapAmount(v)); }

struct SubRow {
  const char* label;
  const char* blankLabel;  // null: as filled
  Amount amount;
};

// One item of a half: a single row, a block of sub-rows, or a block of write-in lines.
struct SheetItem {
  // Rows first to last, both included. The items of a table must follow each other without gaps,
  // because DrawHalfRules draws a full-width line only at the top of an item.
  int first;
  int last;
  const char* label;
  const char* blankLabel;   // null: as filled
  Amount amount = nullptr;  // a single row
  // Read up to the first null label, with sub k on row first + k: Real Estate starts at 5, so
  // Homestead stands on row 5, Wholly-Owned on 6 and Partially Owned on 7.
  SubRow subs[3] = {};
  Entry entry = nullptr;
  // Write-in line n goes on row first + n, and the drawing loop does not stop at last. Keep the
  // count within last - first + 1, which is 7 for rows 12 to 18.
  int entries = 0;
  bool total = false;
  bool taxNote = false;
};

struct SheetHalf {
  const char* header;
  const SheetItem* items;
  int itemCount;
  const char* netLabel;  // row 20
  const char* blankNetLabel;
  Amount netAmount;
};

// The write-in rows 12 to 18 and the total on row 19 have the same numbers in kLiabilityItems, so
// the two blocks and the two totals print side by side. Change them together.
const SheetItem kAssetItems[] = {
    {1, 1, "Cash (Schedule 1)", nullptr, &Sum<GetCashTotal>},
    {2, 2, "Investments (Schedule 2a)", "Securities (Schedule 2a)",
     &Rounded<GetNonRetirementTotal>},
    {3, 3, "Retirement Investments (Schedule 2b)", "Retirement Securities (Schedule 2b)",
     &Rounded<GetRetirementTotal>},
    {4, 4, "Accounts and Notes Receivable (Schedule 3)", nullptr, &Sum<GetReceivablesTotal>},
    {5,
     7,
     "Real Estate (Schedule 10)",
     nullptr,
     nullptr,
     {{"Homestead", nullptr, &Sum<GetHomesteadValueTotal>},
      {"Wholly-Owned", "Wholly-owned", &Sum<GetFullyOwnedRealEstateValue>},
      {"Partially Owned", nullptr, &Sum<GetPartlyOwnedRealEstateShare>}}},
    {8, 8, "Vehicles (Schedule 9)", nullptr, &Sum<GetVehicleValueTotal>},
    {9, 9, "Net Cash Value of Life Insurance (Schedule 4)", nullptr, &Sum<GetLifeInsuranceTotal>},
    {10, 10, "Personal Property", nullptr, &Sum<GetPersonalPropertyTotal>},
    {11, 11, "Business Assets (Schedule 8)", nullptr, &Sum<GetBusinessAssetsTotal>},
    {.first = 12,
     .last = 18,
     .label = "Other Assets",
     .blankLabel = nullptr,
     .entry = &OtherAssetEntry,
     .entries = kAssetLines},
    {.first = 19,
     .last = 19,
     .label = "TOTAL ASSETS",
     .blankLabel = nullptr,
     .amount = &Sum<GetTotalAssets>,
     .total = true},
};

// The item for row 11 has no amount, sub-rows or entries. It is kept for its rule: without it the
// line between the Tax Debt block and row 11 would be missing.
const SheetItem kLiabilityItems[] = {
    {1, 1, "Outstanding Credit Card Balances (Schedule 5)", nullptr,
     &Sum<GetCreditCardBalanceTotal>},
    {2,
     3,
     "Bank Notes Payable (Schedule 6)",
     "Notes Payable to Banks (Schedule 6)",
     nullptr,
     {{"Secured", nullptr, &Sum<GetSecuredBankNoteTotal>},
      {"Unsecured", nullptr, &Sum<GetUnsecuredBankNoteTotal>}}},
    {4, 4, "Other Accounts and Notes Payable (Schedule 5)", nullptr,
     &Sum<GetOtherNoteBalanceTotal>},
    {5,
     7,
     "Mortgage Real Estate (Schedule 10)",
     nullptr,
     nullptr,
     {{"Homestead", nullptr, &Sum<GetHomesteadDebtTotal>},
      {"Wholly-Owned", "Wholly-owned", &Sum<GetFullyOwnedRealEstateDebt>},
      {"Partially Owned", nullptr, &Sum<GetPartlyOwnedRealEstateDebt>}}},
    {8, 8, "Vehicle Debt (Schedule 9)", nullptr, &Sum<GetVehicleLoanTotal>},
    {.first = 9,
     .last = 10,
     .label = "Tax Debt",
     .blankLabel = nullptr,
     .subs = {{"Income Tax", nullptr,
               [](const CWortholioDoc* d) -> std::int64_t { return d->m_nIncomeTaxDebt; }},
              {"Other Taxes", nullptr,
               [](const CWortholioDoc* d) -> std::int64_t { return d->m_nOtherTaxDebt; }}},
     .taxNote = true},
    {11, 11, "", nullptr},
    {.first = 12,
     .last = 18,
     .label = "Other Liabilities",
     .blankLabel = nullptr,
     .entry = &OtherLiabilityEntry,
     .entries = kOtherLiabilityLines},
    {.first = 19,
     .last = 19,
     .label = "TOTAL LIABILITIES",
     .blankLabel = nullptr,
     .amount = &Sum<GetTotalLiabilities>,
     .total = true},
};

// Row 20 is not among the items, since it stands below the box; DrawNetWorthRow takes its labels
// and amount from here.
const SheetHalf kAssets{"ASSETS",
                        kAssetItems,
                        static_cast<int>(std::size(kAssetItems)),
                        "NET WORTH   (Assets less Liabilities)",
                        "NET WORTH    (Assets less Liabilities)",
                        &Sum<GetNetWorth>};
// The filled label names both schedules and goes with the sum made by ContingentWithRealEstate;
// the blank label names Schedule 7 alone and has no amount beside it.
const SheetHalf kLiabilities{"LIABILITIES",
                             kLiabilityItems,
                             static_cast<int>(std::size(kLiabilityItems)),
                             "CONTINGENT LIABILITIES  (Schedules 7 + 11)",
                             "Contingent Liabilities (Schedule 7)",
                             &ContingentWithRealEstate};

// What the filled and the blank sheet do differently, besides their labels.
struct SheetVariant {
  const CWortholioDoc* doc;  // null: blank, no amounts, notes or entries
  PageTextStyle header;
  PageTextStyle label;
  PageTextStyle amount;
  PageTextStyle total;  // rows 19 and 20, labels and amounts
};

// doc must not be null, as a null document is what marks the blank sheet.
SheetVariant FilledVariant(const CWortholioDoc* doc) {
  return {doc, {10, FW_BOLD}, {8, FW_BOLD}, {8, 0}, {9, FW_BOLD}};
}
SheetVariant BlankVariant() { return {nullptr, {10, 0}, {8, 0}, {8, 0}, {8, 0}}; }

// The columns of one half, hl to hr.
struct HalfColumns {
  int hl, hr;
  int labelLeft;
  int subLeft, subRight;
  int amountLeft, amountRight;
  int amountRule;
  int entryLeft, entryRule;
};

// Most positions are measured from the left edge hl. The amount rule and the right edge of the
// amounts are measured back from hr, so they keep their distance from the half's edge whatever its
// width. subRight and amountLeft are the same place, 3 inches in, so sub-labels and entries end
// where the amounts' box begins.
HalfColumns Columns(const BalanceSheetLayout& s, int hl, int hr) {
  HalfColumns c;
  c.hl = hl;
  c.hr = hr;
  c.labelLeft = hl + Scale(0.0625, s.Ux);
  c.subLeft = hl + Scale(2.0625, s.Ux);
  c.subRight = hl + Scale(3.0, s.Ux);
  c.amountLeft = hl + Scale(3.0, s.Ux);
  c.amountRight = hr - Scale(kTextInsetInches, s.Ux);
  c.amountRule = hr - Scale(1.0, s.U);
  c.entryLeft = hl + Scale(1.375, s.Ux);
  c.entryRule = hl + Scale(1.25, s.Ux);
  return c;
}

const char* LabelOf(const char* filled, const char* blank, const SheetVariant& v) {
  return (v.doc == nullptr && blank != nullptr) ? blank : filled;
}

void DrawAmount(CDC* pDC, const BalanceSheetLayout& s, const HalfColumns& c, int row,
                std::int64_t value, const PageTextStyle& style) {
  const std::string text = Dollars(value);
  // An amount can format to an empty text; its cell then stays blank.
  if (text.empty()) return;
  DrawPageText(pDC, text, {c.amountLeft, s.RowTop(row), c.amountRight, s.RowTop(row + 1)},
               kRightLine, s.U, style);
}

void DrawHalfRules(CDC* pDC, const BalanceSheetLayout& s, const HalfColumns& c,
                   const SheetHalf& half) {
  // Starts at row 1, because the header in row 0 is centred over the whole half.
  DrawPageLines(pDC, 1, {{c.amountRule, s.RowTop(1)}, {c.amountRule, s.box.bottom}});
  for (int i = 0; i < half.itemCount; ++i) {
    const SheetItem& item = half.items[i];
    DrawPageLines(pDC, 1, {{c.hl, s.RowTop(item.first)}, {c.hr, s.RowTop(item.first)}});
    if (item.last > item.first) {
      // Inside a block the lines start at x and not at the edge, which leaves one tall cell at the
      // left for the block's label. Real Estate, rows 5 to 7, gets short lines at the tops of 6
      // and 7, and an upright from the top of 5 to the top of 8.
      const int x = item.entry != nullptr ? c.entryRule : c.subLeft;
      for (int r = item.first + 1; r <= item.last; ++r)
        DrawPageLines(pDC, 1, {{x, s.RowTop(r)}, {c.hr, s.RowTop(r)}});
      DrawPageLines(pDC, 1, {{x, s.RowTop(item.first)}, {x, s.RowTop(item.last + 1)}});
    }
    if (item.total)
      DrawPageRect(pDC, {c.amountRule, s.RowTop(item.first), c.hr, s.RowTop(item.last + 1)}, 2,
                   FALSE);
  }
}

void DrawHalfTexts(CDC* pDC, const BalanceSheetLayout& s, const HalfColumns& c,
                   const SheetHalf& half, const SheetVariant& v) {
  DrawPageText(pDC, half.header, {c.hl, s.RowTop(0), c.hr, s.RowTop(1)}, kCentredLine, s.U,
               v.header);
  for (int i = 0; i < half.itemCount; ++i) {
    const SheetItem& item = half.items[i];
    const PageTextStyle& labelStyle = item.total ? v.total : v.label;
    // The label's box spans all rows of its item, so vertical centring puts "Tax Debt" midway over
    // rows 9 and 10.
    const std::string label = LabelOf(item.label, item.blankLabel, v);
    if (!label.empty())
      DrawPageText(pDC, label, {c.labelLeft, s.RowTop(item.first), c.hr, s.RowTop(item.last + 1)},
                   kLeftLine, s.U, labelStyle);
    if (item.taxNote && v.doc != nullptr) DrawTaxDebtLine(pDC, s, v.doc);
    // The document is tested before the function is called, so the blank sheet passes no null
    // document to a total.
    if (item.amount != nullptr && v.doc != nullptr)
      DrawAmount(pDC, s, c, item.first, item.amount(v.doc), item.total ? v.total : v.amount);
    for (int k = 0; k < static_cast<int>(std::size(item.subs)) && item.subs[k].label; ++k) {
      const SubRow& sub = item.subs[k];
      const int r = item.first + k;
      DrawPageText(pDC, LabelOf(sub.label, sub.blankLabel, v),
                   {c.subLeft, s.RowTop(r), c.subRight, s.RowTop(r + 1)}, kCentredLine, s.U,
                   v.label);
      if (v.doc != nullptr) DrawAmount(pDC, s, c, r, sub.amount(v.doc), v.amount);
    }
    for (int line = 0; item.entry != nullptr && v.doc != nullptr && line < item.entries; ++line) {
      std::string description;
      std::int64_t value = 0;
      if (!item.entry(v.doc, line, description, value)) continue;
      const int r = item.first + line;
      DrawPageText(pDC, description, {c.entryLeft, s.RowTop(r), c.subRight, s.RowTop(r + 1)},
                   kLeftLine, s.U, v.amount);
      DrawAmount(pDC, s, c, r, value, v.amount);
    }
  }
}

// Row 20 starts at the box's bottom edge, out of reach of the frame and of DrawHalfRules, so its
// outline is drawn here: 2 wide around the net worth, 1 wide around the contingent liabilities.
// Neither outline has a top side of its own, as the bottom line of the box serves for it.
void DrawNetWorthRow(CDC* pDC, const BalanceSheetLayout& s, const SheetVariant& v) {
  const int top = s.RowTop(20);
  const int bottom = s.RowTop(21);
  const HalfColumns left = Columns(s, s.box.left, s.mid);
  const HalfColumns right = Columns(s, s.mid, s.box.right);

  DrawPageLines(pDC, 2,
                {{s.box.left + 2, top}, {s.box.left + 2, bottom}, {s.mid, bottom}, {s.mid, top}});
  DrawPageRect(pDC, {left.amountRule, top, s.mid, bottom}, 2, FALSE);
  DrawPageText(pDC, LabelOf(kAssets.netLabel, kAssets.blankNetLabel, v),
               {left.labelLeft, top, left.hr, bottom}, kLeftLine, s.U, v.total);
  if (v.doc != nullptr) DrawAmount(pDC, s, left, 20, kAssets.netAmount(v.doc), v.total);

  DrawPageLines(pDC, 1, {{s.mid, bottom}, {s.box.right - 2, bottom}, {s.box.right - 2, top}});
  DrawPageLines(pDC, 1, {{right.amountRule, top}, {right.amountRule, bottom}});
  DrawPageText(pDC, LabelOf(kLiabilities.netLabel, kLiabilities.blankNetLabel, v),
               {right.labelLeft, top, right.hr, bottom}, kLeftLine, s.U, v.total);
  if (v.doc != nullptr) DrawAmount(pDC, s, right, 20, kLiabilities.netAmount(v.doc), v.total);
}

void DrawSheet(CDC* pDC, const BalanceSheetLayout& s, const SheetVariant& v) {
  DrawPageRect(pDC, s.bar, 2, TRUE);
  DrawPageText(pDC, "SECTION 2: BALANCE SHEET", s.bar, DT_CENTER | DT_VCENTER | DT_SINGLELINE, s.U,
               {10, 0, FALSE, kWhite, TRUE});

  // The frame has sides, a middle and a bottom but no top line: box.top is the bar's bottom edge,
  // so the bar closes it.
  DrawPageLines(pDC, 2, {{s.box.left + 1, s.box.top}, {s.box.left + 1, s.box.bottom}});
  DrawPageLines(pDC, 2, {{s.box.right - 1, s.box.top}, {s.box.right - 1, s.box.bottom}});
  DrawPageLines(pDC, 2, {{s.mid, s.box.top}, {s.mid, s.box.bottom}});
  DrawPageLines(pDC, 2, {{s.box.left - 1, s.box.bottom}, {s.box.right - 1, s.box.bottom}});

  const HalfColumns left = Columns(s, s.box.left, s.mid);
  DrawHalfRules(pDC, s, left, kAssets);
  DrawHalfTexts(pDC, s, left, kAssets, v);
  const HalfColumns right = Columns(s, s.mid, s.box.right);
  DrawHalfRules(pDC, s, right, kLiabilities);
  DrawHalfTexts(pDC, s, right, kLiabilities, v);

  DrawNetWorthRow(pDC, s, v);
}

}  // namespace

BalanceSheetLayout LayoutBalanceSheet(RECT bar, int U, int Ux) {
  BalanceSheetLayout s;
  s.U = U;
  s.Ux = Ux;
  s.bar = bar;
  // The pitch becomes a whole number once and is then multiplied, so the rows are equally high and
  // no rounding differs between them. With U at 320 the pitch is 70, row 5 starts 350 below the
  // box's top and the box is 1400 high.
  s.pitch = Scale(0.21875, U);
  // The table runs past the box's own rows because DrawNetWorthRow needs the bottom of row 20,
  // which is rowY[21].
  for (int k = 0; k < kBalanceSheetRowTable; ++k) s.rowY[k] = k * s.pitch;
  s.box = {bar.left, bar.bottom, bar.right, bar.bottom + s.rowY[20]};
  // With an odd width the right half gets the extra unit: 1001 gives 500 on the left and 501 on
  // the right.
  s.mid = s.box.left + (s.box.right - s.box.left) / 2;
  return s;
}

void DrawBalanceSheet(CDC* pDC, const BalanceSheetLayout& sheet, const CWortholioDoc* doc) {
  // Without a document nothing is drawn; passed on, the null would select the blank labels.
  if (pDC == nullptr || doc == nullptr) return;
  DrawSheet(pDC, sheet, FilledVariant(doc));
}

void DrawBlankBalanceSheet(CDC* pDC, const BalanceSheetLayout& sheet) {
  if (pDC == nullptr) return;
  DrawSheet(pDC, sheet, BlankVariant());
}

// DrawHalfTexts calls this for the item marked taxNote. Rows 9 and 10 are written out below and
// must stay in step with the Tax Debt item of kLiabilityItems.
void DrawTaxDebtLine(CDC* pDC, const BalanceSheetLayout& sheet, const CWortholioDoc* doc) {
  if (pDC == nullptr || doc == nullptr) return;
  const std::string note =
      doc->m_nTaxesCurrent == TAXES_CURRENT ? "Taxes are Current." : "Taxes are NOT Current.";
  const PageTextStyle style = FilledVariant(doc).label;
  CFont font;
  CreateArialFont(&font, style.points, sheet.U, style.weight, FALSE);
  CFont* oldFont = pDC->SelectObject(&font);
  const COLORREF oldColor = pDC->SetTextColor(style.color);
  // The box ends 1.8125 inches from the middle, a quarter inch short of the sub-label column,
  // which Columns puts at 2.0625.
  const RECT box{sheet.mid + Scale(0.8125, sheet.Ux), sheet.RowTop(9),
                 sheet.mid + Scale(1.8125, sheet.Ux), sheet.RowTop(11)};
  // Measured only now, with the font already selected, since the size of the text depends on it.
  RECT rc = CalcCenteredTextRect(pDC, box, note);
  pDC->DrawText(note, &rc, DT_WORDBREAK | DT_NOPREFIX | DT_CENTER);
  // Colour and font are put back before the local font is destroyed on return, so the device
  // context does not keep a font that is gone.
  pDC->SetTextColor(oldColor);
  pDC->SelectObject(oldFont);
}
