/*
 * Polls for modal dialogs with a timer, which goes on firing in a dialog's own event loop, so a
 * test can answer a dialog while the call that opened it is still blocked.
 */
#include "tests/support/qt/Dialogs.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

void WatchModals(QObject* owner, int limitMs, const std::function<bool(QWidget*)>& take) {
  auto* timer = new QTimer(owner);
  QElapsedTimer clock;
  clock.start();
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, limitMs, take] {
    // A limit of 0 watches for as long as the owner lives.
    if (limitMs > 0 && clock.elapsed() >= limitMs) {
      timer->stop();
      timer->deleteLater();
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    timer->stop();
    if (take(modal))
      timer->deleteLater();
    else
      timer->start();
  });
  timer->start();
}

DialogCanceller::DialogCanceller() {
  WatchModals(&m_watches, 0, [this](QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      ++m_nCancelled;
      dialog->reject();
    }
    return false;
  });
}
