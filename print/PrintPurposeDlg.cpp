/*
 * Builds and runs the modal Qt dialog that asks for a print purpose and a statement date. The
 * constructor only creates the controls; the caller then sets m_nPurpose, m_bSbaAllowed and
 * m_bPreview, and DoModal reads them through OnInitDialog before it blocks. A click on a purpose
 * changes m_nPurpose at once and a picked date goes straight into the document, so Cancel takes
 * back neither. InstallPrintPurposeDialog wraps that sequence in the runner the document calls.
 */
#include "print/PrintPurposeDlg.h"

#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/WortholioDoc.h"
#include "platform/core/Services.h"
#include "print/PrintPurposeRunner.h"

namespace {

QString Id(int nID) { return QString::number(nID); }

// The locale's short date, with the year in full: a two-digit year field
// would turn a typed 26 into 1926.
QString ShortDateFormat() {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  // A format that already holds "yyyy" must be left alone, since replacing each "yy" in it would
  // give eight letters. "M/d/yy" becomes "M/d/yyyy".
  if (!format.contains(QStringLiteral("yyyy")))
    format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return format;
}

}  // namespace

CPrintPurposeDlg::CPrintPurposeDlg(QWidget* parent, CWortholioDoc* doc)
    : QDialog(parent), m_pDoc(doc) {
  setWindowTitle(QStringLiteral("Start Printing"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  m_pPurposeGroup = new QGroupBox(QStringLiteral("Why are you printing? "), this);
  m_pPurposeGroup->setObjectName(Id(IDC_PURPOSE_GROUP));
  auto makeRadio = [this](int nID, const char* text, void (CPrintPurposeDlg::*handler)()) {
    auto* radio = new QRadioButton(QString::fromLatin1(text), m_pPurposeGroup);
    radio->setObjectName(Id(nID));
    // clicked comes only from the user, not from setChecked, so OnInitDialog can set the buttons
    // without changing m_nPurpose.
    connect(radio, &QRadioButton::clicked, this, [this, handler] { (this->*handler)(); });
    return radio;
  };
  m_pSpareCopy = makeRadio(IDC_SPARE_COPY, "Spare Copy", &CPrintPurposeDlg::OnSpareCopy);
  m_pAnnualReporting = makeRadio(IDC_ANNUAL_REPORTING, "Annual Reporting Requirements",
                                 &CPrintPurposeDlg::OnAnnualReporting);
  m_pNewCommercialLoan = makeRadio(IDC_NEW_COMMERCIAL_LOAN, "New Commercial Loan Request",
                                   &CPrintPurposeDlg::OnNewCommercialLoan);
  m_pSbaLoan = makeRadio(IDC_SBA_LOAN, "SBA Loan Request", &CPrintPurposeDlg::OnSbaLoan);
  auto* purposes = new QVBoxLayout(m_pPurposeGroup);
  purposes->addWidget(m_pSpareCopy);
  purposes->addWidget(m_pAnnualReporting);
  purposes->addWidget(m_pNewCommercialLoan);
  purposes->addWidget(m_pSbaLoan);

  auto* dateGroup = new QGroupBox(QStringLiteral("This data is current as of:"), this);
  m_wndAsOfDate = new QDateEdit(dateGroup);
  m_wndAsOfDate->setObjectName(Id(IDC_AS_OF_DATE));
  m_wndAsOfDate->setCalendarPopup(true);
  m_wndAsOfDate->setDisplayFormat(ShortDateFormat());
  auto* dateLayout = new QVBoxLayout(dateGroup);
  dateLayout->addWidget(m_wndAsOfDate);
  // dateChanged also fires for dates set by code; the flag lets only the user's picks reach the
  // document.
  connect(m_wndAsOfDate, &QDateEdit::dateChanged, this, [this] {
    if (!m_bShowingDate) OnDatetimechangeAsOf();
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setText(QStringLiteral("OK"));
  ok->setObjectName(Id(IDOK));
  ok->setDefault(true);
  QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
  cancel->setText(QStringLiteral("Cancel"));
  cancel->setObjectName(Id(IDCANCEL));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pPurposeGroup);
  layout->addWidget(dateGroup);
  layout->addWidget(buttons);
  // The fixed size follows the layout's size hint, so the dialog shrinks when OnInitDialog hides
  // the SBA button.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Null when no document was given and the active one is of another type or absent, so callers test
// the result.
CWortholioDoc* CPrintPurposeDlg::Document() const {
  if (m_pDoc != nullptr) return m_pDoc;
  return dynamic_cast<CWortholioDoc*>(Services().GetActiveDocument());
}

BOOL CPrintPurposeDlg::OnInitDialog() {
  // An earlier SBA choice cannot stand when SBA loans are not offered; it falls back to the spare
  // copy, and the runner hands that 4 back to its caller.
  if (m_bSbaAllowed == 0 && m_nPurpose == 3) m_nPurpose = 4;

  // Ordered by purpose number, not by place on the screen: purpose 3 is radios[2], the SBA button.
  QRadioButton* radios[] = {m_pAnnualReporting, m_pNewCommercialLoan, m_pSbaLoan, m_pSpareCopy};
  // Automatic radio buttons never clear each other to none: turn that off to
  // check none for a purpose outside 1..4.
  for (QRadioButton* radio : radios) radio->setAutoExclusive(false);
  for (int purpose = 1; purpose <= 4; ++purpose)
    radios[purpose - 1]->setChecked(purpose == m_nPurpose);
  for (QRadioButton* radio : radios) radio->setAutoExclusive(true);

  m_pSbaLoan->setVisible(m_bSbaAllowed == 1);

  if (m_bPreview == 1) {
    m_pPurposeGroup->setTitle(QStringLiteral("What would you like to preview?"));
    setWindowTitle(QStringLiteral("Start Preview"));
  } else {
    m_pPurposeGroup->setTitle(QStringLiteral("What would you like to print?"));
    setWindowTitle(QStringLiteral("Start Print"));
  }

  // A date the editor cannot show (a damaged file) shows today; the statement
  // keeps its own until the user picks one.
  QDate date;
  if (CWortholioDoc* doc = Document())
    date = QDate(doc->m_AsOfDate.nYear, doc->m_AsOfDate.nMonth, doc->m_AsOfDate.nDay);
  if (!date.isValid() || date < m_wndAsOfDate->minimumDate() || date > m_wndAsOfDate->maximumDate())
    date = QDate::currentDate();
  // Without the flag, showing the date would run OnDatetimechangeAsOf and mark an untouched
  // document as modified.
  m_bShowingDate = true;
  m_wndAsOfDate->setDate(date);
  m_bShowingDate = false;
  return TRUE;
}

int CPrintPurposeDlg::DoModal() {
  // Reads the public fields, so they must be set before this call.
  OnInitDialog();
  return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

// Stores the pick field by field and marks the document modified; with no document the pick is
// dropped.
void CPrintPurposeDlg::OnDatetimechangeAsOf() {
  CWortholioDoc* doc = Document();
  if (doc == nullptr) return;
  QDate date = m_wndAsOfDate->date();
  doc->m_AsOfDate.nDay = date.day();
  doc->m_AsOfDate.nMonth = date.month();
  doc->m_AsOfDate.nYear = date.year();
  doc->SetModifiedFlag(TRUE);
}

void InstallPrintPurposeDialog() {
  SetPrintPurposeRunner([](CWortholioDoc* doc, BOOL bPreview, int& purpose, BOOL bSbaAllowed) {
    CPrintPurposeDlg dlg(nullptr, doc);
    dlg.m_bPreview = bPreview ? 1 : 0;
    dlg.m_nPurpose = purpose;
    dlg.m_bSbaAllowed = bSbaAllowed ? 1 : 0;
    int result = dlg.DoModal();
    // Copied back whatever the result, so a purpose clicked before Cancel is returned too.
    purpose = dlg.m_nPurpose;
    return result;
  });
}
