// The program as a user meets it: the real main window walked section by
// section with Next, every kind of field on every form typed into or clicked,
// the statement saved, a new one started and the file reopened, the result
// compared through fisdump's JSON with expected.json; then the statement
// printed to PDF for every purpose and read back page by page, and a file of
// every older version opened and printed the same way.
// WORTHO_UPDATE_ACCEPTANCE=1 rewrites expected.json from what the program saved.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/SectionTable.h"
#include "document/SectionIds.h"
#include "document/SectionTotals.h"
#include "forms/FormView.h"
#include "forms/InvestmentView.h"
#include "forms/QuestionsView.h"
#include "platform/core/Codepage.h"
#include "tests/support/FisFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/app/AppTestSupport.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
constexpr int kQuestions = 4;
constexpr int kFirstId = 1000, kLastId = 1400;

struct Result {
  int exitCode = -1;
  std::string out;
};

Result Execute(const QString& program, const QStringList& args) {
  QProcess p;
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.start(program, args);
  Result r;
  if (!p.waitForFinished(20000)) return r;
  r.exitCode = p.exitCode();
  r.out = p.readAllStandardOutput().toStdString();
  return r;
}

// The printed pages are read with pdftotext, where the build found it.
constexpr const char* kNoPdfText =
    "pdftotext (poppler-utils) was not found: the printed pages cannot be read";
bool CanReadPdf() { return std::filesystem::exists(WORTHO_PDFTOTEXT); }

// The pages of a PDF as pdftotext lays them out, one string a page.
std::vector<std::string> PdfPages(const std::string& pdf) {
  Result r = Execute(WORTHO_PDFTOTEXT, {"-layout", QString::fromStdString(pdf), "-"});
  std::vector<std::string> pages;
  if (r.exitCode != 0) return pages;
  std::string page;
  for (char c : r.out) {
    if (c == '\f') {
      pages.push_back(page);
      page.clear();
    } else {
      page += c;
    }
  }
  if (page.find_first_not_of(" \n") != std::string::npos) pages.push_back(page);
  return pages;
}

// "1,234" and "(1,234)" as the statement prints whole dollars.
std::string Dollars(long long v) {
  std::string digits = std::to_string(v < 0 ? -v : v), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return v < 0 ? "(" + out + ")" : out;
}

// Prints a statement for a purpose; the pages, empty when it failed.
std::vector<std::string> Print(const std::string& fis, int purpose, const std::string& pdf,
                               const std::string& questions) {
  QStringList args = {"--purpose", QString::number(purpose), "--date", "6/30/2026"};
  if (!questions.empty()) args << "--questions" << QString::fromStdString(questions);
  args << QString::fromStdString(fis) << QString::fromStdString(pdf);
  Result r = Execute(WORTHO_RENDER, args);
  EXPECT_EQ(r.exitCode, 0) << fis << " purpose " << purpose;
  return PdfPages(pdf);
}

// Every page of the statement carries a page heading and "Page i of n"; the
// loan purposes 2 and 3 add their checklist after the counted pages.
void ExpectHeadings(const std::vector<std::string>& pages, int purpose) {
  ASSERT_GE(pages.size(), 2u);
  static const QRegularExpression pageOne(QStringLiteral("Page 1 of ([0-9]+)"));
  const QRegularExpressionMatch m = pageOne.match(QString::fromStdString(pages[0]));
  ASSERT_TRUE(m.hasMatch());
  const std::size_t counted = m.captured(1).toULong();
  const char* checklist = purpose == 2   ? "New Commercial Loan Checklist"
                          : purpose == 3 ? "SBA Loan Checklist"
                                         : nullptr;
  ASSERT_EQ(pages.size(), counted + (checklist ? 1 : 0));
  for (std::size_t i = 0; i < counted; ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    const std::string head = pages[i].substr(0, 400);
    static const QRegularExpression heading(QStringLiteral(
        "Personal Financial Statement|Legal Questions|Cash Flow Statement|"
        "Ratio Calculations|Schedule 10: Real Estate|Schedule 11: Real Estate Contingent"));
    EXPECT_TRUE(heading.match(QString::fromStdString(head)).hasMatch()) << head;
    EXPECT_NE(head.find("Page " + std::to_string(i + 1) + " of " + std::to_string(counted)),
              std::string::npos)
        << head;
  }
  if (checklist != nullptr) {
    EXPECT_NE(pages.back().find(checklist), std::string::npos);
  }
  EXPECT_NE(pages[0].find("SECTION 2: BALANCE SHEET"), std::string::npos);
}

// The figure printed at the end of the balance sheet's text after a label.
// The label is found on its line; the figure is the first amount after it.
std::string FigureAfter(const std::string& page, const std::string& label) {
  std::size_t at = page.find(label);
  if (at == std::string::npos) return "<no " + label + ">";
  std::size_t eol = page.find('\n', at);
  std::string rest = page.substr(at + label.size(), eol - at - label.size());
  // Up to the next label on the line: the other column's.
  static const QRegularExpression nextLabel(QStringLiteral(R"(\s{3,}[A-Za-z])"));
  QString line = QString::fromStdString(rest);
  if (const auto label2 = nextLabel.match(line); label2.hasMatch())
    line.truncate(label2.capturedStart(0));
  // A whole word: not the "5)" of a "(Schedule 5)" on the same line.
  static const QRegularExpression amount(
      QStringLiteral(R"((?:^|\s)(\([0-9][0-9,]*\)|[0-9][0-9,]*)(?=\s|$))"));
  const QRegularExpressionMatch m = amount.match(line);
  if (!m.hasMatch()) return "";
  return m.captured(1).toStdString();
}

// A word of a PDF page where pdftotext -bbox finds it, in points.
struct PdfWord {
  double x0, y0, x1, y1;
  std::string text;
  double CentreX() const { return (x0 + x1) / 2; }
};

// The words of every page, one list a page.
std::vector<std::vector<PdfWord>> PdfWords(const std::string& pdf) {
  Result r = Execute(WORTHO_PDFTOTEXT, {"-bbox", QString::fromStdString(pdf), "-"});
  std::vector<std::vector<PdfWord>> pages;
  static const QRegularExpression tag(QStringLiteral(
      R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
  auto it = tag.globalMatch(QString::fromStdString(r.out));
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      pages.emplace_back();
    } else if (!pages.empty()) {
      pages.back().push_back(
          {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
           m.captured(4).toDouble(),
           m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")).toStdString()});
    }
  }
  return pages;
}

// "1,234" and "(1,234)" back to a number; false for a word that is no amount.
bool Amount(const std::string& word, long long& v) {
  static const QRegularExpression amount(QStringLiteral(R"(^\(?[0-9][0-9,]*\)?$)"));
  if (!amount.match(QString::fromStdString(word)).hasMatch()) return false;
  std::string digits;
  for (char c : word)
    if (c >= '0' && c <= '9') digits += c;
  v = std::stoll(digits);
  if (word[0] == '(') v = -v;
  return true;
}

// The uses table of the cash-flow page as printed: for each row under the
// head, its label and the amount of the current-year (middle) column.
struct CashColumn {
  std::vector<std::pair<std::string, long long>> rows;  // the total row last
};
// The current-year column of the cash-flow table whose head row starts with
// the word head, down to its total row.
CashColumn CurrentYearColumn(const std::vector<PdfWord>& page, const std::string& headWord,
                             const std::string& total) {
  CashColumn column;
  auto head =
      std::find_if(page.begin(), page.end(), [&](const PdfWord& w) { return w.text == headWord; });
  if (head == page.end()) return column;
  // The centre of each "Year N" head of the table's head row, left to right.
  std::vector<double> centres;
  for (const PdfWord& w : page) {
    if (w.text != "Year" || std::abs(w.y0 - head->y0) > 2) continue;
    const PdfWord* number = nullptr;
    for (const PdfWord& n : page)
      if (std::abs(n.y0 - w.y0) <= 2 && n.x0 > w.x1 && (!number || n.x0 < number->x0)) number = &n;
    if (number != nullptr) centres.push_back((w.x0 + number->x1) / 2);
  }
  if (centres.size() != 3) return column;
  std::sort(centres.begin(), centres.end());
  const double half = (centres[1] - centres[0]) / 2;
  // The words below the head, row by row from the top.
  std::vector<const PdfWord*> words;
  for (const PdfWord& w : page)
    if (w.y0 > head->y0 + 2) words.push_back(&w);
  std::sort(words.begin(), words.end(), [](const PdfWord* a, const PdfWord* b) {
    return a->y0 != b->y0 ? a->y0 < b->y0 : a->x0 < b->x0;
  });
  double rowTop = -100;
  for (const PdfWord* w : words) {
    if (w->y0 - rowTop > 3) {
      if (!column.rows.empty() && column.rows.back().first == total) break;
      column.rows.emplace_back();
      rowTop = w->y0;
    }
    auto& [label, amount] = column.rows.back();
    long long v = 0;
    if (w->x1 < centres[0] - half)
      label += (label.empty() ? "" : " ") + w->text;
    else if (std::abs(w->CentreX() - centres[1]) < half && Amount(w->text, v))
      amount = v;
  }
  return column;
}

class AcceptanceTest : public AppTest {
 protected:
  void StartActive() {
    UseQuestions(kQuestions);
    ASSERT_TRUE(Start());
    QApplication::setActiveWindow(Frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
  }
  CFormView* Form() const { return dynamic_cast<CFormView*>(Frame()->GetFormView()); }
  // A list's popup left open takes the keyboard and the window's activation,
  // and then no field loses the focus; a person closes it before going on.
  void Settle() {
    ProcessEvents();
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (QApplication::activeWindow() != Frame()) {
      QApplication::setActiveWindow(Frame());
      ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    }
  }

  static bool Usable(CWnd* w) {
    return w != nullptr && w->GetWidget()->isVisible() && w->GetWidget()->isEnabled();
  }
  static void Press(CFormView* form, int id) {
    auto* button = qobject_cast<QAbstractButton*>(form->GetDlgItem(id)->GetWidget());
    ASSERT_NE(button, nullptr);
    button->click();
    ProcessEvents();
  }

  // The boxes, radio pairs and lists of the form's current page, as clicks and keys.
  void ClickChoices(CFormView* form, int section) {
    int radios = 0;
    for (int id = kFirstId; id <= kLastId; ++id) {
      CWnd* w = form->GetDlgItem(id);
      if (!Usable(w) || done.count(id)) continue;
      const Ctl kind = w->GetKind();
      if (kind == Ctl::CheckBox || kind == Ctl::AutoCheckBox || kind == Ctl::Radio ||
          kind == Ctl::DropList || kind == Ctl::DropCombo)
        done.insert(id);
      switch (kind) {
        case Ctl::CheckBox:
        case Ctl::AutoCheckBox:
          // Every other record each box twice: a lone box (retirement,
          // marketable) ends unchecked there, a pair of boxes still answers.
          ClickOn(*form, id);
          if (record % 2 == 1) {
            Settle();
            ClickOn(*form, id);
          }
          ++counts["check box"];
          break;
        case Ctl::Radio:
          // One of each pair: the first on even sections, the second on odd.
          if ((radios++ + section) % 2 == 0) {
            ClickOn(*form, id);
            ++counts["radio"];
          }
          break;
        case Ctl::DropList:
        case Ctl::DropCombo: {
          auto* combo = qobject_cast<QComboBox*>(w->GetWidget());
          if (combo == nullptr || combo->count() < 2) break;
          // The first investment is kept as the new statement's preset stock,
          // whose fields are then typed; the others take the types chosen here.
          if (section == SECTION_INVESTMENTS && id == CInvestmentView::IDC_TYPE &&
              form->GetTabCtrl(IDC_RECORD_TABS)->GetCurSel() == 0)
            break;
          // The second item, and on every other record the last (an
          // investment's retirement type, say): one key, as a list may lock
          // after its first choice.
          form->GotoDlgCtrl(id);
          if (record % 2 == 0) {
            QTest::keyClick(combo, Qt::Key_Down);
            if (combo->currentIndex() < 1) QTest::keyClick(combo, Qt::Key_Down);
          } else if (combo->isEditable()) {  // End moves the text cursor
            while (combo->currentIndex() < combo->count() - 1) QTest::keyClick(combo, Qt::Key_Down);
          } else {
            QTest::keyClick(combo, Qt::Key_End);
          }
          combo->hidePopup();
          ++counts["list"];
          break;
        }
        default:
          break;
      }
      Settle();
    }
  }

  // Text, money and cents fields of the form's current page, typed key by key,
  // then the percent arrows. Each value is made of the section, the record
  // and the control id alone, so it is distinct across the statement and a
  // field added to one form changes no value typed elsewhere. Section 7,
  // control 1012: text "T7.1012 & co" ("T7.1012b & co" on the second record),
  // money 70012 (71012), cents 70.32 (71.32).
  void TypeFields(CFormView* form, int section) {
    for (int id = kFirstId; id <= kLastId; ++id) {
      CWnd* w = form->GetDlgItem(id);
      if (!Usable(w) || done.count(id)) continue;
      auto* edit = form->GetEdit(id);
      if (edit != nullptr && edit->GetWidget()->property("readOnly").toBool()) continue;
      const QString key = QString("%1.%2%3").arg(section).arg(id).arg(
          record > 0 ? QString(QChar('a' + record)) : "");
      switch (w->GetKind()) {
        case Ctl::Edit:
          TypeInto(*form, id, "T" + key + " & co");
          ++counts["text"];
          break;
        case Ctl::MultiEdit:
          TypeInto(*form, id, "M" + key);
          QTest::keyClick(w->GetWidget(), Qt::Key_Return);
          QTest::keyClicks(w->GetWidget(), "Line two");
          ++counts["multi-line text"];
          break;
        case Ctl::MoneyEdit:
          TypeInto(*form, id, QString::number(section * 10000 + record * 1000 + (id - kFirstId)));
          ++counts["money"];
          break;
        case Ctl::CentsEdit:
          TypeInto(*form, id, QString("%1%2.%3").arg(section).arg(record).arg(id % 90 + 10));
          ++counts["cents"];
          break;
        default:
          continue;
      }
      ++typed;
      done.insert(id);
      Settle();
    }
    for (int id = kFirstId; id <= kLastId; ++id) {
      CWnd* w = form->GetDlgItem(id);
      if (!Usable(w) || w->GetKind() != Ctl::Spin || !done.insert(id).second) continue;
      // The down arrow twice: two steps.
      QList<QToolButton*> arrows = w->GetWidget()->findChildren<QToolButton*>();
      ASSERT_EQ(arrows.size(), 2);
      QTest::mouseClick(arrows[1], Qt::LeftButton);
      QTest::mouseClick(arrows[1], Qt::LeftButton);
      ++counts["percent arrows"];
      ProcessEvents();
    }
    Frame()->CommitPendingEdit();
  }

  // Twice: what a box or a typed field enables is filled in the second round.
  void FillPage(CFormView* form, int section) {
    done.clear();
    if (auto* question = dynamic_cast<CQuestionsView*>(form)) {
      // Yes, with its explanation, to the odd questions; No to the even ones.
      const bool yes = question->m_nQuestion % 2 == 0;
      ClickOn(*form, yes ? CQuestionsView::IDC_ANSWER_YES : CQuestionsView::IDC_ANSWER_NO);
      ProcessEvents();
      ++counts[yes ? "answer Yes" : "answer No"];
      done = {CQuestionsView::IDC_ANSWER_YES, CQuestionsView::IDC_ANSWER_NO};
    }
    for (int round = 0; round < 2; ++round) {
      ClickChoices(form, section);
      TypeFields(form, section);
    }
  }

  // A form: its fields; on a tabbed form two records added and filled, and
  // the last one deleted again.
  void FillForm(CFormView* form, int section) {
    forms.insert(section);
    record = 0;
    FillPage(form, section);
    auto isButton = [form](int id) {
      CWnd* w = form->GetDlgItem(id);
      return Usable(w) && w->GetKind() == Ctl::Button;
    };
    if (!isButton(IDC_ADD_RECORD)) return;
    for (int k = 0; k < 2; ++k) {
      if (!isButton(IDC_ADD_RECORD)) break;
      Press(form, IDC_ADD_RECORD);
      ++counts["Add"];
      ++record;
      FillPage(form, section);
    }
    if (isButton(IDC_DELETE_RECORD)) {
      const int before = form->GetTabCtrl(IDC_RECORD_TABS)->GetItemCount();
      services.answers = {IDYES};
      Press(form, IDC_DELETE_RECORD);
      ++counts["Delete"];
      EXPECT_EQ(form->GetTabCtrl(IDC_RECORD_TABS)->GetItemCount(), before - 1) << section;
    }
  }

  std::map<std::string, int> counts;
  std::set<int> forms;
  int typed = 0;
  // The record of the form being filled: 0 for its first page, 1 and 2 for the added ones.
  int record = 0;
  // The controls of the page being filled that have had their turn.
  std::set<int> done;
};

TEST_F(AcceptanceTest, StatementTypedInEveryFormSurvivesSaveReopenAndPrints) {
  StartActive();
  int steps = 0;
  for (; steps < 60; ++steps) {
    const int section = Doc()->m_nCurrentSection;
    if (CFormView* form = Form()) FillForm(form, section);
    if (section == SECTION_COMPLETED) break;
    Frame()->OnNext();
    ProcessEvents();
  }
  ASSERT_EQ(Doc()->m_nCurrentSection, SECTION_COMPLETED);
  for (const Section& row : SectionTable()) {
    const int id = row.id;
    const bool unasked =
        id >= SECTION_LEGAL_QUESTION_1 + kQuestions && id <= SECTION_LEGAL_QUESTION_10;
    if (FindSection(id) == &row && row.create && !unasked) {
      EXPECT_TRUE(forms.count(id)) << "Next never reached section " << id;
    }
  }
  for (const char* kind : {"text", "multi-line text", "money", "cents", "check box", "radio",
                           "list", "percent arrows", "Add", "Delete", "answer Yes", "answer No"})
    EXPECT_GT(counts[kind], 0) << "no " << kind << " field was filled";
  for (int q = 0; q < kQuestions; ++q)
    EXPECT_NE(Doc()->m_aLegalAnswers[q].nAnswer, LEGAL_UNANSWERED) << "question " << q + 1;
  EXPECT_EQ(GetPrintBlockers(Doc()), 0);

  // Naming the borrower gave the untitled statement its file in the documents
  // folder, so Save asks for no name.
  const std::string path = Doc()->GetPathName();
  ASSERT_EQ(path, (QDir::homePath() + "/Documents/").toStdString() +
                      Cp1252ToUtf8(FieldText(Doc()->m_Borrower.szName)) + ".fis");
  const std::size_t messagesBefore = services.messages.size();
  Frame()->GetCommandAction(ID_FILE_SAVE)->trigger();
  ProcessEvents();
  for (std::size_t i = messagesBefore; i < services.messages.size(); ++i)
    ADD_FAILURE() << "on save: " << services.messages[i].text;
  ASSERT_TRUE(std::filesystem::exists(path));
  ASSERT_FALSE(Doc()->IsModified());

  Frame()->GetCommandAction(ID_FILE_NEW)->trigger();
  ProcessEvents();
  ASSERT_EQ(Doc()->m_aLegalAnswers[0].nAnswer, LEGAL_UNANSWERED);
  ASSERT_TRUE(app->OpenDocumentFile(path));
  ProcessEvents();
  // What the reopened statement holds, written again by the program.
  const std::string again = TempPath("Again.fis");
  ASSERT_TRUE(Doc()->OnSaveDocument(again));

  const std::string questions = TempPath("program/PerQuest.txt");
  Result dumped = Execute(WORTHO_FISDUMP, {"--questions", QString::fromStdString(questions),
                                           QString::fromStdString(path)});
  ASSERT_EQ(dumped.exitCode, 0);
  Result dumpedAgain = Execute(WORTHO_FISDUMP, {"--questions", QString::fromStdString(questions),
                                                QString::fromStdString(again)});
  ASSERT_EQ(dumpedAgain.exitCode, 0);
  EXPECT_EQ(dumpedAgain.out, dumped.out) << "reopening changed the statement";

  if (std::getenv("WORTHO_UPDATE_ACCEPTANCE") != nullptr) {
    std::ofstream(WORTHO_EXPECTED, std::ios::binary) << dumped.out;
  } else {
    const std::string expected = FileText(WORTHO_EXPECTED);
    ASSERT_FALSE(expected.empty()) << "no " WORTHO_EXPECTED "; run scripts/update-acceptance";
    EXPECT_EQ(dumped.out, expected) << "the saved statement differs from expected.json; "
                                       "run scripts/update-acceptance and read the diff";
  }

  const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(dumped.out)).object();
  const QJsonObject totals = json["totals"].toObject();
  ASSERT_FALSE(totals.isEmpty());

  // The balance sheet's figures are the sections' totals.
  struct Line {
    const char* label;
    const char* total;
  };
  // The contingent figure adds the contingent properties' weighted mortgages.
  const long long contingent =
      std::llround(totals["GetContingentTotal"].toDouble() +
                   totals["SumContingentMortgageBalances"].toObject()["weighted"].toDouble());
  const Line lines[] = {
      {"Cash (Schedule 1)", "GetCashTotal"},
      {"Investments (Schedule 2a)", "GetNonRetirementTotal"},
      {"Retirement Investments (Schedule 2b)", "GetRetirementTotal"},
      {"Accounts and Notes Receivable (Schedule 3)", "GetReceivablesTotal"},
      {"Vehicles (Schedule 9)", "GetVehicleValueTotal"},
      {"Net Cash Value of Life Insurance (Schedule 4)", "GetLifeInsuranceTotal"},
      {"Personal Property", "GetPersonalPropertyTotal"},
      {"Business Assets (Schedule 8)", "GetBusinessAssetsTotal"},
      {"TOTAL ASSETS", "GetTotalAssets"},
      {"Outstanding Credit Card Balances (Schedule 5)", "GetCreditCardBalanceTotal"},
      {"Other Accounts and Notes Payable (Schedule 5)", "GetOtherNoteBalanceTotal"},
      {"TOTAL LIABILITIES", "GetTotalLiabilities"},
  };
  if (!CanReadPdf()) GTEST_SKIP() << kNoPdfText;
  for (int purpose = 1; purpose <= 4; ++purpose) {
    SCOPED_TRACE("purpose " + std::to_string(purpose));
    const std::vector<std::string> pages =
        Print(path, purpose, TempPath("typed" + std::to_string(purpose) + ".pdf"), questions);
    ExpectHeadings(pages, purpose);
    if (pages.empty()) continue;
    for (const Line& l : lines) {
      const long long v = std::llround(totals[l.total].toDouble());
      EXPECT_NE(v, 0) << l.total << ": the typed values should reach every balance-sheet line";
      // A nothing is left blank.
      EXPECT_EQ(FigureAfter(pages[0], l.label), v == 0 ? "" : Dollars(v)) << l.label;
    }
    EXPECT_EQ(FigureAfter(pages[0], "CONTINGENT LIABILITIES (Schedules 7 + 11)"),
              Dollars(contingent));
    EXPECT_NE(totals["SumContingentMortgageBalances"].toObject()["weighted"].toDouble(), 0);
    // Each schedule is on some page, and the typed values are printed.
    std::string all;
    for (const std::string& p : pages) all += p;
    for (const char* schedule :
         {"SCHEDULE 1:", "SCHEDULE 2a:", "SCHEDULE 2b:", "SCHEDULE 3:", "SCHEDULE 4:",
          "SCHEDULE 5:", "SCHEDULE 6:", "SCHEDULE 7", "SCHEDULE 8", "SCHEDULE 9",
          "TOTAL CASH RECEIVED", "TOTAL CASH OUTLAYS"})
      EXPECT_NE(all.find(schedule), std::string::npos) << schedule;
    // The page of each schedule carries its first record's typed text, '&' and all.
    struct Typed {
      const char* heading;
      const char* records;
      const char* field;
    };
    for (const Typed& t :
         {Typed{"SCHEDULE 1:", "m_aCashAccounts", "szInstitution"},
          Typed{"SCHEDULE 2a:", "m_aInvestments", "szDescription"},
          Typed{"SCHEDULE 3:", "m_aReceivables", "szDebtorName"},
          Typed{"SCHEDULE 4:", "m_aLifePolicies", "szCompany"},
          Typed{"SCHEDULE 5:", "m_aCreditCards", "szCardName"},
          Typed{"SCHEDULE 6:", "m_aBankNotes", "szBankName"},
          Typed{"SCHEDULE 7", "m_aContingentLiabilities", "szPurpose"},
          Typed{"SCHEDULE 8", "m_aBusinessAssets", "szDescription"},
          Typed{"SCHEDULE 9", "m_aVehicles", "szMake"},
          Typed{"Schedule 10: Real Estate", "m_arrRealEstate", "m_strDescription"},
          Typed{"Schedule 11: Real Estate", "m_arrContingentRealEstate", "m_strLienholder"}}) {
      const std::string value =
          json[t.records].toArray()[0].toObject()[t.field].toString().toStdString();
      ASSERT_FALSE(value.empty()) << t.records;
      auto page = std::find_if(pages.begin(), pages.end(), [&](const std::string& p) {
        return p.find(t.heading) != std::string::npos;
      });
      ASSERT_NE(page, pages.end()) << t.heading;
      EXPECT_NE(page->find(value), std::string::npos) << t.heading << ": " << value;
    }
    const std::string name = json["m_Borrower"].toObject()["szName"].toString().toStdString();
    ASSERT_FALSE(name.empty());
    EXPECT_NE(pages[0].find(name), std::string::npos) << name;
    for (int k = 1; k <= kQuestions; ++k)
      EXPECT_NE(all.find("Question number " + std::to_string(k)), std::string::npos) << k;
  }
  std::ostringstream covered;
  for (const auto& [kind, n] : counts) covered << kind << " " << n << ", ";
  std::cout << "filled on " << forms.size() << " forms: " << covered.str() << typed
            << " values typed, " << services.messages.size() << " messages\n";
}

// A statement whose cash-flow forms were never opened, as another program or
// an earlier run left it: this year's computed cells are stale, nothing is
// typed as the mortgage and the rents are left at 0. Opened and saved in the
// program, the file keeps the typed cells as typed and it prints this year's
// column with the payments of the other sections, the mortgage's floor and
// the real estate's rents, each column adding up to its printed total.
TEST_F(AcceptanceTest, ThisYearsCashFlowPrintsTheOtherSectionsWhateverFormsWereOpened) {
  StartActive();
  auto image = TypicalImage();
  std::int32_t* stale = image->main.m_UsesCurrent.anAmounts;
  stale[0] = 0;
  stale[4] = stale[5] = stale[8] = 0;
  image->main.m_SourcesCurrent.anAmounts[1] = 0;
  image->sourcesNext[1 + 4] = 0;  // after the reserved member: next year's rents
  const std::string path = TempPath("Stale.fis");
  WriteBytes(path, image->Encode());
  ASSERT_TRUE(app->OpenDocumentFile(path));
  ProcessEvents();
  ASSERT_NE(Doc()->m_nCurrentSection, SECTION_CASH_USES);
  ASSERT_NE(Doc()->m_nCurrentSection, SECTION_CASH_SOURCES);
  ASSERT_NE(Doc()->m_nCurrentSection, SECTION_CASH_FLOW);
  Doc()->SetModifiedFlag(TRUE);
  Frame()->GetCommandAction(ID_FILE_SAVE)->trigger();
  ProcessEvents();
  ASSERT_FALSE(Doc()->IsModified());

  Result dumped = Execute(WORTHO_FISDUMP, {QString::fromStdString(path)});
  ASSERT_EQ(dumped.exitCode, 0);
  const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(dumped.out)).object();
  const QJsonObject totals = json["totals"].toObject();
  auto total = [&totals](const char* name) { return std::llround(totals[name].toDouble()); };
  const QJsonArray saved = json["m_UsesCurrent"].toObject()["anAmounts"].toArray();
  ASSERT_EQ(saved.size(), 9);
  EXPECT_EQ(saved[0].toInteger(), 0);
  EXPECT_EQ(saved[8].toInteger(), total("GetCreditCardPaymentTotal"));
  EXPECT_EQ(json["m_SourcesCurrent"].toObject()["anAmounts"].toArray()[1].toInteger(), 0);
  EXPECT_EQ(json["m_SourcesNext"].toObject()["m_nRents"].toInteger(), 0);

  // Printed as the program saved it, and as it was before.
  const std::string unsaved = TempPath("Unsaved.fis");
  WriteBytes(unsaved, image->Encode());
  struct Expected {
    const char* label;
    long long amount;
  };
  struct Table {
    const char* head;
    const char* total;
    std::vector<Expected> rows;
  };
  const Table tables[] = {
      {"USE",
       "TOTAL CASH OUTLAYS",
       {{"Personal expenses: Mortgage / Lease", total("GetRealEstatePaymentTotal")},
        {"Bank loans - principal and interest", total("GetBankNotePaymentTotal")},
        {"Other loans - principal and interest", total("GetOtherLoanPaymentTotal")},
        {"Credit Card Debt", total("GetCreditCardPaymentTotal")},
        {"TOTAL CASH OUTLAYS", total("GetCashUsesTotalThisYear")}}},
      {"SOURCES",
       "TOTAL CASH RECEIVED",
       {{"Rents Received", total("GetRentIncomeShare")},
        {"TOTAL CASH RECEIVED", total("GetCashSourcesTotalThisYear")}}},
  };
  for (const std::string& fis : {path, unsaved}) {
    SCOPED_TRACE(fis);
    const std::string pdf = fis + ".pdf";
    ASSERT_FALSE(Print(fis, 1, pdf, "").empty());
    const std::vector<std::vector<PdfWord>> pages = PdfWords(pdf);
    auto page = std::find_if(pages.begin(), pages.end(), [](const std::vector<PdfWord>& p) {
      return std::any_of(p.begin(), p.end(), [](const PdfWord& w) { return w.text == "(USES)"; });
    });
    ASSERT_NE(page, pages.end()) << "no cash-flow page";
    for (const Table& t : tables) {
      SCOPED_TRACE(t.head);
      const CashColumn column = CurrentYearColumn(*page, t.head, t.total);
      ASSERT_EQ(column.rows.size(), std::string(t.head) == "USE" ? 15u : 18u);
      for (const Expected& e : t.rows) {
        auto row = std::find_if(column.rows.begin(), column.rows.end(),
                                [&e](const auto& r) { return r.first == e.label; });
        ASSERT_NE(row, column.rows.end()) << e.label;
        EXPECT_NE(e.amount, 0) << e.label;
        EXPECT_EQ(row->second, e.amount) << e.label;
      }
      long long sum = 0;
      for (std::size_t i = 0; i + 1 < column.rows.size(); ++i) sum += column.rows[i].second;
      EXPECT_EQ(sum, column.rows.back().second)
          << "this year's printed column adds up to its total";
    }
  }
}

// A file of every older version opens in the program's reader and prints
// with every page's heading, for every purpose.
TEST_F(AcceptanceTest, OlderStatementFilesOpenAndPrint) {
  if (!CanReadPdf()) GTEST_SKIP() << kNoPdfText;
  for (double v : {1.7, 1.8, 1.9, 2.0, 2.1, 2.2, 2.3, 2.4}) {
    const std::string tag = std::to_string(std::lround(v * 10));
    SCOPED_TRACE("version " + tag);
    const std::string path = TempPath("old" + tag + ".fis");
    if (v < 2.35) {
      WriteBytes(path, TypicalLegacyImage(v)->Encode());
    } else {
      auto image = TypicalImage();
      image->version = 2.4;
      WriteBytes(path, image->Encode());
    }
    Result dumped = Execute(WORTHO_FISDUMP, {QString::fromStdString(path)});
    ASSERT_EQ(dumped.exitCode, 0);
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(dumped.out)).object();
    EXPECT_NEAR(json["m_dLoadedVersion"].toDouble(), v, 0.001);
    const long long assets = std::llround(json["totals"].toObject()["GetTotalAssets"].toDouble());
    for (int purpose = 1; purpose <= 4; ++purpose) {
      SCOPED_TRACE("purpose " + std::to_string(purpose));
      const std::vector<std::string> pages =
          Print(path, purpose, TempPath("old" + tag + "-" + std::to_string(purpose) + ".pdf"), "");
      ExpectHeadings(pages, purpose);
      if (pages.empty()) continue;
      EXPECT_EQ(FigureAfter(pages[0], "TOTAL ASSETS"), Dollars(assets));
    }
  }
}
}  // namespace
