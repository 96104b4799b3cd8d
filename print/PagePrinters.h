#pragma once
// The page printers of the filled and the blank statement. Each draws one whole
// page (or, for the first page, all of it) on a printer DC in device units,
// taking the DC, the page's context and then what is its own, in that order.
#include "print/PageContext.h"

class CDC;
struct BankFiles;

// Filled statement.
void PrintFirstPage(CDC* pDC, const PageContext& page);
// ordinal: which six records the page shows, 1 for the first page of its kind.
void PrintRealEstatePage(CDC* pDC, const PageContext& page, int pageNo, int ordinal);
void PrintContingentRealEstatePage(CDC* pDC, const PageContext& page, int pageNo, int ordinal);
void PrintLegalQuestionsPage(CDC* pDC, const PageContext& page, int pageNo);
void PrintCashFlowPage(CDC* pDC, const PageContext& page, int pageNo);
void PrintRatiosPage(CDC* pDC, const PageContext& page, int pageNo);
// Purpose 2 draws the new commercial loan checklist, 3 the SBA one, others nothing.
void PrintLoanChecklist(CDC* pDC, const PageContext& page, int purpose);

// Blank statement: the whole job, and its pages after the first.
void PrintBlankStatement(CDC* pDC, const BankFiles& bankFiles);
void PrintBlankPage2(CDC* pDC, const PageContext& page);
void PrintBlankPage3(CDC* pDC, const PageContext& page);
void PrintBlankPage4(CDC* pDC, const PageContext& page);
void PrintBlankPage5(CDC* pDC, const PageContext& page);
void PrintBlankPage6(CDC* pDC, const PageContext& page);
void PrintBlankPage7(CDC* pDC, const PageContext& page);
void PrintBlankPage8(CDC* pDC, const PageContext& page);
void PrintBlankPage9(CDC* pDC, const PageContext& page);
