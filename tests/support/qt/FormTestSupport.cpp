/*
 * Shows a form over a statement and drives it with simulated keys and clicks, so that a test goes
 * through the same focus and input handling as a user. The harness points the home folder at a
 * temporary one for its lifetime, and Bind has to come before the functions that type and click.
 */
#include "tests/support/qt/FormTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "platform/core/Codepage.h"
#include "platform/qt/RecordTabPane.h"
#include "platform/qt/RecordTabStrip.h"

// The old values are read here, before the body overwrites them for the destructor to restore.
FormHarness::FormHarness() : m_oldHome(qgetenv("HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME")) {
  qputenv("HOME", m_home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (m_home.path() + "/.config").toUtf8());
}

FormHarness::~FormHarness() {
  qputenv("HOME", m_oldHome);
  if (m_oldConfig.isEmpty())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
}

QString FormHarness::DocumentsFolder() const { return m_home.path() + "/Documents"; }

bool FormHarness::SaveAndReopen(CFormView& view) {
  const std::string path = (m_home.path() + "/statement.fis").toStdString();
  // A failed save skips the opening, and either failure leaves the form without a new initial
  // update.
  if (!doc.OnSaveDocument(path) || !doc.OnOpenDocument(path)) return false;
  view.OnInitialUpdate();
  return true;
}

void FormHarness::Bind(CFormView& view, int width, int height) {
  view.SetDocument(&doc);
  view.OnInitialUpdate();
  view.resize(width, height);
  view.show();
  view.activateWindow();
  // Without an active window the focus events would be missing and later checks would mislead, so
  // the program ends here.
  if (!QTest::qWaitForWindowActive(&view)) qFatal("the form's window never became active");
}

void TypeInto(CFormView& view, int nID, const QString& text) {
  QWidget* w = view.GetDlgItem(nID)->GetWidget();
  view.GotoDlgCtrl(nID);
  if (auto* line = qobject_cast<QLineEdit*>(w)) line->selectAll();
  if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) multi->selectAll();
  // Typing replaces the selected text, but an empty text has no key to do so; Delete clears the
  // field instead.
  if (text.isEmpty()) QTest::keyClick(w, Qt::Key_Delete);
  for (QChar c : text) {
    if (c.unicode() < 0x80)
      QTest::keyClick(w, c.toLatin1());
    else  // no key of its own: the character alone, as an input method gives it
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void FocusOn(CFormView& view, int nID) { view.GotoDlgCtrl(nID); }

QString Shown(const CFormView& view, int nID) {
  return QString::fromStdString(Cp1252ToUtf8(view.GetDlgItem(nID)->GetWindowText()));
}

void ClickOn(CFormView& view, int nID) {
  QWidget* w = view.GetDlgItem(nID)->GetWidget();
  // The point lies 8 pixels from the left edge at half the height, (8, 12) in a control 24 high. A
  // check box wider than its label ignores clicks in the empty part on the right.
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, w->height() / 2));
}

QStringList TabCaptions(const CFormView& view) {
  QStringList captions;
  CTabCtrl* tabs = view.GetTabCtrl(IDC_RECORD_TABS);
  for (int i = 0; i < tabs->GetItemCount(); ++i)
    captions << QString::fromStdString(Cp1252ToUtf8(tabs->GetItemText(i)));
  return captions;
}

void ClickTab(CFormView& view, int index) {
  // The cast is unchecked: the form must have a RecordTabPane under this ID.
  auto* pane = static_cast<RecordTabPane*>(view.GetDlgItem(IDC_RECORD_TABS)->GetWidget());
  RecordTabStrip* strip = pane->Strip();
  QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->TabRect(index).center());
}

void ClickArrow(CFormView& view, int spin, bool up) {
  for (auto* b : view.GetDlgItem(spin)->GetWidget()->findChildren<QToolButton*>())
    if (b->arrowType() == (up ? Qt::UpArrow : Qt::DownArrow)) QTest::mouseClick(b, Qt::LeftButton);
}
