#pragma once
// The document's printing, which the print library provides: the document
// knows no pages. The print library installs its entry at start-up
// (InstallStatementPrinting); without one the document refuses to print.
#include "platform/core/WinTypes.h"

class CDC;
class CWortholioDoc;
struct CPrintInfo;

class IStatementPrinting {
 public:
  virtual ~IStatementPrinting() = default;
  // Checks the answers printing needs, asks the purpose and plans the pages.
  virtual BOOL PreparePrinting(CWortholioDoc* doc, CPrintInfo* pInfo) = 0;
  virtual BOOL PrintPage(CWortholioDoc* doc, int page, CDC* pDC) = 0;
  // Ends the run in progress; harmless without one.
  virtual void EndPrinting(CWortholioDoc* doc) = 0;
};

// The entry lives as long as the program; null removes it.
void SetStatementPrinting(IStatementPrinting* printing);
IStatementPrinting* GetStatementPrinting();
