/*
 * Checks the section totals, cash-flow columns and print blockers computed from a CWortholioDoc.
 * Single-number totals sit in a table keyed by function name, and table-driven cases pair a setup
 * callable with such a name and an expected value. The fixture gives each test its own document,
 * and the two large case loops reset it before applying a setup, because setups write just the
 * fields they need. Expected values are chosen so that a wrong slot, a wrong rounding step or a
 * too early cap gives a different number. Separate tests cover the double totals, the share
 * rounding, the computed cash-flow rows and the print blockers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"
#include "platform/core/ProgramFolder.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TempFolder.h"

namespace {
// The two ends of the 32-bit range serve both as extreme inputs and as the values a total must
// stop at.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

using Prepare = std::function<void(CWortholioDoc&)>;
using IntTotal = std::function<std::int32_t(const CWortholioDoc*)>;

// The name is a plain pointer, so it must outlive the table; string literals do.
struct NamedTotal {
  const char* name;
  IntTotal total;
};

// Stringizing the function name keeps the lookup key equal to the function being called. The cast
// lets functions with other result types share one signature; a double total loses its fraction
// here, so exact investment amounts are tested separately through the functions themselves.
#define WORTHO_TOTAL(f)                                                        \
  NamedTotal {                                                                 \
#f, [](const CWortholioDoc* d) { return static_cast<std::int32_t>(f(d)); } \
  }

// A total added here is at once covered by the check on a new statement and on a null document,
// and can be named in the case table. Lookup is by name, so the order is free. The last two
// entries are written by hand because that function returns two results through pointers.
const std::vector<NamedTotal> kIntTotals = {
    WORTHO_TOTAL(GetCashTotal),
    WORTHO_TOTAL(GetReceivablesTotal),
    WORTHO_TOTAL(GetLifeInsuranceTotal),
    WORTHO_TOTAL(GetVehicleValueTotal),
    WORTHO_TOTAL(GetPersonalPropertyTotal),
    WORTHO_TOTAL(GetBusinessAssetsTotal),
    WORTHO_TOTAL(GetOtherAssetsTotal),
    WORTHO_TOTAL(GetRealEstateValueTotal),
    WORTHO_TOTAL(GetHomesteadValueTotal),
    WORTHO_TOTAL(GetFullyOwnedRealEstateValue),
    WORTHO_TOTAL(GetPartlyOwnedRealEstateShare),
    WORTHO_TOTAL(GetTotalAssets),
    WORTHO_TOTAL(GetVehicleLoanTotal),
    WORTHO_TOTAL(GetCreditCardBalanceTotal),
    WORTHO_TOTAL(GetBankNoteBalanceTotal),
    WORTHO_TOTAL(GetSecuredBankNoteTotal),
    WORTHO_TOTAL(GetUnsecuredBankNoteTotal),
    WORTHO_TOTAL(GetOtherNoteBalanceTotal),
    WORTHO_TOTAL(GetTaxDebtTotal),
    WORTHO_TOTAL(GetOtherLiabilitiesTotal),
    WORTHO_TOTAL(GetContingentTotal),
    WORTHO_TOTAL(GetRealEstateDebtTotal),
    WORTHO_TOTAL(GetHomesteadDebtTotal),
    WORTHO_TOTAL(GetFullyOwnedRealEstateDebt),
    WORTHO_TOTAL(GetPartlyOwnedRealEstateDebt),
    WORTHO_TOTAL(GetTotalLiabilities),
    WORTHO_TOTAL(GetCreditCardPaymentTotal),
    WORTHO_TOTAL(GetBankNotePaymentTotal),
    WORTHO_TOTAL(GetOtherLoanPaymentTotal),
    WORTHO_TOTAL(GetRealEstatePaymentTotal),
    WORTHO_TOTAL(GetTotalYearlyPayments),
    WORTHO_TOTAL(GetRentIncomeShare),
    WORTHO_TOTAL(GetCashSourcesTotalLastYear),
    WORTHO_TOTAL(GetCashSourcesTotalThisYear),
    WORTHO_TOTAL(GetCashSourcesTotalNextYear),
    WORTHO_TOTAL(GetCashUsesTotalLastYear),
    WORTHO_TOTAL(GetCashUsesTotalThisYear),
    WORTHO_TOTAL(GetCashUsesTotalNextYear),
    WORTHO_TOTAL(GetRentsThisYear),
    WORTHO_TOTAL(GetRentsNextYear),
    WORTHO_TOTAL(GetNetWorth),
    WORTHO_TOTAL(GetCashSurplusLastYear),
    WORTHO_TOTAL(GetCashSurplusThisYear),
    WORTHO_TOTAL(GetCashSurplusNextYear),
    WORTHO_TOTAL(CountNonRetirementInvestments),
    WORTHO_TOTAL(CountRetirementInvestments),
    WORTHO_TOTAL(CountCardAndNoteNames),
    WORTHO_TOTAL(GetInvestmentTotal),
    WORTHO_TOTAL(GetMarketableTotal),
    WORTHO_TOTAL(GetNonRetirementTotal),
    WORTHO_TOTAL(GetRetirementTotal),
    {"SumContingentMortgageBalances raw",
     [](const CWortholioDoc* d) {
       // Starting at -1 makes an output that was left unwritten visible: the empty and null
       // document checks expect 0, which a zero start would satisfy by accident.
       std::int32_t raw = -1, weighted = -1;
       SumContingentMortgageBalances(d, &raw, &weighted);
       return raw;
     }},
    {"SumContingentMortgageBalances weighted",
     [](const CWortholioDoc* d) {
       // Both outputs are requested although one is returned, so each entry exercises the same
       // call.
       std::int32_t raw = -1, weighted = -1;
       SumContingentMortgageBalances(d, &raw, &weighted);
       return weighted;
     }},
};

IntTotal Find(const std::string& name) {
  for (const NamedTotal& t : kIntTotals)
    if (name == t.name) return t.total;
  // ADD_FAILURE does not stop the test. The function returned below can still be called, whereas
  // an empty std::function would throw at the caller and end the remaining cases.
  ADD_FAILURE() << "no total " << name;
  return [](const CWortholioDoc*) { return 0; };
}

// Sets just the fields that value totals depend on; liability and mortgage fields keep the
// defaults of CREData.
CREData Property(std::int32_t ownership, std::int32_t appraised, bool homestead = false) {
  CREData r;
  r.m_nOwnershipPercent = ownership;
  r.m_nAppraisedValue = appraised;
  r.m_bHomestead = homestead ? 1 : 0;
  return r;
}

// The appraised value is 0, so such a property moves debt totals without adding to the assets.
CREData Mortgaged(std::int32_t ownership, bool homestead, std::int32_t liability,
                  std::int32_t balance) {
  CREData r = Property(ownership, 0, homestead);
  r.m_nLiabilityPercent = liability;
  r.m_nMortgageBalance = balance;
  return r;
}

// The second mortgage stays at its defaults; a case that needs one sets it on the returned record.
CREContData ContingentMortgage(std::int32_t liability, std::int32_t balance) {
  CREContData r;
  r.m_nLiabilityPercent = liability;
  r.m_nMortgageBalance = balance;
  return r;
}

// Cash accounts on the asset side and bank notes on the liability side.
Prepare CashAndNotes(int accounts, std::int32_t balance, int notes, std::int32_t owed) {
  // Captures by value, since the callable runs after this function has returned. The cash count
  // must be set because cash sums the first count, while bank-note balances are summed over all
  // slots. In the net worth cases, 3 accounts and 2 notes of kMax give 3 * kMax - 2 * kMax = kMax;
  // capping each side first would give 0.
  return [=](CWortholioDoc& d) {
    d.m_nCashAccountCount = accounts;
    for (int i = 0; i < accounts; ++i) d.m_aCashAccounts[i].nBalance = balance;
    for (int i = 0; i < notes; ++i) d.m_aBankNotes[i].nBalance = owed;
  };
}

// The members are built before the constructor body runs, so folder already has its path there,
// and they are destroyed after the destructor body.
class SectionTotals : public ::testing::Test {
 protected:
  SectionTotals() {
    SetProgramFolderForTesting(folder.Path());  // no questions unless a test loads some
  }
  // The path is held outside the fixture, so it has to be cleared here, while folder still exists,
  // or it would carry over into the next test.
  ~SectionTotals() override { SetProgramFolderForTesting(""); }

  // Writes n identical lines and loads them, so just the number of questions matters. With n = 0
  // the file is empty, which is how a case asks for no questions. The same file name is reused by
  // later calls.
  void LoadQuestions(int n) {
    std::string lines;
    for (int i = 0; i < n; ++i) lines += "Question?\n";
    doc.m_Questions.LoadQuestions(folder.Write("q.txt", lines));
  }

  TempFolder folder;
  FakeServices services;
  CWortholioDoc doc;
};

// Runs through the whole table, so a new entry must give 0 for a reset statement and for null, or
// be given its own exception here.
TEST_F(SectionTotals, NewStatementAndNoDocumentGiveZero) {
  for (const NamedTotal& t : kIntTotals) {
    // The one investment of a new statement is preset as stocks.
    int expected = std::string(t.name) == "CountNonRetirementInvestments" ? 1 : 0;
    EXPECT_EQ(t.total(&doc), expected) << t.name;
    EXPECT_EQ(t.total(nullptr), 0) << t.name;
  }
  // The blockers are not in the table, so their null case is checked apart.
  EXPECT_EQ(GetPrintBlockers(nullptr), 0);
  SumContingentMortgageBalances(&doc, nullptr, nullptr);  // outputs are optional
}

// Each row names a total in kIntTotals. The setups run on a freshly reset statement, so rows do
// not depend on one another or on their order.
TEST_F(SectionTotals, Table) {
  struct Case {
    const char* name;
    Prepare setup;
    const char* total;
    std::int64_t expected;
  };
  const Case cases[] = {
      // First count against all slots.
      {"cash: first count",
       [](CWortholioDoc& d) {
         // The third slot holds 3 but lies beyond the count: 100 + 20 = 120, not 123.
         d.m_nCashAccountCount = 2;
         d.m_aCashAccounts[0].nBalance = 100;
         d.m_aCashAccounts[1].nBalance = 20;
         d.m_aCashAccounts[2].nBalance = 3;
       },
       "GetCashTotal", 120},
      {"cash: a damaged count stays inside the array",
       [](CWortholioDoc& d) {
         // The array has ten slots of 1 each, so a count of 500 must be cut to 10 before the loop;
         // otherwise the sum would read past the array.
         d.m_nCashAccountCount = 500;
         for (CashAccount& a : d.m_aCashAccounts) a.nBalance = 1;
       },
       "GetCashTotal", 10},
      {"cash: a negative count sums nothing",
       [](CWortholioDoc& d) {
         d.m_nCashAccountCount = -4;
         d.m_aCashAccounts[0].nBalance = 9;
       },
       "GetCashTotal", 0},
      {"receivables: first count",
       [](CWortholioDoc& d) {
         // The second slot is filled but not counted, which leaves 5 rather than 12.
         d.m_nReceivableCount = 1;
         d.m_aReceivables[0].nAmountOwing = 5;
         d.m_aReceivables[1].nAmountOwing = 7;
       },
       "GetReceivablesTotal", 5},
      {"life insurance: net cash values, first count",
       [](CWortholioDoc& d) {
         d.m_nLifePolicyCount = 2;
         // The gross cash value of 1000 must not enter the sum; 600 + 40 = 640, and the 99 lies
         // beyond the count.
         d.m_aLifePolicies[0].nCashValue = 1000;
         d.m_aLifePolicies[0].nNetCashValue = 600;
         d.m_aLifePolicies[1].nNetCashValue = 40;
         d.m_aLifePolicies[2].nNetCashValue = 99;
       },
       "GetLifeInsuranceTotal", 640},
      {"vehicles: all slots",
       [](CWortholioDoc& d) {
         d.m_aVehicles[0].nPresentValue = 8000;
         // The last slot counts although no vehicle count is set, and the loan on it is not
         // deducted: 8000 + 500 = 8500.
         d.m_aVehicles[9].nPresentValue = 500;
         d.m_aVehicles[9].nLoanBalance = 300;
       },
       "GetVehicleValueTotal", 8500},
      {"vehicle loans: all slots",
       [](CWortholioDoc& d) {
         d.m_aVehicles[0].nLoanBalance = 200;
         d.m_aVehicles[9].nLoanBalance = 300;
       },
       "GetVehicleLoanTotal", 500},
      {"personal property rows",
       [](CWortholioDoc& d) {
         d.m_aPersonalProperty[0].nValue = 1;
         d.m_aPersonalProperty[5].nValue = 2;
         // A value in a neighbouring section would turn the 3 into 43 if the sections were mixed
         // up.
         d.m_aBusinessAssets[0].nValue = 40;
       },
       "GetPersonalPropertyTotal", 3},
      {"business asset rows",
       [](CWortholioDoc& d) {
         d.m_aBusinessAssets[0].nValue = 10;
         d.m_aBusinessAssets[5].nValue = 20;
         d.m_aOtherAssets[0].nValue = 1;
       },
       "GetBusinessAssetsTotal", 30},
      {"other asset rows",
       [](CWortholioDoc& d) {
         d.m_aOtherAssets[2].nValue = 7;
         d.m_aOtherAssets[5].nValue = 8;
       },
       "GetOtherAssetsTotal", 15},
      {"credit cards: balances of all slots, payments of the first count",
       [](CWortholioDoc& d) {
         // The balance in slot 4 is included although the count is 1. The next case shows the
         // opposite rule for payments, so the two totals must not share one loop bound.
         d.m_nCreditCardCount = 1;
         d.m_aCreditCards[0].nBalance = 100;
         d.m_aCreditCards[4].nBalance = 50;
       },
       "GetCreditCardBalanceTotal", 150},
      {"credit card payments: first count",
       [](CWortholioDoc& d) {
         d.m_nCreditCardCount = 1;
         d.m_aCreditCards[0].nPayment = 1200;
         // Beyond the count of 1, so this payment is left out while a balance in the same slot
         // would be included.
         d.m_aCreditCards[4].nPayment = 600;
       },
       "GetCreditCardPaymentTotal", 1200},
      {"bank notes: all slots",
       [](CWortholioDoc& d) {
         d.m_aBankNotes[0].nBalance = 1000;
         d.m_aBankNotes[7].nBalance = 10;
       },
       "GetBankNoteBalanceTotal", 1010},
      {"bank notes: secured",
       [](CWortholioDoc& d) {
         d.m_aBankNotes[0].nBalance = 1000;
         d.m_aBankNotes[7].nBalance = 10;
         // The secured answer is kept in a parallel array, tied to the note by its index, so both
         // must be moved together.
         d.m_abBankNoteSecured[7] = SECURED_YES;
       },
       "GetSecuredBankNoteTotal", 10},
      {"bank notes: unsecured",
       [](CWortholioDoc& d) {
         // Slot 0 keeps the answer a reset statement gives it, and that counts as unsecured: 1000
         // here, with the 10 of slot 7 left to the secured total.
         d.m_aBankNotes[0].nBalance = 1000;
         d.m_aBankNotes[7].nBalance = 10;
         d.m_abBankNoteSecured[7] = SECURED_YES;
       },
       "GetUnsecuredBankNoteTotal", 1000},
      {"bank note payments: all slots",
       [](CWortholioDoc& d) {
         d.m_aBankNotes[0].nPayment = 12;
         d.m_aBankNotes[9].nPayment = 24;
       },
       "GetBankNotePaymentTotal", 36},
      {"other notes: all slots",
       [](CWortholioDoc& d) {
         d.m_aOtherNotes[0].nBalance = 5;
         d.m_aOtherNotes[9].nBalance = 6;
       },
       "GetOtherNoteBalanceTotal", 11},
      {"taxes",
       [](CWortholioDoc& d) {
         d.m_nIncomeTaxDebt = 300;
         d.m_nOtherTaxDebt = 45;
       },
       "GetTaxDebtTotal", 345},
      {"other liabilities: the five rows",
       [](CWortholioDoc& d) {
         d.m_aOtherLiabilities[0].nBalance = 1;
         d.m_aOtherLiabilities[4].nBalance = 2;
       },
       "GetOtherLiabilitiesTotal", 3},
      {"contingent liabilities: all slots",
       [](CWortholioDoc& d) {
         d.m_aContingentLiabilities[0].nAmount = 70;
         d.m_aContingentLiabilities[9].nAmount = 30;
       },
       "GetContingentTotal", 100},

      // Real estate: shares rounded half up, ownership groups, homestead.
      {"share of 50 % of 101 rounds half up",
       [](CWortholioDoc& d) { d.m_arrRealEstate = {Property(50, 101)}; }, "GetRealEstateValueTotal",
       51},
      {"partly owned share", [](CWortholioDoc& d) { d.m_arrRealEstate = {Property(50, 101)}; },
       "GetPartlyOwnedRealEstateShare", 51},
      {"partly owned is not fully owned",
       [](CWortholioDoc& d) { d.m_arrRealEstate = {Property(50, 101)}; },
       "GetFullyOwnedRealEstateValue", 0},
      {"fully owned counts unweighted",
       [](CWortholioDoc& d) {
         // Ownership of 100 percent or more puts a property in the fully owned group, and its
         // amount is taken as it stands: 101 + 10 = 111.
         d.m_arrRealEstate = {Property(100, 101), Property(150, 10)};
       },
       "GetFullyOwnedRealEstateValue", 111},
      {"fully owned counts weighted in the value total",
       [](CWortholioDoc& d) {
         // The overall value total does apply the percentage, even above 100: 101 + 150 % of 10 =
         // 101 + 15 = 116. It can therefore differ from the fully owned amount for the same
         // properties.
         d.m_arrRealEstate = {Property(100, 101), Property(150, 10)};
       },
       "GetRealEstateValueTotal", 116},
      {"homestead value", [](CWortholioDoc& d) { d.m_arrRealEstate = {Property(100, 90, true)}; },
       "GetHomesteadValueTotal", 90},
      {"a homestead is neither fully owned",
       [](CWortholioDoc& d) { d.m_arrRealEstate = {Property(100, 90, true)}; },
       "GetFullyOwnedRealEstateValue", 0},
      {"nor partly owned", [](CWortholioDoc& d) { d.m_arrRealEstate = {Property(40, 90, true)}; },
       "GetPartlyOwnedRealEstateShare", 0},
      {"debt with a second mortgage",
       [](CWortholioDoc& d) {
         // The first mortgage is weighted by its liability percentage and rounded half up: 50 % of
         // 1001 is 500.5, so 501. The second mortgage has its own percentage and adds 300.
         CREData r = Mortgaged(100, false, 50, 1001);
         r.m_bSecondMortgage = 1;
         r.m_nSecondLiabilityPercent = 100;
         r.m_nSecondBalance = 300;
         d.m_arrRealEstate = {r};
       },
       "GetRealEstateDebtTotal", 501 + 300},
      {"a switched-off second mortgage is no debt",
       [](CWortholioDoc& d) {
         CREData r = Mortgaged(100, false, 100, 1000);
         // The balance is filled in but the second mortgage flag is not set, so the amount is
         // ignored.
         r.m_nSecondBalance = 300;
         d.m_arrRealEstate = {r};
       },
       "GetRealEstateDebtTotal", 1000},
      {"homestead debt",
       [](CWortholioDoc& d) {
         // The homestead flag alone picks the group; both properties are fully owned, and just the
         // 70 belongs here.
         d.m_arrRealEstate = {Mortgaged(100, true, 100, 70), Mortgaged(100, false, 100, 5)};
       },
       "GetHomesteadDebtTotal", 70},
      {"fully owned debt",
       [](CWortholioDoc& d) {
         // Three properties, one for each debt group: homestead 70, fully owned 5, partly owned 3.
         // The homestead is owned at 100 percent and still stays out of this total.
         d.m_arrRealEstate = {Mortgaged(100, true, 100, 70), Mortgaged(100, false, 100, 5),
                              Mortgaged(60, false, 100, 3)};
       },
       "GetFullyOwnedRealEstateDebt", 5},
      {"partly owned debt",
       [](CWortholioDoc& d) {
         // The same three properties as above; ownership of 60 percent selects the group, while
         // the debt is weighted by liability, here 100 percent, so the 3 is not reduced.
         d.m_arrRealEstate = {Mortgaged(100, true, 100, 70), Mortgaged(100, false, 100, 5),
                              Mortgaged(60, false, 100, 3)};
       },
       "GetPartlyOwnedRealEstateDebt", 3},
      {"payments: the second payment only with a second mortgage",
       [](CWortholioDoc& d) {
         // The first property keeps its default liability and counts in full, 12000, without its
         // second payment. The copy counts 50 % of 12000 = 6000, and its second payment adds 1200
         // unaffected by that 50 percent.
         CREData off;
         off.m_nPayment = 12000;
         off.m_nSecondPayment = 1200;
         CREData on = off;
         on.m_bSecondMortgage = 1;
         on.m_nLiabilityPercent = 50;
         d.m_arrRealEstate = {off, on};
       },
       "GetRealEstatePaymentTotal", 12000 + 6000 + 1200},
      {"rent share truncates without rounding",
       [](CWortholioDoc& d) {
         // Each property is cut to whole dollars before adding: 50 + 0 = 50. Adding first would
         // give 51.49 and so 51, and rounding half up would give 51 + 1 = 52.
         CREData a = Property(50, 0), b = Property(33, 0);
         a.m_nIncome = 101;  // 50.5
         b.m_nIncome = 3;    // 0.99
         d.m_arrRealEstate = {a, b};
       },
       "GetRentIncomeShare", 50},

      // Contingent real estate.
      {"contingent mortgages raw",
       [](CWortholioDoc& d) {
         // The raw output ignores the liability percentage: 201 + 3 = 204.
         d.m_arrContingentRealEstate = {ContingentMortgage(50, 201), ContingentMortgage(33, 3)};
       },
       "SumContingentMortgageBalances raw", 204},
      {"contingent mortgages weighted, truncated per record",
       [](CWortholioDoc& d) {
         // 50 % of 201 is 100.5 and becomes 100; 33 % of 3 is 0.99 and becomes 0. This differs
         // from RealEstateShare, which rounds half up and gives 1 for the second pair.
         d.m_arrContingentRealEstate = {ContingentMortgage(50, 201), ContingentMortgage(33, 3)};
       },
       "SumContingentMortgageBalances weighted", 100},
      {"contingent weights leave out the second mortgage",
       [](CWortholioDoc& d) {
         CREContData r = ContingentMortgage(100, 10);
         r.m_bSecondMortgage = 1;
         r.m_nSecondBalance = 500;
         d.m_arrContingentRealEstate = {r};
       },
       "SumContingentMortgageBalances weighted", 10},

      // Composite totals.
      {"total assets",
       [](CWortholioDoc& d) {
         // The parts after the investments are distinct powers of two, so a missing or doubled
         // part shows in the difference. The investments are added first and rounded once;
         // rounding each of them would give 10 instead of 11. Cash, receivables and life insurance
         // rely on the counts of a reset statement covering slot 0.
         d.m_nInvestmentCount = 2;
         d.m_aInvestments[0].dMarketValue = 10.25;
         d.m_aInvestments[1].dMarketValue = 0.25;  // 10.50 rounds to 11
         d.m_aOtherAssets[0].nValue = 1;
         d.m_aPersonalProperty[0].nValue = 2;
         d.m_aBusinessAssets[0].nValue = 4;
         d.m_aVehicles[3].nPresentValue = 8;
         d.m_aLifePolicies[0].nNetCashValue = 16;
         d.m_arrRealEstate = {Property(50, 64)};
         d.m_aReceivables[0].nAmountOwing = 64;
         d.m_aCashAccounts[0].nBalance = 128;
       },
       "GetTotalAssets", 11 + 1 + 2 + 4 + 8 + 16 + 32 + 64 + 128},
      {"total liabilities",
       [](CWortholioDoc& d) {
         // Powers of two again, adding up to 255, and mostly in last slots to show that these
         // balances do not depend on a count.
         d.m_nOtherTaxDebt = 1;
         d.m_nIncomeTaxDebt = 2;
         d.m_aOtherLiabilities[4].nBalance = 4;
         d.m_arrRealEstate = {Mortgaged(100, false, 100, 8)};
         d.m_aBankNotes[9].nBalance = 16;
         d.m_aOtherNotes[9].nBalance = 32;
         d.m_aCreditCards[9].nBalance = 64;
         d.m_aVehicles[9].nLoanBalance = 128;
         d.m_aContingentLiabilities[0].nAmount = 1000;  // not a liability of the sheet
       },
       "GetTotalLiabilities", 255},
      {"other loan payments",
       [](CWortholioDoc& d) {
         // Other notes and vehicles are limited to their counts, so the two 100s just beyond are
         // left out, as is the card payment. What remains is 1 + 2 + 4 = 7.
         d.m_nOtherNoteCount = 1;
         d.m_aOtherNotes[0].nPayment = 1;
         d.m_aOtherNotes[1].nPayment = 100;
         d.m_nVehicleCount = 2;
         d.m_aVehicles[1].nPayment = 2;
         d.m_aVehicles[2].nPayment = 100;
         d.m_aOtherLiabilities[4].nPayment = 4;
         d.m_aCreditCards[0].nPayment = 100;
       },
       "GetOtherLoanPaymentTotal", 7},
      {"total yearly payments",
       [](CWortholioDoc& d) {
         // 1 + 2 + 4 + 8 + 16 = 31. The mortgage payment enters as 4, not 2, so this total must
         // not be replaced by one built on GetRealEstatePaymentTotal, which weights by liability
         // and includes the second payment.
         d.m_aCreditCards[0].nPayment = 1;
         d.m_aOtherNotes[0].nPayment = 2;
         CREData r;
         r.m_nPayment = 4;
         r.m_nLiabilityPercent = 50;  // unweighted here
         r.m_bSecondMortgage = 1;
         r.m_nSecondPayment = 1000;  // and without the second mortgage
         d.m_arrRealEstate = {r};
         d.m_aVehicles[0].nPayment = 8;
         d.m_aOtherLiabilities[0].nPayment = 16;
         d.m_aBankNotes[0].nPayment = 1000;  // not part of it
       },
       "GetTotalYearlyPayments", 31},

      // Cash-flow columns.
      {"sources last year",
       [](CWortholioDoc& d) {
         // Ten rows of 1, three employment amounts making 60 and four other sources making 1000
         // give 1070. The year stored beside the amounts and the bonus of the current year must
         // not be added.
         for (int i = 0; i < 10; ++i) d.m_SourcesPrior.anAmounts[i] = 1;
         d.m_SourcesPrior.nYear = 2025;
         d.m_nBonusesPrior = 10;
         d.m_nCommissionsPrior = 20;
         d.m_nOtherEmploymentIncomePrior = 30;
         d.m_nOtherSource2Prior = 100;
         d.m_nOtherSource3Prior = 200;
         d.m_nOtherSource4Prior = 300;
         d.m_nOtherSource5Prior = 400;
         d.m_nBonusesCurrent = 5000;
       },
       "GetCashSourcesTotalLastYear", 1070},
      {"sources this year",
       [](CWortholioDoc& d) {
         // The rows hold 2 here, so the sum is 20 + 60 + 1000 = 1080. The rents row is not 0, so
         // no default replaces it.
         for (int i = 0; i < 10; ++i) d.m_SourcesCurrent.anAmounts[i] = 2;
         d.m_nBonusesCurrent = 10;
         d.m_nCommissionsCurrent = 20;
         d.m_nOtherEmploymentIncomeCurrent = 30;
         d.m_nOtherSource2Current = 100;
         d.m_nOtherSource3Current = 200;
         d.m_nOtherSource4Current = 300;
         d.m_nOtherSource5Current = 400;
         d.m_nOtherSource5Prior = 5000;
       },
       "GetCashSourcesTotalThisYear", 1080},
      {"sources next year leave out the reserved member",
       [](CWortholioDoc& d) {
         // The expected 17 is one for each row reached through Row; summing the record as a plain
         // run of integers would also pick up the 1000.
         d.m_SourcesNext.m_nReserved = 1000;
         for (int i = 0; i < CCashSourceData::kRows; ++i) d.m_SourcesNext.Row(i) = 1;
       },
       "GetCashSourcesTotalNextYear", 17},
      {"uses last year",
       [](CWortholioDoc& d) {
         // Nine rows of 1 plus five other uses of 10 give 59; the current-year amounts beside them
         // would add 5000.
         for (int i = 0; i < 9; ++i) d.m_UsesPrior.anAmounts[i] = 1;
         for (OtherCashUse& u : d.m_aOtherUses) {
           u.nPrior = 10;
           u.nCurrent = 1000;
         }
       },
       "GetCashUsesTotalLastYear", 59},
      {"uses this year: the loans and cards are the payments, not what is stored",
       [](CWortholioDoc& d) {
         // Three of the nine rows are replaced by payments, so six keep their 2: 12 + 100 + 200 +
         // 400 + 50 = 762. There is no real estate, so the mortgage row is not raised.
         for (int i = 0; i < 9; ++i) d.m_UsesCurrent.anAmounts[i] = 2;
         for (OtherCashUse& u : d.m_aOtherUses) {
           u.nPrior = 1000;
           u.nCurrent = 10;
         }
         d.m_aBankNotes[0].nPayment = 100;
         d.m_aOtherNotes[0].nPayment = 200;
         d.m_aCreditCards[0].nPayment = 400;
       },
       "GetCashUsesTotalThisYear", 6 * 2 + 100 + 200 + 400 + 50},
      {"uses next year leave out the reserved member",
       [](CWortholioDoc& d) {
         // As with the sources, just the rows that Row reaches are added, here 14.
         d.m_UsesNext.m_nReserved = 1000;
         for (int i = 0; i < CCashUseData::kRows; ++i) d.m_UsesNext.Row(i) = 1;
       },
       "GetCashUsesTotalNextYear", 14},

      // Counts.
      {"non-retirement investments of the first count",
       [](CWortholioDoc& d) {
         d.m_nInvestmentCount = 5;
         // The first three types count; the 401K is a retirement type, and INVTYPE_NONE belongs to
         // neither group, so the two counts need not add up to the investment count.
         const std::int32_t types[] = {INVTYPE_STOCKS, INVTYPE_BONDS, INVTYPE_MUTUAL_FUNDS,
                                       INVTYPE_401K, INVTYPE_NONE};
         for (int i = 0; i < 5; ++i) d.m_aInvestments[i].nType = types[i];
       },
       "CountNonRetirementInvestments", 3},
      {"retirement investments of the first count",
       [](CWortholioDoc& d) {
         d.m_nInvestmentCount = 3;
         d.m_aInvestments[0].nType = INVTYPE_401K;
         d.m_aInvestments[1].nType = INVTYPE_SEP_IRA;
         d.m_aInvestments[2].nType = INVTYPE_RETIREMENT_FUNDS;
         // Also a retirement type, but beyond the count of 3.
         d.m_aInvestments[3].nType = INVTYPE_401K;
       },
       "CountRetirementInvestments", 3},
      {"card and note names in all slots",
       [](CWortholioDoc& d) {
         SetFieldText(d.m_aCreditCards[0].szCardName, "Card");
         SetFieldText(d.m_aCreditCards[9].szCardName, "Other card");
         SetFieldText(d.m_aOtherNotes[5].szAccountName, "Store");
         // A note with a date and no account name is not counted, so the result is 3, not 4.
         SetFieldText(d.m_aOtherNotes[6].szDateOpened, "2001");
       },
       "CountCardAndNoteNames", 3},

      // 64-bit sums saturate to the 32-bit range.
      {"saturates upward",
       [](CWortholioDoc& d) {
         // The sum of three kMax needs more than 32 bits, so it must be built in a wider type and
         // capped at the end.
         d.m_nCashAccountCount = 3;
         for (int i = 0; i < 3; ++i) d.m_aCashAccounts[i].nBalance = kMax;
       },
       "GetCashTotal", kMax},
      {"saturates downward",
       [](CWortholioDoc& d) {
         // One below the lowest value: without the cap the result would wrap to a large positive
         // number.
         d.m_aVehicles[0].nLoanBalance = kMin;
         d.m_aVehicles[1].nLoanBalance = -1;
       },
       "GetVehicleLoanTotal", kMin},
      {"a composite total saturates once, after its parts",
       [](CWortholioDoc& d) {
         // 2 * kMax + 2 * kMin = -2. Had the cash part been capped to kMax first, the sum would
         // fall below the range and end at kMin.
         d.m_nCashAccountCount = 2;
         d.m_aCashAccounts[0].nBalance = kMax;
         d.m_aCashAccounts[1].nBalance = kMax;
         d.m_aReceivables[0].nAmountOwing = kMin;
         d.m_aOtherAssets[0].nValue = kMin;
       },
       "GetTotalAssets", -2},
      {"a share of a huge amount saturates",
       [](CWortholioDoc& d) { d.m_arrRealEstate = {Property(300, kMax)}; },
       "GetRealEstateValueTotal", kMax},
      {"many huge properties of a damaged file saturate",
       [](CWortholioDoc& d) { d.m_arrRealEstate.assign(300, Property(kMax, kMax)); },
       "GetRealEstateValueTotal", kMax},
      {"and so do many huge contingent mortgages",
       [](CWortholioDoc& d) {
         // The 64-bit sum can overflow too: each weighted amount is about -4.6e16, and 300 of them
         // come to about -1.4e19, beyond the 64-bit limit of about 9.2e18. Each share therefore
         // has to be limited before it is added. The 300 properties in the case before need the
         // same.
         d.m_arrContingentRealEstate.assign(300, ContingentMortgage(kMin, kMax));
       },
       "SumContingentMortgageBalances weighted", kMin},

      // Differences are taken before either side is capped.
      {"net worth", CashAndNotes(3, 1000, 2, 400), "GetNetWorth", 2200},
      {"net worth of two capped sides", CashAndNotes(3, kMax, 2, kMax), "GetNetWorth", kMax},
      {"net worth of two capped sides, below zero", CashAndNotes(2, kMax, 3, kMax), "GetNetWorth",
       -kMax},
      {"net worth of capped sides a few dollars apart", CashAndNotes(2, kMax, 2, kMax - 5),
       "GetNetWorth", 10},
      {"net worth beyond the bound is capped", CashAndNotes(3, kMax, 0, 0), "GetNetWorth", kMax},
      {"net worth beyond the bound below zero is capped", CashAndNotes(0, 0, 3, kMax),
       "GetNetWorth", kMin},
      {"surplus last year of two capped sides",
       [](CWortholioDoc& d) {
         // Three kMax of sources less two of uses leave kMax; capping both sides first would give
         // 0.
         d.m_SourcesPrior.anAmounts[0] = d.m_nBonusesPrior = d.m_nCommissionsPrior = kMax;
         d.m_UsesPrior.anAmounts[1] = d.m_aOtherUses[0].nPrior = kMax;
       },
       "GetCashSurplusLastYear", kMax},
      {"surplus this year of two capped sides",
       [](CWortholioDoc& d) {
         // Both sides exceed the range: 2 * kMax - (2 * kMax + 1) = -1. Caps before the
         // subtraction would hide the difference of one dollar.
         d.m_SourcesCurrent.anAmounts[0] = d.m_nBonusesCurrent = kMax;
         d.m_UsesCurrent.anAmounts[1] = d.m_UsesCurrent.anAmounts[2] = kMax;
         d.m_aOtherUses[4].nCurrent = 1;
       },
       "GetCashSurplusThisYear", -1},
      {"surplus this year with the mortgage floor and the rents near the bound",
       [](CWortholioDoc& d) {
         // The rents are left at 0 and the mortgage row is not filled, so both are taken from the
         // two properties. They are equal and cancel out, leaving (kMax - 9) - kMax = -9.
         CREData r = Property(100, 0);
         r.m_nLiabilityPercent = 100;
         r.m_nPayment = kMax;
         r.m_nIncome = kMax;
         d.m_arrRealEstate = {r, r};
         d.m_SourcesCurrent.anAmounts[0] = kMax - 9;
         d.m_UsesCurrent.anAmounts[1] = kMax;
       },
       "GetCashSurplusThisYear", -9},
      {"surplus next year of two capped sides",
       [](CWortholioDoc& d) {
         // Sources of 2 * kMax less uses of kMax leave exactly kMax, the highest value that still
         // fits.
         d.m_SourcesNext.m_nSalaries = d.m_SourcesNext.m_nOther5 = kMax;
         d.m_UsesNext.m_nHousehold = kMax;
       },
       "GetCashSurplusNextYear", kMax},
      {"a deficit beyond the bound is capped",
       [](CWortholioDoc& d) {
         for (int i = 0; i < CCashUseData::kRows; ++i) d.m_UsesNext.Row(i) = kMax;
       },
       "GetCashSurplusNextYear", kMin},
  };
  for (const Case& c : cases) {
    // The reset must come before the setup, which would otherwise build on the fields and counts
    // left by the previous row.
    doc.ResetStatement();
    c.setup(doc);
    EXPECT_EQ(Find(c.total)(&doc), c.expected) << c.name;
  }
}

// Calls the double totals directly, so that cents are compared as well.
TEST_F(SectionTotals, InvestmentTotals) {
  struct Slot {
    std::int32_t type;
    std::int32_t marketable;
    double value;
  };
  const Slot slots[] = {
      {INVTYPE_STOCKS, 1, 100.25},    {INVTYPE_BONDS, 0, 50.5},
      {INVTYPE_MUTUAL_FUNDS, 1, 1.0}, {INVTYPE_401K, 0, 1000.0},
      {INVTYPE_SEP_IRA, 1, 200.0},    {INVTYPE_RETIREMENT_FUNDS, 0, 30.0},
      {INVTYPE_NONE, 1, 7.0},         {INVTYPE_STOCKS, 1, 99999.0},  // beyond the count
  };
  // The eight slots cover each group, marketable and not; the fractions are quarters and halves,
  // which a double holds exactly.
  for (int i = 0; i < 8; ++i) {
    doc.m_aInvestments[i].nType = slots[i].type;
    doc.m_aInvestments[i].bMarketable = slots[i].marketable;
    doc.m_aInvestments[i].dMarketValue = slots[i].value;
  }
  doc.m_nInvestmentCount = 7;
  // The marketable total goes by the flag and ignores the type: 100.25 + 1 + 200 + 7 = 308.25. The
  // untyped 7 is part of the full total but of neither group, so 151.75 + 1230 = 1381.75 stays 7
  // below 1388.75.
  EXPECT_DOUBLE_EQ(GetInvestmentTotal(&doc), 1388.75);
  EXPECT_DOUBLE_EQ(GetMarketableTotal(&doc), 308.25);
  EXPECT_DOUBLE_EQ(GetNonRetirementTotal(&doc), 151.75);
  EXPECT_DOUBLE_EQ(GetRetirementTotal(&doc), 1230.0);

  doc.m_nInvestmentCount = 99;  // a damaged count: all twenty slots, no further
  EXPECT_DOUBLE_EQ(GetInvestmentTotal(&doc), 1388.75 + 99999.0);

  // A value that is no number adds nothing to the whole-dollar total.
  doc.ResetStatement();
  // NaN spreads through a sum, and converting it to an integer is undefined in C++, so it has to
  // be caught before the rounding. The 5 in cash shows that the other parts still count.
  doc.m_aInvestments[0].dMarketValue = std::nan("");
  doc.m_aCashAccounts[0].nBalance = 5;
  EXPECT_EQ(GetTotalAssets(&doc), 5);

  // Values far beyond any range saturate instead of overflowing on the way.
  doc.m_aInvestments[0].dMarketValue = 1e300;
  // 1e300 does not fit a 64-bit integer either, so the limit must be applied while the value is
  // still a double.
  doc.m_arrRealEstate.assign(50, Property(2147483647, 2147483647, false));
  EXPECT_EQ(GetTotalAssets(&doc), 2147483647);
  doc.m_aInvestments[0].dMarketValue = -1e300;
  doc.m_arrRealEstate.assign(50, Property(-2147483647, 2147483647, false));
  EXPECT_EQ(GetTotalAssets(&doc), -2147483647 - 1);
}

// Half a dollar rounds up, so 50 % of 1 is 1, while 25 % of 1 is 0 and 33 % of 3, or 0.99, is 1.
// Doubling kMax stops at kMax.
TEST_F(SectionTotals, RealEstateShare) {
  struct Case {
    std::int32_t percent, amount, share;
  } cases[] = {
      {50, 101, 51}, {100, 101, 101}, {33, 3, 1},        {0, 5000, 0},
      {50, 1, 1},    {25, 1, 0},      {200, kMax, kMax},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RealEstateShare(c.percent, c.amount), c.share) << c.percent << "% of " << c.amount;
}

// This year's uses whatever forms were opened: a house paying 1,850 a month,
// a card 100 a month, a bank note and a car, over stale stored cells.
TEST_F(SectionTotals, CashUsesThisYearFollowTheOtherSections) {
  CREData home;
  home.m_nLiabilityPercent = 100;
  home.m_nPayment = 22200;
  doc.m_arrRealEstate = {home};
  doc.m_aCreditCards[0].nPayment = 1200;
  doc.m_aBankNotes[3].nPayment = 6000;
  doc.m_aVehicles[0].nPayment = 3000;
  // Points into the document itself, so later writes through it change the stored row, and changes
  // made by StoreComputedCashUses can be read back through it.
  std::int32_t* stored = doc.m_UsesCurrent.anAmounts;
  // The 99s stand in cells whose value is computed; one of them turning up in the result would
  // mean that the stored cell was used.
  for (int row : {kUseBankLoans, kUseOtherLoans, kUseCreditCards}) stored[row] = 99;
  stored[2] = 7344;
  doc.m_aOtherUses[1].nCurrent = 56;
  // Clears the flag so that the check further down can tell whether computing or storing marked
  // the document as modified.
  doc.SetModifiedFlag(FALSE);

  // The mortgage row is the larger of the stored amount and the real-estate payments of 22200, so
  // 1000 is raised and 30000 is kept.
  struct Case {
    const char* name;
    std::int32_t storedMortgage;
    std::int32_t mortgage;
  };
  const Case cases[] = {
      {"nothing stored: the real-estate payments", 0, 22200},
      {"below the payments: raised", 1000, 22200},
      {"a higher amount the borrower typed stays", 30000, 30000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stored[kUseMortgageLease] = c.storedMortgage;
    const CashUseColumn uses = GetCashUsesThisYear(&doc);
    EXPECT_EQ(uses.anAmounts[kUseMortgageLease], c.mortgage);
    EXPECT_EQ(uses.anAmounts[kUseBankLoans], 6000);
    // The other-loans row takes in the car payment; the bank note has a row of its own.
    EXPECT_EQ(uses.anAmounts[kUseOtherLoans], 3000);
    EXPECT_EQ(uses.anAmounts[kUseCreditCards], 1200);
    EXPECT_EQ(uses.anAmounts[2], 7344);
    EXPECT_EQ(uses.nYear, doc.m_UsesCurrent.nYear);
    // The 56 is another cash use outside the nine rows, so it enters the total but not the column.
    EXPECT_EQ(GetCashUsesTotalThisYear(&doc), c.mortgage + 6000 + 3000 + 1200 + 7344 + 56);
    // Reading them changes nothing stored.
    EXPECT_EQ(stored[kUseCreditCards], 99);
  }

  // Stored: the loan and card cells as computed, the mortgage as typed.
  stored[kUseMortgageLease] = 5000;
  // Writes the computed loan and card cells into the document without setting the modified flag.
  // The mortgage cell must stay as typed: storing the raised 22200 would make it look typed, and
  // it could no longer fall when the payments do.
  StoreComputedCashUses(&doc);
  // Starts at 1 because row 0 is the mortgage, where the stored 5000 and the computed 22200 differ
  // on purpose.
  for (int row = 1; row < 9; ++row) {
    EXPECT_EQ(stored[row], GetCashUsesThisYear(&doc).anAmounts[row]) << row;
  }
  EXPECT_EQ(stored[kUseMortgageLease], 5000);
  EXPECT_FALSE(doc.IsModified());
  // The floor falls with the payments: a second mortgage switched off, then
  // the property gone.
  doc.m_arrRealEstate[0].m_bSecondMortgage = 1;
  doc.m_arrRealEstate[0].m_nSecondLiabilityPercent = 100;
  doc.m_arrRealEstate[0].m_nSecondPayment = 4000;
  // 22200 + 4000 = 26200; the second payment counts in full at 100 percent liability.
  EXPECT_EQ(GetCashUsesThisYear(&doc).anAmounts[kUseMortgageLease], 26200);
  doc.m_arrRealEstate[0].m_bSecondMortgage = 0;
  EXPECT_EQ(GetCashUsesThisYear(&doc).anAmounts[kUseMortgageLease], 22200);
  doc.m_arrRealEstate.clear();
  // Without payments there is nothing to raise the row to, so the typed 5000 shows again.
  EXPECT_EQ(GetCashUsesThisYear(&doc).anAmounts[kUseMortgageLease], 5000);
  EXPECT_EQ(GetCashUsesTotalThisYear(&doc), 5000 + 6000 + 3000 + 1200 + 7344 + 56);

  const CashUseColumn none = GetCashUsesThisYear(nullptr);
  for (std::int32_t a : none.anAmounts) EXPECT_EQ(a, 0);
  StoreComputedCashUses(nullptr);  // nothing to write to
}

// This year's and next year's rents left at 0 are the real estate's income
// share wherever they are counted; what is stored stays.
TEST_F(SectionTotals, RentsLeftAtZeroFollowTheRealEstate) {
  // Two properties with 50 percent of 18000 each give 9000 + 9000 = 18000.
  CREData r = Property(50, 0);
  r.m_nIncome = 18000;
  doc.m_arrRealEstate = {r, r};
  // The salaries differ between the years, so a total that read the wrong year would be noticed.
  doc.m_SourcesCurrent.anAmounts[0] = 40000;
  doc.m_SourcesNext.m_nSalaries = 42000;
  doc.SetModifiedFlag(FALSE);
  struct Case {
    const char* name;
    std::int32_t stored;
    std::int32_t counted;
  };
  // Exactly 0 means not filled in. Any other amount wins over the default, even a negative one:
  // -300 gives totals of 39700 and 41700.
  const Case cases[] = {
      {"left at 0: the income share", 0, 18000},
      {"typed: as typed", 7000, 7000},
      {"a negative amount from a file is kept", -300, -300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.m_SourcesCurrent.anAmounts[kSourceRents] = c.stored;
    doc.m_SourcesNext.m_nRents = c.stored;
    EXPECT_EQ(GetRentsThisYear(&doc), c.counted);
    EXPECT_EQ(GetRentsNextYear(&doc), c.counted);
    EXPECT_EQ(GetCashSourcesTotalThisYear(&doc), 40000 + c.counted);
    EXPECT_EQ(GetCashSourcesTotalNextYear(&doc), 42000 + c.counted);
    // The default is worked out on reading and must not be written back, or it would later count
    // as a typed amount.
    EXPECT_EQ(doc.m_SourcesCurrent.anAmounts[kSourceRents], c.stored);
    EXPECT_EQ(doc.m_SourcesNext.m_nRents, c.stored);
  }
  // Last year has no default; without real estate 0 stays 0.
  EXPECT_EQ(GetCashSourcesTotalLastYear(&doc), 0);
  // Both years go back to 0 and the properties are removed, so the default itself becomes 0 and
  // just the salary remains.
  doc.m_SourcesCurrent.anAmounts[kSourceRents] = doc.m_SourcesNext.m_nRents = 0;
  doc.m_arrRealEstate.clear();
  EXPECT_EQ(GetRentsThisYear(&doc), 0);
  EXPECT_EQ(GetCashSourcesTotalThisYear(&doc), 40000);
  EXPECT_EQ(GetRentsNextYear(nullptr), 0);
  EXPECT_FALSE(doc.IsModified());
}

// The result is a set of flags, one for each open section, and 0 means that nothing blocks
// printing. A new statement gives 3 with questions loaded and 2 without, so the unanswered
// questions add 1 and the taxes answer accounts for the rest.
TEST_F(SectionTotals, PrintBlockers) {
  // Answers the legal questions in all slots, loaded or not, and the taxes question. Cash and real
  // estate are left alone, so a case that calls it first can open one blocker at a time.
  auto answerAll = [](CWortholioDoc& d) {
    for (LegalQuestion& q : d.m_aLegalAnswers) q.nAnswer = LEGAL_NO;
    d.m_nTaxesCurrent = TAXES_CURRENT;
  };
  struct Case {
    const char* name;
    int questions;
    Prepare setup;
    int blockers;
  };
  const Case cases[] = {
      {"new statement with questions", 3, [](CWortholioDoc&) {}, 3},
      {"new statement without questions", 0, [](CWortholioDoc&) {}, 2},
      {"everything answered", 10, answerAll, 0},
      {"one of the loaded questions unanswered", 4,
       [&](CWortholioDoc& d) {
         answerAll(d);
         // Index 3 is the last of the four loaded questions, so the check has to reach the end of
         // the loaded range. With three loaded, as in the next case, the same slot is outside it.
         d.m_aLegalAnswers[3].nAnswer = LEGAL_UNANSWERED;
       },
       PRINTBLOCK_LEGAL_QUESTIONS},
      {"an answer beyond the loaded questions is not asked", 3,
       [&](CWortholioDoc& d) {
         answerAll(d);
         d.m_aLegalAnswers[3].nAnswer = LEGAL_UNANSWERED;
       },
       0},
      {"taxes not current is an answer", 0,
       [&](CWortholioDoc& d) {
         answerAll(d);
         // Just a missing answer blocks; an unfavourable one does not.
         d.m_nTaxesCurrent = TAXES_NOT_CURRENT;
       },
       0},
      {"one cash account with a name and no pledged answer", 0,
       [&](CWortholioDoc& d) {
         answerAll(d);
         // A single account needs a pledged answer once it has text in it. An untouched one does
         // not, which is why the cases that merely answer the questions give 0.
         SetFieldText(d.m_aCashAccounts[0].szInstitution, "First Bank");
       },
       PRINTBLOCK_CASH_PLEDGED},
      {"one named cash account answered", 0,
       [&](CWortholioDoc& d) {
         answerAll(d);
         SetFieldText(d.m_aCashAccounts[0].szInstitution, "First Bank");
         d.m_anCashPledged[0] = PLEDGED_NO;
       },
       0},
      {"two cash accounts, the second empty and unanswered", 0,
       [&](CWortholioDoc& d) {
         answerAll(d);
         d.m_nCashAccountCount = 2;
         // From two accounts on, each counted slot needs an answer, even an empty one, so the
         // second account blocks.
         d.m_anCashPledged[0] = PLEDGED_YES;
       },
       PRINTBLOCK_CASH_PLEDGED},
      {"two cash accounts answered, a slot beyond unanswered", 0,
       [&](CWortholioDoc& d) {
         answerAll(d);
         // The third slot is unanswered, but the count of 2 keeps it out of the check.
         d.m_nCashAccountCount = 2;
         d.m_anCashPledged[0] = PLEDGED_YES;
         d.m_anCashPledged[1] = PLEDGED_NO;
       },
       0},
      {"one property without a description", 0,
       [&](CWortholioDoc& d) {
         answerAll(d);
         // A single property without a description is treated like the single empty cash account:
         // nothing is asked about it.
         d.m_arrRealEstate.resize(1);
       },
       0},
      {"one described property unanswered", 0,
       [&](CWortholioDoc& d) {
         answerAll(d);
         d.m_arrRealEstate.resize(1);
         d.m_arrRealEstate[0].m_strDescription = "Lake house";
       },
       PRINTBLOCK_RE_TAXES_CURRENT},
      {"two properties, one unanswered", 0,
       [&](CWortholioDoc& d) {
         answerAll(d);
         d.m_arrRealEstate.resize(2);
         // With two properties the descriptions no longer matter; the second one lacks an answer
         // and that is enough to block.
         d.m_arrRealEstate[0].m_nTaxesCurrent = RETAXES_CURRENT;
       },
       PRINTBLOCK_RE_TAXES_CURRENT},
      {"two properties answered", 0,
       [&](CWortholioDoc& d) {
         answerAll(d);
         d.m_arrRealEstate.resize(2);
         d.m_arrRealEstate[0].m_nTaxesCurrent = RETAXES_CURRENT;
         d.m_arrRealEstate[1].m_nTaxesCurrent = RETAXES_NOT_CURRENT;
       },
       0},
      {"all four", 1,
       [](CWortholioDoc& d) {
         // Three accounts and three properties are all empty and unanswered, and being more than
         // one they are checked anyway. With the open question and the taxes this sets all four
         // flags, 15.
         d.m_nCashAccountCount = 3;
         d.m_arrRealEstate.resize(3);
       },
       15},
      {"a damaged cash count stays inside the array", 0,
       [&](CWortholioDoc& d) {
         answerAll(d);
         d.m_nCashAccountCount = 1000;
         // Every real slot is answered, so a blocker could come just from reading beyond the
         // array.
         for (int32& p : d.m_anCashPledged) p = PLEDGED_NO;
       },
       0},
  };
  for (const Case& c : cases) {
    doc.ResetStatement();
    // The questions are loaded for each case, even for 0, so the number from the previous case
    // does not carry over. The setup comes last because the reset would undo its answers.
    LoadQuestions(c.questions);
    c.setup(doc);
    EXPECT_EQ(GetPrintBlockers(&doc), c.blockers) << c.name;
  }
}
}  // namespace
