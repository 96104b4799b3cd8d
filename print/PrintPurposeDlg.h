#pragma once
// Asks, before the statement is printed or previewed, why it is printed and as
// of which date its data is current.
#include <QDialog>

#include "platform/core/WinTypes.h"

class CWortholioDoc;
class QDateEdit;
class QGroupBox;
class QRadioButton;

// Control ids, also the controls' object names.
constexpr int IDC_PURPOSE_GROUP = 1105;
constexpr int IDC_SPARE_COPY = 1091;
constexpr int IDC_ANNUAL_REPORTING = 1253;
constexpr int IDC_NEW_COMMERCIAL_LOAN = 1089;
constexpr int IDC_SBA_LOAN = 1090;
constexpr int IDC_AS_OF_DATE = 1010;

class CPrintPurposeDlg : public QDialog {
  Q_OBJECT

 public:
  // doc null: the active document of the main window.
  explicit CPrintPurposeDlg(QWidget* parent = nullptr, CWortholioDoc* doc = nullptr);

  // The captions, the purpose's button and the statement date.
  BOOL OnInitDialog();
  // OnInitDialog, then modal; IDOK or IDCANCEL.
  int DoModal();

  void OnAnnualReporting() { m_nPurpose = 1; }
  void OnNewCommercialLoan() { m_nPurpose = 2; }
  void OnSbaLoan() { m_nPurpose = 3; }
  void OnSpareCopy() { m_nPurpose = 4; }
  // Writes the picked date into the statement at once.
  void OnDatetimechangeAsOf();

  int m_nPurpose = 4;
  int m_bSbaAllowed = 1;
  int m_bPreview = 1;
  QDateEdit* m_wndAsOfDate = nullptr;

  QGroupBox* m_pPurposeGroup = nullptr;
  QRadioButton* m_pSpareCopy = nullptr;
  QRadioButton* m_pAnnualReporting = nullptr;
  QRadioButton* m_pNewCommercialLoan = nullptr;
  QRadioButton* m_pSbaLoan = nullptr;

 private:
  CWortholioDoc* Document() const;

  CWortholioDoc* m_pDoc;
  bool m_bShowingDate = false;
};

// Makes the document's print entry show this dialog (run once at start-up).
void InstallPrintPurposeDialog();
