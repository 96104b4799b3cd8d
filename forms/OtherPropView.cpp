#include "forms/OtherPropView.h"

#include "document/SectionTotals.h"

// Its descriptions are read with a larger buffer, so all 50 typed characters are kept.
COtherPropView::COtherPropView(QWidget* parent)
    : CAssetGridView(parent,
                     {"Other Assets", &CWortholioDoc::m_aOtherAssets, &GetOtherAssetsTotal, 127}) {}
