/*
 * Ties each schedule item to its layout, its estimate, the rows of its box and the member function
 * that draws it. The planner multiplies planEntries by the rows per entry, while boxRows gives the
 * rows the frame is really opened with, so an entry's two functions may count differently.
 * FindSchedule looks an entry up by item code, and ScheduleEntries gives the planner the whole
 * array in order.
 */
#include "print/ScheduleTable.h"

#include <algorithm>

#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"

namespace {

// Bounds a stored count before it becomes box rows: a negative one gives 0, one above kMaxRecords
// gives kMaxRecords.
int Clamp(int count) { return std::clamp(count, 0, kMaxRecords); }

// A section's entries as the planner counts them: a single record counts only
// when it was given a name, since a new statement always has one empty slot.
int CountIfNamed(int count, bool firstNamed) {
  // From two records on, names no longer matter: two unnamed records count as 2. A negative count
  // falls through to 0, which leaves the schedule out of the plan.
  if (count >= 2) return std::min(count, kMaxRecords);
  if (count == 1) return firstNamed ? 1 : 0;
  return 0;
}

// Halves the number of lines with a value, rounding up, since a line without a partner still takes
// a row: 3 lines give (3 + 1) / 2 = 2 rows, none gives 0. Zero and negative values do not count.
int BusinessAssetPairs(const CWortholioDoc& d) {
  int g = 0;
  for (const AssetLine& line : d.m_aBusinessAssets)
    if (line.nValue > 0) ++g;
  return (g + 1) / 2;
}

// The two investment schedules draw nothing without an investment of their types.
int InvestmentRows(int k) { return k > 0 ? 3 + 2 * k : 0; }

using Doc = const CWortholioDoc&;

// The array order is the packing order, so moving an entry changes which schedules share a page.
// The lambdas capture nothing, which lets them convert to ScheduleEntry's plain function pointers.
const ScheduleEntry kSchedules[] = {
    {.item = PRINTITEM_CASH,
     .layout = &kCashScheduleLayout,
     .rowInches = 0.2,
     .planRowInches = 0.2,
     .planEntries =
         [](Doc d) {
           // The first slot's name is read even when the count is 0, because arguments are
           // evaluated before the call, so that slot must exist then too.
           return CountIfNamed(d.m_nCashAccountCount,
                               !FieldEmpty(d.m_aCashAccounts[0].szInstitution));
         },
     .planRowsPerEntry = 1,
     .planFixedRows = 2,
     .boxRows = [](Doc d) { return Clamp(d.m_nCashAccountCount) + 2; },
     .printer = &CStatementPrintJob::DrawCashSchedule},
    {.item = PRINTITEM_INVESTMENTS,
     .layout = &kInvestmentScheduleLayout,
     .rowInches = 0.2,
     .planRowInches = 0.2,
     .planEntries = [](Doc d) { return CountNonRetirementInvestments(&d); },
     .planRowsPerEntry = 2,
     .planFixedRows = 3,
     .boxRows = [](Doc d) { return InvestmentRows(CountNonRetirementInvestments(&d)); },
     .printer = &CStatementPrintJob::DrawInvestmentSchedule},
    {.item = PRINTITEM_RETIREMENT,
     .layout = &kRetirementScheduleLayout,
     .rowInches = 0.2,
     .planRowInches = 0.2,
     .planEntries = [](Doc d) { return CountRetirementInvestments(&d); },
     .planRowsPerEntry = 2,
     .planFixedRows = 3,
     .boxRows = [](Doc d) { return InvestmentRows(CountRetirementInvestments(&d)); },
     .printer = &CStatementPrintJob::DrawRetirementSchedule},
    {.item = PRINTITEM_RECEIVABLES,
     .layout = &kReceivableScheduleLayout,
     .rowInches = 0.2,
     .planRowInches = 0.15,
     .planEntries =
         [](Doc d) {
           return CountIfNamed(d.m_nReceivableCount, !FieldEmpty(d.m_aReceivables[0].szDebtorName));
         },
     .planRowsPerEntry = 2,
     .planFixedRows = 3,
     .boxRows = [](Doc d) { return 3 + 2 * Clamp(d.m_nReceivableCount); },
     .printer = &CStatementPrintJob::DrawReceivableSchedule},
    {.item = PRINTITEM_LIFE_INSURANCE,
     .layout = &kLifeInsuranceScheduleLayout,
     .rowInches = 0.3,
     .planRowInches = 0.15,
     .planEntries =
         [](Doc d) {
           // A drawn row is twice as high as an estimated one here, 0.3 against 0.15 inch, so the
           // planner also checks the drawn height before it lets schedules share a page.
           return CountIfNamed(d.m_nLifePolicyCount, !FieldEmpty(d.m_aLifePolicies[0].szCompany));
         },
     .planRowsPerEntry = 1,
     .planFixedRows = 2,
     .boxRows = [](Doc d) { return Clamp(d.m_nLifePolicyCount) + 2; },
     .printer = &CStatementPrintJob::DrawLifeInsuranceSchedule},
    {.item = PRINTITEM_CARDS_AND_NOTES,
     .layout = &kCreditCardScheduleLayout,
     .rowInches = 0.2,
     .planRowInches = 0.15,
     .planEntries =
         [](Doc d) {
           // Cards and notes are counted apart, so a lone unnamed card adds nothing to two notes:
           // 0 + 2 = 2. Each list has its own limit of kMaxRecords, and the sum can exceed it.
           return CountIfNamed(d.m_nCreditCardCount, !FieldEmpty(d.m_aCreditCards[0].szCardName)) +
                  CountIfNamed(d.m_nOtherNoteCount, !FieldEmpty(d.m_aOtherNotes[0].szAccountName));
         },
     .planRowsPerEntry = 1,
     .planFixedRows = 2,
     .boxRows = [](Doc d) { return CountCardAndNoteNames(&d) + 2; },
     .printer = &CStatementPrintJob::DrawCreditCardSchedule},
    // Estimated at one row a note, drawn at two.
    {.item = PRINTITEM_BANK_NOTES,
     .layout = &kBankNoteScheduleLayout,
     .rowInches = 0.2,
     .planRowInches = 0.15,
     .planEntries =
         [](Doc d) {
           // Four notes are estimated at 4 + 3 = 7 rows of 0.15 inch; their box has 3 + 2 x 4 = 11
           // rows of 0.2 inch.
           return CountIfNamed(d.m_nBankNoteCount, !FieldEmpty(d.m_aBankNotes[0].szBankName));
         },
     .planRowsPerEntry = 1,
     .planFixedRows = 3,
     .boxRows = [](Doc d) { return 3 + 2 * Clamp(d.m_nBankNoteCount); },
     .printer = &CStatementPrintJob::DrawBankNoteSchedule},
    {.item = PRINTITEM_CONTINGENT,
     .layout = &kContingentScheduleLayout,
     .rowInches = 0.2,
     .planRowInches = 0.15,
     .planEntries =
         [](Doc d) {
           return CountIfNamed(d.m_nContingentCount,
                               !FieldEmpty(d.m_aContingentLiabilities[0].szPurpose));
         },
     .planRowsPerEntry = 1,
     .planFixedRows = 2,
     .boxRows = [](Doc d) { return Clamp(d.m_nContingentCount) + 2; },
     .printer = &CStatementPrintJob::DrawContingentSchedule},
    // Two asset lines a row; all six lines print whenever one has a value.
    {.item = PRINTITEM_BUSINESS_ASSETS,
     .layout = &kBusinessAssetScheduleLayout,
     .rowInches = 0.2,
     .planRowInches = 0.15,
     .planEntries = &BusinessAssetPairs,
     .planRowsPerEntry = 1,
     .planFixedRows = 2,
     .boxRows = [](Doc) { return 5; },
     .printer = &CStatementPrintJob::DrawBusinessAssetSchedule},
    {.item = PRINTITEM_VEHICLES,
     .layout = &kVehicleScheduleLayout,
     .rowInches = 0.2,
     .planRowInches = 0.15,
     .planEntries =
         [](Doc d) {
           return CountIfNamed(d.m_nVehicleCount, !FieldEmpty(d.m_aVehicles[0].szModelYear) ||
                                                      !FieldEmpty(d.m_aVehicles[0].szMake));
         },
     .planRowsPerEntry = 1,
     .planFixedRows = 2,
     .boxRows = [](Doc d) { return Clamp(d.m_nVehicleCount) + 2; },
     .printer = &CStatementPrintJob::DrawVehicleSchedule},
};

}  // namespace

const ScheduleEntry* FindSchedule(int item) {
  for (const ScheduleEntry& e : kSchedules)
    if (e.item == item) return &e;
  // DrawPlannedPage relies on this null to tell a schedule from the items its switch handles.
  return nullptr;
}

std::span<const ScheduleEntry> ScheduleEntries() { return kSchedules; }
