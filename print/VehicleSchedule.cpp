// Schedule 9: one vehicle a row, every vehicle of the count, named or not.
#include "document/Formatting.h"
#include "document/WortholioDoc.h"
#include "print/DrawingPrimitives.h"
#include "print/ScheduleFrame.h"
#include "print/StatementPrintJob.h"

namespace {

const ScheduleLayout kVehicleLayout = {
    .title = "SCHEDULE 9 : VEHICLES",
    .rowInches = 0.2,
    .headRows = 1,
    .recordRows = 1,
    .boldHeadCells = TRUE,
    .gridAtRight = TRUE,
    .widths = {0.75, 1.5, 1.0, 2.75, 1.0},
    .heads = {{0, 0, 1, "Year"},
              {1, 0, 1, "Make"},
              {2, 0, 1, "Value"},
              {3, 0, 1, "Lien Holder"},
              {4, 0, 1, "Balance"},
              {5, 0, 1, "Annual Debt Service"}},
};

}  // namespace

int CStatementPrintJob::DrawVehicleSchedule(CDC* pDC, int y) {
  const int rows = ScheduleRowCount(PRINTITEM_VEHICLES);
  CScheduleFrame frame(pDC, m_nUnitsPerInch, m_rcPage.right, kVehicleLayout, y, rows);
  frame.DrawFrame();
  for (int i = 0; i < rows - 2; ++i) {
    const Vehicle& v = m_pDoc->m_aVehicles[i];
    const int t = frame.RecordTop(i);
    frame.DrawCell(0, t, 1, FieldText(v.szModelYear), 8, FALSE, CELLALIGN_LEFT);
    frame.DrawCell(1, t, 1, FieldText(v.szMake), 8, FALSE, CELLALIGN_LEFT);
    frame.DrawCell(2, t, 1, FormatDollars(v.nPresentValue), 8, FALSE, CELLALIGN_RIGHT);
    frame.DrawCell(3, t, 1, FieldText(v.szLienHolder), 8, FALSE, CELLALIGN_LEFT);
    frame.DrawCell(4, t, 1, FormatDollars(v.nLoanBalance), 8, FALSE, CELLALIGN_RIGHT);
    frame.DrawCell(5, t, 1, FormatDollars(v.nPayment), 8, FALSE, CELLALIGN_RIGHT);
  }
  return frame.End();
}
