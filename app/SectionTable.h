#pragma once
// The sections of the editor, one row each in the order of the section tree:
// its tree item, the form the right pane shows and its help. The tree, Back
// and Next, the form pane and the Help button all read this table, so a
// section is added by adding its row.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/SectionIds.h"
#include "platform/qt/View.h"

class QWidget;

struct Section {
  // What selecting its tree item shows; none for the root and the groups.
  int id = SECTION_NONE;
  std::string caption;
  // The caption of the item it hangs under; null for the root.
  const char* parent = nullptr;
  // Makes its form; null while the section has no form: the right pane stays empty.
  std::function<std::unique_ptr<CView>(QWidget* parent)> create;
  // 0 when the section has no help.
  unsigned long helpContext = 0;
  // Legal question k (1 to 10): the row counts only while k questions are loaded.
  int question = 0;
};

// Every row in tree order. A second row of an id is a tree item only: the
// section's form, help and place in the order are those of its first row.
const std::vector<Section>& SectionTable();

// The first row of a section id, or null for an id that names no section.
const Section* FindSection(int id);

// What makes the form of a section in the right pane: null for a section
// without a form, whose pane stays empty. The main frame is handed one.
using SectionFormFactory = std::function<std::unique_ptr<CView>(int id, QWidget* parent)>;
// The forms of the table.
std::unique_ptr<CView> MakeSectionForm(int id, QWidget* parent);

// The order of the Back and Next buttons with questionCount legal questions:
// the sections in tree order, each once.
std::vector<int> NavigationOrder(int questionCount);
// The neighbour after (Next) or before (Back) section id in that order;
// SECTION_NONE at either end and for an id outside the order.
int GetNextSection(int id, int questionCount);
int GetBackSection(int id, int questionCount);
