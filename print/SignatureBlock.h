#pragma once
// The legal text under the balance sheet (from rowY[22], 1.25 inches tall on
// the filled page, 1.4 on the blank one) and the signature row below it.
#include "print/BalanceSheet.h"

void DrawSignatureBlock(CDC* pDC, const BalanceSheetLayout& sheet);
void DrawBlankSignatureBlock(CDC* pDC, const BalanceSheetLayout& sheet);
