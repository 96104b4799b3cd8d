/*
 * Builds a small modal box from a picture, three texts and an OK button. The constructor makes the
 * whole layout with a fixed version line; DoModal then has OnInitDialog put the looked-up version
 * text in its place before it runs the event loop.
 */
#include "app/AboutDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Pictures.h"
#include "app/Resource.h"
#include "app/VersionInfo.h"
#include "platform/qt/QtText.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About Wortholio"));
  auto* picture = new QLabel(this);
  picture->setPixmap(ProductPicture(96));
  picture->setAlignment(Qt::AlignTop);

  auto* product = new QLabel(QStringLiteral("Wortholio:  Personal Financial Statement"), this);
  QFont bold = product->font();
  bold.setBold(true);
  product->setFont(bold);
  m_pVersion = new QLabel(QStringLiteral("Wortholio Version 1.42"), this);
  m_pVersion->setObjectName(QString::number(IDC_VERSION));
  auto* notice = new QLabel(
      QStringLiteral(
          "Made by Quarrymint.\nPrepare your statement, check it, and hand it to your bank."),
      this);

  auto* text = new QVBoxLayout;
  text->addWidget(product);
  text->addWidget(m_pVersion);
  text->addSpacing(8);
  text->addWidget(notice);
  text->addStretch(1);

  auto* row = new QHBoxLayout;
  row->addWidget(picture);
  row->addSpacing(12);
  row->addLayout(text, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
  // The window follows the layout's size hint and cannot be resized by hand, so it still fits when
  // OnInitDialog changes the version text.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

BOOL CAboutDlg::OnInitDialog() {
  m_pVersion->setText(QStringFromUtf8(VersionText("Wortholio.exe")));
  return TRUE;
}

int CAboutDlg::DoModal() {
  OnInitDialog();
  // Escape or closing the window rejects the dialog and gives IDCANCEL; the OK button gives IDOK.
  return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
