#pragma once
// One entry for each schedule item of a schedule page (the PrintItem codes
// below the whole pages): everything the page planner and the page drawing know of it. The
// planner's estimate, the box it really draws and its printer all come from
// here, so a schedule is added by filling in its entry.
#include <span>

#include "print/ScheduleFrame.h"
#include "print/StatementPrintJob.h"

class CDC;
class CWortholioDoc;

struct ScheduleEntry {
  int item;  // its PrintItem code
  // Its title, heads and columns.
  const ScheduleLayout* layout;
  double rowInches;      // the height of every row of its box
  double planRowInches;  // the row height the planner estimates with
  // The entries the planner counts; 0 or less leaves the schedule out.
  int (*planEntries)(const CWortholioDoc& doc);
  // The estimate's rows for N entries: perEntry x N + fixed.
  int planRowsPerEntry;
  int planFixedRows;
  // The rows of the drawn box, its title bar and head rows included.
  int (*boxRows)(const CWortholioDoc& doc);
  // Draws the schedule with its box's top at y and returns the next y.
  int (CStatementPrintJob::*printer)(CDC* pDC, int y);
};

// The entry of a schedule item; null for any other code.
const ScheduleEntry* FindSchedule(int item);
// Every entry, in the order the planner packs them.
std::span<const ScheduleEntry> ScheduleEntries();

// The layouts, each defined with its printer.
extern const ScheduleLayout kCashScheduleLayout;
extern const ScheduleLayout kInvestmentScheduleLayout;
extern const ScheduleLayout kRetirementScheduleLayout;
extern const ScheduleLayout kReceivableScheduleLayout;
extern const ScheduleLayout kLifeInsuranceScheduleLayout;
extern const ScheduleLayout kCreditCardScheduleLayout;
extern const ScheduleLayout kBankNoteScheduleLayout;
extern const ScheduleLayout kContingentScheduleLayout;
extern const ScheduleLayout kBusinessAssetScheduleLayout;
extern const ScheduleLayout kVehicleScheduleLayout;
