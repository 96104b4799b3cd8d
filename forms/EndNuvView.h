#pragma once
// The last section: the statement is complete; save it, or save it and end the
// program.
#include "forms/FormView.h"

class CEndNuvView : public CFormView {
 public:
  enum : int {
    IDD = 176,
    IDC_SAVE_STATEMENT = 1359,
    IDC_SAVE_AND_EXIT = 1360,
  };

  explicit CEndNuvView(QWidget* parent);

  void OnSaveStatement();
  // A cancelled or failed save leaves the program running.
  void OnSaveAndExit();

 protected:
  void OnClicked(int nID) override;
};
