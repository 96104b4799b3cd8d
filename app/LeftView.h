#pragma once
// The section tree in the left pane. Selecting an item shows its section; when
// the section changes by other means the tree selects the new section's item.
// Printing started while the tree is the active view runs through the
// document like a form's.
#include <QTreeWidget>
#include <map>

#include "platform/qt/View.h"

class CWortholioDoc;

class CLeftView : public QTreeWidget, public CView {
  Q_OBJECT

 public:
  explicit CLeftView(QWidget* parent = nullptr);

  QWidget* GetWidget() override { return this; }
  // Builds the tree on the first call; on every later one selects the current section.
  void OnInitialUpdate() override;

  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override;
  void OnDraw(CDC* pDC) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

  // The section an item shows; 0 for the root and the groups.
  static int SectionOf(const QTreeWidgetItem* item);
  // The item selected for a section (the asset items for 7 and 9); null when none.
  QTreeWidgetItem* ItemOf(int section) const;

  QTreeWidgetItem* m_hRoot = nullptr;
  QTreeWidgetItem* m_hYourInfo = nullptr;
  QTreeWidgetItem* m_hSpouseInfo = nullptr;
  QTreeWidgetItem* m_hProfessionals = nullptr;
  QTreeWidgetItem* m_hAssets = nullptr;
  QTreeWidgetItem* m_hLiabilities = nullptr;
  QTreeWidgetItem* m_hLegalQuestions = nullptr;
  QTreeWidgetItem* m_hCompleted = nullptr;
  QTreeWidgetItem* m_hCash = nullptr;
  QTreeWidgetItem* m_hInvestments = nullptr;
  QTreeWidgetItem* m_hReceivables = nullptr;
  QTreeWidgetItem* m_hRealEstate = nullptr;
  QTreeWidgetItem* m_hLifeInsurance = nullptr;
  QTreeWidgetItem* m_hAutomobiles = nullptr;
  QTreeWidgetItem* m_hPersonalProperty = nullptr;
  QTreeWidgetItem* m_hBusinessAssets = nullptr;
  QTreeWidgetItem* m_hOtherAssets = nullptr;
  QTreeWidgetItem* m_hCreditCards = nullptr;
  QTreeWidgetItem* m_hBankPayables = nullptr;
  QTreeWidgetItem* m_hOtherPayables = nullptr;
  QTreeWidgetItem* m_hMortgages = nullptr;
  QTreeWidgetItem* m_hTaxes = nullptr;
  QTreeWidgetItem* m_hAutoLoans = nullptr;
  QTreeWidgetItem* m_hOtherLiabilities = nullptr;
  QTreeWidgetItem* m_hContingentLiabilities = nullptr;
  QTreeWidgetItem* m_hContingentRealEstate = nullptr;
  QTreeWidgetItem* m_ahQuestions[10] = {};
  QTreeWidgetItem* m_hCashFlow = nullptr;
  QTreeWidgetItem* m_hCashSources = nullptr;
  QTreeWidgetItem* m_hCashUses = nullptr;

 private:
  void BuildTree();
  QTreeWidgetItem* InsertItem(const char* text, int section, QTreeWidgetItem* parent);
  void OnSelchangedTree();
  void SelectQuietly(QTreeWidgetItem* item);
  CWortholioDoc* GetStatement() const;

  // Built once per run: the question items always match the list loaded at start-up.
  bool m_bTreeBuilt = false;
  std::map<int, QTreeWidgetItem*> m_itemOfSection;
};
