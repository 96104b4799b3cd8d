/*
 * Edits long single-line texts through a window: the QLineEdit holds one stretch, while m_before
 * and m_after hold the text on either side. Joined in order, the three are the whole text. Keys
 * and input methods run through AsWhole, which lets a fully selected window stand for the whole
 * text and then has FollowCaret move the window if the caret nears hidden text. CEdit sets texts,
 * limits and the read-only look on these widgets, and for multi-line edits converts the line ends.
 */
#include "platform/qt/Edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/qt/QtText.h"

namespace {

// CR LF inside the document, LF inside the widget.
QString LinesToQt(const std::string& cp1252) {
  QString s = QStringFromCp1252(cp1252);
  // Pairs go first; replacing single CRs first would turn each CR LF into two line ends.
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

// True means the key is to be refused. Digits pass in both restricted modes, commas and one point
// only for amounts. Keys without text and Ctrl, Alt or Meta combinations pass, as they are
// commands.
bool RefusedByTyping(Typing typing, const QLineEdit& edit, const QKeyEvent* e) {
  if (typing == Typing::Any) return false;
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString t = e->text();
  if (t.isEmpty()) return false;
  // A point already there counts unless the typing replaces it.
  QString kept = edit.text();
  // In "12.5" a second point is refused, but with "2.5" selected only "1" is kept and the point
  // passes.
  if (edit.hasSelectedText()) kept.remove(edit.selectionStart(), edit.selectedText().size());
  bool point = kept.contains(QLatin1Char('.'));
  for (QChar c : t) {
    // Backspace, Return and the like carry unprintable text and must still reach the edit.
    if (!c.isPrint()) return false;
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
    if (typing == Typing::Digits) return true;
    if (c == QLatin1Char(',')) continue;
    if (c != QLatin1Char('.') || point) return true;
    point = true;
  }
  return false;
}

void FormLineEdit::SetWholeText(const std::string& text) {
  const bool whole = text.size() <= static_cast<std::size_t>(kWindow);
  m_before.clear();
  m_after = whole ? std::string() : text.substr(kWindow);
  // The limit depends on what is hidden and setText cuts at it, so m_before and m_after must be
  // set first.
  ApplyMaxLength();
  setText(QStringFromCp1252(whole ? text : text.substr(0, kWindow)));
}

std::string FormLineEdit::WholeText() const {
  return m_before + Cp1252FromQString(text()) + m_after;
}

void FormLineEdit::SetWholeMaxLength(int n) {
  m_wholeMax = n;
  ApplyMaxLength();
}

void FormLineEdit::ApplyMaxLength() {
  const qsizetype hidden = Before() + static_cast<qsizetype>(m_after.size());
  // With a limit of 1000 and 700 characters hidden, the window may hold 300; the result is never
  // below 1.
  setMaxLength(static_cast<int>(std::max<qsizetype>(m_wholeMax - hidden, 1)));
}

void FormLineEdit::HomeOfWhole() {
  if (!m_before.empty()) MoveWindow(0);
  home(false);
}

void FormLineEdit::EndOfWhole() {
  if (!m_after.empty()) MoveWindow(WholeLength());
  end(false);
}

bool FormLineEdit::WindowWhollySelected() const {
  return hasSelectedText() && selectionLength() == text().size();
}

// Runs an editing action. If the window was wholly selected and its text changed, the hidden parts
// count as selected too and are dropped: typing "x" leaves just "x". Selection and text are read
// beforehand because the action alters both.
template <class Handle>
void FormLineEdit::AsWhole(Handle handle) {
  const bool whole = HasHidden() && WindowWhollySelected();
  const QString window = text();
  handle();
  if (whole && text() != window) {
    m_before.clear();
    m_after.clear();
    ApplyMaxLength();
  }
  FollowCaret();
}

// Centres the window on caret, a position in the whole text; an anchor of 0 or more also selects
// from there to the caret. If kWindow were 100 and the text 250 long, caret 120 would give the
// window 70 to 170, and caret 250 the last stretch, 150 to 250.
void FormLineEdit::MoveWindow(qsizetype caret, qsizetype anchor) {
  // A character of the window is a byte of the whole text.
  const std::string whole = WholeText();
  const auto size = static_cast<qsizetype>(whole.size());
  const qsizetype start =
      std::clamp<qsizetype>(caret - kWindow / 2, 0, std::max<qsizetype>(size - kWindow, 0));
  const auto from = static_cast<std::size_t>(start);
  const auto to = static_cast<std::size_t>(std::min(start + kWindow, size));
  // The whole text stays as it was: no change to tell anyone of.
  const QSignalBlocker blocker(this);
  m_before = whole.substr(0, from);
  m_after = whole.substr(to);
  ApplyMaxLength();
  setText(QStringFromCp1252(whole.substr(from, to - from)));
  const int at = static_cast<int>(std::clamp<qsizetype>(caret - start, 0, text().size()));
  if (anchor < 0) {
    setCursorPosition(at);
    return;
  }
  // An anchor outside the window is drawn to its nearer edge. A negative length puts the caret at
  // the selection's left end.
  const int kept = static_cast<int>(std::clamp<qsizetype>(anchor - start, 0, text().size()));
  setSelection(kept, at - kept);
}

// Gives the end of the selection opposite the caret, counted in the whole text. With nothing
// hidden and 3 to 8 selected, a caret at 3 gives 8 and a caret at 8 gives 3.
qsizetype FormLineEdit::SelectionAnchor() const {
  const int first = selectionStart();
  return Before() + (first == cursorPosition() ? first + selectionLength() : first);
}

void FormLineEdit::FollowCaret() {
  // The whole window selected stands for the whole text: it stays so.
  if (!HasHidden() || WindowWhollySelected()) return;
  const int caret = cursorPosition();
  // The window moves only when fewer than kMargin characters lie between the caret and a side that
  // hides text.
  const bool nearStart = caret < kMargin && !m_before.empty();
  const bool nearEnd = text().size() - caret < kMargin && !m_after.empty();
  if (!nearStart && !nearEnd) return;
  MoveWindow(Before() + caret, hasSelectedText() ? SelectionAnchor() : -1);
}

void FormLineEdit::keyPressEvent(QKeyEvent* e) {
  if (RefusedByTyping(m_typing, *this, e)) {
    QApplication::beep();
    e->accept();
    return;
  }
  if (HasHidden()) {
    const qsizetype end = WholeLength();
    const int caret = cursorPosition();
    // Taken before any move, since window positions change their meaning once the window shifts.
    const qsizetype anchor = hasSelectedText() ? SelectionAnchor() : Before() + caret;
    if (e->matches(QKeySequence::MoveToStartOfLine) ||
        e->matches(QKeySequence::MoveToStartOfDocument))
      MoveWindow(0);
    else if (e->matches(QKeySequence::MoveToEndOfLine) ||
             e->matches(QKeySequence::MoveToEndOfDocument))
      MoveWindow(end);
    else if (e->matches(QKeySequence::SelectStartOfLine) ||
             e->matches(QKeySequence::SelectStartOfDocument))
      MoveWindow(0, anchor);
    else if (e->matches(QKeySequence::SelectEndOfLine) ||
             e->matches(QKeySequence::SelectEndOfDocument))
      MoveWindow(end, anchor);
    if (WindowWhollySelected() &&
        (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut))) {
      QGuiApplication::clipboard()->setText(QStringFromCp1252(WholeText()));
      // A read-only field only copies. Otherwise deleting the window through AsWhole drops the
      // hidden text too.
      if (e->matches(QKeySequence::Cut) && !isReadOnly()) AsWhole([this] { del(); });
      e->accept();
      return;
    }
  }
  AsWhole([this, e] { QLineEdit::keyPressEvent(e); });
}

void FormLineEdit::inputMethodEvent(QInputMethodEvent* e) {
  AsWhole([this, e] { QLineEdit::inputMethodEvent(e); });
}

void FormLineEdit::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  // The window waits for the button's release, so the text does not shift during a drag.
  FollowCaret();
}

void FormLineEdit::contextMenuEvent(QContextMenuEvent* e) {
  if (!HasHidden() || !WindowWhollySelected()) return QLineEdit::contextMenuEvent(e);
  // Copy and Cut of the menu copy the window: the whole text goes instead.
  const QString whole = QStringFromCp1252(WholeText());
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString before = clipboard->text();
  AsWhole([this, e] { QLineEdit::contextMenuEvent(e); });
  const QString after = clipboard->text();
  if (after != before && whole.startsWith(after)) clipboard->setText(whole);
}

void ShowReadOnly(QWidget* edit, bool bReadOnly) {
  if (auto* line = qobject_cast<QLineEdit*>(edit)) line->setReadOnly(bReadOnly);
  if (auto* multi = qobject_cast<QPlainTextEdit*>(edit)) multi->setReadOnly(bReadOnly);
  if (!bReadOnly) {
    // Only NoFocus is undone; a ClickFocus given for CS_NOTABSTOP stays.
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
  // Kept because SetWindowText can raise the widget's own limit and works it out afresh from this
  // one.
  m_nLimit = nMax;
  if (auto* line = dynamic_cast<FormLineEdit*>(GetWidget())) {
    line->SetWholeMaxLength(nMax == 0 ? 32767 : static_cast<int>(nMax));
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
  if (auto* line = dynamic_cast<FormLineEdit*>(GetWidget())) {
    // A longer text than the limit (from a file) is shown whole, not cut.
    int limit = m_nLimit == 0 ? 32767 : static_cast<int>(m_nLimit);
    // Must come before the text, which would be cut at the old limit. With a limit of 20, a text
    // of 35 raises the maximum to 35.
    line->SetWholeMaxLength(std::max(limit, static_cast<int>(text.size())));
    line->SetWholeText(text);
    // A field being typed in keeps the caret at the end of its new text.
    if (line->hasFocus())
      line->EndOfWhole();
    else
      line->HomeOfWhole();
  } else if (auto* multi = dynamic_cast<FormMultiEdit*>(GetWidget())) {
    multi->SetTextAsIs(LinesToQt(text));
  }
}

std::string CEdit::GetWindowText() const {
  if (auto* line = dynamic_cast<FormLineEdit*>(GetWidget())) return line->WholeText();
  if (auto* multi = qobject_cast<QPlainTextEdit*>(GetWidget()))
    return LinesFromQt(multi->toPlainText());
  return std::string();
}

std::string CEdit::GetWindowText(std::size_t nBuffer) const {
  std::string text = GetWindowText();
  // Caught first because nBuffer - 1 would wrap to a huge number. The size includes a terminating
  // null: 5 gives at most 4 characters.
  if (nBuffer == 0) return std::string();
  if (text.size() > nBuffer - 1) text.resize(nBuffer - 1);
  return text;
}
