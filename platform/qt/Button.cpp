/*
 * Check state lives in the Qt button itself; a widget that is no button reads as unchecked.
 */
#include "platform/qt/Button.h"

#include <QAbstractButton>
#include <QSignalBlocker>

void CButton::SetCheck(int nCheck) {
  if (auto* b = qobject_cast<QAbstractButton*>(GetWidget())) {
    QSignalBlocker block(b);
    b->setChecked(nCheck != 0);
  }
}

int CButton::GetCheck() const {
  auto* b = qobject_cast<QAbstractButton*>(GetWidget());
  return b && b->isChecked() ? 1 : 0;
}
