// The borrower's and the spouse's forms: the conveniences between them, the
// default file name, the phone and social-security normalising, the will and
// the state list.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <set>

#include "forms/SpouseInfoView.h"
#include "forms/YourInfoView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// Reads the texts from the Qt widget in list order, so a caller can check order and duplicates as
// well as content.
QStringList ComboItems(CFormView& view, int nID) {
  auto* combo = static_cast<QComboBox*>(view.GetDlgItem(nID)->GetWidget());
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

// Chooses by text as a user would. A text not in the list gives index -1, which would clear the
// selection, so it is checked before use. activated is emitted by hand because setCurrentIndex
// alone does not emit it, and the form stores the choice in answer to it.
void ChooseInCombo(CFormView& view, int nID, const QString& text) {
  auto* combo = static_cast<QComboBox*>(view.GetDlgItem(nID)->GetWidget());
  int index = combo->findText(text);
  QVERIFY(index >= 0);
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}
}  // namespace

// Both forms work on the same document, the borrower's on m_Borrower and the spouse's on m_Spouse,
// and shared fields pass in one direction: from the borrower to a spouse field that is still
// empty. This happens when the spouse's form opens and when the borrower leaves or chooses a
// field. The cases set the document first, open a form, then compare stored and displayed values;
// the modified flag tells a real change from a mere pass through a field.
class PersonInfoTest : public QObject {
  Q_OBJECT

 private slots:
  void spouseTakesBorrowerFieldsWithoutMarking();
  void spouseKeepsItsOwnFields();
  void borrowerFieldsFillEmptySpouseFields();
  void borrowerNameNamesTheFile_data();
  void borrowerNameNamesTheFile();
  void existingFileKeepsStatementUntitled();
  void namedStatementKeepsItsPath();
  void phoneNumbersAreNormalised_data();
  void phoneNumbersAreNormalised();
  void unchangedPhoneKeepsWhatWasTyped();
  void socialSecurityIsNormalised();
  void willNoAndYes();
  void willFlagSetWhenNotZero();
  void stateListHoldsEveryStateOnce();
  void noStateShowsNoSelection();
  void unlistedStoredStateIsShownAndKept();
  void choosingStateStoresAndFillsSpouse();
  void spouseTakesTheStateTheBorrowerLeavesWith();
  void dependentsMaritalStatusAndEmail();
  void employerKeepsLineBreaks();
  void commitPendingEditStoresFocusedField();
};

// The copy is made while the spouse's form opens, so the borrower's fields must be set before
// that. It changes the document and the display, yet the statement stays unmarked, because the
// user has changed nothing.
void PersonInfoTest::spouseTakesBorrowerFieldsWithoutMarking() {
  FormHarness h;
  PersonInfo& b = h.doc.m_Borrower;
  SetFieldText(b.szAddress, "12 Elm Street");
  SetFieldText(b.szCity, "Austin");
  SetFieldText(b.szState, "TX");
  SetFieldText(b.szZip, "78701");
  SetFieldText(b.szHomePhone, "512/555-0100");
  auto view = h.Open<CSpouseInfoView>();
  const PersonInfo& s = h.doc.m_Spouse;
  QCOMPARE(FieldText(s.szAddress), std::string("12 Elm Street"));
  QCOMPARE(FieldText(s.szCity), std::string("Austin"));
  QCOMPARE(FieldText(s.szState), std::string("TX"));
  QCOMPARE(FieldText(s.szZip), std::string("78701"));
  QCOMPARE(FieldText(s.szHomePhone), std::string("512/555-0100"));
  QCOMPARE(Shown(*view, CSpouseInfoView::IDC_ADDRESS), QString("12 Elm Street"));
  QCOMPARE(Shown(*view, CSpouseInfoView::IDC_STATE), QString("TX"));
  QVERIFY(!h.doc.IsModified());
  QVERIFY(view->GetEdit(CSpouseInfoView::IDC_NAME)->HasFocus());
}

// The decision is made field by field: city and state already hold values, so the borrower's
// Austin and TX stay out.
void PersonInfoTest::spouseKeepsItsOwnFields() {
  FormHarness h;
  SetFieldText(h.doc.m_Borrower.szCity, "Austin");
  SetFieldText(h.doc.m_Borrower.szState, "TX");
  SetFieldText(h.doc.m_Spouse.szCity, "Dallas");
  SetFieldText(h.doc.m_Spouse.szState, "OK");
  auto view = h.Open<CSpouseInfoView>();
  QCOMPARE(FieldText(h.doc.m_Spouse.szCity), std::string("Dallas"));
  QCOMPARE(Shown(*view, CSpouseInfoView::IDC_STATE), QString("OK"));
  // Spouse fields are copied nowhere.
  TypeInto(*view, CSpouseInfoView::IDC_CITY, "Tulsa");
  // Leaving the field stores Tulsa for the spouse, and the borrower's city must not follow.
  FocusOn(*view, CSpouseInfoView::IDC_NAME);
  QCOMPARE(FieldText(h.doc.m_Spouse.szCity), std::string("Tulsa"));
  QCOMPARE(FieldText(h.doc.m_Borrower.szCity), std::string("Austin"));
}

// Each TypeInto on the next field takes the focus from the one before, which stores and copies it;
// the last move to the name does so for the position.
void PersonInfoTest::borrowerFieldsFillEmptySpouseFields() {
  FormHarness h;
  auto view = h.Open<CYourInfoView>();
  TypeInto(*view, CYourInfoView::IDC_CITY, "Austin");
  TypeInto(*view, CYourInfoView::IDC_ZIP, "78701");
  TypeInto(*view, CYourInfoView::IDC_HOME_PHONE, "5125550100");
  TypeInto(*view, CYourInfoView::IDC_POSITION, "Clerk");
  FocusOn(*view, CYourInfoView::IDC_NAME);
  QCOMPARE(FieldText(h.doc.m_Spouse.szCity), std::string("Austin"));
  QCOMPARE(FieldText(h.doc.m_Spouse.szZip), std::string("78701"));
  // The spouse receives the phone number in its normalised form, not as it was typed.
  QCOMPARE(FieldText(h.doc.m_Spouse.szHomePhone), std::string("512/555-0100"));
  // The position belongs to one person, so it is not among the copied fields.
  QCOMPARE(FieldText(h.doc.m_Spouse.szPosition), std::string());
  // Once the spouse's field holds a value it is left alone.
  TypeInto(*view, CYourInfoView::IDC_CITY, "Houston");
  // By now the spouse's city is Austin and no longer empty, so the change to Houston reaches the
  // borrower alone.
  FocusOn(*view, CYourInfoView::IDC_NAME);
  QCOMPARE(FieldText(h.doc.m_Borrower.szCity), std::string("Houston"));
  QCOMPARE(FieldText(h.doc.m_Spouse.szCity), std::string("Austin"));
}

void PersonInfoTest::borrowerNameNamesTheFile_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("fileName");  // empty: the statement stays untitled
  QTest::newRow("slash dropped") << "John/Smith"
                                 << "JohnSmith.fis";
  // The eight characters between the letters are dropped without a blank in their place, so the
  // nine letters close up.
  QTest::newRow("every unfit character") << "A\\B:C*D?E\"F<G>H|I"
                                         << "ABCDEFGHI.fis";
  // Blanks at the ends go, but the one between the two names stays.
  QTest::newRow("outer blanks trimmed") << "  Ann Lee "
                                        << "Ann Lee.fis";
  // Letters outside ASCII are kept. The expected name is built from UTF-8, the encoding
  // fromStdString assumes for the document's path.
  QTest::newRow("accented name") << QString::fromUtf8("Jos\u00e9 M\u00fcller")
                                 << QString::fromUtf8("Jos\u00e9 M\u00fcller.fis");
  // A name made up wholly of unfit characters leaves no file name, so the statement has to stay
  // untitled.
  QTest::newRow("nothing left") << "//??"
                                << "";
}

void PersonInfoTest::borrowerNameNamesTheFile() {
  QFETCH(QString, typed);
  QFETCH(QString, fileName);
  FormHarness h;
  auto view = h.Open<CYourInfoView>();
  TypeInto(*view, CYourInfoView::IDC_NAME, typed);
  FocusOn(*view, CYourInfoView::IDC_ADDRESS);
  // The name is stored and marks the statement in every row, even where no file name comes of it.
  QVERIFY(h.doc.IsModified());
  // With no usable name there is no path to compare and nothing to save, so the row ends here.
  if (fileName.isEmpty()) {
    QCOMPARE(QString::fromStdString(h.doc.GetPathName()), QString());
    QVERIFY(h.services.recentFiles.empty());
    return;
  }
  const QString expected = h.DocumentsFolder() + "/" + fileName;
  QCOMPARE(QString::fromStdString(h.doc.GetPathName()), expected);
  // The folder must exist once the path is set, or the save below would have nowhere to write.
  QVERIFY(QDir(h.DocumentsFolder()).exists());
  // No file is written yet, so none is recent: the first save enters it.
  QVERIFY(h.services.recentFiles.empty());
  QVERIFY(h.doc.DoFileSave());
  QCOMPARE(h.services.recentFiles.size(), std::size_t(1));
  QCOMPARE(QString::fromStdString(h.services.recentFiles[0]), expected);
}

void PersonInfoTest::existingFileKeepsStatementUntitled() {
  FormHarness h;
  // Opening a QFile for writing does not create folders, so the folder is made before the file.
  QVERIFY(QDir().mkpath(h.DocumentsFolder()));
  QFile other(h.DocumentsFolder() + "/JohnSmith.fis");
  QVERIFY(other.open(QIODevice::WriteOnly));
  other.write("another statement");
  // Closed before the form is used, so the file is complete on disk when the form looks for it.
  other.close();
  auto view = h.Open<CYourInfoView>();
  TypeInto(*view, CYourInfoView::IDC_NAME, "John Smith");
  FocusOn(*view, CYourInfoView::IDC_ADDRESS);
  // John Smith with a blank is a free name and is taken, which shows that naming works in this
  // folder before the clash is tried.
  QCOMPARE(QString::fromStdString(h.doc.GetPathName()), h.DocumentsFolder() + "/John Smith.fis");
  // The path is cleared first because a named statement keeps its path, and the next name would
  // then not be tried at all. JohnSmith.fis exists, so the path must stay empty and the other
  // statement's file is left alone.
  h.doc.SetPathName(std::string(), FALSE);
  TypeInto(*view, CYourInfoView::IDC_NAME, "JohnSmith");
  FocusOn(*view, CYourInfoView::IDC_ADDRESS);
  QCOMPARE(QString::fromStdString(h.doc.GetPathName()), QString());
}

// A name typed into a statement that has a path is stored as usual but does not rename it.
void PersonInfoTest::namedStatementKeepsItsPath() {
  FormHarness h;
  h.doc.SetPathName("/tmp/kept.fis", FALSE);
  auto view = h.Open<CYourInfoView>();
  TypeInto(*view, CYourInfoView::IDC_NAME, "John Smith");
  FocusOn(*view, CYourInfoView::IDC_ADDRESS);
  QCOMPARE(QString::fromStdString(h.doc.GetPathName()), QString("/tmp/kept.fis"));
  QCOMPARE(FieldText(h.doc.m_Borrower.szName), std::string("John Smith"));
}

// Ten digits are grouped as 3/3-4 and seven as 3-4, whatever separators were typed. Any other
// count, such as the five digits in the last row, is kept as it stands.
void PersonInfoTest::phoneNumbersAreNormalised_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::newRow("home, ten digits") << int(CYourInfoView::IDC_HOME_PHONE) << "512 555 0100"
                                    << "512/555-0100";
  QTest::newRow("home, seven digits") << int(CYourInfoView::IDC_HOME_PHONE) << "5550100"
                                      << "555-0100";
  QTest::newRow("work, ten digits") << int(CYourInfoView::IDC_WORK_PHONE) << "512.555.0199"
                                    << "512/555-0199";
  QTest::newRow("work, other count") << int(CYourInfoView::IDC_WORK_PHONE) << "12345"
                                     << "12345";
}

void PersonInfoTest::phoneNumbersAreNormalised() {
  QFETCH(int, field);
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  FormHarness h;
  auto view = h.Open<CYourInfoView>();
  TypeInto(*view, field, typed);
  FocusOn(*view, CYourInfoView::IDC_NAME);
  QCOMPARE(Shown(*view, field), shown);
  const PersonInfo& b = h.doc.m_Borrower;
  // Picks the stored text that belongs to the edit under test, so one body serves both phone
  // fields.
  const char* stored = field == CYourInfoView::IDC_HOME_PHONE ? b.szHomePhone : b.szWorkPhone;
  QCOMPARE(QString(stored), shown);
  QVERIFY(h.doc.IsModified());
}

// 555 0100 normalises to the 555-0100 already stored, so nothing is written and the edit keeps the
// typed form. The social security field differs here: it is displayed normalised even when
// unchanged.
void PersonInfoTest::unchangedPhoneKeepsWhatWasTyped() {
  FormHarness h;
  SetFieldText(h.doc.m_Borrower.szHomePhone, "555-0100");
  auto view = h.Open<CYourInfoView>();
  TypeInto(*view, CYourInfoView::IDC_HOME_PHONE, "555 0100");
  FocusOn(*view, CYourInfoView::IDC_NAME);
  QVERIFY(!h.doc.IsModified());
  QCOMPARE(Shown(*view, CYourInfoView::IDC_HOME_PHONE), QString("555 0100"));
}

void PersonInfoTest::socialSecurityIsNormalised() {
  FormHarness h;
  SetFieldText(h.doc.m_Borrower.szSocialSecurity, "123-45-6789");
  auto view = h.Open<CYourInfoView>();
  // The same number typed differently: shown normalised, nothing stored.
  TypeInto(*view, CYourInfoView::IDC_SOCIAL_SECURITY, "123 45 6789");
  // Leaving the field compares the normalised number with the stored one; they are equal, so the
  // edit is rewritten but the statement stays unmarked.
  FocusOn(*view, CYourInfoView::IDC_NAME);
  QCOMPARE(Shown(*view, CYourInfoView::IDC_SOCIAL_SECURITY), QString("123-45-6789"));
  QVERIFY(!h.doc.IsModified());
  TypeInto(*view, CYourInfoView::IDC_SOCIAL_SECURITY, "987654321");
  FocusOn(*view, CYourInfoView::IDC_NAME);
  // Nine digits are grouped as 3-2-4, and this time the number is new, so it is stored as well as
  // displayed.
  QCOMPARE(Shown(*view, CYourInfoView::IDC_SOCIAL_SECURITY), QString("987-65-4321"));
  QCOMPARE(FieldText(h.doc.m_Borrower.szSocialSecurity), std::string("987-65-4321"));
  QVERIFY(h.doc.IsModified());
}

// The executor's name has to survive a change of mind: No blanks and disables the edit but leaves
// the stored name, and Yes brings it back from the document.
void PersonInfoTest::willNoAndYes() {
  FormHarness h;
  h.doc.m_Spouse.bHasWill = 1;
  SetFieldText(h.doc.m_Spouse.szExecutor, "Mary Roe");
  auto view = h.Open<CSpouseInfoView>();
  QCOMPARE(view->IsDlgButtonChecked(CSpouseInfoView::IDC_WILL_YES), 1);
  QCOMPARE(Shown(*view, CSpouseInfoView::IDC_EXECUTOR), QString("Mary Roe"));
  QVERIFY(view->GetDlgItem(CSpouseInfoView::IDC_EXECUTOR)->IsWindowEnabled());

  ClickOn(*view, CSpouseInfoView::IDC_WILL_NO);
  QCOMPARE(h.doc.m_Spouse.bHasWill, 0);
  QCOMPARE(view->IsDlgButtonChecked(CSpouseInfoView::IDC_WILL_YES), 0);
  QCOMPARE(view->IsDlgButtonChecked(CSpouseInfoView::IDC_WILL_NO), 1);
  QCOMPARE(Shown(*view, CSpouseInfoView::IDC_EXECUTOR), QString());
  QVERIFY(!view->GetDlgItem(CSpouseInfoView::IDC_EXECUTOR)->IsWindowEnabled());
  QCOMPARE(FieldText(h.doc.m_Spouse.szExecutor), std::string("Mary Roe"));
  QVERIFY(h.doc.IsModified());

  // A click on the ticked box does not clear it: the form alone sets the boxes.
  ClickOn(*view, CSpouseInfoView::IDC_WILL_NO);
  QCOMPARE(view->IsDlgButtonChecked(CSpouseInfoView::IDC_WILL_NO), 1);

  // The click on No marked the statement, so the flag is cleared to let the last check speak for
  // Yes alone.
  h.doc.SetModifiedFlag(FALSE);
  ClickOn(*view, CSpouseInfoView::IDC_WILL_YES);
  QCOMPARE(h.doc.m_Spouse.bHasWill, 1);
  QCOMPARE(view->IsDlgButtonChecked(CSpouseInfoView::IDC_WILL_YES), 1);
  QCOMPARE(view->IsDlgButtonChecked(CSpouseInfoView::IDC_WILL_NO), 0);
  QCOMPARE(Shown(*view, CSpouseInfoView::IDC_EXECUTOR), QString("Mary Roe"));
  QVERIFY(view->GetDlgItem(CSpouseInfoView::IDC_EXECUTOR)->IsWindowEnabled());
  QVERIFY(h.doc.IsModified());
}

// A flag of 2 counts as a will because it is not zero. Opening the form must not turn it into 1,
// since that would change the statement without the user.
void PersonInfoTest::willFlagSetWhenNotZero() {
  FormHarness h;
  h.doc.m_Borrower.bHasWill = 2;  // from a file, printed as a will
  SetFieldText(h.doc.m_Borrower.szExecutor, "Mary Roe");
  auto view = h.Open<CYourInfoView>();
  QCOMPARE(view->IsDlgButtonChecked(CYourInfoView::IDC_WILL_YES), 1);
  QCOMPARE(view->IsDlgButtonChecked(CYourInfoView::IDC_WILL_NO), 0);
  QCOMPARE(Shown(*view, CYourInfoView::IDC_EXECUTOR), QString("Mary Roe"));
  QCOMPARE(h.doc.m_Borrower.bHasWill, 2);
}

void PersonInfoTest::stateListHoldsEveryStateOnce() {
  FormHarness h;
  auto borrower = h.Open<CYourInfoView>();
  const QStringList items = ComboItems(*borrower, CYourInfoView::IDC_STATE);
  // Comparing whole lists checks content, order and count together: 51 codes in alphabetical
  // order, the fifty states and DC. A code missing, doubled or out of place fails.
  const QStringList expected = {"AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA",
                                "HI", "IA", "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME",
                                "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM",
                                "NV", "NY", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX",
                                "UT", "VA", "VT", "WA", "WI", "WV", "WY"};
  QCOMPARE(items, expected);
  // The borrower's form is still open here, and the spouse's must offer the same list.
  auto spouse = h.Open<CSpouseInfoView>();
  QCOMPARE(ComboItems(*spouse, CSpouseInfoView::IDC_STATE), expected);
}

// An empty state must not fall on the first entry of the list: the form displays no choice and the
// stored field stays empty.
void PersonInfoTest::noStateShowsNoSelection() {
  FormHarness h;
  auto view = h.Open<CYourInfoView>();
  QCOMPARE(view->GetCombo(CYourInfoView::IDC_STATE)->GetCurSel(), -1);
  QCOMPARE(Shown(*view, CYourInfoView::IDC_STATE), QString());
  QCOMPARE(FieldText(h.doc.m_Borrower.szState), std::string());
}

// IO is not in the list, yet a statement that holds it must display it and keep it when the user
// passes through the box.
void PersonInfoTest::unlistedStoredStateIsShownAndKept() {
  FormHarness h;
  SetFieldText(h.doc.m_Borrower.szState, "IO");
  auto view = h.Open<CYourInfoView>();
  QCOMPARE(Shown(*view, CYourInfoView::IDC_STATE), QString("IO"));
  FocusOn(*view, CYourInfoView::IDC_STATE);
  FocusOn(*view, CYourInfoView::IDC_NAME);
  QCOMPARE(FieldText(h.doc.m_Borrower.szState), std::string("IO"));
  QVERIFY(!h.doc.IsModified());
  // After another statement is shown, the list is the plain list again.
  h.doc.ResetStatement();
  // Loads the emptied document into the same view. The size is back at 51, so the unlisted code
  // from the earlier statement is gone from the list.
  view->OnInitialUpdate();
  QCOMPARE(ComboItems(*view, CYourInfoView::IDC_STATE).size(), 51);
}

void PersonInfoTest::choosingStateStoresAndFillsSpouse() {
  FormHarness h;
  auto view = h.Open<CYourInfoView>();
  // A choice from the list is stored at once and also fills the spouse's empty state, with no
  // focus move in between.
  ChooseInCombo(*view, CYourInfoView::IDC_STATE, "VT");
  QCOMPARE(FieldText(h.doc.m_Borrower.szState), std::string("VT"));
  QCOMPARE(FieldText(h.doc.m_Spouse.szState), std::string("VT"));
  QVERIFY(h.doc.IsModified());
  // Choosing the same state again stores nothing.
  h.doc.SetModifiedFlag(FALSE);
  ChooseInCombo(*view, CYourInfoView::IDC_STATE, "VT");
  QVERIFY(!h.doc.IsModified());
  // The spouse already holds VT, so the new choice changes the borrower alone.
  ChooseInCombo(*view, CYourInfoView::IDC_STATE, "VA");
  QCOMPARE(FieldText(h.doc.m_Borrower.szState), std::string("VA"));
  QCOMPARE(FieldText(h.doc.m_Spouse.szState), std::string("VT"));
}

// Typing stores the borrower's state key by key, but the spouse's copy waits until the box is
// left. Copied at once, it would take TN after the first key; the field would then no longer be
// empty, and TX would be refused.
void PersonInfoTest::spouseTakesTheStateTheBorrowerLeavesWith() {
  FormHarness h;
  auto view = h.Open<CYourInfoView>();
  // The first key picks TN on the way to TX.
  TypeInto(*view, CYourInfoView::IDC_STATE, "tx");
  QCOMPARE(FieldText(h.doc.m_Borrower.szState), std::string("TX"));
  QCOMPARE(FieldText(h.doc.m_Spouse.szState), std::string());
  FocusOn(*view, CYourInfoView::IDC_ZIP);
  QCOMPARE(FieldText(h.doc.m_Spouse.szState), std::string("TX"));
  // Passing through the box without a change copies nothing.
  SetFieldText(h.doc.m_Spouse.szState, "");
  // The spouse's state is empty again, so a copy made on leaving alone would show here. It takes a
  // change made during the visit.
  FocusOn(*view, CYourInfoView::IDC_STATE);
  FocusOn(*view, CYourInfoView::IDC_ZIP);
  QCOMPARE(FieldText(h.doc.m_Spouse.szState), std::string());
}

void PersonInfoTest::dependentsMaritalStatusAndEmail() {
  FormHarness h;
  auto view = h.Open<CYourInfoView>();
  // No dependents are displayed as 0, not as an empty edit, while an unset marital status selects
  // nothing.
  QCOMPARE(Shown(*view, CYourInfoView::IDC_DEPENDENTS), QString("0"));
  QCOMPARE(view->GetCombo(CYourInfoView::IDC_MARITAL_STATUS)->GetCurSel(), -1);
  TypeInto(*view, CYourInfoView::IDC_DEPENDENTS, "3");
  FocusOn(*view, CYourInfoView::IDC_NAME);
  QCOMPARE(h.doc.m_nDependents, 3);
  QVERIFY(h.doc.IsModified());
  h.doc.SetModifiedFlag(FALSE);
  // Text that is not a number reads as 0. The stored value was 3, so this counts as a change and
  // marks the statement.
  TypeInto(*view, CYourInfoView::IDC_DEPENDENTS, "three");
  FocusOn(*view, CYourInfoView::IDC_NAME);
  QCOMPARE(h.doc.m_nDependents, 0);
  QVERIFY(h.doc.IsModified());

  ChooseInCombo(*view, CYourInfoView::IDC_MARITAL_STATUS, "Widowed");
  QCOMPARE(FieldText(h.doc.m_szMaritalStatus), std::string("Widowed"));
  QCOMPARE(ComboItems(*view, CYourInfoView::IDC_MARITAL_STATUS),
           QStringList({"Single", "Married", "Separated", "Widowed"}));

  // At 59 characters this is longer than a 50-character field could hold; the document keeps it in
  // a std::string and must not cut it.
  const QString email = "a.very.long.address.beyond.fifty.characters@example.invalid";
  TypeInto(*view, CYourInfoView::IDC_EMAIL, email);
  FocusOn(*view, CYourInfoView::IDC_NAME);
  QCOMPARE(QString::fromStdString(h.doc.m_strEmail), email);
}

void PersonInfoTest::employerKeepsLineBreaks() {
  FormHarness h;
  auto view = h.Open<CYourInfoView>();
  TypeInto(*view, CYourInfoView::IDC_EMPLOYER, "Acme Inc.");
  // Return and the second line are sent straight to the widget, so they continue at the caret
  // after the first line. Return must break the line inside the edit and not be taken as a command
  // of the form.
  QTest::keyClick(view->GetDlgItem(CYourInfoView::IDC_EMPLOYER)->GetWidget(), Qt::Key_Return);
  QTest::keyClicks(view->GetDlgItem(CYourInfoView::IDC_EMPLOYER)->GetWidget(), "1 Main St");
  FocusOn(*view, CYourInfoView::IDC_WORK_PHONE);
  // The line break is stored as a carriage return and line feed, whatever the widget uses inside.
  QCOMPARE(FieldText(h.doc.m_Borrower.szEmployer), std::string("Acme Inc.\r\n1 Main St"));
  // Shown again on two lines, and unchanged stores nothing.
  h.doc.SetModifiedFlag(FALSE);
  view->OnInitialUpdate();
  // Passing through the field reads the text back for comparison; if the two kinds of line break
  // were not matched up, an untouched employer would count as changed.
  FocusOn(*view, CYourInfoView::IDC_EMPLOYER);
  FocusOn(*view, CYourInfoView::IDC_WORK_PHONE);
  QVERIFY(!h.doc.IsModified());
}

// Stores the field that still has the focus, without moving it. The rest of what leaving the name
// does must happen too, so the statement also gets its file name.
void PersonInfoTest::commitPendingEditStoresFocusedField() {
  FormHarness h;
  auto view = h.Open<CYourInfoView>();
  TypeInto(*view, CYourInfoView::IDC_NAME, "Ann Lee");
  view->CommitPendingEdit();
  QCOMPARE(FieldText(h.doc.m_Borrower.szName), std::string("Ann Lee"));
  QCOMPARE(QString::fromStdString(h.doc.GetPathName()), h.DocumentsFolder() + "/Ann Lee.fis");
}

QTEST_MAIN(PersonInfoTest)
#include "PersonInfoTest.moc"
