// Pages whose printers are not written yet: they come out empty.
#include "print/PagePrinters.h"

void PrintRealEstatePage(CDC*, const CWortholioDoc*, int, int, int, RECT) {}
void PrintContingentRealEstatePage(CDC*, const CWortholioDoc*, int, int, int, RECT) {}
void PrintLegalQuestionsPage(CDC*, const CWortholioDoc*, RECT, int, int) {}
void PrintCashFlowPage(CDC*, const CWortholioDoc*, RECT, int, int) {}
void PrintRatiosPage(CDC*, const CWortholioDoc*, RECT, int, int) {}
void PrintLoanChecklist(CDC*, RECT, int) {}
void PrintBlankPage2(CDC*, RECT) {}
void PrintBlankPage3(CDC*, RECT) {}
void PrintBlankPage4(CDC*, RECT) {}
void PrintBlankPage5(CDC*, RECT) {}
void PrintBlankPage6(CDC*, RECT) {}
void PrintBlankPage7(CDC*, RECT) {}
void PrintBlankPage8(CDC*, RECT) {}
void PrintBlankPage9(CDC*, RECT) {}
