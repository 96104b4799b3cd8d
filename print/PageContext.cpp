#include "print/PageContext.h"

PageContext MakePageContext(RECT rect, const CWortholioDoc* doc, int pageTotal) {
  PageContext page;
  page.rect = rect;
  page.U = (rect.bottom - rect.top) / 11;
  page.Ux = (2 * (rect.right - rect.left)) / 17;
  page.doc = doc;
  page.pageTotal = pageTotal;
  return page;
}
