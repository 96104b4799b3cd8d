/*
 * Runs the Poppler command line tools as child processes and parses what they write to standard
 * output. Without the tools the text, word and image functions return empty results, while the
 * page count falls back on scanning the file. An empty result can thus also mean a missing tool,
 * which HavePoppler tells apart. Pages count from 1, and giving the same number as first and last
 * picks a single page.
 */
#include "tests/support/qt/PdfPages.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

bool HavePoppler() {
  // All three must be found: with pdfinfo alone, even the page count is made by scanning.
  return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

int PdfPageCount(const QString& path) {
  if (!QFile::exists(path)) return -1;
  if (HavePoppler()) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    // The wait also returns false when the program could not be started.
    if (!info.waitForFinished(30000) || info.exitCode() != 0) return -1;
    // The count stands on a line of its own within the output, so ^ has to match at each line
    // start.
    QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                             QRegularExpression::MultilineOption);
    auto match = pages.match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  // The lookahead passes over "/Type /Pages", the nodes of the page tree, and accepts "/Type
  // /Page" before a space or a slash. Only objects that stand uncompressed in the file are seen.
  QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  int n = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next()) ++n;
  return n;
}

QString PdfPageText(const QString& path, int page) {
  if (!HavePoppler()) return QString();
  QProcess text;
  text.start(QStringLiteral("pdftotext"),
             {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
              QString::number(page), path, QStringLiteral("-")});
  if (!text.waitForFinished(30000)) return QString();
  return QString::fromUtf8(text.readAllStandardOutput());
}

std::vector<PdfWord> PdfPageWords(const QString& path, int page) {
  std::vector<PdfWord> words;
  if (!HavePoppler()) return words;
  QProcess text;
  text.start(QStringLiteral("pdftotext"),
             {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
              QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
  if (!text.waitForFinished(30000)) return words;
  // A word with xMin 72, yMin 90.5, xMax 101.2 and yMax 102.5 becomes a box at (72, 90.5), 29.2
  // wide and 12 high.
  const QRegularExpression word(
      QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                     "yMax=\"([\\d.]+)\">([^<]*)</word>"));
  const QString html = QString::fromUtf8(text.readAllStandardOutput());
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
    QString shown = m.captured(5);
    // The ampersand is decoded last; done first, it would turn the page text "&lt;", written as
    // "&amp;lt;", into "<".
    shown.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    words.push_back({shown, QRectF(topLeft, bottomRight)});
  }
  return words;
}

QImage PdfPageImage(const QString& path, int page, int dpi) {
  if (!HavePoppler()) return QImage();
  QProcess render;
  // With no output name pdftoppm writes the image to standard output, and -gray makes it the PGM
  // that is loaded below.
  render.start(
      QStringLiteral("pdftoppm"),
      {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
       QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), path});
  if (!render.waitForFinished(30000) || render.exitCode() != 0) return QImage();
  QImage image;
  image.loadFromData(render.readAllStandardOutput(), "PGM");
  return image;
}
