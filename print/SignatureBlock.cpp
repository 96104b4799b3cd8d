/*
 * Draws the legal text and, side by side below it, the borrower's and the spouse's signature and
 * date lines, all placed from row 22 of the balance sheet. The filled and the blank page share one
 * routine and differ only in the text's height and the gap below it.
 */
#include "print/SignatureBlock.h"

#include <string>

#include "print/BankLogo.h"
#include "print/PageDrawing.h"
#include "print/PageGeometry.h"

namespace {

void DrawLegalAndSignatures(CDC* pDC, const BalanceSheetLayout& sheet, double legalInches,
                            double gapInches) {
  const int U = sheet.U;
  const int Ux = sheet.Ux;
  const RECT legal{sheet.box.left, sheet.RowTop(22), sheet.box.right,
                   sheet.RowTop(22) + Scale(legalInches, U)};
  std::string text;
  // When no legal text can be read its space stays empty, and the signature lines keep their place
  // because y comes from the rectangle, not from the text.
  if (ReadLegalText(text)) DrawPageText(pDC, text, legal, DT_WORDBREAK, U, {8, 0});

  const int y = legal.bottom + Scale(gapInches, U);
  const PageTextStyle labelStyle{10, FW_BOLD};
  const char* const labels[2][2] = {{"SIGNATURE (Borrower)", "Date"},
                                    {"SIGNATURE (Spouse)", "Date"}};
  const int edges[2] = {sheet.box.left, sheet.mid};
  for (int half = 0; half < 2; ++half) {
    const int e = edges[half];
    const int spans[2][2] = {{e, e + Scale(2.75, Ux)},
                             {e + Scale(2.875, Ux), e + Scale(3.875, Ux)}};
    for (const auto& span : spans) DrawPageLines(pDC, 2, {{span[0], y}, {span[1], y}});
    for (int i = 0; i < 2; ++i)
      DrawPageText(pDC, labels[half][i], {spans[i][0], y, spans[i][1], y + sheet.pitch},
                   DT_VCENTER | DT_SINGLELINE, U, labelStyle);
  }
}

}  // namespace

void DrawSignatureBlock(CDC* pDC, const BalanceSheetLayout& sheet) {
  if (pDC != nullptr) DrawLegalAndSignatures(pDC, sheet, 1.25, 0.75);
}

void DrawBlankSignatureBlock(CDC* pDC, const BalanceSheetLayout& sheet) {
  // The lines end up 1.4 + 0.5 = 1.9 inches below the top of row 22, against 1.25 + 0.75 = 2.0 on
  // the filled page.
  if (pDC != nullptr) DrawLegalAndSignatures(pDC, sheet, 1.4, 0.5);
}
