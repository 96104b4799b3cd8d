// The Qt backend: design metrics that do not depend on the device, and what
// lands on the pixels of an image.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/qt/QPainterDC.h"

namespace {

QImage MakeImage(int width, int height, int dpi, QColor fill = Qt::white) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  // An inch is 0.0254 m, so 100 dpi becomes 3937 dots per meter. Qt stores whole dots per meter
  // and rounds back to 100 dpi when a painter asks.
  const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  return image;
}

// An Arial font of the given em height, selected for the lifetime of the object.
class Arial {
 public:
  Arial(CDC& dc, int em, int escapement = 0, int weight = 0) : m_dc(dc) {
    // A negative height asks for the em height, a positive one for the height of the whole line.
    // The escapement is in tenths of a degree, and weight 0 leaves the weight to the default.
    m_font.CreateFont(-em, 0, escapement, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_MODERN, "Arial");
    m_old = m_dc.SelectObject(&m_font);
  }
  // The old font goes back before m_font is destroyed, so the DC is not left with a dead font. An
  // Arial must therefore be declared after its DC and end before it.
  ~Arial() { m_dc.SelectObject(m_old); }

 private:
  CDC& m_dc;
  CFont m_font;
  CFont* m_old;
};

// Half-covered edge pixels are decided by brightness: a grey of 127 counts as dark, 128 does not.
bool Dark(QRgb c) { return qGray(c) < 128; }

// The bounding box of the dark pixels (empty when there are none).
QRect Ink(const QImage& image) {
  // Uniting an empty rectangle with a pixel gives that pixel, so the box needs no special start.
  // The callers that need ink check for an empty result first.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Dark(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

// The right and bottom of a RECT lie just outside it, so the differences are the width and height:
// {50, 50, 350, 150} becomes 300 x 100 at (50, 50), with 349 as its last column.
QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

TEST(QPainterDC, ArialIsLiberationSans) {
  QImage image = MakeImage(10, 10, 96);
  QPainter painter(&image);
  CQPainterDC dc(&painter);
  Arial font(dc, 20);
  // Liberation Sans has the same advance widths as Arial, so text laid out for Arial keeps its
  // widths.
  EXPECT_EQ(dc.SelectedFontFamily(), "Liberation Sans");
}

TEST(QPainterDC, MeasuresWithTheFontsDesignMetrics) {
  QImage image = MakeImage(10, 10, 96);
  QPainter painter(&image);
  CQPainterDC dc(&painter);
  {
    // At an em of 2048 units a unit of the font is a device unit: 'a' advances
    // 1139, a line is the Windows ascent 1854 plus descent 434.
    Arial font(dc, 2048);
    EXPECT_EQ(dc.GetTextExtent("aaaa"), (SIZE{4 * 1139, 1854 + 434}));
    // Windows-1252 beyond ASCII: e acute and the euro sign are as wide as 'a'.
    EXPECT_EQ(dc.GetTextExtent("\xE9\x80").cx, 2 * 1139);
  }
  Arial small(dc, 11);
  // One 'a' is 1139 / 2048 x 11 = 6.118 wide, so ten are 61.18, which gives 61. Rounding each
  // letter first would give 60.
  EXPECT_EQ(dc.GetTextExtent("aaaaaaaaaa").cx, 61);  // 10 x 6.12, not 10 x a hinted 6 or 7
  EXPECT_EQ(dc.GetTextExtent("").cx, 0);
}

TEST(QPainterDC, MeasuresTheSameOnEveryDevice) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string text = "Personal Financial Statement, Schedule 10 & 11";
  // The em height of 8 point type at 1200 dpi: 8 x 1200 / 72 = 133.3, rounded to 133.
  const int em = MulDiv(8, 1200, 72);
  // The painter and the DC live only inside the call, so each device is free again when its
  // measurement is returned.
  auto measure = [&](QPaintDevice* device) {
    QPainter painter(device);
    CQPainterDC dc(&painter);
    Arial font(dc, em, 0, FW_BOLD);
    return dc.GetTextExtent(text);
  };
  QImage image = MakeImage(100, 100, 1200);
  const SIZE onImage = measure(&image);
  // This image has only 96 dpi but is measured with the same em as the others, so a difference
  // could come only from the device.
  QImage screen = MakeImage(100, 100, 96);
  QPdfWriter writer(dir.filePath("writer.pdf"));
  writer.setResolution(1200);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("printer.pdf"));
  printer.setResolution(1200);
  EXPECT_EQ(measure(&writer), onImage);
  EXPECT_EQ(measure(&printer), onImage);
  EXPECT_EQ(measure(&screen), onImage);
  // Guards against sizes that agree only because nothing was measured.
  EXPECT_GT(onImage.cx, 2000);
}

TEST(QPainterDC, DeviceCapsFollowTheDevice) {
  QImage image = MakeImage(800, 1000, 1200);
  {
    QPainter painter(&image);
    CQPainterDC dc(&painter);
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 800);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 1000);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 1200);
    EXPECT_EQ(dc.GetDeviceCaps(RASTERCAPS), RC_BITBLT | RC_STRETCHDIB);
    EXPECT_FALSE(dc.IsPrinting());
  }
  // Declared before the writer and the printer, so the folder is removed only after both have let
  // go of their files.
  QTemporaryDir dir;
  QPdfWriter writer(dir.filePath("caps.pdf"));
  writer.setResolution(1200);
  writer.setPageSize(QPageSize(QPageSize::Letter));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  CQPainterDC job(&writer);  // before StartDoc too
  EXPECT_EQ(job.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
  // With the margins at zero, the whole Letter sheet counts: 8.5 x 1200 = 10200 and 11 x 1200 =
  // 13200.
  EXPECT_EQ(job.GetDeviceCaps(HORZRES), 10200);
  EXPECT_EQ(job.GetDeviceCaps(VERTRES), 13200);
  EXPECT_TRUE(job.IsPrinting());

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("printer.pdf"));
  printer.setResolution(1200);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  QPainter painter(&printer);
  CQPainterDC dc(&painter);
  // The printable area, inside the margins.
  EXPECT_EQ(dc.GetDeviceCaps(HORZRES), printer.width());
  EXPECT_LT(dc.GetDeviceCaps(HORZRES), 10200);
  // The side margins together take less than 1200 dots, which is one inch.
  EXPECT_GT(dc.GetDeviceCaps(HORZRES), 9000);
  EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
  EXPECT_TRUE(dc.IsPrinting());
}

TEST(QPainterDC, ClipBoxIsTheWholeSheetWithinThePaintersClip) {
  QImage image = MakeImage(800, 1000, 100);
  {
    QPainter painter(&image);
    CQPainterDC dc(&painter);
    RECT box;
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 800, 1000}));
    painter.setClipRect(QRect(100, 200, 50, 60));
    dc.GetClipBox(&box);
    // The clip of 50 x 60 at (100, 200) comes back with exclusive edges, 100 + 50 = 150 and 200 +
    // 60 = 260.
    EXPECT_EQ(box, (RECT{100, 200, 150, 260}));
    painter.translate(10, 20);
    dc.GetClipBox(&box);
    // The box is given in the painter's current coordinates. Moving the origin by (10, 20) leaves
    // the clip where it is on the image but lowers its numbers: 100 becomes 90 and 200 becomes
    // 180.
    EXPECT_EQ(box, (RECT{90, 180, 140, 240}));
  }
  // A printer's painter starts at the printable area; the margins show too.
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("printer.pdf"));
  printer.setResolution(1200);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  // Four different margins, so a mix-up of sides would show in the numbers.
  printer.setPageMargins(QMarginsF(10, 20, 30, 40), QPageLayout::Millimeter);
  QPainter painter(&printer);
  CQPainterDC dc(&painter);
  RECT box;
  dc.GetClipBox(&box);
  const QMargins margins = printer.pageLayout().marginsPixels(1200);
  ASSERT_GT(margins.left(), 0);
  // The origin is the corner of the printable area, so the sheet begins at negative coordinates:
  // 10 mm at 1200 dpi is about 472 dots, and the left edge lies that far below zero.
  EXPECT_EQ(box.left, -margins.left());
  EXPECT_EQ(box.top, -margins.top());
  EXPECT_EQ(box.right - box.left, 10200);
  EXPECT_EQ(box.bottom - box.top, 13200);
}

TEST(QPainterDC, TextLandsInItsRectangle) {
  QImage image = MakeImage(400, 200, 100);
  RECT rc{50, 50, 350, 150};
  SIZE extent;
  {
    // The inner scope ends the painter before the pixels are read. The other image tests do the
    // same or call end().
    QPainter painter(&image);
    CQPainterDC dc(&painter);
    Arial font(dc, 30);
    extent = dc.GetTextExtent("Wortholio");
    dc.DrawText("Wortholio", &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  const QRect ink = Ink(image);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(ToQRect(rc).contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width();
  EXPECT_LE(std::abs(ink.center().x() - 200), 3);
  // The vertical tolerance is wider because the line's full height is centred, including room for
  // descenders that this word does not have.
  EXPECT_LE(std::abs(ink.center().y() - 100), 8);
  EXPECT_LE(ink.width(), extent.cx);
  // The ink is slightly narrower than the measured advance, because the first and last letters
  // have blank space at their sides.
  EXPECT_GE(ink.width(), extent.cx - 6);
}

TEST(QPainterDC, DrawTextClipsToItsRectangleUnlessNoClip) {
  const RECT rc{50, 50, 100, 80};
  for (UINT noclip : {0u, DT_NOCLIP}) {
    QImage image = MakeImage(400, 200, 100);
    {
      QPainter painter(&image);
      CQPainterDC dc(&painter);
      Arial font(dc, 20);
      // DrawText takes a pointer to a rectangle it may change, so each pass works on a copy and rc
      // stays as the reference.
      RECT r = rc;
      dc.DrawText("A text far wider than its box", &r, DT_SINGLELINE | DT_VCENTER | noclip);
    }
    const QRect ink = Ink(image);
    ASSERT_FALSE(ink.isEmpty());
    // One check serves both passes: without the flag the ink must stay inside the box, and with
    // DT_NOCLIP it must run out of it.
    EXPECT_EQ(ToQRect(rc).contains(ink), noclip == 0) << "right edge of ink " << ink.right();
  }
}

TEST(QPainterDC, RotatedTextRunsUpwardFromItsAnchor) {
  QImage image = MakeImage(300, 400, 100);
  SIZE extent;
  {
    QPainter painter(&image);
    CQPainterDC dc(&painter);
    // An escapement of 900 tenths is 90 degrees, counted counterclockwise, so the text reads
    // upward.
    Arial font(dc, 20, 900);
    extent = dc.GetTextExtent("Schedule");
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(100, 300, "Schedule");
  }
  const QRect ink = Ink(image);
  ASSERT_FALSE(ink.isEmpty());
  // The line fills the strip from x to x + its height, reading from y upward.
  EXPECT_GE(ink.left(), 100);
  // The extent is measured along the text, so after the turn cy limits the width on the image and
  // cx the height.
  EXPECT_LE(ink.right(), 100 + extent.cy);
  EXPECT_LE(ink.bottom(), 300);
  EXPECT_GE(ink.top(), 300 - extent.cx - 1);
  // Upright text would be only about one line high, so covering most of the advance shows that the
  // text really was turned.
  EXPECT_GE(ink.height(), extent.cx * 8 / 10);
}

TEST(QPainterDC, OpaqueTextFillsItsCellWhite) {
  // The blue ground tells a cell filled with white from one that was left untouched.
  QImage image = MakeImage(200, 200, 100, QColor(0, 0, 255));
  {
    QPainter painter(&image);
    CQPainterDC dc(&painter);
    Arial font(dc, 20);
    dc.TextOut(10, 10, "ab");  // a new DC is OPAQUE
    dc.SetBkMode(TRANSPARENT);
    // A line at this size is about 22 pixels high, so the text at y = 60 does not touch the cell
    // at y = 10.
    dc.TextOut(10, 60, "ab");
  }
  // The top left of a cell is inside the line but above every glyph.
  EXPECT_EQ(image.pixel(11, 11), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(11, 61), qRgb(0, 0, 255));
}

TEST(QPainterDC, PrefixUnderlinesItsCharacter) {
  auto inkOf = [](const std::string& text, UINT format) {
    QImage image = MakeImage(200, 100, 100);
    QPainter painter(&image);
    CQPainterDC dc(&painter);
    Arial font(dc, 30);
    RECT rc{10, 10, 190, 90};
    dc.DrawText(text, &rc, format);
    // The painter is still in scope at the return, so it is ended by hand before the image is
    // read.
    painter.end();
    return Ink(image);
  };
  const QRect plain = inkOf("o", 0);
  const QRect prefixed = inkOf("&o", 0);
  EXPECT_GT(prefixed.bottom(), plain.bottom());
  // The '&' takes no space of its own, so the letter starts at the same place in both images.
  EXPECT_LE(std::abs(prefixed.left() - plain.left()), 2);  // the underline spans the advance
  EXPECT_GT(inkOf("&o", DT_NOPREFIX).width(), plain.width() * 2);  // the '&' is drawn
}

TEST(QPainterDC, RectanglesFillTheirInsideAndFrameLeftToRightMinusOne) {
  QImage image = MakeImage(100, 100, 100);
  {
    QPainter painter(&image);
    CQPainterDC dc(&painter);
    CBrush gray;
    gray.CreateSolidBrush(RGB(127, 127, 127));
    CBrush* old = dc.SelectObject(&gray);
    dc.Rectangle(10, 10, 30, 40);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(50, 50, 70, 70);
    // The DC lives longer than the brush, which is destroyed first when the scope ends, so the old
    // brush is selected again.
    dc.SelectObject(old);
  }
  EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
  // The right and bottom edges are exclusive: Rectangle(10, 10, 30, 40) has its last frame pixels
  // at x = 29 and y = 39, and column 30 stays white.
  EXPECT_EQ(image.pixel(29, 39), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(29, 20), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(30, 20), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(20, 40), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(20, 25), qRgb(127, 127, 127));
  EXPECT_EQ(image.pixel(60, 60), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(50, 60), qRgb(0, 0, 0));
}

TEST(QPainterDC, LinesAreAsThickAsThePen) {
  for (int width : {1, 2, 4}) {
    QImage image = MakeImage(100, 100, 100);
    {
      QPainter painter(&image);
      CQPainterDC dc(&painter);
      CPen pen;
      pen.CreatePen(PS_SOLID, width, RGB(0, 0, 0));
      CPen* old = dc.SelectObject(&pen);
      dc.MoveTo(10, 50);
      dc.LineTo(90, 50);
      dc.SelectObject(old);
    }
    int dark = 0;
    // Counts the dark pixels in one column through the middle of the line, away from its ends. A
    // blurred or shifted edge would change the count.
    for (int y = 0; y < 100; ++y) dark += Dark(image.pixel(50, y)) ? 1 : 0;
    EXPECT_EQ(dark, width);
  }
}

// A paint device whose engine keeps every image drawn on it, as print preview does.
class KeepingEngine : public QPaintEngine {
 public:
  // Claiming all features keeps QPainter from emulating a drawing call by others, so the image
  // reaches drawImage as it was given.
  KeepingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF&, const QImage& image, const QRectF&,
                 Qt::ImageConversionFlags) override {
    // Copying a QImage shares its pixels. An image wrapped around a foreign buffer still points
    // into that buffer here, which is the case the bitmap test has to catch.
    images.push_back(image);
  }
  Type type() const override { return QPaintEngine::User; }
  std::vector<QImage> images;
};

class KeepingDevice : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
      case PdmHeight:
        return 200;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 100;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        // This metric is the pixel ratio multiplied by a fixed factor, so the factor itself stands
        // for a ratio of 1.
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default:
        return 0;
    }
  }
  // Mutable because paintEngine() is const but must return a pointer the painter can draw through.
  mutable KeepingEngine engine;
};

TEST(QPainterDC, StretchDIBitsScalesTheBitmapIntoItsRectangle) {
  // 2 x 2, 24 bits, bottom-up: the stored first row is the bottom one.
  std::vector<std::uint8_t> info(40, 0);
  info[0] = 40;
  info[4] = 2;
  info[8] = 2;
  info[12] = 1;
  info[14] = 24;
  // Rows of a DIB are padded to a multiple of four bytes: two pixels of three bytes make 6, padded
  // to 8. The bytes of a pixel run blue, green, red.
  const std::vector<std::uint8_t> bits = {
      0,   0, 255, 0,   255, 0,   0, 0,  // bottom: red, green, padding
      255, 0, 0,   255, 255, 255, 0, 0,  // top: blue, white, padding
  };
  QImage image = MakeImage(200, 200, 100, Qt::black);
  {
    QPainter painter(&image);
    CQPainterDC dc(&painter);
    dc.SetStretchBltMode(COLORONCOLOR);
    EXPECT_EQ(dc.StretchDIBits(10, 10, 100, 100, 0, 0, 2, 2, bits.data(), bits.size(), info.data(),
                               info.size(), DIB_RGB_COLORS, SRCCOPY),
              2);
  }
  // Each of the four pixels fills 50 x 50, from 10 to 60 and from 60 to 110, so 35 and 85 are the
  // middles. The point at x = 115 lies outside and stays black.
  EXPECT_EQ(image.pixel(35, 35), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(85, 35), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(35, 85), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(85, 85), qRgb(0, 255, 0));
  EXPECT_EQ(image.pixel(115, 50), qRgb(0, 0, 0));

  // Print preview keeps the images it is given and paints them later: the
  // bitmap must not point into pixels that are freed when the call returns.
  KeepingDevice keeping;
  {
    QPainter painter(&keeping);
    CQPainterDC dc(&painter);
    dc.StretchDIBits(10, 10, 100, 100, 0, 0, 2, 2, bits.data(), bits.size(), info.data(),
                     info.size(), DIB_RGB_COLORS, SRCCOPY);
  }
  std::vector<std::vector<std::uint32_t>> reuse;  // takes over freed blocks of that size
  reuse.reserve(16);
  // Four 32-bit values take 16 bytes, as much as a 2 x 2 image with 32-bit pixels. The reserve
  // above keeps the outer list from moving while it is filled.
  for (int i = 0; i < 16; ++i) reuse.emplace_back(4, 0x00808080u);
  // A fatal check, because the next line reads the first image.
  ASSERT_EQ(keeping.engine.images.size(), 1u);
  const QImage& kept = keeping.engine.images[0];
  EXPECT_EQ(kept.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(kept.pixel(1, 1), qRgb(0, 255, 0));
}

int CountPdfPages(const QString& path) {
  // Returns -1 for a file that cannot be opened, which no page count equals.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QString content = QString::fromLatin1(file.readAll());
  // The (?!s) leaves out the "/Type /Pages" entries of the page tree. The count relies on page
  // entries standing uncompressed in the file; reading as Latin-1 turns each byte into one
  // character, so binary parts do no harm.
  return static_cast<int>(content.count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

TEST(QPainterDC, RunsAPrintJobOfItsOwnOnAPdfWriter) {
  QTemporaryDir dir;
  const QString path = dir.filePath("job.pdf");
  {
    QPdfWriter writer(path);
    writer.setResolution(300);
    // Built on the device instead of on a painter, so the DC runs the job itself through StartDoc,
    // StartPage, EndPage and EndDoc.
    CQPainterDC dc(&writer);
    dc.MoveTo(0, 0);
    dc.LineTo(10, 10);  // no document yet: nothing happens
    DOCINFO di;
    di.lpszDocName = "Blank Personal Financial Statement";
    ASSERT_GT(dc.StartDoc(&di), 0);
    for (int page = 0; page < 3; ++page) {
      EXPECT_GT(dc.StartPage(), 0);
      RECT rc{100, 100, 1000, 200};
      dc.DrawText("Page", &rc, DT_SINGLELINE);
      EXPECT_GT(dc.EndPage(), 0);
    }
    EXPECT_GT(dc.EndDoc(), 0);
    // The job is already closed, so a second EndDoc reports an error.
    EXPECT_EQ(dc.EndDoc(), SP_ERROR);
  }
  // Counted after the scope has destroyed the DC and the writer, when the file is complete.
  EXPECT_EQ(CountPdfPages(path), 3);
}

}  // namespace
