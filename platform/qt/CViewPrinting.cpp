// Placeholder until the print loop lands: the print commands do nothing.
#include "platform/core/CPrintInfo.h"
#include "platform/qt/CView.h"

void CView::OnFilePrint() {}
void CView::OnFilePrintPreview() {}
BOOL CView::DoPreparePrinting(CPrintInfo*) { return FALSE; }
