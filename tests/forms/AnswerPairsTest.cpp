// Every Yes/No pair of every form shows what the statement holds: a pair over
// a flag shows Yes for any value but 0, as the page prints it; a pair over
// two codes ticks the box of its code and neither for 0 or another value.
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include "forms/CashView.h"
#include "forms/QuestionsView.h"
#include "forms/REContingent.h"
#include "forms/RealEstateView.h"
#include "forms/SpouseInfoView.h"
#include "forms/TaxesView.h"
#include "forms/YourInfoView.h"
#include "tests/support/qt/FormTestSupport.h"

namespace {
// One row of the table: a form and two of its buttons, with the value that ticks each. The stored
// function returns a reference into the document, so the same row serves to write a value and to
// read it back afterwards.
struct Pair {
  const char* name;
  std::function<std::unique_ptr<CFormView>(FormHarness&)> open;
  int first, second;
  std::function<std::int32_t&(CWortholioDoc&)> stored;
  std::int32_t firstCode, secondCode;  // a code of 0: the pair is over a flag
};

template <class View>
std::unique_ptr<CFormView> Open(FormHarness& h) {
  return h.Open<View>();
}

// The array gets its one record before the form opens. The rows using this opener reach element 0
// through their stored function, so without the resize that access would fall outside an empty
// array.
std::unique_ptr<CFormView> OpenRealEstate(FormHarness& h) {
  h.doc.m_arrRealEstate.resize(1);
  return h.Open<CRealEstateView>();
}

std::unique_ptr<CFormView> OpenContingentRealEstate(FormHarness& h) {
  h.doc.m_arrContingentRealEstate.resize(1);
  return h.Open<CREContingent>();
}

const std::vector<Pair>& Pairs() {
  using RE = CRealEstateView;
  using REC = CREContingent;
  // Built on the first call and kept for the whole run. The data function passes positions in this
  // table to the test function, so both must see the same rows in the same order.
  static const std::vector<Pair> pairs = {
      {"will", Open<CYourInfoView>, CYourInfoView::IDC_WILL_YES, CYourInfoView::IDC_WILL_NO,
       [](CWortholioDoc& d) -> std::int32_t& { return d.m_Borrower.bHasWill; }, 1, 0},
      {"spouse's will", Open<CSpouseInfoView>, CSpouseInfoView::IDC_WILL_YES,
       CSpouseInfoView::IDC_WILL_NO,
       [](CWortholioDoc& d) -> std::int32_t& { return d.m_Spouse.bHasWill; }, 1, 0},
      {"cash pledged", Open<CCashView>, CCashView::IDC_PLEDGED_YES, CCashView::IDC_PLEDGED_NO,
       [](CWortholioDoc& d) -> std::int32_t& { return d.m_anCashPledged[0]; }, PLEDGED_YES,
       PLEDGED_NO},
      {"taxes current", Open<CTaxesView>, CTaxesView::IDC_TAXES_CURRENT_YES,
       CTaxesView::IDC_TAXES_CURRENT_NO,
       [](CWortholioDoc& d) -> std::int32_t& { return d.m_nTaxesCurrent; }, TAXES_CURRENT,
       TAXES_NOT_CURRENT},
      {"legal question", Open<CQuestionsView>, CQuestionsView::IDC_ANSWER_YES,
       CQuestionsView::IDC_ANSWER_NO,
       [](CWortholioDoc& d) -> std::int32_t& { return d.m_aLegalAnswers[0].nAnswer; }, LEGAL_YES,
       LEGAL_NO},
      {"homestead", OpenRealEstate, RE::IDC_HOMESTEAD_YES, RE::IDC_HOMESTEAD_NO,
       [](CWortholioDoc& d) -> std::int32_t& { return d.m_arrRealEstate[0].m_bHomestead; }, 1, 0},
      {"property taxes current", OpenRealEstate, RE::IDC_TAXES_YES, RE::IDC_TAXES_NO,
       [](CWortholioDoc& d) -> std::int32_t& { return d.m_arrRealEstate[0].m_nTaxesCurrent; },
       RETAXES_CURRENT, RETAXES_NOT_CURRENT},
      {"contingent property taxes current", OpenContingentRealEstate, REC::IDC_TAXES_YES,
       REC::IDC_TAXES_NO,
       [](CWortholioDoc& d) -> std::int32_t& {
         return d.m_arrContingentRealEstate[0].m_nTaxesCurrent;
       },
       RECONTTAXES_CURRENT, RECONTTAXES_NOT_CURRENT},
      {"payment type", OpenContingentRealEstate, REC::IDC_PRINCIPAL_INTEREST,
       REC::IDC_INTEREST_ONLY,
       [](CWortholioDoc& d) -> std::int32_t& {
         return d.m_arrContingentRealEstate[0].m_nPaymentType;
       },
       RECONTPAY_PRINCIPAL_INTEREST, RECONTPAY_INTEREST_ONLY},
      {"loan type", OpenContingentRealEstate, REC::IDC_BALLOON, REC::IDC_FULLY_AMORTIZING,
       [](CWortholioDoc& d) -> std::int32_t& { return d.m_arrContingentRealEstate[0].m_nLoanType; },
       RECONTLOAN_BALLOON, RECONTLOAN_FULLY_AMORTIZING},
  };
  return pairs;
}
}  // namespace

class AnswerPairsTest : public QObject {
  Q_OBJECT

 private slots:
  void showsWhatTheStatementHolds_data();
  void showsWhatTheStatementHolds();
};

void AnswerPairsTest::showsWhatTheStatementHolds_data() {
  QTest::addColumn<int>("pair");
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("firstTicked");
  QTest::addColumn<int>("secondTicked");
  for (std::size_t i = 0; i < Pairs().size(); ++i) {
    const Pair& p = Pairs()[i];
    // A flag has 0 as one of its two codes, which makes 0 an answer. Where neither code is 0, a
    // stored 0 means nothing was chosen.
    const bool flag = p.firstCode == 0 || p.secondCode == 0;
    // Works whichever box stands for 0. The will pair has codes 1 and 0, so set is 1 and a stored
    // 2 expects the first box ticked (1) and the second clear (1 - 1 = 0).
    const int set = p.firstCode != 0 ? 1 : 0;  // the box of a flag's set value
    struct Case {
      const char* what;
      std::int32_t value;
      int first, second;
    };
    std::vector<Case> cases = {{"first code", p.firstCode, 1, 0},
                               {"second code", p.secondCode, 0, 1}};
    if (flag) {
      // Values other than 1 from a file: the page prints them as set.
      for (std::int32_t v : {2, -1, 0x7fffffff}) cases.push_back({"set", v, set, 1 - set});
    } else {
      cases.push_back({"unanswered", 0, 0, 0});
      // Stands for a code the form doesn't know. This holds as long as the second code of a pair
      // is not exactly 100 above the first.
      cases.push_back({"unknown code", p.firstCode + 100, 0, 0});
    }
    // Each row carries the position of its pair, because a plain int needs no metatype while a
    // Pair with its functions would.
    for (const Case& c : cases)
      QTest::addRow("%s, %s %d", p.name, c.what, c.value)
          << static_cast<int>(i) << c.value << c.first << c.second;
  }
}

void AnswerPairsTest::showsWhatTheStatementHolds() {
  QFETCH(int, pair);
  QFETCH(int, value);
  QFETCH(int, firstTicked);
  QFETCH(int, secondTicked);
  const Pair& p = Pairs()[static_cast<std::size_t>(pair)];
  FormHarness h;
  // Opening comes before the value is stored, since for the real estate forms it is the opener
  // that creates the record the reference points into.
  std::unique_ptr<CFormView> view = p.open(h);
  p.stored(h.doc) = value;
  // The form was opened before the value was set, so it is loaded again here. The boxes then
  // reflect the stored value alone, with no click involved.
  view->OnInitialUpdate();
  QCOMPARE(view->IsDlgButtonChecked(p.first), firstTicked);
  QCOMPARE(view->IsDlgButtonChecked(p.second), secondTicked);
  // Shown, the value stays as the statement holds it.
  QCOMPARE(p.stored(h.doc), value);
}

QTEST_MAIN(AnswerPairsTest)
#include "AnswerPairsTest.moc"
