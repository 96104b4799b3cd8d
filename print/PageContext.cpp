#include "print/PageContext.h"

namespace {
// The layout was drawn for the 8 x 10.5 inches a Letter sheet leaves inside
// quarter-inch margins; a Letter page with less margin is wider than that.
constexpr long long kLayoutWidth = 16, kLayoutHeight = 21;
}  // namespace

RECT StatementPageArea(int width, int height) {
  if (width < 1 || height < 1 || width * kLayoutHeight >= height * kLayoutWidth)
    return RECT{0, 0, width, height};
  return RECT{0, 0, width, static_cast<int>(width * kLayoutHeight / kLayoutWidth)};
}

PageContext MakePageContext(RECT rect, const CWortholioDoc* doc, int pageTotal) {
  PageContext page;
  page.rect = rect;
  page.U = (rect.bottom - rect.top) / 11;
  page.Ux = (2 * (rect.right - rect.left)) / 17;
  page.doc = doc;
  page.pageTotal = pageTotal;
  return page;
}
