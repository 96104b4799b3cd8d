// Pages whose printers are not written yet: they come out empty.
#include "print/PagePrinters.h"

void PrintRealEstatePage(CDC*, const PageContext&, int, int) {}
void PrintContingentRealEstatePage(CDC*, const PageContext&, int, int) {}
void PrintLoanChecklist(CDC*, const PageContext&, int) {}
void PrintBlankPage2(CDC*, const PageContext&) {}
void PrintBlankPage3(CDC*, const PageContext&) {}
void PrintBlankPage4(CDC*, const PageContext&) {}
void PrintBlankPage5(CDC*, const PageContext&) {}
void PrintBlankPage6(CDC*, const PageContext&) {}
void PrintBlankPage7(CDC*, const PageContext&) {}
