#pragma once
// Answering the modal dialogs a test brings up, from the event loop, so that
// nothing waits for a person. Message boxes and Save As of the services double
// are answered from its queues (FakeServices) instead.
#include <QApplication>
#include <functional>

class QWidget;

// Every 10 ms while a modal widget is up, hands it to take, which says whether
// the watch is done (it is paused while take runs, so a dialog that take opens
// is not taken twice). A watch with a limit gives up after that many ms; none
// lives longer than its owner.
void WatchModals(QObject* owner, int limitMs, const std::function<bool(QWidget*)>& take);

// Runs act on the first modal dialog of type T that opens; gives up after 20 s.
template <class T>
void WhenModal(std::function<void(T*)> act) {
  WatchModals(qApp, 20000, [act](QWidget* modal) {
    T* dialog = qobject_cast<T*>(modal);
    if (dialog != nullptr) act(dialog);
    return dialog != nullptr;
  });
}

// Cancels every modal dialog that opens while it lives (the system print
// dialog of a print command, say).
class DialogCanceller {
 public:
  DialogCanceller();
  int Cancelled() const { return m_nCancelled; }

 private:
  QObject m_watches;
  int m_nCancelled = 0;
};
