/*
 * Configures the shared asset grid with the document's business asset array, the function for its
 * total and its title.
 */
#include "forms/BusProp.h"

#include "document/SectionTotals.h"

CBusProp::CBusProp(QWidget* parent)
    : CAssetGridView(parent, {.title = "Business Assets",
                              .rows = &CWortholioDoc::m_aBusinessAssets,
                              .total = &GetBusinessAssetsTotal,
                              .readWidth = 50}) {}
