/*
 * Draws GDI-style lines, rectangles, text and bitmaps through a QPainter that is either the
 * caller's or one begun by DoStartDoc on a paged device. The drawing methods ask ActivePainter()
 * for it and draw nothing when it is missing or inactive. Pen, brush and rotation stay on the
 * painter between calls, so a drawing method must first set the state it relies on, through
 * Turn(), UseLinePen() or Fill(). Text goes through Font(), which resolves the selected font,
 * caches its glyph indexes and metrics, and serves measuring and drawing alike, so the two agree.
 */
#include "platform/qt/QPainterDC.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "platform/core/Codepage.h"

namespace {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QString ToQString(const std::string& cp1252) {
  return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Font tables store numbers high byte first. The casts keep bytes from 0x80 up from being
// sign-extended: 0x07 0x3E gives 1854. The caller must have checked that offset + 1 lies inside
// the table.
int BigEndian16(const QByteArray& table, int offset) {
  return (static_cast<unsigned char>(table[offset]) << 8) |
         static_cast<unsigned char>(table[offset + 1]);
}

// GDI-like pens: width 0 is one device pixel whatever the transform, wider
// pens have round ends.
QPen MakePen(const LOGPEN& lp, Qt::PenJoinStyle join) {
  QPen pen(ToQColor(lp.lopnColor));
  if (lp.lopnWidth <= 0) {
    pen.setWidth(0);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
  } else {
    // From width 1 up the pen is measured in logical units and scales with the transform, unlike
    // the cosmetic pen above.
    pen.setWidth(lp.lopnWidth);
    pen.setCapStyle(lp.lopnWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
  }
  pen.setJoinStyle(join);
  return pen;
}

}  // namespace

CQPainterDC::CQPainterDC(QPainter* painter) : m_pPainter(painter) {
  QPaintDevice* device = painter != nullptr ? painter->device() : nullptr;
  // A painter that has not begun has no device, and the cast of a null pointer gives FALSE.
  m_bPrinting = dynamic_cast<QPagedPaintDevice*>(device) != nullptr ? TRUE : FALSE;
}

CQPainterDC::CQPainterDC(QPagedPaintDevice* device) : m_pJobDevice(device) { m_bPrinting = TRUE; }

CQPainterDC::~CQPainterDC() {
  // A painter of the caller's is handed back upright.
  if (QPainter* p = ActivePainter(); p != nullptr && m_nTurn != 0) Turn(p, 0);
  // Ends a job that DoEndDoc did not end, so the job device must still exist at this point.
  if (m_pJobPainter && m_pJobPainter->isActive()) m_pJobPainter->end();
}

QPainter* CQPainterDC::ActivePainter() const {
  if (m_pPainter != nullptr) return m_pPainter->isActive() ? m_pPainter : nullptr;
  if (m_pJobPainter && m_pJobPainter->isActive()) return m_pJobPainter.get();
  return nullptr;
}

// The job device answers even before DoStartDoc, so resolution and font metrics can be asked for
// before painting begins.
QPaintDevice* CQPainterDC::Device() const {
  if (m_pJobDevice != nullptr) return m_pJobDevice;
  return m_pPainter != nullptr ? m_pPainter->device() : nullptr;
}

// ---- fonts ----

CQPainterDC::FontEntry CQPainterDC::MakeFont(const LOGFONT& lf) {
  FontEntry entry;
  QFont font(ToQString(lf.lfFaceName));
  // A face the system lacks falls back to one of the family asked for.
  if ((lf.lfPitchAndFamily & 0xF0) == FF_ROMAN) font.setStyleHint(QFont::Serif);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  font.setWeight(
      static_cast<QFont::Weight>(lf.lfWeight <= 0 ? 400 : std::clamp(lf.lfWeight, 100, 900)));
  font.setItalic(lf.lfItalic != 0);
  // A provisional size, just to resolve the face. The final em height is worked out from the
  // font's own tables below and set afterwards.
  font.setPixelSize(100);
  entry.raw = QRawFont::fromFont(font);

  double upem = 2048;
  double winAscent = 1854;  // Arial's, when the font tells nothing
  double winDescent = 434;
  if (entry.raw.isValid()) {
    upem = entry.raw.unitsPerEm();
    const QByteArray os2 = entry.raw.fontTable("OS/2");
    // The two values are two bytes each at offsets 74 and 76, so the table must have at least 78
    // bytes.
    if (os2.size() >= 78) {
      winAscent = BigEndian16(os2, 74);
      winDescent = BigEndian16(os2, 76);
    } else {
      // The ascent is in pixels at the provisional size; this turns it back into font units. At
      // size 100 and 2048 units per em, 90 pixels become 1843.2.
      winAscent = entry.raw.ascent() * upem / entry.raw.pixelSize();
      winDescent = entry.raw.descent() * upem / entry.raw.pixelSize();
    }
  }
  double em;
  // A negative height is the em height itself, a positive one the whole line cell. With 1854 + 434
  // units of 2048, height 100 gives an em of 100 * 2048 / 2288, about 89.5, and below that an
  // ascent of 81 and a height of 100. Height 0 means 12 points, which is 100 pixels at 600 dpi.
  if (lf.lfHeight < 0)
    em = -lf.lfHeight;
  else if (lf.lfHeight > 0)
    em = lf.lfHeight * upem / (winAscent + winDescent);
  else
    em = MulDiv(12, std::max(1, DoGetDeviceCaps(LOGPIXELSY)), 72);
  em = std::max(em, 1.0);

  FontMetrics& m = entry.metrics;
  // Ascent and descent are rounded separately, so the baseline and the line height are both whole
  // units.
  m.ascent = static_cast<int>(std::lround(winAscent * em / upem));
  m.height = m.ascent + static_cast<int>(std::lround(winDescent * em / upem));
  // Without a usable font the text still gets a width of half an em per character, so layout goes
  // on although no glyphs are drawn.
  if (!entry.raw.isValid()) {
    for (int c = 0x20; c < 256; ++c) m.advance[c] = IsControl(c) ? 0 : em / 2;
    return entry;
  }

  // Must come before the advances and line positions are read, because they are given for the
  // current pixel size.
  entry.raw.setPixelSize(em);
  // Every Windows-1252 character is one UTF-16 unit, so one lookup maps them all.
  std::string all(256, ' ');
  // Control characters are looked up as spaces to keep the index equal to the character code.
  // Their glyph and advance are set to 0 afterwards.
  for (int c = 0; c < 256; ++c)
    if (!IsControl(static_cast<unsigned char>(c))) all[c] = static_cast<char>(c);
  QList<quint32> glyphs = entry.raw.glyphIndexesForString(ToQString(all));
  // Pads a short lookup result with glyph 0, so that the loop can index all 256 entries.
  glyphs.resize(256);
  for (int c = 0; c < 256; ++c) {
    if (IsControl(static_cast<unsigned char>(c))) glyphs[c] = 0;
    entry.glyphs[c] = glyphs[c];
  }
  const QList<QPointF> advances =
      entry.raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
  for (int c = 0; c < 256 && c < advances.size(); ++c)
    m.advance[c] = IsControl(static_cast<unsigned char>(c)) ? 0 : advances[c].x();
  entry.underlinePosition = entry.raw.underlinePosition();
  entry.lineThickness = entry.raw.lineThickness();
  entry.strikeOutPosition = entry.raw.xHeight() / 2;
  return entry;
}

// m_pFont points into m_fonts, whose nodes stay put when others are added, so it holds until
// OnFontChanged() clears it. Escapement, underline and strike-out are not in the key: they are
// applied while drawing, and fonts differing just in them share an entry.
const CQPainterDC::FontEntry& CQPainterDC::Font() {
  if (m_pFont == nullptr) {
    const LOGFONT& lf = SelectedFont();
    FontKey key{lf.lfHeight, lf.lfWeight, lf.lfItalic, lf.lfFaceName};
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) it = m_fonts.emplace(key, MakeFont(lf)).first;
    m_pFont = &it->second;
  }
  return *m_pFont;
}

const FontMetrics& CQPainterDC::GetFontMetrics() { return Font().metrics; }

QString CQPainterDC::SelectedFontFamily() {
  const FontEntry& f = Font();
  return f.raw.isValid() ? f.raw.familyName() : QString();
}

// ---- drawing ----

// The painter keeps what the last primitive gave it; each one changes only
// what it needs differently, so that a page is not a save and restore, and
// the state written to a PDF, per line of text.
void CQPainterDC::UseLinePen(QPainter* p, Qt::PenJoinStyle join) {
  const LOGPEN& lp = SelectedPen();
  if (!m_bLinePenMade || !(lp == m_linePenKey) || join != m_linePenJoin) {
    m_linePen = MakePen(lp, join);
    m_linePenKey = lp;
    m_linePenJoin = join;
    m_bLinePenMade = true;
  }
  if (p->pen() != m_linePen) p->setPen(m_linePen);
  if (p->testRenderHint(QPainter::Antialiasing)) p->setRenderHint(QPainter::Antialiasing, false);
}

// Rotation starts from the base transform, so going from 900 to 450 does not add up. The base is
// read on leaving the upright state, which picks up what the caller has set meanwhile. The sign is
// reversed because positive escapements run counterclockwise while Qt turns clockwise with y
// pointing down: 900 makes text run upwards.
void CQPainterDC::Turn(QPainter* p, int escapement) {
  if (escapement == m_nTurn) return;
  if (m_nTurn == 0) m_baseTransform = p->worldTransform();
  QTransform t = m_baseTransform;
  if (escapement != 0) t.rotate(-escapement / 10.0);
  p->setWorldTransform(t);
  m_nTurn = escapement;
}

// Leaves the painter with no pen and a solid brush. Whoever draws next must set its own, as
// UseLinePen() and DoRectangle() do.
void CQPainterDC::Fill(QPainter* p, const QRectF& r, const QColor& color) {
  // As fillRect, without its save and restore of the pen and brush.
  if (p->pen().style() != Qt::NoPen) p->setPen(Qt::NoPen);
  if (p->brush().style() != Qt::SolidPattern || p->brush().color() != color) p->setBrush(color);
  p->drawRect(r);
}

void CQPainterDC::DoLine(int x0, int y0, int x1, int y1) {
  QPainter* p = ActivePainter();
  if (p == nullptr) return;
  Turn(p, 0);
  UseLinePen(p, Qt::RoundJoin);
  p->drawLine(QPoint(x0, y0), QPoint(x1, y1));
}

void CQPainterDC::DoRectangle(const RECT& r) {
  QPainter* p = ActivePainter();
  if (p == nullptr || r.right <= r.left || r.bottom <= r.top) return;
  const LOGBRUSH& brush = SelectedBrush();
  Turn(p, 0);
  // The fill comes first so that the frame lies over its edge. Any other brush style leaves the
  // inside untouched.
  if (brush.lbStyle == BS_SOLID)
    Fill(p, QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top), ToQColor(brush.lbColor));
  UseLinePen(p, Qt::MiterJoin);
  // The frame runs over the pixels left..right-1 and top..bottom-1.
  if (p->brush().style() != Qt::NoBrush) p->setBrush(Qt::NoBrush);
  // Qt's outline extends one pixel past the given width: for left 0 and right 10 the rectangle is
  // 9 wide and the one-pixel frame covers pixels 0 to 9.
  p->drawRect(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
}

void CQPainterDC::DoTextLine(int x, int y, const std::string& text,
                             const std::vector<int>& underlined, const RECT* clip) {
  QPainter* p = ActivePainter();
  if (p == nullptr) return;
  // An empty clip hides the whole text, so the painter is not touched.
  if (clip != nullptr && (clip->right <= clip->left || clip->bottom <= clip->top)) return;
  const FontEntry& f = Font();
  const LOGFONT& lf = SelectedFont();

  // A text of its own clip on a painter that has one already, or turned and
  // clipped, is drawn as it always was, between a save and a restore. Else
  // the painter stays turned for the next turned text, and the text is placed
  // by its coordinates in the turned frame.
  const int escapement = lf.lfEscapement;
  const bool clipped = clip != nullptr;
  // The save is needed in two cases. Dropping the clip at the end would also drop one the caller
  // had set, and a clip set on a turned painter would turn with it, although the rectangle is
  // meant upright.
  const bool saved = clipped && (escapement != 0 || p->hasClipping());
  QPointF origin(x, y);
  if (saved) {
    // The painter is made upright before the save, so that m_nTurn still matches its transform
    // after the restore. The rotation below bypasses Turn() because the restore undoes it.
    Turn(p, 0);
    p->save();
    p->setClipRect(QRect(clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top),
                   Qt::IntersectClip);
    p->translate(x, y);
    if (escapement != 0) p->rotate(-escapement / 10.0);
    origin = QPointF(0, 0);
  } else {
    Turn(p, escapement);
    if (clipped)
      p->setClipRect(
          QRect(clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top),
          Qt::ReplaceClip);
    // Finds the point that the rotation carries to (x, y). With escapement 900, (100, 200) becomes
    // (-200, 100), which turns back into (100, 200).
    if (escapement != 0) origin = QTransform().rotate(-escapement / 10.0).inverted().map(origin);
  }

  QList<quint32> glyphs;
  QList<QPointF> positions;
  glyphs.reserve(static_cast<qsizetype>(text.size()));
  positions.reserve(static_cast<qsizetype>(text.size()));
  std::vector<double> starts;  // pen position before each character
  if (!underlined.empty()) starts.reserve(text.size());
  double pen = 0;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // Recorded for control characters too, which get no glyph, so that starts is indexed by
    // position in the text and not by glyph.
    if (!underlined.empty()) starts.push_back(pen);
    if (!IsControl(c)) {
      glyphs.push_back(f.glyphs[c]);
      positions.push_back(QPointF(pen, 0));
    }
    // The pen position stays fractional; rounding at each character would let the error grow along
    // the line.
    pen += f.metrics.advance[c];
  }
  const double width = pen;
  const double ascent = f.metrics.ascent;
  auto at = [&](double left, double top, double w, double h) {
    return QRectF(origin.x() + left, origin.y() + top, w, h);
  };

  // Must precede the glyphs, which it would otherwise cover.
  if (GetBkMode() == OPAQUE) Fill(p, at(0, 0, width, f.metrics.height), Qt::white);
  const QColor color = ToQColor(GetTextColor());
  if (f.raw.isValid() && !glyphs.isEmpty()) {
    QGlyphRun run;
    run.setRawFont(f.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    if (!m_bTextPenMade || m_textPen.color() != color) {
      m_textPen = QPen(color);
      m_bTextPenMade = true;
    }
    if (p->pen() != m_textPen) p->setPen(m_textPen);
    // y is the top of the line cell, while a glyph run is placed by its baseline, hence the added
    // ascent.
    p->drawGlyphRun(origin + QPointF(0, ascent), run);
  }
  const double thickness = std::max(f.lineThickness, 1.0);
  // The font gives the middle of the line below the baseline. With ascent 91, position 10 and
  // thickness 6 the underline runs from 98 to 104.
  const double underlineTop = ascent + f.underlinePosition - thickness / 2;
  if (lf.lfUnderline) Fill(p, at(0, underlineTop, width, thickness), color);
  if (lf.lfStrikeOut)
    Fill(p, at(0, ascent - f.strikeOutPosition - thickness / 2, width, thickness), color);
  for (int i : underlined) {
    // Positions outside the text are skipped; starts has one entry per character.
    if (i < 0 || i >= static_cast<int>(text.size())) continue;
    const double advance = f.metrics.advance[static_cast<unsigned char>(text[i])];
    Fill(p, at(starts[i], underlineTop, advance, thickness), color);
  }
  if (saved)
    p->restore();
  else if (clipped)
    // Dropped, not only switched off: the preview starts its next page from
    // the painter's state, and a clip merely switched off there blanks it.
    p->setClipRect(QRect(), Qt::NoClip);
}

BOOL CQPainterDC::DoStretchDib(const RECT& dest, const DibImage& image, const RECT& src) {
  QPainter* p = ActivePainter();
  if (p == nullptr) return FALSE;
  // A deep copy: a preview records the drawing and paints it later, after the
  // decoded pixels are gone.
  const QImage img = QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width,
                            image.height, qsizetype{image.width} * 4, QImage::Format_RGB32)
                         .copy();
  // Upright before the save, so that the restore brings back a transform that m_nTurn describes.
  Turn(p, 0);
  p->save();
  // COLORONCOLOR keeps whole pixels; smoothing would blend the logo's colours.
  p->setRenderHint(QPainter::SmoothPixmapTransform, false);
  p->drawImage(QRect(dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top), img,
               QRect(src.left, src.top, src.right - src.left, src.bottom - src.top));
  p->restore();
  return TRUE;
}

RECT CQPainterDC::DoGetClipBox() {
  QPainter* p = ActivePainter();
  QPaintDevice* d = Device();
  if (p == nullptr || d == nullptr) return kUnboundedClip;
  // A sheet's painter starts at the printable area; the margins around it show too.
  QRectF sheet(0, 0, d->width(), d->height());
  if (auto* paged = dynamic_cast<QPagedPaintDevice*>(d)) {
    const QPageLayout layout = paged->pageLayout();
    const int dpi = d->logicalDpiX();
    // The painter's origin is the corner of the printable area, so the sheet begins at negative
    // coordinates: margins of 100 pixels put its corner at (-100, -100).
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paint = layout.paintRectPixels(dpi);
    sheet = QRectF(full.translated(-paint.topLeft()));
  }
  // The box is wanted in upright logical coordinates, so any rotation must be gone before the
  // transform is inverted.
  Turn(p, 0);
  QRectF box = p->deviceTransform().inverted().mapRect(sheet);
  if (p->hasClipping()) box = box.intersected(p->clipBoundingRect());
  const QRect r = box.toAlignedRect();
  // QRect::right() is the last column inside, while RECT's right lies one past it, hence left plus
  // width.
  return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

int CQPainterDC::DoGetDeviceCaps(int index) {
  QPaintDevice* d = Device();
  // Without a device every index gives 0, which is why MakeFont() raises the resolution to at
  // least 1.
  if (d == nullptr) return 0;
  switch (index) {
    case TECHNOLOGY:
      return dynamic_cast<QPagedPaintDevice*>(d) != nullptr ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZRES:
      return d->width();
    case VERTRES:
      return d->height();
    case RASTERCAPS:
      return RC_BITBLT | RC_STRETCHDIB;
    case LOGPIXELSX:
      return d->logicalDpiX();
    case LOGPIXELSY:
      return d->logicalDpiY();
    default:
      return 0;
  }
}

// ---- the print job ----

int CQPainterDC::DoStartDoc(const std::string& docName) {
  if (m_pJobDevice == nullptr) return 1;
  // Starting a second document while one is being painted counts as a failure. JobResult() keeps
  // such failures in m_bJobFailed, which later successes do not clear.
  if (m_pJobPainter && m_pJobPainter->isActive()) return JobResult(false);
  if (auto* printer = dynamic_cast<QPrinter*>(m_pJobDevice))
    printer->setDocName(ToQString(docName));
  else if (auto* writer = dynamic_cast<QPdfWriter*>(m_pJobDevice))
    writer->setTitle(ToQString(docName));
  m_pJobPainter = std::make_unique<QPainter>();
  // The new painter starts upright. A value left from an earlier one would make Turn() skip a
  // rotation or go back to the old base transform.
  m_nTurn = 0;
  if (!m_pJobPainter->begin(m_pJobDevice)) return JobResult(false);
  m_nPagesStarted = 0;
  return 1;
}

int CQPainterDC::DoStartPage() {
  if (m_pJobDevice == nullptr) return 1;
  if (!m_pJobPainter || !m_pJobPainter->isActive()) return JobResult(false);
  // begin() has already opened the first page, so a new one is asked for from the second call on.
  return JobResult(m_nPagesStarted++ == 0 || m_pJobDevice->newPage());
}

// Nothing is sent to the device here; the page break comes with the next DoStartPage().
int CQPainterDC::DoEndPage() {
  if (m_pJobDevice == nullptr) return 1;
  return JobResult(m_pJobPainter && m_pJobPainter->isActive());
}

int CQPainterDC::DoEndDoc() {
  if (m_pJobDevice == nullptr) return 1;
  if (!m_pJobPainter || !m_pJobPainter->isActive()) return JobResult(false);
  return JobResult(m_pJobPainter->end());
}
