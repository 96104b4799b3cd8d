#include "platform/qt/Edit.h"

#include <QPalette>
#include <algorithm>

#include "platform/qt/QtText.h"

namespace {

// CR LF inside the document, LF inside the widget.
QString LinesToQt(const std::string& cp1252) {
  QString s = QStringFromCp1252(cp1252);
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}
std::string LinesFromQt(const QString& s) {
  std::string lf = Cp1252FromQString(s);
  std::string out;
  out.reserve(lf.size() + 8);
  for (char c : lf) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace

bool RefusedByTyping(Typing typing, const QLineEdit& edit, const QKeyEvent* e) {
  if (typing == Typing::Any) return false;
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString t = e->text();
  if (t.isEmpty()) return false;
  // A point already there counts unless the typing replaces it.
  QString kept = edit.text();
  if (edit.hasSelectedText()) kept.remove(edit.selectionStart(), edit.selectedText().size());
  bool point = kept.contains(QLatin1Char('.'));
  for (QChar c : t) {
    if (!c.isPrint()) return false;
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
    if (typing == Typing::Digits) return true;
    if (c == QLatin1Char(',')) continue;
    if (c != QLatin1Char('.') || point) return true;
    point = true;
  }
  return false;
}

void ShowReadOnly(QWidget* edit, bool bReadOnly) {
  if (auto* line = qobject_cast<QLineEdit*>(edit)) line->setReadOnly(bReadOnly);
  if (auto* multi = qobject_cast<QPlainTextEdit*>(edit)) multi->setReadOnly(bReadOnly);
  if (!bReadOnly) {
    if (edit->focusPolicy() == Qt::NoFocus) edit->setFocusPolicy(Qt::StrongFocus);
    if (edit->testAttribute(Qt::WA_SetPalette)) edit->setPalette(QPalette());
    return;
  }
  edit->setFocusPolicy(Qt::NoFocus);
  QPalette palette = edit->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
  edit->setPalette(palette);
}

void CEdit::SetLimitText(UINT nMax) {
  m_nLimit = nMax;
  if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) {
    line->setMaxLength(nMax == 0 ? 32767 : static_cast<int>(nMax));
  } else if (auto* multi = dynamic_cast<FormMultiEdit*>(GetWidget())) {
    multi->SetLimit(static_cast<int>(nMax));
  }
}

void CEdit::SetReadOnly(BOOL bReadOnly) { ShowReadOnly(GetWidget(), bReadOnly != FALSE); }

BOOL CEdit::IsReadOnly() const {
  if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) return line->isReadOnly();
  if (auto* multi = qobject_cast<QPlainTextEdit*>(GetWidget())) return multi->isReadOnly();
  return FALSE;
}

void CEdit::SetWindowText(const std::string& text) {
  if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) {
    QString t = QStringFromCp1252(text);
    // A longer text than the limit (from a file) is shown whole, not cut.
    int limit = m_nLimit == 0 ? 32767 : static_cast<int>(m_nLimit);
    line->setMaxLength(std::max(limit, static_cast<int>(t.size())));
    line->setText(t);
    // A field being typed in keeps the caret at the end of its new text.
    if (line->hasFocus())
      line->end(false);
    else
      line->setCursorPosition(0);
  } else if (auto* multi = dynamic_cast<FormMultiEdit*>(GetWidget())) {
    multi->SetTextAsIs(LinesToQt(text));
  }
}

std::string CEdit::GetWindowText() const {
  if (auto* line = qobject_cast<QLineEdit*>(GetWidget())) return Cp1252FromQString(line->text());
  if (auto* multi = qobject_cast<QPlainTextEdit*>(GetWidget()))
    return LinesFromQt(multi->toPlainText());
  return std::string();
}

std::string CEdit::GetWindowText(std::size_t nBuffer) const {
  std::string text = GetWindowText();
  if (nBuffer == 0) return std::string();
  if (text.size() > nBuffer - 1) text.resize(nBuffer - 1);
  return text;
}
