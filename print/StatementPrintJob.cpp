#include "print/StatementPrintJob.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "document/Formatting.h"
#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"
#include "platform/core/CDC.h"
#include "platform/core/Services.h"
#include "print/DrawingPrimitives.h"
#include "print/PagePrinters.h"

int g_bLoanChecklistPage = 0;
int g_nScheduleGap = 0;

namespace {

constexpr const char* kPrintingError = "Printing Error";

int Clamp(int count, int size) { return std::clamp(count, 0, size); }

// A section's entries as the planner counts them: a single record counts only
// when it was given a name, since a new statement always has one empty slot.
int CountIfNamed(int count, bool firstNamed) {
  if (count >= 2) return std::min(count, kMaxRecords);
  if (count == 1) return firstNamed ? 1 : 0;
  return 0;
}

bool IsScheduleItem(int code) { return code >= PRINTITEM_CASH && code <= PRINTITEM_VEHICLES; }

// The row height of a schedule's box, in inches; life insurance rows are taller.
double ScheduleRowInches(int schedule) {
  return schedule == PRINTITEM_LIFE_INSURANCE ? 0.3 : 0.2;
}

}  // namespace

CStatementPrintJob::CStatementPrintJob(CWortholioDoc* pDoc) : m_pDoc(pDoc) {
  g_bLoanChecklistPage = 0;
}

CStatementPrintJob::~CStatementPrintJob() = default;

void CStatementPrintJob::AddPage(int firstItem) {
  PageItems items{};
  items[0] = firstItem;
  m_aPageItems.push_back(items);
}

void CStatementPrintJob::AppendItem(int item) {
  PageItems& items = m_aPageItems.back();
  for (int& code : items) {
    if (code < 1) {
      code = item;
      return;
    }
  }
}

int CStatementPrintJob::EstimateScheduleHeight(int schedule, int rowHeight) {
  const int gap = Scale(0.125, m_nUnitsPerInch);
  g_nScheduleGap = gap;
  if (m_pDoc == nullptr) return 0;
  const CWortholioDoc& d = *m_pDoc;

  int n = 0;
  int rows = 0;
  switch (schedule) {
    case PRINTITEM_CASH:
      n = CountIfNamed(d.m_nCashAccountCount, !FieldEmpty(d.m_aCashAccounts[0].szInstitution));
      rows = n + 2;
      break;
    case PRINTITEM_INVESTMENTS:
      n = CountNonRetirementInvestments(&d);
      rows = 2 * n + 3;
      break;
    case PRINTITEM_RETIREMENT:
      n = CountRetirementInvestments(&d);
      rows = 2 * n + 3;
      break;
    case PRINTITEM_RECEIVABLES:
      n = CountIfNamed(d.m_nReceivableCount, !FieldEmpty(d.m_aReceivables[0].szDebtorName));
      rows = 2 * n + 3;
      break;
    case PRINTITEM_LIFE_INSURANCE:
      n = CountIfNamed(d.m_nLifePolicyCount, !FieldEmpty(d.m_aLifePolicies[0].szCompany));
      rows = n + 2;
      break;
    case PRINTITEM_CARDS_AND_NOTES:
      n = CountIfNamed(d.m_nCreditCardCount, !FieldEmpty(d.m_aCreditCards[0].szCardName)) +
          CountIfNamed(d.m_nOtherNoteCount, !FieldEmpty(d.m_aOtherNotes[0].szAccountName));
      rows = n + 2;
      break;
    case PRINTITEM_BANK_NOTES:
      n = CountIfNamed(d.m_nBankNoteCount, !FieldEmpty(d.m_aBankNotes[0].szBankName));
      rows = n + 3;
      break;
    case PRINTITEM_CONTINGENT:
      n = CountIfNamed(d.m_nContingentCount,
                       !FieldEmpty(d.m_aContingentLiabilities[0].szPurpose));
      rows = n + 2;
      break;
    case PRINTITEM_BUSINESS_ASSETS: {
      int g = 0;
      for (const AssetLine& line : d.m_aBusinessAssets)
        if (line.nValue > 0) ++g;
      n = (g + 1) / 2;
      rows = n + 2;
      break;
    }
    case PRINTITEM_VEHICLES:
      n = CountIfNamed(d.m_nVehicleCount, !FieldEmpty(d.m_aVehicles[0].szModelYear) ||
                                              !FieldEmpty(d.m_aVehicles[0].szMake));
      rows = n + 2;
      break;
    default:
      return 0;
  }
  if (n <= 0) return 0;
  return gap + rowHeight * rows;
}

int CStatementPrintJob::ScheduleRowCount(int schedule) const {
  if (m_pDoc == nullptr) return 0;
  const CWortholioDoc& d = *m_pDoc;
  switch (schedule) {
    case PRINTITEM_CASH:
      return Clamp(d.m_nCashAccountCount, kMaxRecords) + 2;
    case PRINTITEM_INVESTMENTS: {
      int k = CountNonRetirementInvestments(&d);
      return k > 0 ? 3 + 2 * k : 0;
    }
    case PRINTITEM_RETIREMENT: {
      int k = CountRetirementInvestments(&d);
      return k > 0 ? 3 + 2 * k : 0;
    }
    case PRINTITEM_RECEIVABLES:
      return 3 + 2 * Clamp(d.m_nReceivableCount, kMaxRecords);
    case PRINTITEM_LIFE_INSURANCE:
      return Clamp(d.m_nLifePolicyCount, kMaxRecords) + 2;
    case PRINTITEM_CARDS_AND_NOTES:
      return CountCardAndNoteNames(&d) + 2;
    case PRINTITEM_BANK_NOTES:
      return 3 + 2 * Clamp(d.m_nBankNoteCount, kMaxRecords);
    case PRINTITEM_CONTINGENT:
      return Clamp(d.m_nContingentCount, kMaxRecords) + 2;
    case PRINTITEM_BUSINESS_ASSETS:
      return 5;
    case PRINTITEM_VEHICLES:
      return Clamp(d.m_nVehicleCount, kMaxRecords) + 2;
    default:
      return 0;
  }
}

int CStatementPrintJob::DrawnScheduleHeight(int schedule, int U) const {
  int rows = ScheduleRowCount(schedule);
  if (rows <= 0) return 0;
  return rows * Scale(ScheduleRowInches(schedule), U) + Scale(0.125, U);
}

int CStatementPrintJob::PaginateStatement() {
  m_nUnitsPerInch = kPlanUnitsPerInch;
  m_aPageItems.clear();
  g_bLoanChecklistPage = 0;

  AddPage(PRINTITEM_FIRST_PAGE);

  // The estimates decide what shares a page; the heights the printers really
  // draw open a page early only where the estimates would let the schedules
  // run off the paper. A page not given a schedule yet takes the next one
  // instead of being left blank.
  const int gap = Scale(0.125, kPlanUnitsPerInch);
  AddPage(0);
  bool pageEmpty = true;
  int budget = kScheduleBudget;
  int drawn = 0;  // from the first schedule's top to the next one's
  for (int s = PRINTITEM_CASH; s <= PRINTITEM_VEHICLES; ++s) {
    int a = s <= PRINTITEM_RETIREMENT ? Scale(0.2, kPlanUnitsPerInch)
                                      : Scale(0.15, kPlanUnitsPerInch);
    int h = EstimateScheduleHeight(s, a);
    if (h == 0) continue;
    int height = DrawnScheduleHeight(s, kPlanUnitsPerInch);
    int box = height - gap;
    if (!pageEmpty && (h >= budget || drawn + box > kScheduleArea)) {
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
  if (pageEmpty) m_aPageItems.pop_back();

  // Six properties a page. With a multiple of six the last page is full, and
  // the totals column gets a page of its own.
  auto sidewaysPages = [](std::size_t records) {
    std::size_t pages = (records + 5) / 6;
    if (records > 0 && records % 6 == 0) ++pages;
    return pages;
  };
  if (m_pDoc != nullptr) {
    for (std::size_t p = sidewaysPages(m_pDoc->m_arrRealEstate.size()); p > 0; --p)
      AddPage(PRINTITEM_REAL_ESTATE_PAGE);
    for (std::size_t p = sidewaysPages(m_pDoc->m_arrContingentRealEstate.size()); p > 0; --p)
      AddPage(PRINTITEM_RE_CONTINGENT_PAGE);
  }
  AddPage(PRINTITEM_LEGAL_PAGE);
  AddPage(PRINTITEM_CASH_FLOW_PAGE);
  AddPage(PRINTITEM_RATIOS_PAGE);
  if (m_pDoc != nullptr && (m_pDoc->m_nPrintPurpose == PURPOSE_COMMERCIAL_LOAN ||
                            m_pDoc->m_nPrintPurpose == PURPOSE_SBA_LOAN)) {
    AddPage(PRINTITEM_LOAN_CHECKLIST);
    g_bLoanChecklistPage = 1;
  }
  m_nPageCount = static_cast<int>(m_aPageItems.size());
  return m_nPageCount;
}

int CStatementPrintJob::PageOrdinal(int page) const {
  if (page < 1 || page > static_cast<int>(m_aPageItems.size())) return 0;
  int code = m_aPageItems[page - 1][0];
  int ordinal = 1;
  for (int p = 0; p < page - 1; ++p)
    if (m_aPageItems[p][0] == code) ++ordinal;
  return ordinal;
}

BOOL CStatementPrintJob::PrintPage(int page, CDC* pDC) {
  if (page < 1 || page > m_nPageCount || page > static_cast<int>(m_aPageItems.size()))
    return FALSE;
  if (pDC == nullptr) return FALSE;
  CDC* attrib = pDC->GetAttribDC();
  // Plotters and character-stream devices cannot draw the page.
  if ((attrib->GetDeviceCaps(TECHNOLOGY) & 3) == 0) {
    Services().MessageBox("Wortholio requires the printing device to be a Laser or Inkjet",
                          kPrintingError, MB_TOPMOST);
    return FALSE;
  }
  m_rcPage = RECT{0, 0, attrib->GetDeviceCaps(HORZRES), attrib->GetDeviceCaps(VERTRES)};
  if (m_rcPage.right < 1 || m_rcPage.bottom < 1) {
    Services().MessageBox("The size of the printable area is invalid", kPrintingError,
                          MB_TOPMOST);
    return FALSE;
  }
  m_nUnitsPerInch = m_rcPage.bottom / 11;
  m_nUnitsPerInchX = (2 * m_rcPage.right) / 17;
  g_nScheduleGap = Scale(0.125, m_nUnitsPerInch);

  const PageItems& items = m_aPageItems[page - 1];
  const int total = GetPageTotal();
  const int ordinal =
      items[0] == PRINTITEM_REAL_ESTATE_PAGE || items[0] == PRINTITEM_RE_CONTINGENT_PAGE
          ? PageOrdinal(page)
          : 0;
  int y = 0;
  for (int i = 0; i < kItemsPerPage && items[i] >= 1; ++i) {
    const int code = items[i];
    if (IsScheduleItem(code) && i == 0) y = DrawPageHeader(pDC, page);
    switch (code) {
      case PRINTITEM_CASH: y = DrawCashSchedule(pDC, y); break;
      case PRINTITEM_INVESTMENTS: y = DrawInvestmentSchedule(pDC, y); break;
      case PRINTITEM_RETIREMENT: y = DrawRetirementSchedule(pDC, y); break;
      case PRINTITEM_RECEIVABLES: y = DrawReceivableSchedule(pDC, y); break;
      case PRINTITEM_LIFE_INSURANCE: y = DrawLifeInsuranceSchedule(pDC, y); break;
      case PRINTITEM_CARDS_AND_NOTES: y = DrawCreditCardSchedule(pDC, y); break;
      case PRINTITEM_BANK_NOTES: y = DrawBankNoteSchedule(pDC, y); break;
      case PRINTITEM_CONTINGENT: y = DrawContingentSchedule(pDC, y); break;
      case PRINTITEM_BUSINESS_ASSETS: y = DrawBusinessAssetSchedule(pDC, y); break;
      case PRINTITEM_VEHICLES: y = DrawVehicleSchedule(pDC, y); break;
      case PRINTITEM_REAL_ESTATE_PAGE:
        PrintRealEstatePage(pDC, m_pDoc, page, total, ordinal, m_rcPage);
        break;
      case PRINTITEM_RE_CONTINGENT_PAGE:
        PrintContingentRealEstatePage(pDC, m_pDoc, page, total, ordinal, m_rcPage);
        break;
      case PRINTITEM_FIRST_PAGE: PrintFirstPage(pDC, m_pDoc, m_rcPage, total); break;
      case PRINTITEM_LEGAL_PAGE: PrintLegalQuestionsPage(pDC, m_pDoc, m_rcPage, page, total); break;
      case PRINTITEM_CASH_FLOW_PAGE: PrintCashFlowPage(pDC, m_pDoc, m_rcPage, page, total); break;
      case PRINTITEM_RATIOS_PAGE: PrintRatiosPage(pDC, m_pDoc, m_rcPage, page, total); break;
      case PRINTITEM_LOAN_CHECKLIST:
        PrintLoanChecklist(pDC, m_rcPage, m_pDoc != nullptr ? m_pDoc->m_nPrintPurpose : 0);
        break;
      default:
        break;  // never planned
    }
  }
  return TRUE;
}

int CStatementPrintJob::DrawPageHeader(CDC* pDC, int page) {
  const int U = m_nUnitsPerInch;
  const int W = m_rcPage.right;
  const int band = Scale(0.25, U);

  {
    CFont font;
    CreateArialFont(&font, 18, U, FW_BOLD, TRUE);
    CFont* old = pDC->SelectObject(&font);
    RECT r{0, 0, W, band};
    pDC->DrawText("Personal Financial Statement", &r, DT_CENTER);
    pDC->SelectObject(old);
  }
  {
    std::string name = m_pDoc != nullptr ? FieldText(m_pDoc->m_Borrower.szName) : std::string();
    int month = m_pDoc != nullptr ? m_pDoc->m_AsOfDate.nMonth : 0;
    int day = m_pDoc != nullptr ? m_pDoc->m_AsOfDate.nDay : 0;
    int year = m_pDoc != nullptr ? m_pDoc->m_AsOfDate.nYear : 0;
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, "     - Page %d of %d\nCurrent as of %d/%d/%d", page,
                  GetPageTotal(), month, day, year);
    CFont font;
    CreateArialFont(&font, 14, U, FW_BOLD, FALSE);
    CFont* old = pDC->SelectObject(&font);
    RECT r{0, band + Scale(0.1, U), W, band + Scale(0.6, U)};
    pDC->DrawText(name + numbers, &r, DT_CENTER | DT_NOPREFIX);
    pDC->SelectObject(old);
  }
  {
    CFont font;
    CreateArialFont(&font, 8, U, 0, FALSE);
    CFont* old = pDC->SelectObject(&font);
    const UINT format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    RECT line{0, band, W, 2 * band};
    pDC->DrawText("_____________", &line, format);
    RECT label{0, 2 * band, W, 3 * band};
    pDC->DrawText("Please Initial Here", &label, format);
    pDC->SelectObject(old);
  }
  return Scale(1.0, U);
}

// Schedules 1 to 8 are planned and sized already; their printers come with
// their own tables and, until then, draw nothing and hand y on unchanged.
int CStatementPrintJob::DrawCashSchedule(CDC*, int y) { return y; }
int CStatementPrintJob::DrawInvestmentSchedule(CDC*, int y) { return y; }
int CStatementPrintJob::DrawRetirementSchedule(CDC*, int y) { return y; }
int CStatementPrintJob::DrawReceivableSchedule(CDC*, int y) { return y; }
int CStatementPrintJob::DrawLifeInsuranceSchedule(CDC*, int y) { return y; }
int CStatementPrintJob::DrawCreditCardSchedule(CDC*, int y) { return y; }
int CStatementPrintJob::DrawBankNoteSchedule(CDC*, int y) { return y; }
int CStatementPrintJob::DrawContingentSchedule(CDC*, int y) { return y; }
int CStatementPrintJob::DrawBusinessAssetSchedule(CDC*, int y) { return y; }
