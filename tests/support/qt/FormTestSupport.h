#pragma once
// A statement, the services double and a shown, active form for each test:
// focus events only reach a window that is active.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "document/WortholioDoc.h"
#include "forms/FormView.h"
#include "tests/support/FakeServices.h"

class FormHarness {
 public:
  // The home folder (and so the documents folder) is a fresh temporary folder.
  FormHarness();
  ~FormHarness();

  // Creates, binds and shows a form of the given size, waiting until it is active.
  template <class View>
  std::unique_ptr<View> Open(int width = 540, int height = 480) {
    auto view = std::make_unique<View>(nullptr);
    Bind(*view, width, height);
    return view;
  }
  void Bind(CFormView& view, int width, int height);

  QString DocumentsFolder() const;
  // Saves the statement to a file and opens it again, as File Save and File
  // Open do; the form then gets its initial update again. False when either failed.
  bool SaveAndReopen(CFormView& view);

  FakeServices services;
  CWortholioDoc doc;

 private:
  QTemporaryDir m_home;
  QByteArray m_oldHome, m_oldConfig;
};

// Types text into a control as the user would: focus, select all, keys.
void TypeInto(CFormView& view, int nID, const QString& text);
// Moves the focus to another control, so that the one focused loses it.
void FocusOn(CFormView& view, int nID);
QString Shown(const CFormView& view, int nID);
// A mouse click in the middle of a button or box.
void ClickOn(CFormView& view, int nID);
// The captions of a tabbed form's tabs, and a click on one of them.
QStringList TabCaptions(const CFormView& view);
void ClickTab(CFormView& view, int index);
// A click on the up or down arrow of an up/down control.
void ClickArrow(CFormView& view, int spin, bool up);
