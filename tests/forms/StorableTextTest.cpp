// Text edits take only what a statement can store (Windows-1252): the rest is
// refused as it is typed or pasted, and what a field shows is what is saved.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

#include <QComboBox>

#include "forms/CashView.h"
#include "forms/YourInfoView.h"
#include "platform/core/Codepage.h"
#include "platform/qt/StorableTextGuard.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// Reads the Qt widget itself, so the tests see what stands on the screen. Anything that is not a
// line edit is taken to be a plain text edit without a check, so nID must name one of these two
// kinds.
QString WidgetText(CFormView& view, int nID) {
  QWidget* w = view.GetDlgItem(nID)->GetWidget();
  if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
  return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

// Appends the text at the end of the field and replaces the clipboard's contents. The focus moves
// first and the cursor afterwards, because taking the focus can select the text, and a paste would
// then overwrite it.
void Paste(CFormView& view, int nID, const QString& text) {
  QWidget* w = view.GetDlgItem(nID)->GetWidget();
  view.GotoDlgCtrl(nID);
  QApplication::clipboard()->setText(text);
  if (auto* line = qobject_cast<QLineEdit*>(w)) {
    line->end(false);
    line->paste();
  } else {
    auto* multi = static_cast<QPlainTextEdit*>(w);
    multi->moveCursor(QTextCursor::End);
    multi->paste();
  }
}

void TypeCharacter(CFormView& view, int nID, const QString& character) {
  QWidget* w = view.GetDlgItem(nID)->GetWidget();
  view.GotoDlgCtrl(nID);
  // The event carries its text directly, so characters that no keyboard layout offers can be typed
  // too, including those made of two UTF-16 units.
  QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, character, Qt::NoModifier);
}

// The characters of Windows-1252 that can be typed: every byte from the blank up.
QStringList EveryCp1252Character() {
  QStringList all;
  // Counts in an int: an 8-bit counter could not pass 0xFF to end the loop. 0x7F is the delete
  // control and is left out, which leaves 223 characters.
  for (int b = 0x20; b <= 0xFF; ++b) {
    if (b == 0x7F) continue;
    all << QString::fromStdString(Cp1252ToUtf8(std::string(1, static_cast<char>(b))));
  }
  return all;
}
}  // namespace

class StorableTextTest : public QObject {
  Q_OBJECT

 private slots:
  void charactersAreTakenOrRefused_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("paste");
    // Two kinds of field and two ways of entry make four rows.
    for (int field : {int(CYourInfoView::IDC_NAME), int(CYourInfoView::IDC_EMPLOYER)})
      for (bool paste : {false, true})
        QTest::addRow("%s %s", field == CYourInfoView::IDC_NAME ? "edit" : "multi-line edit",
                      paste ? "pasted" : "typed")
            << field << paste;
  }

  void charactersAreTakenOrRefused() {
    QFETCH(int, field);
    QFETCH(bool, paste);
    FormHarness h;
    auto view = h.Open<CYourInfoView>();
    struct Case {
      QString character;
      bool stored;
    };
    std::vector<Case> cases;
    for (const QString& c : EveryCp1252Character())
      // The five unassigned bytes stand for C1 controls, which no key types.
      if (paste || c.at(0).isPrint()) cases.push_back({c, true});
    // None of these has a place in Windows-1252. The last one takes two UTF-16 units, so refusing
    // it must remove both halves.
    for (const char* c : {"Ł", "日", "😀"}) cases.push_back({QString::fromUtf8(c), false});
    for (const Case& c : cases) {
      TypeInto(*view, field, "a");
      // The tip is global and may still show the note of the case before.
      QToolTip::hideText();
      if (paste)
        Paste(*view, field, c.character + "b");
      else
        TypeCharacter(*view, field, c.character);
      // The pasted "b" shows that a refusal drops the one character and not the whole paste: a
      // refused character leaves "ab". Typed alone, it leaves "a".
      QString expected = QStringLiteral("a") + (c.stored ? c.character : QString()) +
                         (paste ? QStringLiteral("b") : QString());
      // A multi-line edit gives its no-break spaces back as spaces.
      if (field == CYourInfoView::IDC_EMPLOYER) expected.replace(QChar(0xA0), QChar(' '));
      QCOMPARE(WidgetText(*view, field), expected);
      QCOMPARE(QToolTip::text(),
               c.stored ? QString() : QString::fromLatin1(kUnstorableCharacterNote));
    }
  }

  void whatTheFieldShowsIsWhatIsSaved() {
    FormHarness h;
    auto view = h.Open<CYourInfoView>();
    Paste(*view, CYourInfoView::IDC_NAME, QString::fromUtf8("Łukasz 日本 😀 Nowak"));
    FocusOn(*view, CYourInfoView::IDC_EMPLOYER);
    // The refused characters go, but the blanks around them stay and are not merged, hence three
    // in a row.
    QCOMPARE(WidgetText(*view, CYourInfoView::IDC_NAME), QString::fromUtf8("ukasz   Nowak"));
    QCOMPARE(QString::fromStdString(Cp1252ToUtf8(FieldText(h.doc.m_Borrower.szName))),
             QString::fromUtf8("ukasz   Nowak"));
  }

  // Pasted in front of "Smith", the text keeps "Jo " after the refusals, so the cursor belongs at
  // 3. A guard that simply set the whole text anew would leave it at the end, at 8.
  void theCursorStaysAfterWhatWasPasted() {
    FormHarness h;
    auto view = h.Open<CYourInfoView>();
    TypeInto(*view, CYourInfoView::IDC_NAME, "Smith");
    auto* line = static_cast<QLineEdit*>(view->GetDlgItem(CYourInfoView::IDC_NAME)->GetWidget());
    line->setCursorPosition(0);
    QApplication::clipboard()->setText(QString::fromUtf8("Ł日Jo 😀"));
    line->paste();
    QCOMPARE(line->text(), QStringLiteral("Jo Smith"));
    QCOMPARE(line->cursorPosition(), 3);
  }

  // A one-line field holds one line: each pasted line break is a space, the
  // cursor stays after what was pasted, and no note says anything was refused.
  // A multi-line field keeps its lines.
  void pastedLinesBecomeOneInAOneLineField_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    const int city = CYourInfoView::IDC_CITY;
    const int employer = CYourInfoView::IDC_EMPLOYER;
    QTest::newRow("LF") << city << "Springfield\nSuite 9"
                        << "Springfield Suite 9";
    // The pair counts as one break and gives one blank, not two.
    QTest::newRow("CR LF") << city << "Springfield\r\nSuite 9"
                           << "Springfield Suite 9";
    QTest::newRow("CR") << city << "Springfield\rSuite 9"
                        << "Springfield Suite 9";
    // Two breaks in a row give two blanks, and the last break gives one too, so nothing is
    // trimmed.
    QTest::newRow("three lines and a last break") << city << "A\n\nB\r\n"
                                                  << "A  B ";
    QTest::newRow("with a refused character") << city << QString::fromUtf8("Ł\nOak") << " Oak";
    QTest::newRow("multi-line") << employer << "Acme\nSuite 9"
                                << "Acme\nSuite 9";
  }
  void pastedLinesBecomeOneInAOneLineField() {
    QFETCH(int, field);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    FormHarness h;
    auto view = h.Open<CYourInfoView>();
    QToolTip::hideText();
    Paste(*view, field, pasted);
    QCOMPARE(WidgetText(*view, field), shown);
    // The field was empty before the paste, so the place after the pasted text is the length of
    // the whole.
    if (auto* line = qobject_cast<QLineEdit*>(view->GetDlgItem(field)->GetWidget()))
      QCOMPARE(line->cursorPosition(), shown.size());
    // The note appears for a refused character; a line break turned into a blank does not bring it
    // up.
    QCOMPARE(QToolTip::text().isEmpty(), !pasted.contains(QString::fromUtf8("Ł")));
    // Leaves for a field other than the one tested, which is what stores the text.
    FocusOn(*view,
            field == CYourInfoView::IDC_CITY ? CYourInfoView::IDC_NAME : CYourInfoView::IDC_CITY);
    const std::string stored = field == CYourInfoView::IDC_CITY
                                   ? FieldText(h.doc.m_Borrower.szCity)
                                   : FieldText(h.doc.m_Borrower.szEmployer);
    QString expected = shown;
    // The record holds line breaks as CR LF while the widget uses LF. One-line texts contain no LF
    // by now, so this leaves them alone.
    expected.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QCOMPARE(QString::fromStdString(Cp1252ToUtf8(stored)), expected);
  }

  void aComboThatTakesTypedTextRefusesThemToo() {
    FormHarness h;
    auto view = h.Open<CCashView>();
    auto* combo =
        static_cast<QComboBox*>(view->GetDlgItem(CCashView::IDC_ACCOUNT_TYPE)->GetWidget());
    // The combo accepts typed text through a line edit of its own, and the guard has to cover that
    // edit as well.
    QVERIFY(combo->lineEdit() != nullptr);
    view->GotoDlgCtrl(CCashView::IDC_ACCOUNT_TYPE);
    combo->lineEdit()->clear();
    QToolTip::hideText();
    // Accepted and refused characters alternate, which shows that a refusal does not disturb what
    // is typed next. The last key is refused, so its note is still up at the end.
    for (const char* c : {"C", "Ł", "d", "😀"})
      QTest::sendKeyEvent(QTest::Click, combo->lineEdit(), Qt::Key_unknown, QString::fromUtf8(c),
                          Qt::NoModifier);
    QCOMPARE(combo->lineEdit()->text(), QStringLiteral("Cd"));
    QCOMPARE(QToolTip::text(), QString::fromLatin1(kUnstorableCharacterNote));
  }
};

QTEST_MAIN(StorableTextTest)
#include "StorableTextTest.moc"
