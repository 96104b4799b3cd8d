/*
 * Shows two buttons that hand the finished statement to the document, either to save it or to save
 * it and exit; without a document they do nothing.
 */
#include "forms/EndNuvView.h"

#include "document/WortholioDoc.h"

namespace {
const DlgItem kItems[] = {
    {IDC_TITLE_FRAME, Ctl::TitleFrame, "", 7, 4, 292, 24},
    {CEndNuvView::IDC_SAVE_STATEMENT, Ctl::Button, "Save Personal Financial", 78, 50, 150, 20},
    {CEndNuvView::IDC_SAVE_AND_EXIT, Ctl::Button, "Save and Exit", 78, 80, 150, 20},
    {IDC_STATIC, Ctl::Label, "To Print, Select the print option from the File Pulldown Menu.", 7,
     116, 292, 10, CS_CENTER},
};
const DlgTemplate kTemplate{306, 134, kItems};
}  // namespace

CEndNuvView::CEndNuvView(QWidget* parent)
    : CFormView(parent, kTemplate, "Personal Financial Complete", 18) {}

void CEndNuvView::OnSaveStatement() {
  if (m_pDoc != nullptr) m_pDoc->SaveStatement();
}

void CEndNuvView::OnSaveAndExit() {
  if (m_pDoc != nullptr) m_pDoc->SaveAndExit();
}

// The click is matched against both ids; as they differ, one click starts one action at most, and
// other ids are ignored.
void CEndNuvView::OnClicked(int nID) {
  if (nID == IDC_SAVE_STATEMENT) OnSaveStatement();
  if (nID == IDC_SAVE_AND_EXIT) OnSaveAndExit();
}
