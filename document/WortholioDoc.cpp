/*
 * Sets a statement to its defaults and starts its saves by button and by timer. The constructor
 * and OnNewDocument share ResetStatement, so a fresh object and a new document start from the same
 * values. The timer calls AutoSaveTimerProc, which saves whatever document is active, while the
 * destructor and SaveAndExit stop it through m_nAutoSaveTimer, where 0 means there is nothing to
 * kill.
 */
#include "document/WortholioDoc.h"

#include <cstring>

#include "platform/core/Services.h"

CWortholioDoc::CWortholioDoc() {
  m_strDefaultExtension = ".fis";
  m_dFileVersion = 2.6;
  ResetStatement();
  m_nAutoSaveTimer = Services().SetTimer(kAutoSaveMilliseconds, AutoSaveTimerProc);
  m_nPrintPurpose = PURPOSE_SPARE_COPY;
  m_nCurrentSection = 1;
  m_nPreviousSection = 1;
}

CWortholioDoc::~CWortholioDoc() {
  if (m_nAutoSaveTimer != 0) Services().KillTimer(m_nAutoSaveTimer);
}

void CWortholioDoc::ResetStatement() {
  std::memset(&MainBlock(), 0, sizeof(StatementMainBlock));
  // One blank record is counted in each of these lists, the same minimum RepairAfterLoad restores
  // after a load.
  m_nCashAccountCount = m_nInvestmentCount = m_nReceivableCount = m_nLifePolicyCount =
      m_nVehicleCount = m_nCreditCardCount = m_nBankNoteCount = m_nOtherNoteCount =
          m_nContingentCount = 1;
  // The presets go into every slot, counted or not, and must follow the memset, which would wipe
  // them.
  for (Investment& inv : m_aInvestments) {
    inv.nType = INVTYPE_STOCKS;
    inv.bMarketable = 1;
    SetFieldText(inv.szExchange, "NYSE");
  }
  for (ContingentLiability& c : m_aContingentLiabilities) c.nType = CONTINGENT_ENDORSER;

  LocalTime now = Services().Now();
  int year = now.valid ? now.year : 0;
  // In 2024, for example, the prior columns get 2023 and the current ones 2024.
  m_SourcesPrior.nYear = m_UsesPrior.nYear = year - 1;
  m_SourcesCurrent.nYear = m_UsesCurrent.nYear = year;

  std::memset(&PersonalBlock(), 0, sizeof(PersonalExtensionBlock));
  std::memset(&CashBlock(), 0, sizeof(CashExtensionBlock));
  std::memset(&SecuredBlock(), 0, sizeof(SecuredNoteBlock));
  std::memset(&CashFlowBlock(), 0, sizeof(CashFlowExtensionBlock));
  if (now.valid) {
    m_AsOfDate.nMonth = now.month;
    m_AsOfDate.nDay = now.day;
    m_AsOfDate.nYear = now.year;
  }

  m_arrRealEstate.clear();
  m_arrContingentRealEstate.clear();
  m_Professionals.ResetValues();
  m_strEmail.clear();
  m_SourcesNext.ResetValues();
  m_UsesNext.ResetValues();
}

BOOL CWortholioDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;
  ResetStatement();
  UpdateAllViews(nullptr);
  return TRUE;
}

void CWortholioDoc::SaveStatement() { OnFileSave(); }

void CWortholioDoc::SaveAndExit() {
  if (!DoFileSave()) return;  // cancelled or failed: the program stays open
  Services().KillTimer(m_nAutoSaveTimer);
  // Zeroed so that the destructor, should it still run, does not kill the same timer again.
  m_nAutoSaveTimer = 0;
  // The recent-file list is written before the process ends at once.
  Services().SaveSettings();
  Services().Exit(0);
}

void AutoSaveTimerProc() {
  // A dialog already open (the Save As of an earlier tick) must not get company.
  if (Services().IsModalDialogOpen()) return;
  CDocument* doc = Services().GetActiveDocument();
  if (doc != nullptr && doc->IsModified()) doc->OnFileSave();
}
