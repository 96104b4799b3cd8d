// Schedule 9: one vehicle a row, every vehicle of the count, named or not.
#include "document/Formatting.h"
#include "document/WortholioDoc.h"
#include "print/ScheduleTable.h"

// The column order is a contract with DrawVehicleSchedule, which passes its six cells by position:
// a column added or moved here needs the same change in the row it draws.
const ScheduleLayout kVehicleScheduleLayout = {
    .title = "SCHEDULE 9 : VEHICLES",
    .headRows = 1,
    .recordRows = 1,
    .gridAtRight = TRUE,
    .columns = {{0.75, "Year"},
                {1.5, "Make"},
                {1.0, "Value", CELLALIGN_RIGHT},
                {2.75, "Lien Holder"},
                {1.0, "Balance", CELLALIGN_RIGHT},
                {0.0, "Annual Debt Service", CELLALIGN_RIGHT}},
};

// The document is used without a null check. The planner relies on the estimate being 0 when there
// is no document, so this schedule is then not put on a page.
int CStatementPrintJob::DrawVehicleSchedule(CDC* pDC, int y) {
  CScheduleFrame frame = OpenSchedule(pDC, PRINTITEM_VEHICLES, y);
  frame.DrawFrame();
  for (const ScheduleRecord& record : frame.Records(m_pDoc->m_nVehicleCount)) {
    const Vehicle& v = m_pDoc->m_aVehicles[record.slot];
    frame.DrawRow(record.top, {FieldText(v.szModelYear), FieldText(v.szMake),
                               FormatDollars(v.nPresentValue), FieldText(v.szLienHolder),
                               FormatDollars(v.nLoanBalance), FormatDollars(v.nPayment)});
  }
  return frame.End();
}
