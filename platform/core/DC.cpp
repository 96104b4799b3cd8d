/*
 * Keeps the device-independent half of drawing: the life of fonts, pens and brushes, what a DC has
 * selected, and the checks and geometry done before a backend draws. Selection is recorded on both
 * sides, the DC pointing to its objects and each object that is not stock listing its DCs, so that
 * either can go first without leaving a dangling pointer. Select is the one place that changes
 * these links, and it copies the object's attributes for the backend. The public drawing calls
 * check and normalise their arguments, then pass the work to the virtual Do... methods.
 */
#include "platform/core/DC.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <initializer_list>

namespace {

// Raised in BeginCreate and lowered in DeleteObject, in both cases for objects that are not stock.
// It is a plain int without locking.
int g_liveObjects = 0;

const char* KindName(CGdiObject::Kind kind) {
  switch (kind) {
    case CGdiObject::kFont:
      return "font";
    case CGdiObject::kPen:
      return "pen";
    case CGdiObject::kBrush:
      return "brush";
  }
  return "object";
}

// What a new DC holds, and what replaces an object deleted while selected.
CGdiObject* DefaultObject(CGdiObject::Kind kind) {
  switch (kind) {
    case CGdiObject::kFont:
      return GetStockObject(SYSTEM_FONT);
    case CGdiObject::kPen:
      return GetStockObject(BLACK_PEN);
    case CGdiObject::kBrush:
      return GetStockObject(WHITE_BRUSH);
  }
  return nullptr;
}

}  // namespace

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  // Widened before multiplying, so the product of two ints cannot overflow. Rounding then works on
  // magnitudes, because integer division cuts towards zero: for -5 * 1 / 2, (5 + 1) / 2 gives 3
  // and the sign makes it -3.
  const long long product = static_cast<long long>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  const long long p = std::llabs(product);
  const long long d = std::llabs(static_cast<long long>(denominator));
  const long long q = (p + d / 2) / d;
  const long long result = negative ? -q : q;
  // A quotient that does not fit an int gives -1, the same value as a zero denominator; a true
  // result of -1 looks no different to the caller.
  if (result > INT_MAX || result < INT_MIN) return -1;
  return static_cast<int>(result);
}

// ---- GDI objects ----

CGdiObject::~CGdiObject() { DeleteObject(); }

// Stock objects report success and stay as they are. For others, each ObjectDeleted call makes
// that DC select a default object, which removes the DC from m_selectedIn; this is what ends the
// loop.
BOOL CGdiObject::DeleteObject() {
  if (m_bStock) return TRUE;
  if (!m_bCreated) return FALSE;
  while (!m_selectedIn.empty()) m_selectedIn.back()->ObjectDeleted(this);
  m_bCreated = false;
  --g_liveObjects;
  return TRUE;
}

BOOL CGdiObject::BeginCreate() {
  if (m_bCreated) return FALSE;
  m_bCreated = true;
  // The stock mark must already be set at this point, or the object would be counted as live.
  if (!m_bStock) ++g_liveObjects;
  return TRUE;
}

int CGdiObject::GetLiveObjectCount() { return g_liveObjects; }

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily,
                       const char* lpszFacename) {
  LOGFONT lf;
  lf.lfHeight = nHeight;
  lf.lfWidth = nWidth;
  lf.lfEscapement = nEscapement;
  lf.lfOrientation = nOrientation;
  lf.lfWeight = nWeight;
  lf.lfItalic = bItalic;
  lf.lfUnderline = bUnderline;
  lf.lfStrikeOut = cStrikeOut;
  lf.lfCharSet = nCharSet;
  lf.lfOutPrecision = nOutPrecision;
  lf.lfClipPrecision = nClipPrecision;
  lf.lfQuality = nQuality;
  lf.lfPitchAndFamily = nPitchAndFamily;
  // Without a name the face stays empty; a null pointer must not be assigned to a std::string.
  if (lpszFacename != nullptr) lf.lfFaceName = lpszFacename;
  return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
  // BeginCreate comes last because it marks the object as created: a call refused for its
  // arguments must leave the object empty and the live count unchanged. The pen and brush follow
  // the same order.
  if (lpLogFont == nullptr || !BeginCreate()) return FALSE;
  m_logFont = *lpLogFont;
  // A Windows face name has room for 31 characters and the terminating zero.
  if (m_logFont.lfFaceName.size() > 31) m_logFont.lfFaceName.resize(31);
  return TRUE;
}

BOOL CFont::GetLogFont(LOGFONT* pLogFont) const {
  if (pLogFont == nullptr || !IsCreated()) return FALSE;
  *pLogFont = m_logFont;
  return TRUE;
}

BOOL CPen::CreatePen(UINT nPenStyle, int nWidth, COLORREF crColor) {
  if (nPenStyle != PS_SOLID || !BeginCreate()) return FALSE;
  m_logPen = {nPenStyle, nWidth < 0 ? 0 : nWidth, crColor};
  return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
  LOGBRUSH lb{BS_SOLID, crColor};
  return CreateBrushIndirect(&lb);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) {
  if (lpLogBrush == nullptr || (lpLogBrush->lbStyle != BS_SOLID && lpLogBrush->lbStyle != BS_NULL))
    return FALSE;
  if (!BeginCreate()) return FALSE;
  m_logBrush = *lpLogBrush;
  return TRUE;
}

CGdiObject* GetStockObject(int index) {
  struct Stock {
    CBrush white, black, hollow;
    CPen blackPen;
    CFont system;
    Stock() {
      // Marking comes before creating, since BeginCreate counts every object that is not yet
      // marked as stock.
      for (CGdiObject* o :
           std::initializer_list<CGdiObject*>{&white, &black, &hollow, &blackPen, &system})
        o->MarkStock();
      white.CreateSolidBrush(RGB(255, 255, 255));
      black.CreateSolidBrush(RGB(0, 0, 0));
      LOGBRUSH none{BS_NULL, 0};
      hollow.CreateBrushIndirect(&none);
      blackPen.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
      system.CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "System");
    }
  };
  // Built on the first call and shared by all DCs until the process ends.
  static Stock stock;
  switch (index) {
    case WHITE_BRUSH:
      return &stock.white;
    case BLACK_BRUSH:
      return &stock.black;
    case NULL_BRUSH:
      return &stock.hollow;
    case BLACK_PEN:
      return &stock.blackPen;
    case SYSTEM_FONT:
      return &stock.system;
    default:
      return nullptr;
  }
}

// ---- CDC ----

CDC::CDC() {
  // During this constructor the virtual OnFontChanged still reaches CDC's own empty version, so a
  // backend is not told of the initial font and has to set up its metrics by other means.
  for (auto kind : {CGdiObject::kFont, CGdiObject::kPen, CGdiObject::kBrush})
    Select(DefaultObject(kind));
}

// Takes this DC off the lists of its objects, so that deleting one of them later does not call
// into a DC that is gone. Stock objects keep no such list.
CDC::~CDC() {
  for (CGdiObject* object : m_selected) {
    if (object == nullptr || object->m_bStock) continue;
    std::erase(object->m_selectedIn, this);
  }
}

CGdiObject* CDC::Select(CGdiObject* object) {
  if (object == nullptr) return nullptr;
  if (!object->m_bCreated) {
    OnMisuse(std::string("selected a ") + KindName(object->m_kind) + " that holds nothing");
    return nullptr;
  }
  const CGdiObject::Kind kind = object->m_kind;
  CGdiObject* previous = m_selected[kind];
  // Selecting the same object again must not add this DC to its list a second time; DeleteObject
  // relies on one entry for each DC.
  if (previous == object) return previous;
  if (previous != nullptr && !previous->m_bStock) {
    std::erase(previous->m_selectedIn, this);
  }
  m_selected[kind] = object;
  if (!object->m_bStock) object->m_selectedIn.push_back(this);
  switch (kind) {
    case CGdiObject::kFont:
      // The attributes are copied before the notice goes out, so a backend that reads SelectedFont
      // in OnFontChanged sees the new font.
      m_font = static_cast<CFont*>(object)->LogFont();
      OnFontChanged();
      break;
    case CGdiObject::kPen:
      m_pen = static_cast<CPen*>(object)->LogPen();
      break;
    case CGdiObject::kBrush:
      m_brush = static_cast<CBrush*>(object)->LogBrush();
      break;
  }
  return previous;
}

void CDC::ObjectDeleted(CGdiObject* object) {
  OnMisuse(std::string("deleted a ") + KindName(object->m_kind) + " while it was selected");
  Select(DefaultObject(object->m_kind));
}

// The cast holds because Select keeps one slot for each kind and returns the previous object from
// the slot of the new one.
CFont* CDC::SelectObject(CFont* pFont) { return static_cast<CFont*>(Select(pFont)); }
CPen* CDC::SelectObject(CPen* pPen) { return static_cast<CPen*>(Select(pPen)); }
CBrush* CDC::SelectObject(CBrush* pBrush) { return static_cast<CBrush*>(Select(pBrush)); }
CGdiObject* CDC::SelectObject(CGdiObject* pObject) { return Select(pObject); }
CGdiObject* CDC::SelectStockObject(int index) { return Select(GetStockObject(index)); }

COLORREF CDC::SetTextColor(COLORREF color) {
  COLORREF previous = m_textColor;
  m_textColor = color;
  return previous;
}

int CDC::SetBkMode(int mode) {
  // An unknown mode changes nothing and returns 0, which is never a valid mode and so cannot be
  // mistaken for a previous value.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  int previous = m_bkMode;
  m_bkMode = mode;
  return previous;
}

int CDC::SetStretchBltMode(int mode) {
  if (mode < BLACKONWHITE || mode > 4) return 0;
  int previous = m_stretchMode;
  m_stretchMode = mode;
  return previous;
}

POINT CDC::MoveTo(int x, int y) {
  POINT previous = m_pos;
  m_pos = {x, y};
  return previous;
}

BOOL CDC::LineTo(int x, int y) {
  DoLine(m_pos.x, m_pos.y, x, y);
  m_pos = {x, y};
  return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  // Corners may come in any order: (50, 20, 10, 5) reaches the backend as left 10, top 5, right
  // 50, bottom 20.
  RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right),
         std::max(top, bottom)};
  DoRectangle(r);
  return TRUE;
}

BOOL CDC::Rectangle(const RECT* rect) {
  if (rect == nullptr) return FALSE;
  return Rectangle(rect->left, rect->top, rect->right, rect->bottom);
}

int CDC::DrawText(const std::string& text, RECT* rect, UINT format) {
  if (rect == nullptr) return 0;
  const FontMetrics& metrics = GetFontMetrics();
  if (format & DT_CALCRECT) {
    // Measured without a clip, so that the height covers the whole text even where it runs off the
    // device.
    const TextLayoutResult layout = LayoutText(text, *rect, format, metrics);
    *rect = layout.calcRect;
    return layout.height;
  }
  // Lines wholly outside the rectangle it is clipped to, or off the device, show
  // nothing. Glyphs may reach a little beyond their line's cell: the device's
  // bound keeps a line's height to spare.
  RECT clip = DoGetClipBox();
  clip.top -= metrics.height;
  clip.bottom += metrics.height;
  if ((format & DT_NOCLIP) == 0) {
    clip.top = std::max(clip.top, rect->top);
    clip.bottom = std::min(clip.bottom, rect->bottom);
  }
  const TextLayoutResult layout = LayoutText(text, *rect, format, metrics, &clip);
  DoDrawText(text, *rect, format, layout);
  return layout.height;
}

int CDC::GetClipBox(RECT* rect) {
  if (rect == nullptr) return 0;
  *rect = DoGetClipBox();
  return rect->right <= rect->left || rect->bottom <= rect->top ? NULLREGION : SIMPLEREGION;
}

void CDC::DoDrawText(const std::string& /*text*/, const RECT& rect, UINT format,
                     const TextLayoutResult& layout) {
  const RECT* clip = (format & DT_NOCLIP) ? nullptr : &rect;
  for (const LayoutLine& line : layout.lines)
    if (!line.text.empty()) DoTextLine(line.x, line.y, line.text, line.underlined, clip);
}

SIZE CDC::GetTextExtent(const std::string& text) {
  const FontMetrics& metrics = GetFontMetrics();
  return {MeasureTextWidth(metrics, text), metrics.height};
}

BOOL CDC::TextOut(int x, int y, const std::string& text) {
  if (!text.empty()) DoTextLine(x, y, text, {}, nullptr);
  return TRUE;
}

int CDC::StretchDIBits(int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                       int nSrcWidth, int nSrcHeight, const void* lpBits, std::size_t cbBits,
                       const void* lpBitsInfo, std::size_t cbBitsInfo, UINT iUsage, DWORD dwRop) {
  if (iUsage != DIB_RGB_COLORS || dwRop != SRCCOPY) return 0;
  if (nDestWidth <= 0 || nDestHeight <= 0 || nSrcWidth <= 0 || nSrcHeight <= 0) return 0;
  DibImage image;
  std::string error;
  if (!DecodeDib(lpBitsInfo, cbBitsInfo, lpBits, cbBits, image, error)) return 0;
  // Compared by subtraction, because xSrc + nSrcWidth could overflow for large arguments. The
  // image size is known only after decoding, hence the check comes this late.
  if (xSrc < 0 || ySrc < 0 || nSrcWidth > image.width - xSrc || nSrcHeight > image.height - ySrc)
    return 0;
  // Turns the source into rows counted from the top. In a bottom-up bitmap 100 high, 30 rows from
  // ySrc 10 start at 100 - 10 - 30 = 60.
  const int top = image.topDown ? ySrc : image.height - ySrc - nSrcHeight;
  const RECT src{xSrc, top, xSrc + nSrcWidth, top + nSrcHeight};
  const RECT dest{xDest, yDest, xDest + nDestWidth, yDest + nDestHeight};
  return DoStretchDib(dest, image, src) ? nSrcHeight : 0;
}

int CDC::StartDoc(const DOCINFO* lpDocInfo) {
  std::string name;
  if (lpDocInfo != nullptr && lpDocInfo->lpszDocName != nullptr) name = lpDocInfo->lpszDocName;
  return DoStartDoc(name);
}

RECT CalcCenteredTextRect(CDC* pDC, RECT box, const std::string& text) {
  RECT measured = box;
  pDC->DrawText(text, &measured, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  // In a box from 100 to 200, text 40 high gives e = 30 and a result from 130 to 170; text 140
  // high gives e = -20 and a result from 80 to 220. An odd difference loses its half unit in the
  // division.
  const int e = ((box.bottom - box.top) - (measured.bottom - measured.top)) / 2;
  RECT r{box.left, box.top + e, box.right, box.bottom - e};
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}
