#pragma once
// The shape of the three asset grids: six description-and-value rows shown at
// once, and the section's total value below them. Each grid gives its title,
// its rows and its total; the template and the rules are the same.
#include <cstddef>
#include <cstdint>

#include "document/WortholioDoc.h"
#include "forms/GridFormView.h"

struct AssetGrid {
  const char* title;
  AssetLine (CWortholioDoc::*rows)[kAssetLines];
  std::int32_t (*total)(const CWortholioDoc*);
  // The buffer a description is read with: 50 keeps 49 of the 50 that can be typed.
  std::size_t readWidth;
};

class CAssetGridView : public CGridFormView {
 public:
  enum : int {
    IDC_TOTAL = 1124,
  };
  // Row r's description and value edits.
  static const int kDescription[kAssetLines];
  static const int kValue[kAssetLines];

 protected:
  CAssetGridView(QWidget* parent, const AssetGrid& grid);
};
