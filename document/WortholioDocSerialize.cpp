// Statement files: writing the current format, reading it (and 2.4, which
// differs only inside the contingent real-estate records), dispatching older
// versions to their readers and repairing what every accepted file may bring.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"
#include "platform/core/Archive.h"
#include "platform/core/Services.h"

namespace {
// The version times 100 after the 0.001 that lets 2.599 count as 2.6; -1 for
// anything that is no version at all (negative, huge, not a number).
int VersionCode(double version) {
  double x = (version + 0.001) * 100.0;
  if (!(x >= 0.0 && x < 1.0e6)) return -1;
  return static_cast<int>(x);
}

void ClampCount(int32& count, int32 size) { count = std::clamp<int32>(count, 0, size); }
void RaiseCount(int32& count) {
  if (count < 1) count = 1;
}
}  // namespace

void CWortholioDoc::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // The file holds this year's computed loan and card cells as every other
    // reader counts them, whatever forms were opened; a file that holds them
    // already keeps its bytes. Typed cells are written as typed.
    StoreComputedCashUses(this);
    ar << m_dFileVersion;
    ar.Write(&MainBlock(), sizeof(StatementMainBlock));
    ar.Write(&PersonalBlock(), sizeof(PersonalExtensionBlock));
    ar.Write(&CashBlock(), sizeof(CashExtensionBlock));
    ar.Write(&SecuredBlock(), sizeof(SecuredNoteBlock));
    ar.Write(&CashFlowBlock(), sizeof(CashFlowExtensionBlock));
    ar << static_cast<int32>(m_arrContingentRealEstate.size());
    for (CREContData& r : m_arrContingentRealEstate) r.Serialize(ar);
    m_Professionals.Serialize(ar);
    ar << m_strEmail;
    ar << static_cast<int32>(m_arrRealEstate.size());
    for (CREData& r : m_arrRealEstate) r.Serialize(ar);
    m_SourcesNext.Serialize(ar);
    m_UsesNext.Serialize(ar);
    return;
  }

  ClearForLoad();
  double version = 0.0;
  ar >> version;
  m_dLoadedVersion = version;
  // The record objects learn the version from the archive.
  ar.m_dFileVersion = version;

  const int k = VersionCode(version);
  BOOL bCurrentReader = FALSE;
  if (k == static_cast<int>(m_dFileVersion * 100.0) || k == 240) {
    ReadCurrentVersion(ar);
    bCurrentReader = TRUE;
  } else {
    switch (k) {
      case 230:
        ReadVersion23(ar);
        break;
      case 220:
        ReadVersion22(ar);
        break;
      case 210:
        ReadVersion21(ar);
        break;
      case 200:
        ReadVersion20(ar);
        break;
      case 190:
        ReadVersion19(ar);
        break;
      case 180:
        ReadVersion18(ar);
        break;
      case 170:
        ReadVersion17(ar);
        break;
      default:
        Services().MessageBox("Incorrect Data file Version", "Error", MB_OK);
        // Already reported: the open fails without a second message.
        throw CArchiveException(CArchiveException::badSchema, "Incorrect Data file Version");
    }
  }
  RepairAfterLoad(bCurrentReader);
}

void CWortholioDoc::ClearForLoad() {
  std::memset(&MainBlock(), 0, sizeof(StatementMainBlock));
  std::memset(&PersonalBlock(), 0, sizeof(PersonalExtensionBlock));
  std::memset(&CashBlock(), 0, sizeof(CashExtensionBlock));
  std::memset(&SecuredBlock(), 0, sizeof(SecuredNoteBlock));
  std::memset(&CashFlowBlock(), 0, sizeof(CashFlowExtensionBlock));
  m_arrContingentRealEstate.clear();
  m_arrRealEstate.clear();
  m_Professionals.ResetValues();
  m_SourcesNext.ResetValues();
  m_UsesNext.ResetValues();
  m_strEmail.clear();
}

void CWortholioDoc::ReadCurrentVersion(CArchive& ar) {
  // Raw reads take what is there: a file that ends inside a block leaves the
  // rest of it as cleared.
  ar.Read(&MainBlock(), sizeof(StatementMainBlock));
  ar.Read(&PersonalBlock(), sizeof(PersonalExtensionBlock));
  ar.Read(&CashBlock(), sizeof(CashExtensionBlock));
  ar.Read(&SecuredBlock(), sizeof(SecuredNoteBlock));
  ar.Read(&CashFlowBlock(), sizeof(CashFlowExtensionBlock));
  ClampCounts();

  // Slots beyond the count are free, except that the first two keep a type the
  // file gave them (a new statement presets them).
  for (int i = m_nInvestmentCount; i < kMaxInvestments; ++i) {
    if (i <= 1 && m_aInvestments[i].nType > 0) continue;
    std::memset(&m_aInvestments[i], 0, sizeof(Investment));
  }

  ReadContingentRealEstate(ar);
  m_Professionals.Serialize(ar);
  ar >> m_strEmail;

  // A count of records that cannot fit in what is left is refused before
  // anything is allocated for it. A record is read whole, its own stamp too,
  // so the scratch record needs no reset (a reset asks the clock) between records.
  const int32 m = ar.ReadCount(MinStoredBytes<CREData>());
  // Room for them at once: growing by doubling would hold the old records and
  // half as many again beside the new ones.
  if (m > 0) m_arrRealEstate.reserve(static_cast<std::size_t>(m));
  CREData scratch;
  for (int32 i = 0; i < m; ++i) {
    scratch.Serialize(ar);
    m_arrRealEstate.push_back(scratch);
  }
  m_SourcesNext.Serialize(ar);
  m_UsesNext.Serialize(ar);
}

void CWortholioDoc::ReadContingentRealEstate(CArchive& ar) {
  const bool codedType = ar.m_dFileVersion < 2.5;
  // The property type as a code takes four bytes, as a string at least one.
  const int32 n = ar.ReadCount(MinStoredBytes<CREContData>() + (codedType ? 3 : 0));
  if (n > 0) m_arrContingentRealEstate.reserve(static_cast<std::size_t>(n));
  CREContData scratch;
  for (int32 i = 0; i < n; ++i) {
    scratch.Serialize(ar);
    m_arrContingentRealEstate.push_back(scratch);
  }
}

void CWortholioDoc::ClampCounts() {
  // A damaged count must never lead a form, a total or a printer past its array.
  ClampCount(m_nCashAccountCount, kMaxRecords);
  ClampCount(m_nInvestmentCount, kMaxInvestments);
  ClampCount(m_nReceivableCount, kMaxRecords);
  ClampCount(m_nLifePolicyCount, kMaxRecords);
  ClampCount(m_nVehicleCount, kMaxRecords);
  ClampCount(m_nCreditCardCount, kMaxRecords);
  ClampCount(m_nBankNoteCount, kMaxRecords);
  ClampCount(m_nOtherNoteCount, kMaxRecords);
  ClampCount(m_nContingentCount, kMaxRecords);
}

void CWortholioDoc::RepairAfterLoad(BOOL bKeepUnanswered) {
  // An unanswered question of a current file stays unanswered, so that printing
  // still asks for it; older files never stored one, their 0 means No.
  for (LegalQuestion& q : m_aLegalAnswers) {
    if (q.nAnswer == LEGAL_YES || q.nAnswer == LEGAL_NO) continue;
    if (q.nAnswer == LEGAL_UNANSWERED)
      q.nAnswer = bKeepUnanswered ? LEGAL_UNANSWERED : LEGAL_NO;
    else
      q.nAnswer = LEGAL_YES;
  }

  RaiseCount(m_nContingentCount);
  RaiseCount(m_nCashAccountCount);
  RaiseCount(m_nInvestmentCount);
  RaiseCount(m_nLifePolicyCount);
  RaiseCount(m_nVehicleCount);
  RaiseCount(m_nCreditCardCount);
  RaiseCount(m_nBankNoteCount);
  RaiseCount(m_nReceivableCount);
  RaiseCount(m_nOtherNoteCount);

  for (int i = m_nBankNoteCount; i < kMaxRecords; ++i)
    std::memset(&m_aBankNotes[i], 0, sizeof(BankNote));

  if (m_dLoadedVersion < 2.0) {
    // Before the secured flag existed, a note with collateral was a secured one.
    for (int i = 0; i < m_nBankNoteCount; ++i)
      if (m_aBankNotes[i].szCollateral[0] != '\0') m_abBankNoteSecured[i] = SECURED_YES;
  }

  if (m_dLoadedVersion < 2.1) {
    // These files had no statement date: the statement is dated today and must
    // be saved before it is as it was.
    LocalTime now = Services().Now();
    m_AsOfDate.nMonth = now.month;
    m_AsOfDate.nDay = now.day;
    m_AsOfDate.nYear = now.year;
    SetModifiedFlag(TRUE);
    m_bKeepModifiedAfterLoad = TRUE;
  }
}
