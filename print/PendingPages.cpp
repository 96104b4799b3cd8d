// Pages whose printers are not written yet: they come out empty.
#include "print/PagePrinters.h"

void PrintRealEstatePage(CDC*, const PageContext&, int, int) {}
void PrintContingentRealEstatePage(CDC*, const PageContext&, int, int) {}
void PrintLegalQuestionsPage(CDC*, const PageContext&, int) {}
void PrintCashFlowPage(CDC*, const PageContext&, int) {}
void PrintRatiosPage(CDC*, const PageContext&, int) {}
void PrintBlankPage8(CDC*, const PageContext&) {}
void PrintBlankPage9(CDC*, const PageContext&) {}
