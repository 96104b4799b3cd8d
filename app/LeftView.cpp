#include "app/LeftView.h"

#include <QSignalBlocker>

#include "app/MainFrame.h"
#include "app/SectionTable.h"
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

QTreeWidgetItem* CLeftView::FindItem(const std::string& caption) const {
  auto it = m_itemOfCaption.find(caption);
  return it != m_itemOfCaption.end() ? it->second : nullptr;
}

QTreeWidgetItem* CLeftView::InsertItem(const std::string& text, int section,
                                       QTreeWidgetItem* parent) {
  auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  item->setText(0, QString::fromStdString(text));
  item->setData(0, kSectionRole, section);
  // The first item of a section is the one the tree selects for it.
  if (section != SECTION_NONE) m_itemOfSection.emplace(section, item);
  m_itemOfCaption.emplace(text, item);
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
  const int questions = doc != nullptr ? doc->m_Questions.GetCount() : 0;

  // The signals stay quiet while the tree fills: the frame learns the selection at the end.
  blockSignals(true);
  for (const Section& row : SectionTable())
    if (row.question <= questions)
      InsertItem(row.caption, row.id, row.parent != nullptr ? FindItem(row.parent) : nullptr);
  // Every item with rows under it is open, the legal questions also without a question.
  for (const Section& row : SectionTable())
    if (row.parent != nullptr) FindItem(row.parent)->setExpanded(true);
  blockSignals(false);

  SelectQuietly(ItemOf(SECTION_YOUR_INFO));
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
