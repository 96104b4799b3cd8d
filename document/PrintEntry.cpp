/*
 * Keeps one program-wide printing entry and forwards the document's printing calls to it.
 * SetPrintPage must run before PrintCurrentPage, which passes on the page number stored there.
 * Without an entry, preparing and printing return false and ending does nothing.
 */
#include "document/PrintEntry.h"

#include "document/WortholioDoc.h"
#include "platform/core/PrintInfo.h"

namespace {
IStatementPrinting* g_pPrinting = nullptr;
}

void SetStatementPrinting(IStatementPrinting* printing) { g_pPrinting = printing; }
IStatementPrinting* GetStatementPrinting() { return g_pPrinting; }

BOOL CWortholioDoc::PreparePrinting(CPrintInfo* pInfo) {
  return g_pPrinting != nullptr && g_pPrinting->PreparePrinting(this, pInfo);
}

void CWortholioDoc::SetPrintPage(CPrintInfo* pInfo) {
  if (pInfo != nullptr) m_nPrintPage = static_cast<int>(pInfo->m_nCurPage);
}

BOOL CWortholioDoc::PrintCurrentPage(CDC* pDC) {
  return g_pPrinting != nullptr && g_pPrinting->PrintPage(this, m_nPrintPage, pDC);
}

void CWortholioDoc::EndPrinting() {
  if (g_pPrinting != nullptr) g_pPrinting->EndPrinting(this);
}
