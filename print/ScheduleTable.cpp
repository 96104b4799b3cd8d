#include "print/ScheduleTable.h"

#include <algorithm>

#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"

namespace {

int Clamp(int count) { return std::clamp(count, 0, kMaxRecords); }

// A section's entries as the planner counts them: a single record counts only
// when it was given a name, since a new statement always has one empty slot.
int CountIfNamed(int count, bool firstNamed) {
  if (count >= 2) return std::min(count, kMaxRecords);
  if (count == 1) return firstNamed ? 1 : 0;
  return 0;
}

int BusinessAssetPairs(const CWortholioDoc& d) {
  int g = 0;
  for (const AssetLine& line : d.m_aBusinessAssets)
    if (line.nValue > 0) ++g;
  return (g + 1) / 2;
}

// The two investment schedules draw nothing without an investment of their types.
int InvestmentRows(int k) { return k > 0 ? 3 + 2 * k : 0; }

using Doc = const CWortholioDoc&;

const ScheduleEntry kSchedules[] = {
    {PRINTITEM_CASH, &kCashScheduleLayout, 0.2, 0.2,
     [](Doc d) {
       return CountIfNamed(d.m_nCashAccountCount, !FieldEmpty(d.m_aCashAccounts[0].szInstitution));
     },
     1, 2, [](Doc d) { return Clamp(d.m_nCashAccountCount) + 2; },
     &CStatementPrintJob::DrawCashSchedule},
    {PRINTITEM_INVESTMENTS, &kInvestmentScheduleLayout, 0.2, 0.2,
     [](Doc d) { return CountNonRetirementInvestments(&d); }, 2, 3,
     [](Doc d) { return InvestmentRows(CountNonRetirementInvestments(&d)); },
     &CStatementPrintJob::DrawInvestmentSchedule},
    {PRINTITEM_RETIREMENT, &kRetirementScheduleLayout, 0.2, 0.2,
     [](Doc d) { return CountRetirementInvestments(&d); }, 2, 3,
     [](Doc d) { return InvestmentRows(CountRetirementInvestments(&d)); },
     &CStatementPrintJob::DrawRetirementSchedule},
    {PRINTITEM_RECEIVABLES, &kReceivableScheduleLayout, 0.2, 0.15,
     [](Doc d) {
       return CountIfNamed(d.m_nReceivableCount, !FieldEmpty(d.m_aReceivables[0].szDebtorName));
     },
     2, 3, [](Doc d) { return 3 + 2 * Clamp(d.m_nReceivableCount); },
     &CStatementPrintJob::DrawReceivableSchedule},
    {PRINTITEM_LIFE_INSURANCE, &kLifeInsuranceScheduleLayout, 0.3, 0.15,
     [](Doc d) {
       return CountIfNamed(d.m_nLifePolicyCount, !FieldEmpty(d.m_aLifePolicies[0].szCompany));
     },
     1, 2, [](Doc d) { return Clamp(d.m_nLifePolicyCount) + 2; },
     &CStatementPrintJob::DrawLifeInsuranceSchedule},
    {PRINTITEM_CARDS_AND_NOTES, &kCreditCardScheduleLayout, 0.2, 0.15,
     [](Doc d) {
       return CountIfNamed(d.m_nCreditCardCount, !FieldEmpty(d.m_aCreditCards[0].szCardName)) +
              CountIfNamed(d.m_nOtherNoteCount, !FieldEmpty(d.m_aOtherNotes[0].szAccountName));
     },
     1, 2, [](Doc d) { return CountCardAndNoteNames(&d) + 2; },
     &CStatementPrintJob::DrawCreditCardSchedule},
    // Estimated at one row a note, drawn at two.
    {PRINTITEM_BANK_NOTES, &kBankNoteScheduleLayout, 0.2, 0.15,
     [](Doc d) {
       return CountIfNamed(d.m_nBankNoteCount, !FieldEmpty(d.m_aBankNotes[0].szBankName));
     },
     1, 3, [](Doc d) { return 3 + 2 * Clamp(d.m_nBankNoteCount); },
     &CStatementPrintJob::DrawBankNoteSchedule},
    {PRINTITEM_CONTINGENT, &kContingentScheduleLayout, 0.2, 0.15,
     [](Doc d) {
       return CountIfNamed(d.m_nContingentCount,
                           !FieldEmpty(d.m_aContingentLiabilities[0].szPurpose));
     },
     1, 2, [](Doc d) { return Clamp(d.m_nContingentCount) + 2; },
     &CStatementPrintJob::DrawContingentSchedule},
    // Two asset lines a row; all six lines print whenever one has a value.
    {PRINTITEM_BUSINESS_ASSETS, &kBusinessAssetScheduleLayout, 0.2, 0.15, &BusinessAssetPairs, 1, 2,
     [](Doc) { return 5; },
     &CStatementPrintJob::DrawBusinessAssetSchedule},
    {PRINTITEM_VEHICLES, &kVehicleScheduleLayout, 0.2, 0.15,
     [](Doc d) {
       return CountIfNamed(d.m_nVehicleCount, !FieldEmpty(d.m_aVehicles[0].szModelYear) ||
                                                  !FieldEmpty(d.m_aVehicles[0].szMake));
     },
     1, 2, [](Doc d) { return Clamp(d.m_nVehicleCount) + 2; },
     &CStatementPrintJob::DrawVehicleSchedule},
};

}  // namespace

const ScheduleEntry* FindSchedule(int item) {
  for (const ScheduleEntry& e : kSchedules)
    if (e.item == item) return &e;
  return nullptr;
}

std::span<const ScheduleEntry> ScheduleEntries() { return kSchedules; }
