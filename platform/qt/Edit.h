#pragma once
// Text, multi-line, money and cents edits, and the Qt widgets behind them.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <cstddef>
#include <string>

#include "platform/qt/Wnd.h"

// Text, multi-line, money and cents edits.
class CEdit : public CWnd {
 public:
  using CWnd::CWnd;
  // At most nMax characters can be typed; 0 lifts the limit. A line break of a
  // multi-line edit counts two (CR LF), as it is stored.
  void SetLimitText(UINT nMax);
  UINT GetLimitText() const { return m_nLimit; }
  void SetReadOnly(BOOL bReadOnly);
  BOOL IsReadOnly() const;
  void SetWindowText(const std::string& text) override;
  std::string GetWindowText() const override;
  // The text as read into a buffer of nBuffer characters: at most nBuffer - 1.
  std::string GetWindowText(std::size_t nBuffer) const;

 private:
  UINT m_nLimit = 0;
};

// What a line edit lets the user type: anything, or an amount (digits, the
// thousands separators and one decimal point, whose cents the parse drops), or
// digits alone.
enum class Typing { Any, Amount, Digits };

// Typed characters that the edit's kind refuses; editing keys and shortcuts pass.
bool RefusedByTyping(Typing typing, const QLineEdit& edit, const QKeyEvent* e);

// A line edit. Qt lays out and shapes all the text a line edit holds each
// time it is drawn, so a text far longer than a line shows (from a file) is
// handed to Qt a window at a time around the caret, moved as the caret nears
// its ends; the parts either side are kept here as the statement keeps them
// (Windows-1252, a byte a character). What is read is the whole text, and an
// edit of the whole window selected (Select All, or the focus come by Tab)
// is an edit of the whole text.
class FormLineEdit : public QLineEdit {
 public:
  // What Qt holds of a long text, and how near to its ends the caret comes
  // before the window moves.
  static constexpr qsizetype kWindow = 4096;
  static constexpr qsizetype kMargin = 512;

  FormLineEdit(QWidget* parent, Typing typing) : QLineEdit(parent), m_typing(typing) {}

  // In Windows-1252.
  void SetWholeText(const std::string& text);
  std::string WholeText() const;
  // At most this many characters in the whole text.
  void SetWholeMaxLength(int n);
  // The caret at the start or the end of the whole text.
  void HomeOfWhole();
  void EndOfWhole();
  // Where the window begins in the whole text.
  qsizetype WindowStart() const { return Before(); }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  bool HasHidden() const { return !m_before.empty() || !m_after.empty(); }
  qsizetype Before() const { return static_cast<qsizetype>(m_before.size()); }
  qsizetype WholeLength() const {
    return Before() + text().size() + static_cast<qsizetype>(m_after.size());
  }
  bool WindowWhollySelected() const;
  // The end of the selection the caret is not at, in the whole text.
  qsizetype SelectionAnchor() const;
  // Runs Qt's handling of an event; when the whole window was selected and the
  // text changed, the selection stood for the whole text, so the hidden parts go.
  template <class Handle>
  void AsWhole(Handle handle);
  // The window around the caret (a position in the whole text), the selection
  // kept from the anchor as far as the window reaches; -1: no selection.
  void MoveWindow(qsizetype caret, qsizetype anchor = -1);
  void FollowCaret();
  void ApplyMaxLength();

  Typing m_typing;
  std::string m_before, m_after;
  int m_wholeMax = 32767;
};

// The length as stored: a line break is two characters.
inline int StoredLength(const QString& text) {
  return static_cast<int>(text.size() + text.count('\n'));
}

class FormMultiEdit : public QPlainTextEdit {
 public:
  explicit FormMultiEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int pos, int, int added) { EnforceLimit(pos, added); });
  }
  void SetLimit(int limit) { m_nLimit = limit; }
  // The program's own text is shown whole, whatever the limit.
  void SetTextAsIs(const QString& text) {
    m_bEnforcing = true;
    setPlainText(text);
    m_bEnforcing = false;
  }

 private:
  // What does not fit is cut from the end of what was just inserted.
  void EnforceLimit(int pos, int added) {
    if (m_nLimit <= 0 || m_bEnforcing || added <= 0) return;
    int over = StoredLength(toPlainText()) - m_nLimit;
    if (over <= 0) return;
    m_bEnforcing = true;
    QTextCursor cursor(document());
    int end = pos + added;
    int start = end;
    // Remove inserted characters from the end until the text fits.
    while (over > 0 && start > pos) {
      --start;
      QChar c = document()->characterAt(start);
      over -= (c == QChar::ParagraphSeparator || c == QLatin1Char('\n')) ? 2 : 1;
    }
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    m_bEnforcing = false;
    QApplication::beep();
  }

  int m_nLimit = 0;
  bool m_bEnforcing = false;
};

// A read-only edit looks it: the window's colour behind normal text, as the
// desktop draws a field that shows a figure and takes none. A click leaves it
// so: it takes no focus, so shows no caret and no focus frame.
void ShowReadOnly(QWidget* edit, bool bReadOnly);
