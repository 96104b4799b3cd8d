#include "forms/OtherPropView.h"

#include "document/SectionTotals.h"

// Its descriptions are read with a larger buffer, so all 50 typed characters are kept.
COtherPropView::COtherPropView(QWidget* parent)
    : CAssetGridView(parent, {.title = "Other Assets",
                              .rows = &CWortholioDoc::m_aOtherAssets,
                              .total = &GetOtherAssetsTotal,
                              .readWidth = 127}) {}
