#pragma once
#include <QDialog>

#include "platform/core/WinTypes.h"

class QLabel;

// The About box: the product picture, the version and the maker's notice.
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
  // Fills the version text.
  BOOL OnInitDialog();
  int DoModal();

  QLabel* m_pVersion = nullptr;
};
