#pragma once
// The other assets section: six rows of the asset grid.
#include "forms/AssetGridView.h"

class COtherPropView : public CAssetGridView {
 public:
  enum : int { IDD = 146 };
  explicit COtherPropView(QWidget* parent);
};
