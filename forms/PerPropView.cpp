#include "forms/PerPropView.h"

#include "document/SectionTotals.h"

CPerPropView::CPerPropView(QWidget* parent)
    : CAssetGridView(parent, {"Personal Property", &CWortholioDoc::m_aPersonalProperty,
                              &GetPersonalPropertyTotal, 50}) {}
