// The document's side of the print loop: it refuses to print while required
// answers are missing, asks why the statement is printed, and owns the print
// job from the preparation to the end of printing.
#include "print/DocumentPrinting.h"

#include <memory>
#include <utility>

#include "document/PrintEntry.h"
#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"
#include "platform/core/PrintInfo.h"
#include "platform/core/Services.h"
#include "print/BankLogo.h"
#include "print/PrintPurposeRunner.h"
#include "print/StatementPrintJob.h"

namespace {

PrintPurposeRunner& Runner() {
  static PrintPurposeRunner runner;
  return runner;
}

struct BlockerMessage {
  int bit;
  const char* text;
};

// In the order the user is told.
constexpr BlockerMessage kBlockerMessages[] = {
    {PRINTBLOCK_LEGAL_QUESTIONS, "All Legal Questions must be answered before printing"},
    {PRINTBLOCK_TAXES_CURRENT,
     "The Taxes Current Question must be answered before printing.\nSee Taxes Section."},
    {PRINTBLOCK_CASH_PLEDGED,
     "The Cash account pledged question must be answered before printing.\nSee Cash Section."},
    {PRINTBLOCK_RE_TAXES_CURRENT,
     "The taxes current on Real Estate question must be answered before printing.\n"
     "See Real Estate Section."},
};

class CStatementPrinting : public IStatementPrinting {
 public:
  BOOL PreparePrinting(CWortholioDoc* doc, CPrintInfo* pInfo) override;
  BOOL PrintPage(CWortholioDoc*, int page, CDC* pDC) override {
    return m_pJob != nullptr && m_pJob->PrintPage(page, pDC);
  }
  void EndPrinting(CWortholioDoc*) override { m_pJob.reset(); }

  const CStatementPrintJob* Job() const { return m_pJob.get(); }
  // Set at installation; every job takes them.
  BankFiles m_bankFiles;

 private:
  // The print-purpose dialog always offers the SBA loan.
  static constexpr BOOL kSbaAllowed = TRUE;

  // The job of the run in progress; null outside a run.
  std::unique_ptr<CStatementPrintJob> m_pJob;
};

CStatementPrinting& Printing() {
  static CStatementPrinting printing;
  return printing;
}

BOOL CStatementPrinting::PreparePrinting(CWortholioDoc* doc, CPrintInfo* pInfo) {
  int blockers = GetPrintBlockers(doc);
  if (blockers != 0) {
    for (const BlockerMessage& m : kBlockerMessages)
      if (blockers & m.bit)
        Services().MessageBox(m.text, "Wortholio Warning", MB_OK | MB_ICONERROR | MB_TOPMOST);
    return FALSE;
  }

  const BOOL bPreview = pInfo != nullptr ? pInfo->m_bPreview : FALSE;
  int purpose = doc->m_nPrintPurpose;
  int result = RunPrintPurposeDialog(doc, bPreview, purpose, kSbaAllowed);
  // The choice is kept even when the user cancels.
  doc->m_nPrintPurpose = purpose;
  if (result == IDCANCEL) return FALSE;

  // A run that never reached its end must not leave its job to this one.
  EndPrinting(doc);
  m_pJob = std::make_unique<CStatementPrintJob>(doc, m_bankFiles);
  int pages = m_pJob->PaginateStatement();
  if (pInfo != nullptr) {
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(static_cast<UINT>(pages));
  }
  return TRUE;
}

}  // namespace

void SetPrintPurposeRunner(PrintPurposeRunner runner) { Runner() = std::move(runner); }

int RunPrintPurposeDialog(CWortholioDoc* doc, BOOL bPreview, int& purpose, BOOL bSbaAllowed) {
  const PrintPurposeRunner& runner = Runner();
  if (!runner) return IDOK;
  return runner(doc, bPreview, purpose, bSbaAllowed);
}

void InstallStatementPrinting(const BankFiles& bankFiles) {
  Printing().m_bankFiles = bankFiles;
  SetStatementPrinting(&Printing());
}

const BankFiles& PrintingBankFiles() { return Printing().m_bankFiles; }

const CStatementPrintJob* CurrentPrintJob() { return Printing().Job(); }
