#pragma once
// What the Qt print tests share: answering a modal dialog from the event loop,
// and counting the pages of a PDF.
#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <functional>

// Runs act on the first modal dialog of type T that opens; gives up after 20 s.
template <class T>
void WhenModal(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, clock, act] {
    T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dialog == nullptr && clock->elapsed() < 20000) return;
    timer->stop();
    timer->deleteLater();
    delete clock;
    if (dialog != nullptr) act(dialog);
  });
  timer->start();
}

// The number of pages of a PDF: pdfinfo's count where poppler is installed,
// else the page objects in the file; -1 when the file cannot be read.
int PdfPageCount(const QString& path);
// The text of one page (pdftotext), or "" without poppler.
QString PdfPageText(const QString& path, int page);
bool HavePoppler();
