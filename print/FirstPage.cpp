/*
 * Lays out and prints the first page of the filled statement. PrintFirstPage turns the page
 * context into one FirstPageGeometry, and the drawing steps take their edges from it, so
 * neighbouring blocks meet. The layout runs downward: the logo places section 1's bar, that bar
 * places section 2's, and the balance sheet is laid out from the latter. Section 1's text is built
 * from the document as strings and drawn in columns; the borrower's string is also measured, to
 * place the e-mail line beneath it.
 */
#include "print/FirstPage.h"

#include "document/Formatting.h"
#include "document/WortholioDoc.h"
#include "print/BankLogo.h"
#include "print/DrawingPrimitives.h"
#include "print/PageDrawing.h"
#include "print/PageGeometry.h"
#include "print/PagePrinters.h"
#include "print/SignatureBlock.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Name, address, phone and identity lines, shared by borrower and spouse.
std::string PersonText(const PersonInfo& p) {
  return FieldText(p.szName) + "\n" + FieldText(p.szAddress) + "\n" + FieldText(p.szCity) + ", " +
         FieldText(p.szState) + " " + FieldText(p.szZip) + "\n" + FieldText(p.szHomePhone) +
         "\n\nDOB: " + FieldText(p.szBirthDate) + "\nSSN: " + FieldText(p.szSocialSecurity) +
         "\nDLN: " + FieldText(p.szDriversLicense);
}

// The e-mail line comes only with the dependents line, as on the bank's form.
bool ShowsEmail(const CWortholioDoc& doc) { return doc.m_nDependents >= 1; }

// DrawApplicantSection hands the same string to DrawEmailLine, which measures it to find where the
// block ends. Text drawn in the column but left out of this string would be overprinted by the
// e-mail line.
std::string BorrowerText(const CWortholioDoc& doc) {
  std::string text = PersonText(doc.m_Borrower) + "\n" + FieldText(doc.m_szMaritalStatus);
  if (ShowsEmail(doc)) text += "  " + std::to_string(doc.m_nDependents) + " Dependent(s)";
  return text;
}

std::string EmploymentText(const PersonInfo& p) {
  std::string text = FieldText(p.szPosition) + "\n" + FieldText(p.szEmployer) + "\n" +
                     FieldText(p.szWorkPhone) + "\n\n";
  // The conditional binds tighter than +=, so exactly one of the two endings is appended.
  text += p.bHasWill != 0 ? "Executor of Will:\n" + FieldText(p.szExecutor) : "No Will";
  return text;
}

constexpr int kTextPoints = 10;
// The smallest size the e-mail line shrinks to; a longer address wraps at it.
constexpr int kSmallestEmailPoints = 6;

// The text box of a column of section 1.
RECT ColumnTextBox(const FirstPageGeometry& g, int left, int right) {
  // DrawApplicantColumn puts the heading in the quarter inch above this edge, so the 0.25 here and
  // there must change together. With U = 100 and the bar's bottom at 107, the text starts at 107 +
  // 12 + 25 = 144 and the heading at 119.
  const int headBottom = g.section1Bar.bottom + Scale(kTextInsetInches, g.U) + Scale(0.25, g.U);
  return {left + Scale(kTextInsetInches, g.Ux), headBottom, right,
          g.depth - Scale(kTextInsetInches, g.U)};
}

// One of the four columns of section 1: an underlined heading and its text block.
void DrawApplicantColumn(CDC* pDC, const FirstPageGeometry& g, int left, int right,
                         const std::string& heading, const std::string& text) {
  const RECT box = ColumnTextBox(g, left, right);
  DrawStyledText(pDC, 10, box.left, box.top - Scale(0.25, g.U), right, box.top, heading, g.U, TRUE,
                 TRUE, FW_BOLD, kBlack);
  DrawPageText(pDC, text, box, DT_WORDBREAK | DT_NOPREFIX, g.U, {kTextPoints, 0});
}

// The width of a line of text in Arial of points at U.
int WidthAt(CDC* pDC, const std::string& text, int points, int U) {
  CFont font;
  CreateArialFont(&font, points, U, FW_NORMAL, FALSE);
  CFont* oldFont = pDC->SelectObject(&font);
  const int width = pDC->GetTextExtent(text).cx;
  // GDI does not delete a font that is still selected into a DC, so the old font goes back before
  // the local one is destroyed.
  pDC->SelectObject(oldFont);
  return width;
}

// The e-mail line below the borrower's block, as large as fits the column's
// width: an address wrapped onto the line below would fall out of the box.
void DrawEmailLine(CDC* pDC, const FirstPageGeometry& g, int left, int right,
                   const std::string& above, const std::string& line) {
  RECT box = ColumnTextBox(g, left, right);
  CFont font;
  CreateArialFont(&font, kTextPoints, g.U, FW_NORMAL, FALSE);
  CFont* oldFont = pDC->SelectObject(&font);
  // DT_CALCRECT can change the right edge as well as the bottom, so it works on a copy and box
  // keeps the column's full width. The font size and format flags must match those
  // DrawApplicantColumn draws with, or the measured bottom is not the drawn one.
  RECT measured = box;
  pDC->DrawText(above, &measured, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  pDC->SelectObject(oldFont);
  box.top = measured.bottom;
  int points = kTextPoints;
  // Tries 10, 9, 8 and 7 points and stops at the first that fits. If 7 is still too wide, 6 is
  // taken without being measured.
  while (points > kSmallestEmailPoints && WidthAt(pDC, line, points, g.U) > box.right - box.left)
    --points;
  DrawPageText(pDC, line, box, DT_WORDBREAK | DT_NOPREFIX, g.U, {points, 0});
}

}  // namespace

// An area of 850 by 1100 units at (0, 0) has U = Ux = 100. That gives the logo (10, 10) to (200,
// 70), section 1's bar from y 82 to 107, mid 430, depth 315 and section 2's bar from 357 to 382.
FirstPageGeometry LayoutFirstPage(const PageContext& context) {
  FirstPageGeometry g;
  const RECT& page = context.rect;
  g.W = page.right - page.left;
  g.H = page.bottom - page.top;
  g.U = context.U;
  g.Ux = context.Ux;
  const int U = g.U;
  const int Ux = g.Ux;
  g.logo = {page.left + Scale(0.1, U), page.top + Scale(0.1, Ux), page.left + Scale(2.0, U),
            page.top + Scale(0.7, Ux)};
  const PageOneTitle title = LayoutPageOneTitle(g.W, g.logo.top, U);
  g.title = title.title;
  g.pageLine = title.pageLine;
  g.section1Bar = {g.logo.left, g.logo.bottom + Scale(kBlockGapInches, U), g.W,
                   g.logo.bottom + Scale(0.375, U)};
  g.mid = (g.section1Bar.left + g.W) / 2;
  // Counted from y 0, not from the bar, so moving the logo or the bar changes the room left for
  // section 1's text. It has to stay above section 2's bar, because the joint-credit line is drawn
  // between the two.
  g.depth = Scale(3.15, U);
  const int top2 = g.section1Bar.bottom + Scale(2.5, U);
  g.section2Bar = {g.section1Bar.left, top2, g.W, top2 + Scale(0.25, U)};
  g.sheet = LayoutBalanceSheet(g.section2Bar, U, Ux);
  return g;
}

PageOneTitle LayoutPageOneTitle(int W, int top, int U) {
  PageOneTitle t;
  t.title = {W / 2, top, W, top + Scale(0.25, U)};
  t.pageLine = {t.title.left, t.title.bottom, t.title.right, t.title.bottom + Scale(0.25, U)};
  return t;
}

void DrawFirstPageTitle(CDC* pDC, const FirstPageGeometry& g, const CWortholioDoc* doc,
                        int pageTotal) {
  DrawPageText(pDC, "Personal Financial Statement  ", g.title, DT_RIGHT, g.U, {18, FW_BOLD, TRUE});
  const AsOfDate& d = doc->m_AsOfDate;
  const std::string line = "Page 1 of " + std::to_string(pageTotal) + " - Current as of " +
                           std::to_string(d.nMonth) + "/" + std::to_string(d.nDay) + "/" +
                           std::to_string(d.nYear) + "  ";
  DrawPageText(pDC, line, g.pageLine, DT_RIGHT, g.U, {14, FW_BOLD, TRUE});
}

void DrawApplicantSection(CDC* pDC, const FirstPageGeometry& g, const CWortholioDoc* doc) {
  const RECT& bar = g.section1Bar;
  const PageTextStyle barText{10, 0, FALSE, kWhite, TRUE};
  const UINT barFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  // The bar is filled first: its headings are white on a transparent background and need the black
  // beneath them.
  DrawPageRect(pDC, bar, 1, TRUE);
  DrawPageText(pDC, "SECTION 1a: INDIVIDUAL INFORMATION", {bar.left, bar.top, g.mid, bar.bottom},
               barFormat, g.U, barText);
  DrawPageText(pDC, "SECTION 1b: SPOUSE INFORMATION", {g.mid, bar.top, g.W, bar.bottom}, barFormat,
               g.U, barText);

  // These offsets are plain device units and do not grow with U. The frame gets no top line of its
  // own; the bar's bottom edge closes it.
  const int boxLeft = bar.left + 2;
  const int boxRight = g.W - 3;
  DrawPageLines(pDC, 1, {{boxLeft, bar.bottom}, {boxLeft, g.depth}});
  DrawPageLines(pDC, 1, {{boxRight, bar.bottom}, {boxRight, g.depth}});
  DrawPageLines(pDC, 1, {{g.mid, bar.bottom}, {g.mid, g.depth}});
  DrawPageLines(pDC, 1, {{boxLeft, g.depth}, {boxRight, g.depth}});

  const int leftSplit = bar.left + (g.mid - bar.left) / 2;
  const std::string borrower = BorrowerText(*doc);
  DrawApplicantColumn(pDC, g, bar.left, leftSplit, "Borrower", borrower);
  if (ShowsEmail(*doc))
    DrawEmailLine(pDC, g, bar.left, leftSplit, borrower, "EMail: " + doc->m_strEmail);
  DrawApplicantColumn(pDC, g, leftSplit, g.mid, "Employment", EmploymentText(doc->m_Borrower));
  // A name of length 0 or 1 counts as no spouse. The right half then keeps its bar heading and
  // frame but gets no columns.
  if (FieldLength(doc->m_Spouse.szName) > 1) {
    const int rightSplit = g.mid + (g.W - g.mid) / 2;
    DrawApplicantColumn(pDC, g, g.mid, rightSplit, "Spouse", PersonText(doc->m_Spouse));
    DrawApplicantColumn(pDC, g, rightSplit, g.W, "Employment", EmploymentText(doc->m_Spouse));
  }

  DrawCell(pDC, 10, bar.left, g.depth, g.W, g.section2Bar.top,
           "If you intend to apply for joint credit or joint guaranty, please intial "
           "here _______  _______.",
           FALSE, g.U, kHeadCell);
}

void PrintFirstPage(CDC* pDC, const PageContext& page) {
  const CWortholioDoc* doc = page.doc;
  // The title and section 1 steps dereference doc without a check of their own, so this test must
  // come before them.
  if (pDC == nullptr || doc == nullptr) return;
  const FirstPageGeometry g = LayoutFirstPage(page);
  DrawLogo(pDC, page, g.logo);
  DrawFirstPageTitle(pDC, g, doc, page.pageTotal);
  DrawApplicantSection(pDC, g, doc);
  DrawBalanceSheet(pDC, g.sheet, doc);
  DrawSignatureBlock(pDC, g.sheet);
}
