#pragma once
// The cash-flow recap: the three column totals of the sources and of the uses
// and their difference, with the two buttons that lead to the grids.
#include "forms/CashGridView.h"

class CCashFlowView : public CCashGridView {
 public:
  enum : int {
    IDD = 157,
    IDC_CASH_SOURCES = 1352,
    IDC_CASH_USES = 1353,
    IDC_LAST_YEAR = 1224,
    IDC_THIS_YEAR = 1225,
    IDC_NEXT_YEAR = 1226,
    IDC_SOURCES_LAST_YEAR = 1238,
    IDC_SOURCES_THIS_YEAR = 1239,
    IDC_SOURCES_NEXT_YEAR = 1244,
    IDC_USES_LAST_YEAR = 1240,
    IDC_USES_THIS_YEAR = 1241,
    IDC_USES_NEXT_YEAR = 1245,
    IDC_SURPLUS_LAST_YEAR = 1242,
    IDC_SURPLUS_THIS_YEAR = 1243,
    IDC_SURPLUS_NEXT_YEAR = 1246,
  };

  explicit CCashFlowView(QWidget* parent);

  void OnCashSources();
  void OnCashUses();

 protected:
  void OnClicked(int nID) override;
};
