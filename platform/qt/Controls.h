#pragma once
// The controls of a section form, addressed by their numeric ids. Each wraps the
// Qt widget that shows it; texts cross this boundary as Windows-1252, the
// statement's own encoding.
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/qt/Button.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/Edit.h"
#include "platform/qt/FormTemplate.h"
#include "platform/qt/TabCtrl.h"
#include "platform/qt/Wnd.h"

class QWidget;

// What the controls report to their form.
class IControlEvents {
 public:
  virtual ~IControlEvents() = default;
  virtual void ControlFocusIn(int nID) = 0;
  // bTransient: a popup or a window change took the focus for a moment.
  virtual void ControlFocusOut(int nID, bool bTransient) = 0;
  virtual void ControlClicked(int nID) = 0;
  virtual void ControlSelChange(int nID) = 0;
  virtual void ControlDeltaPos(int nID, int nDelta) = 0;
};

// Creates the control of a template row on the form's canvas.
CWnd* CreateControl(const DlgItem& item, const DialogUnits& units, QWidget* canvas,
                    IControlEvents* events);
