#pragma once
// The business assets section: six rows of the asset grid.
#include "forms/AssetGridView.h"

class CBusProp : public CAssetGridView {
 public:
  enum : int { IDD = 145 };
  explicit CBusProp(QWidget* parent);
};
