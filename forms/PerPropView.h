#pragma once
// The personal property section: six rows of the asset grid.
#include "forms/AssetGridView.h"

class CPerPropView : public CAssetGridView {
 public:
  enum : int { IDD = 144 };
  explicit CPerPropView(QWidget* parent);
};
