// The professionals form: ten strings of any length, the addresses on several
// lines, and nothing stored for a field left unchanged.
#include <QTest>

#include "forms/Professionals.h"
#include "tests/support/qt/FormTestSupport.h"

// Each slot builds its own FormHarness, so the document starts fresh every time. Values go in
// through h.doc.m_Professionals before the form is opened, or through the keyboard afterwards, and
// are read back with Shown or straight from the document. Typed text is looked for in the document
// only after the focus has moved to another field.
class ProfessionalsTest : public QObject {
  Q_OBJECT

 private slots:
  void showsEveryValueAndFocusesTheFirst();
  void addressKeepsItsLines();
  void longValueIsStoredWhole();
  void unchangedFieldStoresNothing();
};

void ProfessionalsTest::showsEveryValueAndFocusesTheFirst() {
  FormHarness h;
  CProfsData& p = h.doc.m_Professionals;
  p.m_strCPAName = "Ann Counter";
  p.m_strCPAFax = "555-0101";
  p.m_strAttorneyEmail = "lee@law.example";
  p.m_strAttorneyPhone = "555-0199";
  auto view = h.Open<CProfessionals>();
  QCOMPARE(Shown(*view, CProfessionals::IDC_CPA_NAME), QString("Ann Counter"));
  QCOMPARE(Shown(*view, CProfessionals::IDC_CPA_FAX), QString("555-0101"));
  QCOMPARE(Shown(*view, CProfessionals::IDC_ATTORNEY_EMAIL), QString("lee@law.example"));
  QCOMPARE(Shown(*view, CProfessionals::IDC_ATTORNEY_PHONE), QString("555-0199"));
  QCOMPARE(view->GetFocusField(), int{CProfessionals::IDC_CPA_NAME});
}

void ProfessionalsTest::addressKeepsItsLines() {
  FormHarness h;
  auto view = h.Open<CProfessionals>();
  view->GotoDlgCtrl(CProfessionals::IDC_ATTORNEY_ADDRESS);
  // The keys go to the widget itself, so that Return arrives as a key press inside the edit.
  QWidget* edit = view->GetDlgItem(CProfessionals::IDC_ATTORNEY_ADDRESS)->GetWidget();
  QTest::keyClicks(edit, "Suite 5");
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClicks(edit, "100 Court St");
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClicks(edit, "Austin TX");
  FocusOn(*view, CProfessionals::IDC_ATTORNEY_PHONE);
  // Each Return is stored as CR LF, so two of them give three lines in one string.
  QCOMPARE(h.doc.m_Professionals.m_strAttorneyAddress,
           std::string("Suite 5\r\n100 Court St\r\nAustin TX"));
  QVERIFY(h.doc.IsModified());
  // A second form over the same document shows what was stored, not what the first edit still
  // holds.
  auto again = h.Open<CProfessionals>();
  QCOMPARE(Shown(*again, CProfessionals::IDC_ATTORNEY_ADDRESS),
           QString("Suite 5\r\n100 Court St\r\nAustin TX"));
}

void ProfessionalsTest::longValueIsStoredWhole() {
  FormHarness h;
  auto view = h.Open<CProfessionals>();
  // 50 characters six times make 300; the ampersand and the trailing blank must survive as well.
  const QString name = QString("Counting & Partners, Certified Public Accountants ").repeated(6);
  TypeInto(*view, CProfessionals::IDC_CPA_NAME, name);
  FocusOn(*view, CProfessionals::IDC_CPA_PHONE);
  QCOMPARE(QString::fromStdString(h.doc.m_Professionals.m_strCPAName), name);
}

void ProfessionalsTest::unchangedFieldStoresNothing() {
  FormHarness h;
  h.doc.m_Professionals.m_strCPAPhone = "555-0101";
  auto view = h.Open<CProfessionals>();
  // One field with a value and two empty ones: each move takes the focus from the field before,
  // and the last FocusOn takes it from the attorney's name.
  for (int id : {int{CProfessionals::IDC_CPA_PHONE}, int{CProfessionals::IDC_CPA_ADDRESS},
                 int{CProfessionals::IDC_ATTORNEY_NAME}})
    FocusOn(*view, id);
  FocusOn(*view, CProfessionals::IDC_CPA_NAME);
  QVERIFY(!h.doc.IsModified());
}

QTEST_MAIN(ProfessionalsTest)
#include "ProfessionalsTest.moc"
