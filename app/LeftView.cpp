#include "app/LeftView.h"

#include <QSignalBlocker>
#include <cstdio>

#include "app/MainFrame.h"
#include "document/SectionIds.h"
#include "document/WortholioDoc.h"

namespace {
constexpr int kSectionRole = Qt::UserRole + 1;
}

CLeftView::CLeftView(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setItemsExpandable(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setFrameShape(QFrame::StyledPanel);
  connect(this, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem*, QTreeWidgetItem*) { OnSelchangedTree(); });
}

CWortholioDoc* CLeftView::GetStatement() const { return dynamic_cast<CWortholioDoc*>(m_pDocument); }

int CLeftView::SectionOf(const QTreeWidgetItem* item) {
  return item != nullptr ? item->data(0, kSectionRole).toInt() : SECTION_NONE;
}

QTreeWidgetItem* CLeftView::ItemOf(int section) const {
  auto it = m_itemOfSection.find(section);
  return it != m_itemOfSection.end() ? it->second : nullptr;
}

QTreeWidgetItem* CLeftView::InsertItem(const char* text, int section, QTreeWidgetItem* parent) {
  auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  item->setText(0, QString::fromUtf8(text));
  item->setData(0, kSectionRole, section);
  // The first item of a section is the one the tree selects for it.
  if (section != SECTION_NONE) m_itemOfSection.emplace(section, item);
  return item;
}

void CLeftView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  if (m_bTreeBuilt) {
    CWortholioDoc* doc = GetStatement();
    if (doc == nullptr) return;
    if (QTreeWidgetItem* item = ItemOf(doc->m_nCurrentSection)) SelectQuietly(item);
    return;
  }
  m_bTreeBuilt = true;
  BuildTree();
}

void CLeftView::BuildTree() {
  CWortholioDoc* doc = GetStatement();
  int questions = doc != nullptr ? doc->m_Questions.GetCount() : 0;
  if (questions > CQuestionList::kMaxQuestions) questions = CQuestionList::kMaxQuestions;

  // The signals stay quiet while the tree fills: the frame learns the selection at the end.
  blockSignals(true);
  m_hRoot = InsertItem("Personal Financial Statement", SECTION_NONE, nullptr);
  m_hYourInfo = InsertItem("Your Information", SECTION_YOUR_INFO, m_hRoot);
  m_hSpouseInfo = InsertItem("Spouse Information", SECTION_SPOUSE_INFO, m_hRoot);
  m_hProfessionals = InsertItem("Professionals", SECTION_PROFESSIONALS, m_hRoot);
  m_hAssets = InsertItem("Assets", SECTION_NONE, m_hRoot);
  m_hLiabilities = InsertItem("Liabilities", SECTION_NONE, m_hRoot);
  m_hLegalQuestions = InsertItem("Legal Questions", SECTION_NONE, m_hRoot);

  m_hCash = InsertItem("Cash", SECTION_CASH, m_hAssets);
  m_hInvestments = InsertItem("Investments", SECTION_INVESTMENTS, m_hAssets);
  m_hReceivables = InsertItem("Receivables", SECTION_RECEIVABLES, m_hAssets);
  m_hRealEstate = InsertItem("Real Estate", SECTION_REAL_ESTATE, m_hAssets);
  m_hLifeInsurance = InsertItem("Life Insurance", SECTION_LIFE_INSURANCE, m_hAssets);
  m_hAutomobiles = InsertItem("Automobiles", SECTION_AUTOMOBILES, m_hAssets);
  m_hPersonalProperty = InsertItem("Personal Property", SECTION_PERSONAL_PROPERTY, m_hAssets);
  m_hBusinessAssets = InsertItem("Business Assets", SECTION_BUSINESS_ASSETS, m_hAssets);
  m_hOtherAssets = InsertItem("Other Assets", SECTION_OTHER_ASSETS, m_hAssets);

  m_hCreditCards = InsertItem("Credit Cards", SECTION_CREDIT_CARDS, m_hLiabilities);
  m_hBankPayables = InsertItem("Bank Payables", SECTION_BANK_PAYABLES, m_hLiabilities);
  m_hOtherPayables = InsertItem("Other Payables", SECTION_OTHER_PAYABLES, m_hLiabilities);
  m_hMortgages = InsertItem("Mortages (See Real Estate)", SECTION_REAL_ESTATE, m_hLiabilities);
  m_hTaxes = InsertItem("Taxes", SECTION_TAXES, m_hLiabilities);
  m_hAutoLoans = InsertItem("Auto Loans (See Automobiles)", SECTION_AUTOMOBILES, m_hLiabilities);
  m_hOtherLiabilities = InsertItem("Other Liabilities", SECTION_OTHER_LIABILITIES, m_hLiabilities);
  m_hContingentLiabilities =
      InsertItem("Contingent Liabilities", SECTION_CONTINGENT_LIABILITIES, m_hLiabilities);
  m_hContingentRealEstate =
      InsertItem("Contingent Real Estate", SECTION_CONTINGENT_REAL_ESTATE, m_hLiabilities);

  for (int k = 1; k <= questions; ++k) {
    char text[32];
    std::snprintf(text, sizeof text, "Personal Question %d", k);
    m_ahQuestions[k - 1] = InsertItem(text, SECTION_LEGAL_QUESTION_1 + k - 1, m_hLegalQuestions);
  }
  m_hRoot->setExpanded(true);
  m_hAssets->setExpanded(true);
  m_hLiabilities->setExpanded(true);
  m_hLegalQuestions->setExpanded(true);

  m_hCashFlow = InsertItem("Cash Flow", SECTION_CASH_FLOW, m_hRoot);
  m_hCashSources = InsertItem("Sources of Cash", SECTION_CASH_SOURCES, m_hCashFlow);
  m_hCashUses = InsertItem("Uses of Cash", SECTION_CASH_USES, m_hCashFlow);
  m_hCashFlow->setExpanded(true);
  m_hCompleted = InsertItem("Nuv Completed", SECTION_COMPLETED, m_hRoot);
  blockSignals(false);

  SelectQuietly(m_hYourInfo);
}

// The tree following the section must not post it back: the frame would
// ignore it, but a post still on its way from an earlier selection would then
// bounce between the two sections for ever.
void CLeftView::SelectQuietly(QTreeWidgetItem* item) {
  QSignalBlocker quiet(this);
  setCurrentItem(item);
}

void CLeftView::OnSelchangedTree() {
  int section = SectionOf(currentItem());
  if (section == SECTION_NONE) return;
  if (auto* frame = qobject_cast<CFrameWnd*>(window()))
    frame->PostMessage(WM_SHOWSECTION, static_cast<WPARAM>(section));
}

BOOL CLeftView::OnPreparePrinting(CPrintInfo* pInfo) {
  CWortholioDoc* doc = GetStatement();
  if (doc == nullptr || !doc->PreparePrinting(pInfo)) return FALSE;
  if (!DoPreparePrinting(pInfo)) {
    doc->EndPrinting();
    return FALSE;
  }
  return TRUE;
}

void CLeftView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
  if (CWortholioDoc* doc = GetStatement()) doc->SetPrintPage(pInfo);
  CView::OnPrepareDC(pDC, pInfo);
}

// Only the print loop calls it: the tree draws itself on screen.
void CLeftView::OnDraw(CDC* pDC) {
  if (CWortholioDoc* doc = GetStatement()) doc->PrintCurrentPage(pDC);
}

void CLeftView::OnEndPrinting(CDC*, CPrintInfo*) {
  if (CWortholioDoc* doc = GetStatement()) doc->EndPrinting();
}
