// Schedule 8: the six business-asset lines as two pairs of columns side by
// side, three rows; every line prints.
#include "document/Formatting.h"
#include "document/WortholioDoc.h"
#include "print/ScheduleTable.h"

namespace {

// Each pair takes half the box; its description twice the width of its value.
void PlaceAssetPairs(CScheduleFrame& frame) {
  const int x0 = frame.Box().left;
  const int h = (frame.Box().right - x0) / 2;
  const int t = h / 3;
  frame.SetColumns({{x0, x0 + 2 * t},
                    {x0 + 2 * t, x0 + 3 * t},
                    {x0 + h, x0 + h + 2 * t},
                    {x0 + h + 2 * t, x0 + h + 3 * t}});
  frame.SetGridEdges({x0 + 2 * t, x0 + 3 * t, x0 + h + 2 * t});
}

}  // namespace

const ScheduleLayout kBusinessAssetScheduleLayout = {
    .title = "SCHEDULE 8 : BUSINESS ASSETS",
    .headRows = 1,
    .recordRows = 1,
    .columns = {{.head = "Description"},
                {.head = "Value", .align = CELLALIGN_RIGHT},
                {.head = "Description"},
                {.head = "Value", .align = CELLALIGN_RIGHT}},
    .placeColumns = &PlaceAssetPairs,
};

int CStatementPrintJob::DrawBusinessAssetSchedule(CDC* pDC, int y) {
  CScheduleFrame frame = OpenSchedule(pDC, PRINTITEM_BUSINESS_ASSETS, y);
  frame.DrawFrame();
  for (const ScheduleRecord& record : frame.Records(kAssetLines / 2)) {
    const std::size_t pair = 2 * static_cast<std::size_t>(record.slot);
    const AssetLine& left = m_pDoc->m_aBusinessAssets[pair];
    const AssetLine& right = m_pDoc->m_aBusinessAssets[pair + 1];
    frame.DrawRow(record.top, {FieldText(left.szDescription), FormatDollars(left.nValue),
                               FieldText(right.szDescription), FormatDollars(right.nValue)});
  }
  return frame.End();
}
