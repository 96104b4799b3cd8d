// Every section form laid out for a person: nothing overlaps, everything lies
// on the form, Tab goes through the fields in reading order, and the form fits
// the right pane of the smallest main window. With WORTHO_FORM_PNG_DIR set,
// each form is also saved as a picture to look at.
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/SectionTable.h"
#include "document/SectionIds.h"
#include "tests/forms/FormTestSupport.h"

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
  auto* form = dynamic_cast<CFormView*>(view.get());
  if (form == nullptr) return nullptr;
  view.release();
  return std::unique_ptr<CFormView>(form);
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
  return qobject_cast<const QGroupBox*>(w) || qobject_cast<const QTabWidget*>(w) ||
         (w->inherits("QFrame") && !w->inherits("QLabel") && !w->inherits("QAbstractScrollArea"));
}

// Where a control is read: a tab control at its tabs.
QRect ReadingRect(QWidget* w) {
  if (auto* tabs = qobject_cast<QTabWidget*>(w))
    return QRect(w->pos(), QSize(w->width(), tabs->tabBar()->height()));
  return w->geometry();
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
                                                .arg(a.x()).arg(a.y())
                                                .arg(controls[j]->metaObject()->className())
                                                .arg(b.x()).arg(b.y())));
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
                              .arg(g.x()).arg(g.y()).arg(f.x()).arg(f.y())));
    }
  }

  // Labels show their whole text: nothing is cut off at the bottom.
  for (QWidget* w : controls)
    if (auto* label = qobject_cast<QLabel*>(w); label && label->frameShape() == QFrame::NoFrame)
      QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
               qPrintable(label->text()));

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
    QVERIFY2(below || right, qPrintable(QString("Tab from %1,%2 goes to %3,%4")
                                            .arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y())));
    w = next;
  }
  QCOMPARE(visited.size(), focusable.size());

}

QTEST_MAIN(FormLayoutTest)
#include "FormLayoutTest.moc"
