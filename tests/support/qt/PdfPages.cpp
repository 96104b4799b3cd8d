/*
 * Asks the poppler command-line tools about a PDF and, for the page count alone, searches the raw
 * bytes when they are not installed.
 */
#include "tests/support/qt/PdfPages.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

bool HavePoppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

int PdfPageCount(const QString& path) {
  if (!QFile::exists(path)) return -1;
  if (HavePoppler()) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    // A failed start, 30 s without an end or a non-zero exit code gives -1; the search below is
    // not tried then.
    if (!info.waitForFinished(30000) || info.exitCode() != 0) return -1;
    QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                             QRegularExpression::MultilineOption);
    auto match = pages.match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  // The lookahead counts "/Type /Page" but passes over "/Type /Pages", the node that groups pages.
  QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  int n = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next()) ++n;
  return n;
}

QString PdfPageText(const QString& path, int page) {
  if (!HavePoppler()) return QString();
  QProcess text;
  // The same number as first and last page limits the output to that page; "-" sends it to stdout.
  text.start(QStringLiteral("pdftotext"),
             {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
              QString::number(page), path, QStringLiteral("-")});
  if (!text.waitForFinished(30000)) return QString();
  return QString::fromUtf8(text.readAllStandardOutput());
}
