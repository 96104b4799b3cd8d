#pragma once
// The section tree in the left pane. Selecting an item shows its section; when
// the section changes by other means the tree selects the new section's item.
// Printing started while the tree is the active view runs through the
// document like a form's.
#include <QTreeWidget>
#include <map>
#include <string>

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
  // The item of a caption; null when the tree has none.
  QTreeWidgetItem* FindItem(const std::string& caption) const;

 private:
  void BuildTree();
  QTreeWidgetItem* InsertItem(const std::string& text, int section, QTreeWidgetItem* parent);
  void OnSelchangedTree();
  void SelectQuietly(QTreeWidgetItem* item);
  CWortholioDoc* GetStatement() const;

  // Built once per run: the question items always match the list loaded at start-up.
  bool m_bTreeBuilt = false;
  std::map<int, QTreeWidgetItem*> m_itemOfSection;
  std::map<std::string, QTreeWidgetItem*> m_itemOfCaption;
};
