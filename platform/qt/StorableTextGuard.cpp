#include "platform/qt/StorableTextGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

#include "platform/core/Codepage.h"

namespace {

// The UTF-16 length of the code point at i; its value in u.
int CodePointAt(const QString& s, qsizetype i, char32_t& u) {
  if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
    u = QChar::surrogateToUcs4(s[i], s[i + 1]);
    return 2;
  }
  u = s[i].unicode();
  return 1;
}

// Each line break (CR LF, LF or CR) a space.
QString OneLine(const QString& text) {
  QString line = text;
  line.replace(QLatin1String("\r\n"), QLatin1String(" "));
  for (QChar& c : line)
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
  return line;
}

bool IsStorable(const QString& text) { return StorableText(text).size() == text.size(); }

void Refuse(QWidget* edit) {
  QApplication::beep();
  QToolTip::showText(edit->mapToGlobal(edit->rect().bottomLeft()),
                     QString::fromLatin1(kUnstorableCharacterNote), edit);
}

// Typed characters are refused before they reach the edit; what comes in by
// other ways (paste, drop, input methods) is taken out after it arrived.
class TypedTextFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!key->text().isEmpty() && key->text().at(0).isPrint() && !IsStorable(key->text())) {
        Refuse(static_cast<QWidget*>(watched));
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

QString StorableText(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    char32_t u;
    const int n = CodePointAt(text, i, u);
    if (IsCp1252Character(u)) kept.append(text.mid(i, n));
    i += n;
  }
  return kept;
}

void RefuseUnstorableText(QLineEdit* edit) {
  edit->installEventFilter(new TypedTextFilter(edit));
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    // Pasted or dropped lines come in as one, a space for each break.
    const QString line = OneLine(text);
    const bool storable = IsStorable(line);
    if (storable && line == text) return;
    // The cursor stays after what was inserted, less what is taken out before it.
    const int cursor = edit->cursorPosition();
    const int keptBefore = static_cast<int>(StorableText(OneLine(text.left(cursor))).size());
    edit->setText(StorableText(line));
    edit->setCursorPosition(keptBefore);
    if (!storable) Refuse(edit);
  });
}

void RefuseUnstorableText(QPlainTextEdit* edit) {
  edit->installEventFilter(new TypedTextFilter(edit));
  QObject::connect(
      edit->document(), &QTextDocument::contentsChange, edit, [edit](int, int, int added) {
        if (added <= 0) return;
        const QString text = edit->document()->toPlainText();
        if (IsStorable(text)) return;
        // Positions of the document are those of its plain text.
        QTextCursor cursor(edit->document());
        for (qsizetype i = text.size(); i > 0;) {
          qsizetype start = i - 1;
          if (start > 0 && text[start].isLowSurrogate() && text[start - 1].isHighSurrogate())
            --start;
          char32_t u;
          CodePointAt(text, start, u);
          if (!IsCp1252Character(u)) {
            cursor.setPosition(static_cast<int>(start));
            cursor.setPosition(static_cast<int>(i), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
          }
          i = start;
        }
        Refuse(edit);
      });
}
