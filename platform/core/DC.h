#pragma once
// The device context the page printers draw on, in the class library's names,
// in device units with no mapping mode (y grows downwards).
//
// CDC itself keeps everything that does not depend on the device: the selected
// font, pen and brush, the text colour, background mode, current position, and
// the layout of DrawText (TextLayout). A backend (CQPainterDC, CRecordingDC)
// only measures the selected font and draws lines, rectangles, single lines of
// text and bitmaps. The attribute DC of the original is this same object:
// GetDeviceCaps and GetTextExtent measure on it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Dib.h"
#include "platform/core/TextLayout.h"
#include "platform/core/WinTypes.h"

using BYTE = std::uint8_t;
using DWORD = std::uint32_t;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Pen and brush styles.
constexpr UINT PS_SOLID = 0;
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;

// Stock objects. A new DC has BLACK_PEN (1 unit), WHITE_BRUSH and SYSTEM_FONT.
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int BLACK_PEN = 7;
constexpr int SYSTEM_FONT = 13;

// CreateFont arguments.
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;

// GetDeviceCaps indexes and values.
constexpr int TECHNOLOGY = 2;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int RASTERCAPS = 38;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int DT_PLOTTER = 0;
constexpr int DT_RASDISPLAY = 1;
constexpr int DT_RASPRINTER = 2;
constexpr int DT_CHARSTREAM = 4;
constexpr int RC_BITBLT = 0x1;
constexpr int RC_STRETCHDIB = 0x2000;

// StretchDIBits.
constexpr int BLACKONWHITE = 1;
constexpr int COLORONCOLOR = 3;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr DWORD SRCCOPY = 0x00CC0020;

// The failure value of StartDoc, StartPage, EndPage and EndDoc.
constexpr int SP_ERROR = -1;

// number * numerator / denominator with a 64-bit product, rounded to the
// nearest integer (halves away from zero); -1 when denominator is 0.
int MulDiv(int number, int numerator, int denominator);

struct LOGFONT {
  int lfHeight = 0;  // < 0: the em height; > 0: the cell height (ascent + descent); device units
  int lfWidth = 0;   // ignored: glyphs keep their own proportions
  int lfEscapement = 0;  // tenths of a degree, counter-clockwise
  int lfOrientation = 0;
  int lfWeight = 0;  // 0 (don't care, drawn regular), 400 regular, 700 bold
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  std::string lfFaceName;  // at most 31 characters
  friend bool operator==(const LOGFONT&, const LOGFONT&) = default;
};

struct LOGPEN {
  UINT lopnStyle = PS_SOLID;
  int lopnWidth = 0;  // device units; 0 and 1 are both one unit
  COLORREF lopnColor = 0;
  friend bool operator==(const LOGPEN&, const LOGPEN&) = default;
};

struct LOGBRUSH {
  UINT lbStyle = BS_SOLID;
  COLORREF lbColor = 0;
  friend bool operator==(const LOGBRUSH&, const LOGBRUSH&) = default;
};

struct DOCINFO {
  int cbSize = sizeof(DOCINFO);
  const char* lpszDocName = nullptr;
  const char* lpszOutput = nullptr;
  const char* lpszDatatype = nullptr;
  DWORD fwType = 0;
};

class CDC;

// A font, pen or brush. Created empty; Create... gives it its attributes;
// DeleteObject (or the destructor) frees it. Deleting an object that is still
// selected into a DC takes it out of that DC first, and the DC notes the fault.
class CGdiObject {
 public:
  enum Kind { kFont, kPen, kBrush };

  virtual ~CGdiObject();
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  BOOL DeleteObject();
  // TRUE between a successful Create... and DeleteObject (a handle in the original).
  BOOL IsCreated() const { return m_bCreated ? TRUE : FALSE; }
  Kind GetKind() const { return m_kind; }
  bool IsStockObject() const { return m_bStock; }

  // Objects created and not yet deleted in the whole process, stock objects
  // not counted; a routine that cleans up leaves this as it found it.
  static int GetLiveObjectCount();

 protected:
  explicit CGdiObject(Kind kind) : m_kind(kind) {}
  // FALSE when the object already holds something (delete it first).
  BOOL BeginCreate();
  void MarkStock() { m_bStock = true; }

 private:
  friend class CDC;
  friend CGdiObject* GetStockObject(int index);
  Kind m_kind;
  bool m_bCreated = false;
  bool m_bStock = false;
  std::vector<CDC*> m_selectedIn;
};

class CFont : public CGdiObject {
 public:
  CFont() : CGdiObject(kFont) {}
  BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                  BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                  BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily,
                  const char* lpszFacename);
  BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
  // FALSE for an object not created.
  BOOL GetLogFont(LOGFONT* pLogFont) const;
  const LOGFONT& LogFont() const { return m_logFont; }

 private:
  LOGFONT m_logFont;
};

class CPen : public CGdiObject {
 public:
  CPen() : CGdiObject(kPen) {}
  // Only PS_SOLID pens exist here; another style gives FALSE.
  BOOL CreatePen(UINT nPenStyle, int nWidth, COLORREF crColor);
  const LOGPEN& LogPen() const { return m_logPen; }

 private:
  LOGPEN m_logPen;
};

class CBrush : public CGdiObject {
 public:
  CBrush() : CGdiObject(kBrush) {}
  BOOL CreateSolidBrush(COLORREF crColor);
  // BS_SOLID or BS_NULL (hollow); another style gives FALSE.
  BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);
  const LOGBRUSH& LogBrush() const { return m_logBrush; }

 private:
  LOGBRUSH m_logBrush;
};

// The process-wide stock object of that index, or null for an unknown index.
CGdiObject* GetStockObject(int index);

constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

// A clip box as wide as any drawing: room to widen it by a line or two
// without overflow.
constexpr RECT kUnboundedClip{-(1 << 29), -(1 << 29), 1 << 29, 1 << 29};

class CDC {
 public:
  CDC();
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // Selection: each returns the object it replaces (a stock object for what a
  // new DC starts with), or null, changing nothing, for a null object or one
  // not created. Select the returned object back before deleting yours.
  CFont* SelectObject(CFont* pFont);
  CPen* SelectObject(CPen* pPen);
  CBrush* SelectObject(CBrush* pBrush);
  CGdiObject* SelectObject(CGdiObject* pObject);
  CGdiObject* SelectStockObject(int index);

  // Each returns the previous value. A new DC draws black text, OPAQUE (the
  // text cell filled white first).
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const { return m_textColor; }
  int SetBkMode(int mode);
  int GetBkMode() const { return m_bkMode; }
  int SetStretchBltMode(int mode);
  int GetStretchBltMode() const { return m_stretchMode; }

  // Lines with the selected pen; LineTo moves the current position.
  POINT MoveTo(int x, int y);
  BOOL LineTo(int x, int y);
  // Filled with the selected brush, framed with the selected pen.
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(const RECT* rect);

  // The formatted text of LayoutText in rect with the selected font, text colour
  // and background mode. Clipped to rect unless DT_NOCLIP. With DT_CALCRECT
  // nothing is drawn and rect becomes the text's rectangle. Returns the height;
  // when drawing, that of the lines up to the first one wholly below the clip
  // (rect or GetClipBox), where laying out stops.
  int DrawText(const std::string& text, RECT* rect, UINT format);
  // The smallest rectangle around all that drawing can reach: the device's
  // sheet or surface, within the painter's clip. A text line wholly outside it
  // is neither laid out nor drawn. NULLREGION when it is empty, else SIMPLEREGION.
  int GetClipBox(RECT* rect);
  // Width and height of one line in the selected font, as if not rotated; the
  // empty text is 0 wide and one line high.
  SIZE GetTextExtent(const std::string& text);
  // One line with its top left at (x, y), turned about that point by the font's
  // escapement; no prefix processing, no clipping.
  BOOL TextOut(int x, int y, const std::string& text);

  // Draws the source rectangle of a device-independent bitmap (Dib.h) scaled
  // into the destination rectangle. The two sizes are those of the buffers
  // behind lpBits and lpBitsInfo, which are never read beyond. The source
  // rectangle counts from the bottom-left corner of a bottom-up bitmap and the
  // top-left corner of a top-down one, and must lie within the bitmap. Returns
  // the number of scan lines drawn; 0 when the bitmap cannot be decoded, the
  // sizes are not positive, the source reaches outside the bitmap, or usage
  // and rop are other than DIB_RGB_COLORS and SRCCOPY (no mirroring).
  int StretchDIBits(int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, const void* lpBits, std::size_t cbBits,
                    const void* lpBitsInfo, std::size_t cbBitsInfo, UINT iUsage, DWORD dwRop);

  // TECHNOLOGY, HORZRES, VERTRES (the printable area), RASTERCAPS, LOGPIXELSX,
  // LOGPIXELSY; 0 for other indexes.
  int GetDeviceCaps(int index) { return DoGetDeviceCaps(index); }
  BOOL IsPrinting() const { return m_bPrinting; }
  CDC* GetAttribDC() { return this; }

  // A print job of its own (the blank statement); each returns > 0, or SP_ERROR.
  int StartDoc(const DOCINFO* lpDocInfo);
  int StartPage() { return DoStartPage(); }
  int EndPage() { return DoEndPage(); }
  int EndDoc() { return DoEndDoc(); }

  // TRUE on a printer or print preview DC.
  BOOL m_bPrinting = FALSE;

 protected:
  // What the backend draws with.
  const LOGFONT& SelectedFont() const { return m_font; }
  const LOGPEN& SelectedPen() const { return m_pen; }
  const LOGBRUSH& SelectedBrush() const { return m_brush; }

  // The selected font's metrics; valid until the next font selection.
  virtual const FontMetrics& GetFontMetrics() = 0;
  // From (x0, y0) to (x1, y1) with the selected pen.
  virtual void DoLine(int x0, int y0, int x1, int y1) = 0;
  virtual void DoRectangle(const RECT& rect) = 0;
  // One line of text, its cell's top left at (x, y), in the selected font,
  // text colour and background mode; the characters at underlined get an
  // underline; clip is null or the rectangle to clip to.
  virtual void DoTextLine(int x, int y, const std::string& text, const std::vector<int>& underlined,
                          const RECT* clip) = 0;
  // A whole DrawText call; by default each laid-out line through DoTextLine.
  virtual void DoDrawText(const std::string& text, const RECT& rect, UINT format,
                          const TextLayoutResult& layout);
  // src lies within the image; FALSE when nothing could be drawn.
  virtual BOOL DoStretchDib(const RECT& dest, const DibImage& image, const RECT& src) = 0;
  virtual int DoGetDeviceCaps(int index) = 0;
  // What GetClipBox reports; by default no bound (kUnboundedClip).
  virtual RECT DoGetClipBox() { return kUnboundedClip; }
  virtual int DoStartDoc(const std::string& /*docName*/) { return 1; }
  virtual int DoStartPage() { return 1; }
  virtual int DoEndPage() { return 1; }
  virtual int DoEndDoc() { return 1; }
  // A mistake of the drawing code: an object deleted while selected, a
  // selection of an object not created. Ignored except by the test recorder.
  virtual void OnMisuse(const std::string& /*what*/) {}
  // The selected font changed.
  virtual void OnFontChanged() {}

  // The selected objects themselves, for the test recorder's state check.
  const CGdiObject* SelectedObject(CGdiObject::Kind kind) const { return m_selected[kind]; }

 private:
  friend class CGdiObject;
  CGdiObject* Select(CGdiObject* object);
  void ObjectDeleted(CGdiObject* object);

  CGdiObject* m_selected[3] = {};
  LOGFONT m_font;
  LOGPEN m_pen;
  LOGBRUSH m_brush;
  COLORREF m_textColor = RGB(0, 0, 0);
  int m_bkMode = OPAQUE;
  int m_stretchMode = BLACKONWHITE;
  POINT m_pos;
};

// box with its top and bottom moved so that the word-wrapped text, measured as
// typed ('&' no prefix) in the DC's current font, stands vertically centred in
// it; a text taller than the box gives a rectangle reaching beyond it by the
// same amount both ways.
RECT CalcCenteredTextRect(CDC* pDC, RECT box, const std::string& text);
