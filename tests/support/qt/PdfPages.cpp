#include "tests/support/qt/PdfPages.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

bool HavePoppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

int PdfPageCount(const QString& path) {
  if (!QFile::exists(path)) return -1;
  if (HavePoppler()) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(30000) || info.exitCode() != 0) return -1;
    QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                             QRegularExpression::MultilineOption);
    auto match = pages.match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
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

QImage PdfPageImage(const QString& path, int page, int dpi) {
  if (!HavePoppler()) return QImage();
  QProcess render;
  render.start(
      QStringLiteral("pdftoppm"),
      {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
       QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), path});
  if (!render.waitForFinished(30000) || render.exitCode() != 0) return QImage();
  QImage image;
  image.loadFromData(render.readAllStandardOutput(), "PGM");
  return image;
}
