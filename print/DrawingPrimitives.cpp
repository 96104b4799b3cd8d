/*
 * Draws the frames, grids, cells and check boxes of the printed pages on a DC it hands back as it
 * was. Each drawing routine declares its own pens, brushes and fonts, then a DcState through which
 * it selects them, and the DcState puts the old ones back before they are destroyed. The cell
 * routines differ only in the style they work out; DrawCellAs does the drawing for them. Fonts
 * come from one Arial helper, which turns points into device units with the page's U.
 */
#include "print/DrawingPrimitives.h"

#include <algorithm>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Keeps what a routine's selections replace and puts it back when the routine
// ends. Declare the routine's own objects before it, so that they are deleted
// only after they are deselected.
class DcState {
 public:
  explicit DcState(CDC* dc) : m_dc(dc), m_color(dc->GetTextColor()), m_bkMode(dc->GetBkMode()) {}
  ~DcState() {
    // Runs before the routine's own objects are destroyed, since locals go in reverse order of
    // declaration. A null entry is a kind the routine did not replace.
    for (CGdiObject* old : m_old)
      if (old != nullptr) m_dc->SelectObject(old);
    m_dc->SetTextColor(m_color);
    m_dc->SetBkMode(m_bkMode);
  }
  DcState(const DcState&) = delete;
  DcState& operator=(const DcState&) = delete;

  void Select(CGdiObject* object) { Keep(object->GetKind(), m_dc->SelectObject(object)); }
  void SelectStock(CGdiObject::Kind kind, int index) { Keep(kind, m_dc->SelectStockObject(index)); }

 private:
  void Keep(CGdiObject::Kind kind, CGdiObject* old) {
    // Only the first object replaced of each kind is kept. DrawTitleBox selects the hollow brush
    // and then a black one; the second call returns the hollow brush, which must not overwrite the
    // DC's original.
    if (m_old[kind] == nullptr) m_old[kind] = old;
  }
  CDC* m_dc;
  COLORREF m_color;
  int m_bkMode;
  // Indexed by the object's kind, so a kind with a value of 3 or more would need a larger array.
  CGdiObject* m_old[3] = {};
};

// The negative height asks for the character height without internal leading, which is what a
// point size means. For 10 points at 600 units an inch, MulDiv rounds 83.33 to 83 and the height
// is -83. The escapement is in tenths of a degree.
BOOL CreateArial(CFont* font, int pointSize, int U, int weight, BOOL italic, BOOL underline,
                 int escapement, BYTE charSet) {
  return font->CreateFont(-MulDiv(pointSize, U, 72), 0, escapement, 0, weight,
                          static_cast<BYTE>(italic ? 1 : 0), static_cast<BYTE>(underline ? 1 : 0),
                          0, charSet, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_MODERN, "Arial");
}

// What a cell draws, with the text's rectangle and format worked out.
struct CellDrawing {
  CellStyle look;
  bool centred = false;  // the text block centred vertically (CalcCenteredTextRect)
  int inset = 0;         // then taken in horizontally on both sides
  bool drawText = true;
  UINT format = 0;
};

// The font is selected before anything is measured, because CalcCenteredTextRect works with the
// DC's current font. Without a frame nothing is filled either, whatever the style says.
void DrawCellAs(CDC* pDC, int pointSize, int left, int top, int right, int bottom,
                const std::string& text, int U, const CellDrawing& cell) {
  const CellStyle& style = cell.look;
  CPen pen;
  CBrush brush;
  CFont font;
  DcState state(pDC);
  CreateArialFont(&font, pointSize, U, style.weight, FALSE);
  state.Select(&font);
  if (style.frame) {
    pen.CreatePen(PS_SOLID, 1, kBlack);
    state.Select(&pen);
    if (style.filled) {
      brush.CreateSolidBrush(style.fill);
      state.Select(&brush);
    } else {
      // Rectangle always fills with the selected brush, so an outline needs the hollow one or it
      // would paint over what is already there.
      state.SelectStock(CGdiObject::kBrush, NULL_BRUSH);
    }
    pDC->Rectangle(left, top, right, bottom);
  }
  if (!cell.drawText) return;
  pDC->SetTextColor(style.color);
  if (style.transparent) pDC->SetBkMode(TRANSPARENT);
  const RECT box{left, top, right, bottom};
  RECT rc = cell.centred ? CalcCenteredTextRect(pDC, box, text) : box;
  rc.left += cell.inset;
  rc.right -= cell.inset;
  pDC->DrawText(text, &rc, cell.format);
}

// The wrapped format, or the one-line format, of a horizontal alignment.
UINT CellFormat(BOOL wrap, UINT horizontal) {
  // DT_VCENTER works only together with DT_SINGLELINE, so wrapped text leaves it out and is
  // centred through its rectangle instead.
  return wrap ? (DT_WORDBREAK | DT_NOPREFIX | horizontal)
              : (DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | horizontal);
}

CellDrawing WrappedOrOneLine(const CellStyle& style, BOOL wrap, int U) {
  return {.look = style,
          .centred = wrap != FALSE,
          .inset = style.inset ? U / 8 : 0,
          .format = CellFormat(wrap, style.horizontal)};
}

// Side and border thickness of a check box.
int CheckBoxSide(int U) { return U / 8; }
// Truncated, so it is 12 at 600 units an inch and 0 below 50, where the loops that draw the box do
// not run.
int CheckBoxBorder(int U) { return static_cast<int>(U * 0.02); }

}  // namespace

BOOL CreateArialFont(CFont* font, int pointSize, int U, int weight, BOOL italic) {
  return CreateArial(font, pointSize, U, weight, italic, FALSE, 0, ANSI_CHARSET);
}

BOOL CreateRotatedArialFont(CFont* font, int pointSize, int U, int weight, BOOL italic,
                            BOOL underline, int degrees) {
  return CreateArial(font, pointSize, U, weight, italic, underline, degrees * 10, DEFAULT_CHARSET);
}

void DrawGrid(CDC* pDC, int left, int top, int right, int bottom, int rowStep, const int* xs,
              int n) {
  CPen thin;
  CPen thick;
  DcState state(pDC);
  thin.CreatePen(PS_SOLID, 1, kBlack);
  state.Select(&thin);
  // A null xs is allowed and simply gives no vertical lines.
  for (int i = 0; xs != nullptr && i < n; ++i) {
    pDC->MoveTo(xs[i] - 1, top);
    pDC->LineTo(xs[i] - 1, bottom);
  }
  thick.CreatePen(PS_SOLID, 2, kBlack);
  state.Select(&thick);
  // Guards the division below; the vertical lines are already drawn by then.
  if (rowStep <= 0) return;
  // From 100 to 400 in steps of 100 this gives 3 lines, at 100, 200 and 300. The bottom edge gets
  // none and is left to the caller's frame.
  const int rows = (bottom - top) / rowStep;
  for (int k = 0; k < rows; ++k) {
    pDC->MoveTo(left, top + k * rowStep);
    pDC->LineTo(right, top + k * rowStep);
  }
}

void DrawBox(CDC* pDC, int left, int top, int right, int bottom) {
  CPen pen;
  DcState state(pDC);
  pen.CreatePen(PS_SOLID, 1, kBlack);
  state.Select(&pen);
  state.SelectStock(CGdiObject::kBrush, NULL_BRUSH);
  pDC->Rectangle(left, top, right, bottom);
}

void DrawLabelBox(CDC* pDC, int pointSize, int left, int top, int right, int bottom,
                  const std::string& text, int U, UINT format) {
  DrawCellAs(
      pDC, pointSize, left, top, right, bottom, text, U,
      {.look = {.weight = FW_BOLD}, .inset = static_cast<int>(U * 0.0625), .format = format});
}

void DrawStyledText(CDC* pDC, int pointSize, int left, int top, int right, int bottom,
                    const std::string& text, int U, BOOL italic, BOOL underline, int weight,
                    COLORREF color) {
  CFont font;
  DcState state(pDC);
  CreateArial(&font, pointSize, U, weight, italic, underline, 0, ANSI_CHARSET);
  state.Select(&font);
  pDC->SetTextColor(color);
  pDC->SetBkMode(TRANSPARENT);
  RECT rc{left, top, right, bottom};
  pDC->DrawText(text, &rc, DT_WORDBREAK | DT_NOPREFIX | DT_LEFT);
}

void DrawCell(CDC* pDC, int pointSize, int left, int top, int right, int bottom,
              const std::string& text, BOOL wrap, int U, const CellStyle& style) {
  DrawCellAs(pDC, pointSize, left, top, right, bottom, text, U, WrappedOrOneLine(style, wrap, U));
}

void DrawCellText(CDC* pDC, int pointSize, int left, int top, int right, int bottom,
                  const std::string& text, BOOL wrap, int U, BOOL frame, BOOL bold, int align) {
  CellStyle style{.frame = frame != FALSE, .weight = bold ? FW_BOLD : 0, .horizontal = DT_LEFT};
  bool aligned = true;
  switch (align) {
    case CELLALIGN_LEFT:
      break;
    case CELLALIGN_CENTER:
      style.horizontal = DT_CENTER;
      break;
    case CELLALIGN_RIGHT:
      style.horizontal = DT_RIGHT;
      break;
    default:
      aligned = false;
  }
  CellDrawing cell = WrappedOrOneLine(style, wrap, U);
  // An unknown alignment suppresses the text only; the frame is still drawn if asked for.
  cell.drawText = aligned;
  DrawCellAs(pDC, pointSize, left, top, right, bottom, text, U, cell);
}

void DrawTitleBox(CDC* pDC, int left, int top, int right, int bottom, const std::string& title,
                  int barHeight, int U) {
  CPen pen;
  CBrush black;
  CFont font;
  DcState state(pDC);
  pen.CreatePen(PS_SOLID, 1, kBlack);
  black.CreateSolidBrush(kBlack);
  CreateArialFont(&font, 10, U, 0, FALSE);
  state.Select(&pen);
  state.Select(&font);
  // The whole box is drawn hollow first and the black brush selected only for the bar. The other
  // way round, the box would be filled black.
  state.SelectStock(CGdiObject::kBrush, NULL_BRUSH);
  pDC->Rectangle(left, top, right, bottom);
  state.Select(&black);
  pDC->Rectangle(left, top, right, top + barHeight);
  pDC->SetTextColor(kWhite);
  pDC->SetBkMode(TRANSPARENT);
  RECT bar{left, top, right, top + barHeight};
  pDC->DrawText(title, &bar, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void DrawCheckBoxLabel(CDC* pDC, int pointSize, int left, int top, int right, int bottom,
                       const std::string& label, int U) {
  const int s = CheckBoxSide(U);
  const int k = CheckBoxBorder(U);
  CPen pen;
  CFont font;
  DcState state(pDC);
  pen.CreatePen(PS_SOLID, 2, kBlack);
  CreateArialFont(&font, pointSize, U, 0, FALSE);
  state.Select(&pen);
  state.SelectStock(CGdiObject::kBrush, NULL_BRUSH);
  state.Select(&font);
  const int c = ((bottom - top) - s) / 2;
  // The thick border is made of k equal squares, each shifted one unit diagonally from the last.
  // At 600 units an inch that is 12 squares of side 75, and the label starts at left + 150, clear
  // of them all.
  for (int j = k; j >= 1; --j) pDC->Rectangle(left + j, top + c + j, left + j + s, top + c + j + s);
  pDC->SetTextColor(kBlack);
  RECT rc{left + 2 * s, top, right, bottom};
  pDC->DrawText(label, &rc, DT_VCENTER | DT_SINGLELINE);
}

void DrawCheckBoxParagraph(CDC* pDC, int pointSize, int left, int top, int right, int bottom,
                           const std::string& label, int U) {
  const int s = CheckBoxSide(U);
  const int k = CheckBoxBorder(U);
  CPen pen;
  CFont font;
  DcState state(pDC);
  pen.CreatePen(PS_SOLID, 2, kBlack);
  CreateArialFont(&font, pointSize, U, 0, FALSE);
  state.Select(&pen);
  state.SelectStock(CGdiObject::kBrush, NULL_BRUSH);
  state.Select(&font);
  // Here the squares move up and to the left, from (left, top + k) to (left - k + 1, top + 1).
  // With k = 12 the box reaches 11 units left of the given edge, so the caller needs that much
  // room there.
  for (int j = 0; j < k; ++j) pDC->Rectangle(left - j, top + k - j, left - j + s, top + k - j + s);
  pDC->SetTextColor(kBlack);
  RECT rc{left + 2 * s - k, top, right, bottom};
  pDC->DrawText(label, &rc, DT_WORDBREAK | DT_NOPREFIX);
}
