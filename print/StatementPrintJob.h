#pragma once
// One print or preview run of the filled statement: the page plan made from
// the document, and the drawing of each planned page on the printer DC.
#include <array>
#include <span>
#include <vector>

#include "platform/core/WinTypes.h"
#include "print/BankLogo.h"
#include "print/PageContext.h"
#include "print/PageRunMemo.h"

class CDC;
class CScheduleFrame;
class CWortholioDoc;
struct ScheduleEntry;

// What a page of the plan holds, top down. The codes below the whole pages
// (31 and up) are the schedules of the schedule pages, each with its entry in
// the schedule table (ScheduleTable.h), which EstimateScheduleHeight and the
// drawing look up.
enum PrintItem : int {
  PRINTITEM_CASH = 1,
  PRINTITEM_INVESTMENTS = 2,
  PRINTITEM_RETIREMENT = 3,
  PRINTITEM_RECEIVABLES = 4,
  PRINTITEM_LIFE_INSURANCE = 5,
  PRINTITEM_CARDS_AND_NOTES = 6,
  PRINTITEM_BANK_NOTES = 7,
  PRINTITEM_CONTINGENT = 8,
  PRINTITEM_BUSINESS_ASSETS = 9,
  PRINTITEM_VEHICLES = 10,
  PRINTITEM_REAL_ESTATE_PAGE = 31,
  PRINTITEM_RE_CONTINGENT_PAGE = 32,
  PRINTITEM_FIRST_PAGE = 33,
  PRINTITEM_LEGAL_PAGE = 34,
  PRINTITEM_CASH_FLOW_PAGE = 35,
  PRINTITEM_RATIOS_PAGE = 36,
  PRINTITEM_LOAN_CHECKLIST = 37,
};

class CStatementPrintJob {
 public:
  static constexpr int kItemsPerPage = 10;
  // The planning unit: the plan is made in 1/90 inch whatever the device.
  static constexpr int kPlanUnitsPerInch = 90;
  // The estimated height a schedule page offers (7.5 inches).
  static constexpr int kScheduleBudget = 675;
  // What the schedules may really take below the page head: 10 inches.
  static constexpr int kScheduleArea = 900;

  using PageItems = std::array<int, kItemsPerPage>;

  // The bank's files are those of the program folder as it is now, unless given.
  explicit CStatementPrintJob(CWortholioDoc* pDoc);
  CStatementPrintJob(CWortholioDoc* pDoc, BankFiles bankFiles);
  virtual ~CStatementPrintJob();
  CStatementPrintJob(const CStatementPrintJob&) = delete;
  CStatementPrintJob& operator=(const CStatementPrintJob&) = delete;

  // Plans the pages; returns the page count, the checklist page included.
  int PaginateStatement();
  // Packs the schedules of entries, in their order, on schedule pages after
  // the pages planned so far; PaginateStatement gives it the schedule table.
  void PlanSchedulePages(std::span<const ScheduleEntry> entries);
  // The planner's estimate for schedule 1..10 with rows of rowHeight; 0 when the
  // schedule has nothing to show or the number is unknown.
  int EstimateScheduleHeight(int schedule, int rowHeight);
  // What schedule 1..10 really takes when drawn at U: its box and the gap
  // below it; 0 for a schedule that draws nothing.
  int DrawnScheduleHeight(int schedule, int U) const;
  // The rows of the schedule's box (its title bar and head rows included).
  int ScheduleRowCount(int schedule) const;

  // Draws page (1-based) on pDC. FALSE, with nothing drawn, for a page outside
  // the plan and for a device that is refused (with its message). Running out
  // of memory while drawing fails the page with a message, and every later
  // page of the run without one.
  BOOL PrintPage(int page, CDC* pDC);
  // The head of a schedule page; returns the y where its first schedule starts.
  int DrawPageHeader(CDC* pDC, int page);

  // The schedule printers, named in the schedule table: each draws its
  // schedule with the top of its box at y and returns the y for the next one.
  int DrawCashSchedule(CDC* pDC, int y);
  int DrawInvestmentSchedule(CDC* pDC, int y);
  int DrawRetirementSchedule(CDC* pDC, int y);
  int DrawReceivableSchedule(CDC* pDC, int y);
  int DrawLifeInsuranceSchedule(CDC* pDC, int y);
  int DrawCreditCardSchedule(CDC* pDC, int y);
  int DrawBankNoteSchedule(CDC* pDC, int y);
  int DrawContingentSchedule(CDC* pDC, int y);
  int DrawBusinessAssetSchedule(CDC* pDC, int y);
  int DrawVehicleSchedule(CDC* pDC, int y);

  // The context the schedule printers draw in: the page as PrintPage set it up.
  PageContext SchedulePage() const;
  // The frame of a schedule item at y: its layout, row height and row count
  // from the schedule table, the gap ScheduleGap(). The item's entry must
  // have a layout.
  CScheduleFrame OpenSchedule(CDC* pDC, int item, int y) const;
  // The space below each schedule at the job's U.
  int ScheduleGap() const;

  // The Y of every "Page X of Y": the pages but the loan checklist.
  int GetPageTotal() const { return m_nPageCount - m_bLoanChecklistPage; }
  // The items of page (1-based); a list ends at its first code below 1.
  const PageItems& GetPageItems(int page) const { return m_aPageItems.at(page - 1); }
  // 1 plus the earlier pages that begin with the same code: which six records
  // a Schedule 10 or 11 page shows.
  int PageOrdinal(int page) const;

  int m_nPageCount = 0;
  // 1 while the plan ends with the loan checklist, which no page count includes.
  int m_bLoanChecklistPage = 0;
  // One row per page; it grows with the plan.
  std::vector<PageItems> m_aPageItems;
  int m_nUnitsPerInch = kPlanUnitsPerInch;
  int m_nUnitsPerInchX = kPlanUnitsPerInch;
  RECT m_rcPage;
  CWortholioDoc* m_pDoc = nullptr;

 private:
  // What the pages of this run work out once; a new plan forgets it.
  CPageRunMemo m_memo;
  // The bank's files, the logo read once for the whole run.
  CBankLogoRead m_bank;
  bool m_bOutOfMemory = false;

  // PrintPage's drawing of a checked page number.
  BOOL DrawPlannedPage(int page, CDC* pDC);
  void AddPage(int firstItem);
  // Throws std::logic_error on a full page instead of dropping the item.
  void AppendItem(int item);
  bool PageFull() const;
  // Schedules 2a and 2b: the investments whose type takes accepts; nothing
  // drawn, y handed back, when there is none.
  int DrawHoldings(CDC* pDC, int y, int item, bool (*takes)(int type));
};
