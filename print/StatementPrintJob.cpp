/*
 * Plans the filled statement as a list of item codes for each page, then draws any one page from
 * that list. PaginateStatement must run first, since PrintPage refuses every page while the count
 * is 0. Planning works in fixed units of 1/90 inch, so the page count does not depend on the
 * device; drawing then replaces the job's units and page rectangle with the device's, and the
 * schedule printers read them from there. On a schedule page each printer's returned y is where
 * the next one starts.
 */
#include "print/StatementPrintJob.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "document/Formatting.h"
#include "document/WortholioDoc.h"
#include "platform/core/DC.h"
#include "platform/core/ProgramFolder.h"
#include "print/DrawingPrimitives.h"
#include "print/PageGeometry.h"
#include "print/PageHeading.h"
#include "print/PagePrinters.h"
#include "print/PrintFailures.h"
#include "print/ScheduleTable.h"
#include "print/SidewaysTable.h"

CStatementPrintJob::CStatementPrintJob(CWortholioDoc* pDoc)
    : CStatementPrintJob(pDoc, BankFilesIn(GetProgramFolder())) {}

CStatementPrintJob::CStatementPrintJob(CWortholioDoc* pDoc, BankFiles bankFiles)
    : m_pDoc(pDoc), m_bank(std::move(bankFiles)) {}

CStatementPrintJob::~CStatementPrintJob() = default;

void CStatementPrintJob::AddPage(int firstItem) {
  PageItems items{};
  items[0] = firstItem;
  m_aPageItems.push_back(items);
}

// Slots fill from the front, so a code in the last one means no slot is free. A page must exist
// already, as back() is taken unchecked.
bool CStatementPrintJob::PageFull() const { return m_aPageItems.back().back() >= 1; }

void CStatementPrintJob::AppendItem(int item) {
  PageItems& items = m_aPageItems.back();
  for (int& code : items) {
    if (code < 1) {
      code = item;
      return;
    }
  }
  // The planner opens a page before this; an item dropped here would vanish
  // from the printout.
  throw std::logic_error("page item list is full");
}

// The gap comes from the job's current units, so rowHeight has to be in those same units. An entry
// count of 0 gives 0 without the gap or fixed rows, which is how the planner knows to skip the
// schedule.
int CStatementPrintJob::EstimateScheduleHeight(int schedule, int rowHeight) {
  const int gap = ScheduleGap();
  const ScheduleEntry* entry = FindSchedule(schedule);
  if (m_pDoc == nullptr || entry == nullptr) return 0;
  const int n = entry->planEntries(*m_pDoc);
  if (n <= 0) return 0;
  return gap + rowHeight * (entry->planRowsPerEntry * n + entry->planFixedRows);
}

int CStatementPrintJob::ScheduleRowCount(int schedule) const {
  const ScheduleEntry* entry = FindSchedule(schedule);
  if (m_pDoc == nullptr || entry == nullptr) return 0;
  return entry->boxRows(*m_pDoc);
}

// A row count above 0 already proves the entry exists, so the second lookup needs no null check.
// The row height is scaled once and then multiplied, so any rounding repeats with each row.
int CStatementPrintJob::DrawnScheduleHeight(int schedule, int U) const {
  int rows = ScheduleRowCount(schedule);
  if (rows <= 0) return 0;
  return rows * Scale(FindSchedule(schedule)->rowInches, U) + Scale(kBlockGapInches, U);
}

PageContext CStatementPrintJob::SchedulePage() const {
  return PageContext{m_rcPage, m_nUnitsPerInch, m_nUnitsPerInchX, m_pDoc, GetPageTotal()};
}

CScheduleFrame CStatementPrintJob::OpenSchedule(CDC* pDC, int item, int y) const {
  const ScheduleEntry& entry = *FindSchedule(item);
  return CScheduleFrame(pDC, SchedulePage(), *entry.layout, entry.rowInches, y,
                        ScheduleRowCount(item), ScheduleGap());
}

int CStatementPrintJob::ScheduleGap() const { return Scale(kBlockGapInches, m_nUnitsPerInch); }

void CStatementPrintJob::PlanSchedulePages(std::span<const ScheduleEntry> entries) {
  // The estimates decide what shares a page; the heights the printers really
  // draw open a page early only where the estimates would let the schedules
  // run off the paper. A page not given a schedule yet takes the next one
  // instead of being left blank; a page whose list is full passes the next
  // schedule on.
  const int gap = Scale(kBlockGapInches, kPlanUnitsPerInch);
  AddPage(0);
  bool pageEmpty = true;
  int budget = kScheduleBudget;
  int drawn = 0;  // from the first schedule's top to the next one's
  for (const ScheduleEntry& entry : entries) {
    const int s = entry.item;
    int a = Scale(entry.planRowInches, kPlanUnitsPerInch);
    int h = EstimateScheduleHeight(s, a);
    if (h == 0) continue;
    int height = DrawnScheduleHeight(s, kPlanUnitsPerInch);
    int box = height - gap;
    // A page's first schedule is accepted whatever its size. Later ones must stay strictly below
    // the remaining estimate: after one of 300 the budget is 375, so a 375 opens a new page while
    // a 374 may stay. The drawn test uses the box without its gap, because the space below the
    // last box may run past the area.
    if (!pageEmpty && (h >= budget || drawn + box > kScheduleArea || PageFull())) {
      AddPage(0);
      pageEmpty = true;
    }
    AppendItem(s);
    if (pageEmpty) {
      pageEmpty = false;
      budget = kScheduleBudget - h;
      drawn = height;
    } else {
      budget -= h;
      drawn += height;
    }
  }
  // The page opened ahead of the loop got no schedule, so it goes; otherwise the plan would hold a
  // blank page.
  if (pageEmpty) m_aPageItems.pop_back();
}

int CStatementPrintJob::PaginateStatement() {
  // Drawing leaves the device's units here. They must be back at the planning value before the
  // estimates, whose gap is scaled by this member.
  m_nUnitsPerInch = kPlanUnitsPerInch;
  m_aPageItems.clear();
  m_memo.Clear();
  m_bLoanChecklistPage = 0;

  AddPage(PRINTITEM_FIRST_PAGE);

  PlanSchedulePages(ScheduleEntries());

  if (m_pDoc != nullptr) {
    for (std::size_t p = CSidewaysTable::PageCount(m_pDoc->m_arrRealEstate.size()); p > 0; --p)
      AddPage(PRINTITEM_REAL_ESTATE_PAGE);
    for (std::size_t p = CSidewaysTable::PageCount(m_pDoc->m_arrContingentRealEstate.size()); p > 0;
         --p)
      AddPage(PRINTITEM_RE_CONTINGENT_PAGE);
  }
  AddPage(PRINTITEM_LEGAL_PAGE);
  AddPage(PRINTITEM_CASH_FLOW_PAGE);
  AddPage(PRINTITEM_RATIOS_PAGE);
  if (m_pDoc != nullptr && (m_pDoc->m_nPrintPurpose == PURPOSE_COMMERCIAL_LOAN ||
                            m_pDoc->m_nPrintPurpose == PURPOSE_SBA_LOAN)) {
    // The checklist goes last, so leaving it out of the page total does not shift the numbers of
    // the pages before it.
    AddPage(PRINTITEM_LOAN_CHECKLIST);
    m_bLoanChecklistPage = 1;
  }
  m_nPageCount = static_cast<int>(m_aPageItems.size());
  return m_nPageCount;
}

// With first codes 33, 1, 31, 31, page 4 has one earlier page starting with 31 and gets ordinal 2,
// the second six records. A page outside the plan gets 0.
int CStatementPrintJob::PageOrdinal(int page) const {
  if (page < 1 || page > static_cast<int>(m_aPageItems.size())) return 0;
  int code = m_aPageItems[page - 1][0];
  int ordinal = 1;
  for (int p = 0; p < page - 1; ++p)
    if (m_aPageItems[p][0] == code) ++ordinal;
  return ordinal;
}

BOOL CStatementPrintJob::PrintPage(int page, CDC* pDC) {
  if (page < 1 || page > m_nPageCount || page > static_cast<int>(m_aPageItems.size())) return FALSE;
  if (pDC == nullptr || m_bOutOfMemory) return FALSE;
  try {
    return DrawPlannedPage(page, pDC);
  } catch (const std::bad_alloc&) {
    // A page printer that runs out of memory fails the print, not the program.
    m_bOutOfMemory = true;
    // The flag is already set, so later pages return before drawing and this message appears once.
    ReportOutOfMemory("the statement");
    return FALSE;
  }
}

BOOL CStatementPrintJob::DrawPlannedPage(int page, CDC* pDC) {
  // Capabilities and the device check use the attribute DC, while the drawing itself goes to pDC.
  CDC* attrib = pDC->GetAttribDC();
  if (!CheckPageDevice(attrib)) return FALSE;
  m_rcPage = StatementPageArea(attrib->GetDeviceCaps(HORZRES), attrib->GetDeviceCaps(VERTRES));
  if (m_rcPage.right < 1 || m_rcPage.bottom < 1) {
    ReportInvalidPrintableArea();
    return FALSE;
  }
  PageContext context = MakePageContext(m_rcPage, m_pDoc, GetPageTotal());
  context.memo = &m_memo;
  context.bank = &m_bank;
  // The schedule printers get no context argument; they rebuild it from these members, which must
  // therefore be set before the loop below.
  m_nUnitsPerInch = context.U;
  m_nUnitsPerInchX = context.Ux;

  const PageItems& items = m_aPageItems[page - 1];
  const int ordinal =
      items[0] == PRINTITEM_REAL_ESTATE_PAGE || items[0] == PRINTITEM_RE_CONTINGENT_PAGE
          ? PageOrdinal(page)
          : 0;
  int y = 0;
  // The index is tested first because a full list of ten has no terminating 0.
  for (int i = 0; i < kItemsPerPage && items[i] >= 1; ++i) {
    const int code = items[i];
    if (const ScheduleEntry* schedule = FindSchedule(code)) {
      // Only the first schedule draws the page head; those after it continue from the y handed
      // back.
      if (i == 0) y = DrawPageHeader(pDC, page);
      y = (this->*schedule->printer)(pDC, y);
      continue;
    }
    switch (code) {
      case PRINTITEM_REAL_ESTATE_PAGE:
        PrintRealEstatePage(pDC, context, page, ordinal);
        break;
      case PRINTITEM_RE_CONTINGENT_PAGE:
        PrintContingentRealEstatePage(pDC, context, page, ordinal);
        break;
      case PRINTITEM_FIRST_PAGE:
        PrintFirstPage(pDC, context);
        break;
      case PRINTITEM_LEGAL_PAGE:
        PrintLegalQuestionsPage(pDC, context, page);
        break;
      case PRINTITEM_CASH_FLOW_PAGE:
        PrintCashFlowPage(pDC, context, page);
        break;
      case PRINTITEM_RATIOS_PAGE:
        PrintRatiosPage(pDC, context, page);
        break;
      case PRINTITEM_LOAN_CHECKLIST:
        PrintLoanChecklist(pDC, context, m_pDoc != nullptr ? m_pDoc->m_nPrintPurpose : 0);
        break;
      default:
        break;  // never planned
    }
  }
  return TRUE;
}

int CStatementPrintJob::DrawPageHeader(CDC* pDC, int page) {
  std::string name = m_pDoc != nullptr ? FieldText(m_pDoc->m_Borrower.szName) : std::string();
  int month = m_pDoc != nullptr ? m_pDoc->m_AsOfDate.nMonth : 0;
  int day = m_pDoc != nullptr ? m_pDoc->m_AsOfDate.nDay : 0;
  int year = m_pDoc != nullptr ? m_pDoc->m_AsOfDate.nYear : 0;
  char numbers[128];
  // Only the numbers pass through the fixed buffer; the borrower's name is joined as a string, so
  // its length cannot cut them off.
  std::snprintf(numbers, sizeof numbers, "     - Page %d of %d\nCurrent as of %d/%d/%d", page,
                GetPageTotal(), month, day, year);
  PageHeading heading;
  heading.title = "Personal Financial Statement";
  heading.pageLine = name + numbers;
  DrawPageHeading(pDC, SchedulePage(), heading);
  return Scale(1.0, m_nUnitsPerInch);
}
