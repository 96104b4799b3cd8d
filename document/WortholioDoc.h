#pragma once
// The statement: every section, the statement date, the file version, the
// current section and the last print purpose.
#include <string>
#include <vector>

#include "document/CashSourceData.h"
#include "document/CashUseData.h"
#include "document/ProfsData.h"
#include "document/QuestionList.h"
#include "document/REContData.h"
#include "document/REData.h"
#include "document/Records.h"
#include "platform/core/Document.h"

class CDC;
struct CPrintInfo;

// Why the statement is printed.
enum PrintPurpose : int {
  PURPOSE_ANNUAL_REPORTING = 1,
  PURPOSE_COMMERCIAL_LOAN = 2,
  PURPOSE_SBA_LOAN = 3,
  PURPOSE_SPARE_COPY = 4,
};

class CWortholioDoc : public CDocument,
                      public StatementMainBlock,
                      public PersonalExtensionBlock,
                      public CashExtensionBlock,
                      public SecuredNoteBlock,
                      public CashFlowExtensionBlock {
 public:
  static constexpr int kAutoSaveMilliseconds = 600000;

  CWortholioDoc();
  ~CWortholioDoc() override;

  // Every stored member to the defaults of a new statement.
  void ResetStatement();
  BOOL OnNewDocument() override;
  void Serialize(CArchive& ar) override;

  // The "Save" and "Save and Exit" buttons of the closing page.
  void SaveStatement();
  void SaveAndExit();

  // Printing, through the entry the print library installs (PrintEntry.h).
  BOOL PreparePrinting(CPrintInfo* pInfo);
  void SetPrintPage(CPrintInfo* pInfo);
  BOOL PrintCurrentPage(CDC* pDC);
  void EndPrinting();

  // The raw blocks as the file holds them.
  StatementMainBlock& MainBlock() { return *this; }
  PersonalExtensionBlock& PersonalBlock() { return *this; }
  CashExtensionBlock& CashBlock() { return *this; }
  SecuredNoteBlock& SecuredBlock() { return *this; }
  CashFlowExtensionBlock& CashFlowBlock() { return *this; }

  // Not stored.
  UINT m_nAutoSaveTimer = 0;
  int m_nPrintPage = 0;

  // Record objects, stored through their own Serialize.
  std::vector<CREContData> m_arrContingentRealEstate;
  CProfsData m_Professionals;
  std::string m_strEmail;
  std::vector<CREData> m_arrRealEstate;
  CCashSourceData m_SourcesNext;
  CCashUseData m_UsesNext;

  // Not stored.
  double m_dFileVersion = 2.6;
  double m_dLoadedVersion = 0.0;
  int m_nCurrentSection = 1;
  int m_nPreviousSection = 1;
  int m_nPrintPurpose = PURPOSE_SPARE_COPY;
  CQuestionList m_Questions;

 private:
  // Loading: the clear step, the readers of each format version and the repairs.
  void ClearForLoad();
  void ReadCurrentVersion(CArchive& ar);
  void ReadVersion17(CArchive& ar);
  void ReadVersion18(CArchive& ar);
  void ReadVersion19(CArchive& ar);
  void ReadVersion20(CArchive& ar);
  void ReadVersion21(CArchive& ar);
  void ReadVersion22(CArchive& ar);
  void ReadVersion23(CArchive& ar);
  // k is the version times 100 (170 to 230).
  void ReadLegacyVersion(CArchive& ar, int k);
  void ReadContingentRealEstate(CArchive& ar);
  void ClampCounts();
  // bKeepUnanswered: a legal answer 0 stays unanswered (files of 2.4 and 2.6).
  void RepairAfterLoad(BOOL bKeepUnanswered);
};

// The autosave timer's callback: saves the active document when it is modified.
void AutoSaveTimerProc();
