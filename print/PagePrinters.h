#pragma once
// The page printers of the filled and the blank statement. Each draws one whole
// page (or, for the first page, all of it) on a printer DC in device units.
#include "platform/core/WinTypes.h"

class CDC;
class CWortholioDoc;

// Filled statement.
void PrintFirstPage(CDC* pDC, const CWortholioDoc* doc, RECT page, int pageTotal);
void PrintRealEstatePage(CDC* pDC, const CWortholioDoc* doc, int page, int pageTotal, int ordinal,
                         RECT rect);
void PrintContingentRealEstatePage(CDC* pDC, const CWortholioDoc* doc, int page, int pageTotal,
                                   int ordinal, RECT rect);
void PrintLegalQuestionsPage(CDC* pDC, const CWortholioDoc* doc, RECT rect, int page,
                             int pageTotal);
void PrintCashFlowPage(CDC* pDC, const CWortholioDoc* doc, RECT rect, int page, int pageTotal);
void PrintRatiosPage(CDC* pDC, const CWortholioDoc* doc, RECT rect, int page, int pageTotal);
// Purpose 2 draws the new commercial loan checklist, 3 the SBA one, others nothing.
void PrintLoanChecklist(CDC* pDC, RECT rect, int purpose);

// Blank statement.
void PrintBlankStatement(CDC* pDC);
void PrintBlankPage2(CDC* pDC, RECT rect);
void PrintBlankPage3(CDC* pDC, RECT rect);
void PrintBlankPage4(CDC* pDC, RECT rect);
void PrintBlankPage5(CDC* pDC, RECT rect);
void PrintBlankPage6(CDC* pDC, RECT rect);
void PrintBlankPage7(CDC* pDC, RECT rect);
void PrintBlankPage8(CDC* pDC, RECT rect);
void PrintBlankPage9(CDC* pDC, RECT rect);
