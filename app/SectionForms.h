#pragma once
// What the right pane shows for each section: the form, made on demand, and
// the help context of the section.
#include <functional>

class CView;
class QWidget;

struct SectionForm {
  int id;
  // Null while the section has no form: the right pane stays empty.
  std::function<CView*(QWidget* parent)> create;
  // 0 when the section has no help.
  unsigned long helpContext;
};

// The entry of a section id, or null for an id that names no section.
const SectionForm* FindSectionForm(int id);

// Replaces the form of a section (tests); an empty function restores none.
void SetSectionFormFactory(int id, std::function<CView*(QWidget* parent)> create);
