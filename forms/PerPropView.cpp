/*
 * Sets up the asset grid for the personal property rows and their total; CAssetGridView does the
 * work.
 */
#include "forms/PerPropView.h"

#include "document/SectionTotals.h"

CPerPropView::CPerPropView(QWidget* parent)
    : CAssetGridView(parent, {.title = "Personal Property",
                              .rows = &CWortholioDoc::m_aPersonalProperty,
                              .total = &GetPersonalPropertyTotal,
                              .readWidth = 50}) {}
