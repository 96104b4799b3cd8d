#pragma once
// Reading back what a test printed to PDF.
#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

// The number of pages of a PDF: pdfinfo's count where poppler is installed,
// else the page objects in the file; -1 when the file cannot be read.
int PdfPageCount(const QString& path);
// The text of one page (pdftotext), or "" without poppler.
QString PdfPageText(const QString& path, int page);
// A word of a page and its box, in points from the page's top left.
struct PdfWord {
  QString text;
  QRectF box;
};
// The words of one page in reading order (pdftotext -bbox); none without poppler.
std::vector<PdfWord> PdfPageWords(const QString& path, int page);
// One page in grey at dpi dots per inch (pdftoppm); a null image without poppler.
QImage PdfPageImage(const QString& path, int page, int dpi);
bool HavePoppler();
