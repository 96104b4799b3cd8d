#pragma once
// Push buttons, check boxes and radio buttons.
#include "platform/qt/Wnd.h"

class CButton : public CWnd {
 public:
  using CWnd::CWnd;
  void SetCheck(int nCheck);
  int GetCheck() const;
};

// A check box or radio button whose state only the form changes.
template <class Base>
class FormSetButton : public Base {
 public:
  using Base::Base;

 protected:
  void nextCheckState() override {}
};
