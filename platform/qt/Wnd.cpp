/*
 * Carries out the window calls of a form control on the Qt widget it wraps. The text methods find
 * the widget's class by qobject_cast to choose between text, title and window title, and convert
 * between code page 1252 and QString on the way. CWnd neither checks m_pWidget for null nor
 * deletes it.
 */
#include "platform/qt/Wnd.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "platform/qt/QtText.h"

namespace {

const char* kModalFrameSheet =
    "QLineEdit, QPlainTextEdit { border: 2px outset palette(dark); padding: 0px 1px;"
    " background: palette(base); }";

}  // namespace

void CWnd::EnableWindow(BOOL bEnable) { m_pWidget->setEnabled(bEnable != FALSE); }
BOOL CWnd::IsWindowEnabled() const { return m_pWidget->isEnabled() ? TRUE : FALSE; }
void CWnd::ShowWindow(BOOL bShow) { m_pWidget->setVisible(bShow != FALSE); }
// isHidden() asks about the control's own state, so a control shown on a form that is not yet
// visible counts as visible; isVisible() would say no.
BOOL CWnd::IsWindowVisible() const { return m_pWidget->isHidden() ? FALSE : TRUE; }
void CWnd::SetFocus() { m_pWidget->setFocus(Qt::OtherFocusReason); }
BOOL CWnd::HasFocus() const { return m_pWidget->hasFocus() ? TRUE : FALSE; }

void CWnd::SetWindowText(const std::string& text) {
  if (auto* label = qobject_cast<QLabel*>(m_pWidget)) {
    // Only plain labels lose their mnemonic marks, so GetWindowText gives "Name" after "&Name" was
    // set.
    label->setText(QStringFromCp1252(m_kind == Ctl::Label ? StripMnemonics(text) : text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget)) {
    button->setText(QStringFromCp1252(text));
  } else if (auto* group = qobject_cast<QGroupBox*>(m_pWidget)) {
    group->setTitle(QStringFromCp1252(text));
  } else {
    m_pWidget->setWindowTitle(QStringFromCp1252(text));
  }
}

std::string CWnd::GetWindowText() const {
  if (auto* label = qobject_cast<QLabel*>(m_pWidget)) return Cp1252FromQString(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget))
    return Cp1252FromQString(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(m_pWidget)) return Cp1252FromQString(group->title());
  return Cp1252FromQString(m_pWidget->windowTitle());
}

RECT CWnd::GetRect() const {
  QRect g = m_pWidget->geometry();
  // right and bottom lie one past the last pixel, unlike QRect::right(): x 10 and width 50 give
  // 60, not 59. MoveWindow subtracts the same way, so a rectangle read here can be passed back
  // unchanged.
  return RECT{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

void CWnd::MoveWindow(const RECT& r) {
  m_pWidget->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
  m_pWidget->update();
}

void CWnd::SetModalFrame(BOOL bOn) {
  m_bModalFrame = bOn;
  m_pWidget->setStyleSheet(bOn ? QString::fromLatin1(kModalFrameSheet) : QString());
}

std::string StripMnemonics(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      // "A&&B" gives "A&B" and "&File" gives "File"; an '&' at the very end is dropped.
      if (i + 1 < text.size() && text[i + 1] == '&') {
        out.push_back('&');
        ++i;
      }
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}
