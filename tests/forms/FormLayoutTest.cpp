// Every section form laid out for a person: nothing overlaps, no control
// touches a frame's line, everything lies on the form, Tab goes through the
// fields in reading order, and the form fits the right pane of the smallest
// main window. With WORTHO_FORM_PNG_DIR set,
// each form is also saved as a picture to look at. Every list of every form
// also stores the item it shows when it is left by Tab.
#include <cxxabi.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/SectionTable.h"
#include "document/SectionIds.h"
#include "platform/qt/RecordTabPane.h"
#include "platform/qt/RecordTabStrip.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// The right pane of an 800 x 600 main window.
constexpr int kPaneWidth = 540;
constexpr int kPaneHeight = 480;

template <class Record, std::size_t N>
void FillAll(Record (&)[N], int32& count) {
  count = static_cast<int32>(N);
}

// A statement that shows every control filled: long texts, every flag that
// shows more controls, and every record list at its capacity (the most tabs).
void FillStatement(CWortholioDoc& d) {
  SetFieldText(d.m_Borrower.szName, "Johnathan Q. Borrower");
  SetFieldText(d.m_Borrower.szAddress, "1234 Long Meadow Road");
  SetFieldText(d.m_Borrower.szCity, "San Antonio");
  SetFieldText(d.m_Borrower.szState, "TX");
  SetFieldText(d.m_Borrower.szEmployer, "Acme Inc.\r\n1 Main St\r\nAustin TX");
  SetFieldText(d.m_szMaritalStatus, "Separated");
  d.m_Borrower.bHasWill = 1;
  SetFieldText(d.m_Borrower.szExecutor, "Mary Roe");
  SetFieldText(d.m_Spouse.szName, "Jane Borrower");
  FillAll(d.m_aCashAccounts, d.m_nCashAccountCount);
  FillAll(d.m_aInvestments, d.m_nInvestmentCount);
  // Filled, the first stock keeps its type: its list is locked.
  SetFieldText(d.m_aInvestments[0].szDescription, "Acme Corporation common stock");
  FillAll(d.m_aReceivables, d.m_nReceivableCount);
  FillAll(d.m_aLifePolicies, d.m_nLifePolicyCount);
  FillAll(d.m_aVehicles, d.m_nVehicleCount);
  FillAll(d.m_aCreditCards, d.m_nCreditCardCount);
  FillAll(d.m_aBankNotes, d.m_nBankNoteCount);
  FillAll(d.m_aOtherNotes, d.m_nOtherNoteCount);
  FillAll(d.m_aContingentLiabilities, d.m_nContingentCount);
  SetFieldText(d.m_aVehicles[0].szMake, "Ford");
  SetFieldText(d.m_aVehicles[0].szModelYear, "1999");
  d.m_aVehicles[0].nPresentValue = 1234567;
  d.m_aVehicles[0].nPayment = 12000;
  d.m_aVehicles[0].nPaymentKind = PAYKIND_MONTHLY;
  const std::string longText(50, 'W');
  for (AssetLine* grid : {d.m_aPersonalProperty, d.m_aBusinessAssets, d.m_aOtherAssets}) {
    SetFieldText(grid[0].szDescription, longText);
    grid[0].nValue = 99999999;
  }
  SetFieldText(d.m_aOtherLiabilities[0].szDescription, longText);
  d.m_aOtherLiabilities[0].nBalance = 99999999;
  d.m_aOtherLiabilities[0].nPayment = 1200000;
  d.m_aOtherLiabilities[0].nPaymentKind = PAYKIND_MONTHLY;
  d.m_arrRealEstate.resize(3);
  d.m_arrRealEstate[0].m_strDescription = "12 Lake Shore Drive, 3 acres";
  d.m_arrRealEstate[0].m_bSecondMortgage = 1;
  d.m_arrRealEstate[0].m_nIncome = 123456;
  d.m_arrRealEstate[0].m_nIncomeKind = PAYKIND_ANNUAL;
  d.m_arrRealEstate[0].m_nSecondPayment = 1234567;
  d.m_arrRealEstate[0].m_nSecondPaymentKind = PAYKIND_MONTHLY;
  d.m_arrContingentRealEstate.resize(3);
  d.m_arrContingentRealEstate[0].m_strDescription = "Tower A\r\n1 Main St";
  d.m_arrContingentRealEstate[0].m_bSecondMortgage = 1;
  d.m_arrContingentRealEstate[0].m_nCashFlow = -12345;
  d.m_abBankNoteSecured[0] = SECURED_YES;
  d.m_aBankNotes[0].nPaymentKind = PAYKIND_ANNUAL;
  d.m_aCreditCards[0].nPaymentKind = PAYKIND_MONTHLY;
  d.m_aOtherNotes[0].nPaymentKind = PAYKIND_ANNUAL;
  d.m_aContingentLiabilities[0].nPaymentKind = PAYKIND_MONTHLY;
  d.m_nTaxesCurrent = TAXES_CURRENT;
}

// Every section the program shows a form for, so that a form entered in the
// section table is laid out here without a test of its own.
std::vector<int> FormSections() {
  std::vector<int> ids;
  for (int id = SECTION_NONE; id <= SECTION_COMPLETED; ++id)
    if (const Section* f = FindSection(id); f != nullptr && f->create) ids.push_back(id);
  return ids;
}

std::unique_ptr<CFormView> MakeForm(int section) {
  std::unique_ptr<CView> view(FindSection(section)->create(nullptr));
  if (dynamic_cast<CFormView*>(view.get()) == nullptr) return nullptr;
  return std::unique_ptr<CFormView>(static_cast<CFormView*>(view.release()));
}

// "CAutoView", for the row names and the pictures.
QString FormName(const CFormView& view) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(view).name(), nullptr, nullptr, &status);
  QString out = QString::fromLatin1(status == 0 ? name : typeid(view).name());
  std::free(name);
  return out;
}

bool IsBackdrop(const QWidget* w) {
  // Frames that surround other controls.
  return qobject_cast<const QGroupBox*>(w) || qobject_cast<const RecordTabPane*>(w) ||
         (w->inherits("QFrame") && !w->inherits("QLabel") && !w->inherits("QAbstractScrollArea"));
}

// Where a control is read: a tab control at its tabs.
QRect ReadingRect(QWidget* w) {
  if (auto* tabs = qobject_cast<RecordTabPane*>(w))
    return QRect(w->pos(), QSize(w->width(), tabs->Strip()->height()));
  return w->geometry();
}

bool NearColour(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue()) <=
         24;
}

// The pixels a widget draws that differ from the window's colour (and, for a
// frame, from the colour it fills its inside with), one flag a pixel. Drawn
// on the window's colour, as the form shows it: some styles draw their lines
// half transparent. A frame is drawn without the controls on it.
QImage DrawnPixels(QWidget* w, bool frame) {
  const QColor window = w->palette().color(QPalette::Window);
  QImage image(w->size(), QImage::Format_RGB32);
  image.fill(window);
  w->render(&image, QPoint(), QRegion(), frame ? QWidget::RenderFlags() : QWidget::DrawChildren);
  const QColor inside = frame ? image.pixelColor(image.width() / 2, image.height() / 2) : window;
  QImage marks(image.size(), QImage::Format_Mono);
  marks.fill(0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      QColor c = image.pixelColor(x, y);
      if (!NearColour(c, window) && !NearColour(c, inside)) marks.setPixel(x, y, 1);
    }
  return marks;
}

// Free pixels kept between a control and a frame's line.
constexpr int kClearance = 2;

// Where control draws with fewer than kClearance free pixels to what frame
// draws (canvas coordinates), or a null point.
QPoint Touch(QWidget* frame, const QImage& frameMarks, QWidget* control) {
  const QRect g = control->geometry();
  const QRect near =
      g.adjusted(-kClearance, -kClearance, kClearance, kClearance).intersected(frame->geometry());
  if (near.isEmpty()) return QPoint();
  const QImage marks = DrawnPixels(control, false);
  auto frameAt = [&](int x, int y) {
    QPoint p = QPoint(x, y) - frame->pos();
    return frameMarks.rect().contains(p) && frameMarks.pixelIndex(p) != 0;
  };
  for (int y = 0; y < marks.height(); ++y)
    for (int x = 0; x < marks.width(); ++x) {
      if (marks.pixelIndex(x, y) == 0) continue;
      const int cx = g.x() + x, cy = g.y() + y;
      for (int dy = -kClearance; dy <= kClearance; ++dy)
        for (int dx = -kClearance; dx <= kClearance; ++dx)
          if (frameAt(cx + dx, cy + dy)) return QPoint(cx, cy);
    }
  return QPoint();
}

// The lists the user can reach on a form, in the order of its controls.
QList<QComboBox*> UsableCombos(QWidget* canvas) {
  QList<QComboBox*> out;
  for (QObject* o : canvas->children())
    if (auto* c = qobject_cast<QComboBox*>(o); c && c->isVisible() && c->isEnabled()) out << c;
  return out;
}

// The shortest start of a list item that no other item of the list starts with.
QString NamingPrefix(const QComboBox* combo, int item) {
  QString text = combo->itemText(item);
  for (int k = 1; k < text.size(); ++k) {
    QString prefix = text.left(k);
    bool unique = true;
    for (int i = 0; i < combo->count() && unique; ++i)
      unique = i == item || !combo->itemText(i).startsWith(prefix, Qt::CaseInsensitive);
    if (unique) return prefix;
  }
  return text;
}

// A letter that no item of the list starts with; empty when every letter does.
QString KeyStartingNoItem(const QComboBox* combo) {
  for (char c : std::string("qzxjkvywu")) {
    QString key(QLatin1Char{c});
    bool starts = false;
    for (int i = 0; i < combo->count() && !starts; ++i)
      starts = combo->itemText(i).startsWith(key, Qt::CaseInsensitive);
    if (!starts) return key;
  }
  return QString();
}

// Keys as the user presses them: to what holds the keyboard, an open list included.
void Press(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }
void Press(const QString& text) {
  for (QChar c : text) QTest::keyClick(static_cast<QWidget*>(nullptr), c.toLatin1());
}
// A list opening or closing moves the active window only once its events are handled.
void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QList<QWidget*> Controls(QWidget* canvas) {
  QList<QWidget*> out;
  for (QObject* o : canvas->children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden()) out << w;
  return out;
}
}  // namespace

class FormLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void layout_data();
  void layout();
  void opensAtTopLeft_data() { layout_data(); }
  void opensAtTopLeft();
  void listsStoreWhatTheyShow_data();
  void listsStoreWhatTheyShow();
};

void FormLayoutTest::layout_data() {
  QTest::addColumn<int>("section");
  const std::vector<int> sections = FormSections();
  QVERIFY(sections.size() >= 3);
  for (int id : sections) {
    std::unique_ptr<CFormView> view = MakeForm(id);
    QVERIFY2(view != nullptr, qPrintable(QString("section %1 shows no form").arg(id)));
    QTest::newRow(qPrintable(FormName(*view))) << id;
  }
}

void FormLayoutTest::layout() {
  QFETCH(int, section);
  FormHarness h;
  FillStatement(h.doc);
  std::unique_ptr<CFormView> view = MakeForm(section);
  QVERIFY(view != nullptr);
  const QString name = FormName(*view);
  h.Bind(*view, kPaneWidth, kPaneHeight);
  const QByteArray dir = qgetenv("WORTHO_FORM_PNG_DIR");
  if (!dir.isEmpty()) {
    QDir().mkpath(QString::fromLocal8Bit(dir));
    view->grab().save(QString::fromLocal8Bit(dir) + "/" + name + "-focused.png");
  }
  // The first field's highlight is no part of the layout.
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  QCOMPARE(view->GetFocusField(), 0);

  if (!dir.isEmpty()) {
    view->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
  }

  QWidget* canvas = view->GetCanvas();
  QVERIFY2(canvas->width() <= kPaneWidth && canvas->height() <= kPaneHeight,
           qPrintable(QString("%1 x %2").arg(canvas->width()).arg(canvas->height())));

  const QList<QWidget*> controls = Controls(canvas);
  for (QWidget* w : controls)
    QVERIFY2(canvas->rect().contains(w->geometry()), qPrintable(w->metaObject()->className()));

  for (int i = 0; i < controls.size(); ++i) {
    if (IsBackdrop(controls[i])) continue;
    for (int j = i + 1; j < controls.size(); ++j) {
      if (IsBackdrop(controls[j])) continue;
      QRect a = controls[i]->geometry(), b = controls[j]->geometry();
      QVERIFY2(!a.intersects(b), qPrintable(QString("%1 at %2,%3 overlaps %4 at %5,%6")
                                                .arg(controls[i]->metaObject()->className())
                                                .arg(a.x())
                                                .arg(a.y())
                                                .arg(controls[j]->metaObject()->className())
                                                .arg(b.x())
                                                .arg(b.y())));
    }
  }

  // A frame surrounds a control wholly or not at all.
  for (QWidget* frame : controls) {
    if (!IsBackdrop(frame)) continue;
    for (QWidget* c : controls) {
      if (IsBackdrop(c)) continue;
      QRect f = frame->geometry(), g = c->geometry();
      QVERIFY2(f.contains(g) || !f.intersects(g),
               qPrintable(QString("%1 at %2,%3 cuts the frame at %4,%5")
                              .arg(c->metaObject()->className())
                              .arg(g.x())
                              .arg(g.y())
                              .arg(f.x())
                              .arg(f.y())));
    }
  }

  // No control touches what a frame draws: a little room stays free between.
  QStringList touches;
  for (QWidget* frame : controls) {
    if (!IsBackdrop(frame)) continue;
    const QImage marks = DrawnPixels(frame, true);
    for (QWidget* c : controls) {
      if (IsBackdrop(c)) continue;
      const QPoint touch = Touch(frame, marks, c);
      if (!touch.isNull())
        touches << QString("%1 \"%2\" at %3,%4 %5x%6 touches the %7 at %8,%9")
                       .arg(c->metaObject()->className())
                       .arg(c->property("text").toString())
                       .arg(c->x())
                       .arg(c->y())
                       .arg(c->width())
                       .arg(c->height())
                       .arg(frame->metaObject()->className())
                       .arg(touch.x())
                       .arg(touch.y());
    }
  }
  QVERIFY2(touches.isEmpty(), qPrintable(touches.join("; ")));

  // Read-only edits look it: the window's colour behind normal text. Tab passes them.
  int readOnly = 0;
  for (QWidget* w : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    auto* line = qobject_cast<QLineEdit*>(w);
    auto* multi = qobject_cast<QPlainTextEdit*>(w);
    if (!(line && line->isReadOnly()) && !(multi && multi->isReadOnly())) continue;
    ++readOnly;
    const QPalette& p = w->palette();
    QCOMPARE(p.color(QPalette::Active, QPalette::Base),
             p.color(QPalette::Active, QPalette::Window));
    QCOMPARE(p.color(QPalette::Active, QPalette::Text),
             QApplication::palette().color(QPalette::Active, QPalette::Text));
    QVERIFY(!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled());
    // Clicked, it keeps that look: no caret, no focus frame, no highlight.
    if (!w->isVisible() || !w->isEnabled()) continue;
    const QRect before = w->geometry();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QVERIFY(!w->hasFocus());
    QCOMPARE(w->geometry(), before);
    QVERIFY(w->styleSheet().isEmpty());
  }
  // The figures shown and never typed: the present market value, the cash
  // flow and date of a contingent property, the cash-flow totals.
  const std::map<int, int> figures = {{SECTION_INVESTMENTS, 1},
                                      {SECTION_CONTINGENT_REAL_ESTATE, 2},
                                      {SECTION_CASH_FLOW, 3},
                                      {SECTION_CASH_SOURCES, 3},
                                      {SECTION_CASH_USES, 3}};
  if (auto it = figures.find(section); it != figures.end()) QVERIFY(readOnly >= it->second);

  // Labels show their whole text: nothing is cut off at the bottom.
  for (QWidget* w : controls)
    if (auto* label = qobject_cast<QLabel*>(w); label && label->frameShape() == QFrame::NoFrame)
      QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));

  // Tab goes through every field, and to the next one in reading order: below,
  // or further right on about the same line.
  QList<QWidget*> focusable;
  for (QWidget* w : controls)
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) focusable << w;
  QVERIFY(!focusable.isEmpty());
  // The walk starts where a person starts reading: at the top, then the left
  // (the frames lowered under the fields come first among the children).
  // Fields on about the same line as the topmost one count as that line.
  QWidget* const top = *std::min_element(
      focusable.begin(), focusable.end(),
      [](QWidget* a, QWidget* b) { return ReadingRect(a).top() < ReadingRect(b).top(); });
  QWidget* first = top;
  for (QWidget* c : focusable) {
    const QRect rc = ReadingRect(c), rt = ReadingRect(top);
    if (rc.top() < rt.top() + rt.height() / 2 && rc.left() < ReadingRect(first).left()) first = c;
  }
  QWidget* w = first;
  QList<QWidget*> visited;
  for (int n = 0; n < focusable.size(); ++n) {
    visited << w;
    QWidget* next = w->nextInFocusChain();
    while (next != w && !focusable.contains(next)) {
      // A tab widget's focus goes to its tab bar.
      if (next->parentWidget() && focusable.contains(next->parentWidget()) &&
          !visited.contains(next->parentWidget())) {
        next = next->parentWidget();
        break;
      }
      next = next->nextInFocusChain();
    }
    if (next == first || visited.contains(next)) break;
    QRect a = ReadingRect(w), b = ReadingRect(next);
    bool below = b.top() >= a.top() + a.height() / 2;
    bool right = b.left() >= a.right() && b.top() < a.bottom();
    QVERIFY2(
        below || right,
        qPrintable(
            QString("Tab from %1,%2 goes to %3,%4").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y())));
    w = next;
  }
  QCOMPARE(visited.size(), focusable.size());
}

// A window narrower and lower than any form: its first field sticks out.
void FormLayoutTest::opensAtTopLeft() {
  QFETCH(int, section);
  FormHarness h;
  FillStatement(h.doc);
  std::unique_ptr<CFormView> view = MakeForm(section);
  QVERIFY(view != nullptr);
  QScrollBar* across = view->horizontalScrollBar();
  QScrollBar* down = view->verticalScrollBar();
  // Opened at start-up: the focus comes when the window is shown.
  h.Bind(*view, 200, 120);
  QVERIFY(across->maximum() > 0 && down->maximum() > 0);
  QCOMPARE(across->value(), 0);
  QCOMPARE(down->value(), 0);
  // Opened again from another section, where it had been scrolled.
  view->hide();
  across->setValue(across->maximum());
  down->setValue(down->maximum());
  view->show();
  view->OnInitialUpdate();
  QCOMPARE(across->value(), 0);
  QCOMPARE(down->value(), 0);
}

void FormLayoutTest::listsStoreWhatTheyShow_data() {
  QTest::addColumn<int>("section");
  // Typed as the focus leaves the box, into its list when that opens; and, on
  // forms with a box that can be typed in, into the box with its list closed
  // first (Esc), where the box completes the item itself.
  QTest::addColumn<bool>("listClosed");
  // Or a key that starts no item, typed into the open list of each box as it
  // shows its item and again with nothing chosen: the box keeps what it had.
  QTest::addColumn<bool>("noItem");
  for (int id : FormSections()) {
    std::unique_ptr<CFormView> view = MakeForm(id);
    QVERIFY(view != nullptr);
    const QList<QComboBox*> combos = view->GetCanvas()->findChildren<QComboBox*>();
    if (combos.isEmpty()) continue;
    QTest::newRow(qPrintable(FormName(*view))) << id << false << false;
    if (std::any_of(combos.begin(), combos.end(), [](QComboBox* c) { return c->isEditable(); }))
      QTest::newRow(qPrintable(FormName(*view) + ", list closed")) << id << true << false;
    QTest::newRow(qPrintable(FormName(*view) + ", no item")) << id << false << true;
  }
}

void FormLayoutTest::listsStoreWhatTheyShow() {
  QFETCH(int, section);
  QFETCH(bool, listClosed);
  QFETCH(bool, noItem);
  FormHarness h;
  FillStatement(h.doc);
  std::unique_ptr<CFormView> view = MakeForm(section);
  QVERIFY(view != nullptr);
  h.Bind(*view, kPaneWidth, kPaneHeight);
  const QList<QComboBox*> combos = UsableCombos(view->GetCanvas());
  QVERIFY(!combos.isEmpty());
  if (noItem) {
    QVERIFY(!h.doc.IsModified());
    QStringList before;
    for (QComboBox* combo : combos) before << combo->currentText();
    for (bool chosen : {true, false}) {
      for (QComboBox* combo : combos) {
        if (!chosen) {
          QSignalBlocker quiet(combo);
          combo->setCurrentIndex(-1);
        }
        const QString had = combo->currentText();
        const QString key = KeyStartingNoItem(combo);
        QVERIFY2(!key.isEmpty(), qPrintable(had));
        combo->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(combo->hasFocus() || combo->view()->isVisible());
        Settle();
        // A box that can be typed in opens its list on F4.
        if (!combo->view()->isVisible()) Press(Qt::Key_F4);
        QTRY_VERIFY(combo->view()->isVisible());
        Press(key);
        Press(Qt::Key_Tab);
        Settle();
        QVERIFY2(!combo->view()->isVisible(), qPrintable(had));
        QVERIFY2(!combo->hasFocus(), qPrintable(had));
        QCOMPARE(combo->currentText(), had);
      }
    }
    QVERIFY(!h.doc.IsModified());
    QVERIFY(h.SaveAndReopen(*view));
    QStringList reopened;
    for (QComboBox* combo : combos) reopened << combo->currentText();
    QCOMPARE(reopened, before);
    return;
  }
  QStringList shown;
  for (QComboBox* combo : combos) {
    // The last item that the box does not show yet, named by its start.
    int item = combo->count() - 1;
    while (item > 0 && combo->itemText(item) == combo->currentText()) --item;
    const QString wanted = combo->itemText(item);
    combo->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(combo->hasFocus() || combo->view()->isVisible());
    Settle();
    if (listClosed && combo->view()->isVisible()) {
      Press(Qt::Key_Escape);
      Settle();
      // The offscreen platform leaves the closed list the active window.
      view->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(view.get()));
      QVERIFY(combo->hasFocus());
    }
    Press(NamingPrefix(combo, item).toLower());
    Press(Qt::Key_Tab);
    Settle();
    QVERIFY2(!combo->view()->isVisible(), qPrintable(wanted));
    QVERIFY2(!combo->hasFocus(), qPrintable(wanted));
    QCOMPARE(combo->currentText(), wanted);
    shown << combo->currentText();
  }
  QVERIFY(h.SaveAndReopen(*view));
  QStringList reopened;
  for (QComboBox* combo : combos) reopened << combo->currentText();
  QCOMPARE(reopened, shown);
}

QTEST_MAIN(FormLayoutTest)
#include "FormLayoutTest.moc"
