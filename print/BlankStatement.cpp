/*
 * Lays out and prints the whole blank statement as one print job. LayoutBlankPage turns the device
 * size into rectangles, and the first page's drawing functions place everything from that geometry
 * without measuring again. PrintBlankStatement checks the device, computes the layout, opens the
 * job and runs the first page, the form pages and two loan checklists in turn. One PageContext,
 * holding the pointer to the bank's files, goes to the pages that need it.
 */
#include "print/BlankStatement.h"

#include <new>

#include "document/Formatting.h"
#include "print/BankLogo.h"
#include "print/DrawingPrimitives.h"
#include "print/FirstPage.h"
#include "print/PageDrawing.h"
#include "print/PageGeometry.h"
#include "print/PagePrinters.h"
#include "print/PrintFailures.h"
#include "print/SignatureBlock.h"

namespace {

constexpr int kInset = 5;
constexpr int kApplicantRows = 13;

// The position in this list matters: DrawBlankApplicantBoxes adds a second label to rows 9 and 10,
// the social security and driver license rows, by index. The array bound leaves the last of the 13
// rows free for the spouse note.
const char* const kApplicantLabels[kApplicantRows - 1] = {
    "Name:",
    "Residence Address:",
    "City, State and Zip Code:",
    "Position or Occupation:",
    "Business Name:",
    "Business Address:",
    "City, State and Zip Code:",
    "Residence Phone:",
    "Business Phone:",
    "Social Security Number:",
    "Driver License Number:",
    "Executor of Will:",
};

void DrawBlankFirstPage(CDC* pDC, const PageContext& page, const BlankPageGeometry& g) {
  DrawBlankLogo(pDC, page, g.logo);
  DrawBlankTitleBlock(pDC, g);
  DrawBlankApplicantBoxes(pDC, g);
  DrawBlankBalanceSheet(pDC, g.sheet);
  DrawBlankSignatureBlock(pDC, g.sheet);
}

}  // namespace

BlankPageGeometry LayoutBlankPage(int horzRes, int vertRes) {
  BlankPageGeometry g;
  // A device of 2410 x 3210 units gives a rectangle from 5, 5 to 2405, 3205, so W = 2400 and H =
  // 3200. A very small device can make these zero or negative, which PrintBlankStatement tests
  // for.
  g.R = {kInset, kInset, horzRes - kInset, vertRes - kInset};
  g.W = g.R.right - g.R.left;
  g.H = g.R.bottom - g.R.top;
  const PageContext page = MakePageContext(g.R);
  g.U = page.U;
  g.Ux = page.Ux;
  const int U = g.U;
  const int Ux = g.Ux;
  g.logo = {g.R.left + Scale(0.1, U), g.R.top + Scale(0.1, Ux), g.R.left + Scale(3.0, U),
            g.R.top + Scale(1.0, Ux)};
  const PageOneTitle title = LayoutPageOneTitle(g.W, g.logo.top, U);
  g.title = title.title;
  g.pageLine = title.pageLine;
  g.mid = g.R.left + (g.R.right - g.R.left) / 2;
  const int top = g.logo.bottom + Scale(kBlockGapInches, U);
  g.section1a = {g.R.left, top, g.mid, top + Scale(2.7, U)};
  const int width = g.section1a.right - g.section1a.left;
  // The right half repeats the left half's width instead of running to R.right. With W = 2401 and
  // a left edge of 5, mid is 1205 and this half ends at 2405, one unit short of 2406.
  g.section1b = {g.section1a.left + width, top, g.section1a.right + width, g.section1a.bottom};
  const int bottom = g.section1a.bottom;
  // The balance sheet's first row starts exactly at the bottom of the applicant boxes, with no gap
  // between them.
  g.sheet = LayoutBalanceSheet({g.R.left, bottom, g.R.right, bottom + Scale(0.25, U)}, U, Ux);
  return g;
}

void DrawBlankTitleBlock(CDC* pDC, const BlankPageGeometry& g) {
  DrawPageText(pDC, "Personal Financial Statement", g.title, DT_RIGHT, g.U, {18, FW_BOLD, TRUE});
  const PageTextStyle italic{10, 0, TRUE};
  DrawPageText(pDC, "As of (Enter Date) _____________________________________", g.pageLine,
               DT_SINGLELINE | DT_BOTTOM, g.U, italic);
  // The hint and the check boxes share one line that ends level with the bottom of the logo, so
  // they move with it.
  const int rowTop = g.logo.bottom - Scale(0.2, g.Ux);
  const int rowBottom = g.logo.bottom;
  DrawPageText(pDC, "(Please Type or Print)", {g.R.left, rowTop, g.R.right, rowBottom},
               DT_CENTER | DT_VCENTER | DT_SINGLELINE, g.U, italic);
  const int x = g.R.left;
  DrawCheckBoxLabel(pDC, 10, x + Scale(5.75, g.Ux), rowTop, x + Scale(6.75, g.Ux), rowBottom,
                    "Individual", g.U);
  DrawCheckBoxLabel(pDC, 10, x + Scale(7.25, g.Ux), rowTop, x + Scale(8.25, g.Ux), rowBottom,
                    "Joint", g.U);
}

void DrawBlankApplicantBoxes(CDC* pDC, const BlankPageGeometry& g) {
  const RECT halves[2] = {g.section1a, g.section1b};
  const char* const titles[2] = {"SECTION 1a: INDIVIDUAL INFORMATION",
                                 "SECTION 1b: SPOUSAL INFORMATION *"};
  const int barHeight = Scale(0.25, g.U);
  for (int i = 0; i < 2; ++i) {
    const RECT& s = halves[i];
    DrawCell(pDC, 10, s.left, s.top, s.right, s.top + barHeight, titles[i], FALSE, g.U, kBlackCell);
  }

  const int pen = Scale(0.01, g.U);
  const int rowsTop = g.section1a.top + barHeight;
  // The division rounds down: 735 units for 13 rows give h = 56, which uses 728 and leaves 7 units
  // under the last row.
  const int h = (g.section1a.bottom - rowsTop) / kApplicantRows;
  for (int row = 0; row < kApplicantRows - 1; ++row)
    for (const RECT& s : halves)
      DrawPageRect(pDC, {s.left, rowsTop + row * h, s.right, rowsTop + (row + 1) * h}, pen, FALSE);
  const int lastTop = rowsTop + (kApplicantRows - 1) * h;
  // The thirteenth row is one box across both halves, since the note in it concerns both.
  DrawPageRect(pDC, {g.section1a.left, lastTop, g.section1b.right, lastTop + h}, pen, FALSE);

  const PageTextStyle label{7, 0};
  const UINT format = DT_VCENTER | DT_SINGLELINE;
  for (const RECT& s : halves) {
    const int left = s.left + Scale(kTextInsetInches, g.U);
    // The second label starts inside the same row as the first, so it must lie to the right of the
    // longest label it shares a row with.
    const int second = left + Scale(2.75, g.Ux);
    for (int row = 0; row < kApplicantRows - 1; ++row) {
      const int top = rowsTop + row * h;
      DrawPageText(pDC, kApplicantLabels[row], {left, top, s.right, top + h}, format, g.U, label);
      if (row == 9)
        DrawPageText(pDC, "Date of Birth:", {second, top, s.right, top + h}, format, g.U, label);
      if (row == 10)
        DrawPageText(pDC, "State:", {second, top, s.right, top + h}, format, g.U, label);
    }
  }
  DrawPageText(pDC,
               "* If applying for individual unsecured credit, spouse's information should be "
               "revealed if you reside in a community property state such as Texas.",
               {g.R.left + Scale(kTextInsetInches, g.U), lastTop, g.R.right, lastTop + h}, format,
               g.U, label);
}

void PrintBlankStatement(CDC* pDC, const BankFiles& bankFiles) {
  if (pDC == nullptr) return;
  CDC* attrib = pDC->GetAttribDC();
  // Comes before the device is measured and the job is opened, so a refusal here leaves nothing to
  // close.
  if (!CheckPageDevice(attrib)) return;
  const RECT area =
      StatementPageArea(attrib->GetDeviceCaps(HORZRES), attrib->GetDeviceCaps(VERTRES));
  const BlankPageGeometry g = LayoutBlankPage(area.right, area.bottom);
  // The inset takes 10 units off each direction, so an area 10 units wide leaves W = 0. Returning
  // at this point means that no job has been started.
  if (g.W < 1 || g.H < 1) {
    ReportInvalidPrintableArea();
    return;
  }

  DOCINFO info;
  info.lpszDocName = "Blank Personal Financial Statement";
  // The pages reach this object through a plain pointer in their context, so it has to live until
  // the last page is drawn. Being one object for the job, it also keeps the logo from being loaded
  // again.
  CBankLogoRead bank(bankFiles);
  PageContext page = MakePageContext(g.R);
  page.bank = &bank;
  // Spooler errors go unreported: the job runs through to EndDoc regardless.
  pDC->StartDoc(&info);
  // Running out of memory on one page skips that page's EndPage and all later pages, and control
  // then goes on to the EndDoc that matches StartDoc.
  try {
    pDC->StartPage();
    DrawBlankFirstPage(pDC, page, g);
    pDC->EndPage();
    // The order here is the order of the sheets. With the first page and the two checklists, a
    // complete job has 1 + 8 + 2 = 11 pages.
    void (*const formPages[])(CDC*, const PageContext&) = {
        PrintBlankPage2, PrintBlankPage3, PrintBlankPage4, PrintBlankPage5,
        PrintBlankPage6, PrintBlankPage7, PrintBlankPage8, PrintBlankPage9};
    for (auto* printPage : formPages) {
      pDC->StartPage();
      printPage(pDC, page);
      pDC->EndPage();
    }
    for (int purpose : {2, 3}) {
      pDC->StartPage();
      PrintLoanChecklist(pDC, page, purpose);
      pDC->EndPage();
    }
  } catch (const std::bad_alloc&) {
    // A page printer that runs out of memory fails the print, not the program.
    ReportOutOfMemory("the blank statement");
  }
  pDC->EndDoc();
}
