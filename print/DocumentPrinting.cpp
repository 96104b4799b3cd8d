// Placeholder until the print job lands: printing does not start.
#include "document/WortholioDoc.h"

BOOL CWortholioDoc::PreparePrinting(CPrintInfo*) { return FALSE; }
void CWortholioDoc::SetPrintPage(CPrintInfo*) {}
BOOL CWortholioDoc::PrintCurrentPage(CDC*) { return FALSE; }
void CWortholioDoc::EndPrinting() {}
