#include "forms/BusProp.h"

#include "document/SectionTotals.h"

CBusProp::CBusProp(QWidget* parent)
    : CAssetGridView(parent, {"Business Assets", &CWortholioDoc::m_aBusinessAssets,
                              &GetBusinessAssetsTotal, 50}) {}
