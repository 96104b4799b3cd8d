#pragma once
// The CDC of the Qt program, on a QPainter: printers, PDF files, the print
// preview and the screen.
//
// Text is measured with the font's design metrics, unhinted and without
// kerning, and drawn glyph by glyph at those advances, so a text measures the
// same on every device and resolution: QFont pixel size = the em height in
// device units. Line height = the font's Windows ascent + descent (OS/2
// table), as the original measured. "Arial" resolves through fontconfig
// (Liberation Sans on Debian).
#include <QPen>
#include <QRawFont>
#include <QString>
#include <QTransform>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/core/DC.h"

class QPainter;
class QPaintDevice;
class QPagedPaintDevice;

class CQPainterDC : public CDC {
 public:
  // Draws with a painter that the caller has begun and will end (a page of the
  // print loop, the preview, a widget). StartDoc and the page calls do nothing.
  // IsPrinting is TRUE on a printer or PDF writer.
  explicit CQPainterDC(QPainter* painter);
  // A print job of its own on a printer or PDF writer: StartDoc names the
  // document and begins painting, StartPage moves to a new sheet from the
  // second page on, EndDoc finishes the file or job.
  explicit CQPainterDC(QPagedPaintDevice* device);
  ~CQPainterDC() override;

  // The family the selected font resolved to.
  QString SelectedFontFamily();
  // TRUE when a call of the print job of its own failed (the device refused it).
  BOOL JobFailed() const { return m_bJobFailed; }

 protected:
  const FontMetrics& GetFontMetrics() override;
  void DoLine(int x0, int y0, int x1, int y1) override;
  void DoRectangle(const RECT& rect) override;
  void DoTextLine(int x, int y, const std::string& text, const std::vector<int>& underlined,
                  const RECT* clip) override;
  BOOL DoStretchDib(const RECT& dest, const DibImage& image, const RECT& src) override;
  int DoGetDeviceCaps(int index) override;
  RECT DoGetClipBox() override;
  int DoStartDoc(const std::string& docName) override;
  int DoStartPage() override;
  int DoEndPage() override;
  int DoEndDoc() override;
  void OnFontChanged() override { m_pFont = nullptr; }

 private:
  int JobResult(bool ok) {
    if (!ok) m_bJobFailed = TRUE;
    return ok ? 1 : SP_ERROR;
  }
  BOOL m_bJobFailed = FALSE;
  struct FontEntry {
    QRawFont raw;  // invalid when no font could be found: nothing is drawn
    FontMetrics metrics;
    std::array<quint32, 256> glyphs{};
    double underlinePosition = 0;  // below the baseline
    double lineThickness = 1;
    double strikeOutPosition = 0;  // above the baseline
  };
  using FontKey = std::tuple<int, int, int, std::string>;

  const FontEntry& Font();
  FontEntry MakeFont(const LOGFONT& lf);
  QPainter* ActivePainter() const;
  // Gives the painter the selected pen for lines and frames, unless it has it.
  void UseLinePen(QPainter* p, Qt::PenJoinStyle join);
  // Turns the painter to a font's escapement (tenths of a degree; 0 upright),
  // unless it is turned so already.
  void Turn(QPainter* p, int escapement);
  // Fills a rectangle in a colour, without a frame.
  void Fill(QPainter* p, const QRectF& rect, const QColor& color);
  QPaintDevice* Device() const;

  QPainter* m_pPainter = nullptr;  // not owned
  QPagedPaintDevice* m_pJobDevice = nullptr;
  std::unique_ptr<QPainter> m_pJobPainter;
  int m_nPagesStarted = 0;
  std::map<FontKey, FontEntry> m_fonts;
  const FontEntry* m_pFont = nullptr;
  // The pen made last for lines, and what it was made from.
  QPen m_linePen;
  LOGPEN m_linePenKey{};
  Qt::PenJoinStyle m_linePenJoin = Qt::MiterJoin;
  bool m_bLinePenMade = false;
  QPen m_textPen;  // the last text colour's
  bool m_bTextPenMade = false;
  int m_nTurn = 0;             // the escapement the painter is turned to
  QTransform m_baseTransform;  // the painter's own, while turned
};
