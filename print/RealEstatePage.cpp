// Schedule 10: the real estate owned, on the sideways table.
#include "document/Amounts.h"
#include "document/Formatting.h"
#include "document/WortholioDoc.h"
#include "print/PagePrinters.h"
#include "print/SidewaysTable.h"

namespace {

std::string FD(std::int32_t v) { return FormatDollars(v); }

// "50% (50)": the percent and, when there is one, the share it weighs.
std::string PercentOf(std::int32_t percent, std::int32_t amount) {
  // A share of zero, from a zero percent or amount or from truncation, leaves the percent standing
  // alone.
  const std::int32_t share = SidewaysShare(percent, amount);
  return PercentText(percent) + (share != 0 ? " (" + FD(share) + ")" : "");
}

// Yearly and, when there is a yearly amount to split, " / " monthly.
std::string YearlyMonthly(std::int32_t yearly, std::int32_t monthly, bool withMonthly) {
  // The caller decides about the monthly part: Column tests the record's unsplit yearly amount,
  // Totals the monthly sum.
  return FD(yearly) + (withMonthly ? " / " + FD(monthly) : "");
}

std::string YesNo(std::int32_t flag) { return flag != 0 ? "YES" : "NO"; }

// Any answer but the two known codes, including one never given, prints as UNKNOWN.
std::string TaxesCurrent(std::int32_t answer) {
  if (answer == RETAXES_CURRENT) return "YES";
  if (answer == RETAXES_NOT_CURRENT) return "NO";
  return "UNKNOWN";
}

std::size_t Count(const CWortholioDoc& doc) { return doc.m_arrRealEstate.size(); }

// Builds one property's cells, top to bottom in the order of the headings in kRealEstateLayout.
// record must be below Count, as the index is not checked.
SidewaysColumn Column(const CWortholioDoc& doc, std::size_t record) {
  const CREData& r = doc.m_arrRealEstate[record];
  // The payment is split by the liability percent and income by the ownership percent, and only
  // then divided into months: 12,000 at 50% gives 6,000 yearly and 500 monthly. The second payment
  // further down is printed unsplit.
  const std::int32_t payment = SidewaysShare(r.m_nLiabilityPercent, r.m_nPayment);
  const std::int32_t income = SidewaysShare(r.m_nOwnershipPercent, r.m_nIncome);
  // The flag after the cells tells whether the second mortgage is on; it concerns the six rows
  // whose last layout flag is true.
  return SidewaysColumn{
      {r.m_strDescription,
       r.m_strLienholder,
       PercentOf(r.m_nLiabilityPercent, r.m_nMortgageBalance),
       PercentOf(r.m_nOwnershipPercent, r.m_nAppraisedValue),
       r.m_strYearAcquired,
       FD(r.m_nCost),
       FD(r.m_nOriginalLoan),
       FD(r.m_nMortgageBalance),
       YearlyMonthly(payment, payment / 12, r.m_nPayment != 0),
       YearlyMonthly(income, income / 12, r.m_nIncome != 0),
       FD(r.m_nAppraisedValue),
       r.m_strAppraisalSource,
       r.m_strMaturityDate,
       YesNo(r.m_bHomestead),
       TaxesCurrent(r.m_nTaxesCurrent),
       YesNo(r.m_bSecondMortgage),
       r.m_strSecondLienholder,
       FD(r.m_nSecondOriginalLoan),
       FD(r.m_nSecondBalance),
       YearlyMonthly(r.m_nSecondPayment, r.m_nSecondPayment / 12, r.m_nSecondPayment != 0),
       r.m_strSecondMaturityDate,
       PercentOf(r.m_nSecondLiabilityPercent, r.m_nSecondBalance),
       r.m_strCurrentAsOf},
      r.m_bSecondMortgage != 0};
}

// Shares are truncated per record before they are added. The second-mortgage
// sums take only the records whose second mortgage is on, as their cells and
// the balance sheet's debt do: a switched-off one keeps its values unseen.
SidewaysColumn Totals(const CWortholioDoc& doc) {
  // Summed in 64 bits because 32-bit amounts can overflow together: two values of 1,500,000,000
  // already pass the int32 limit. CapAmount brings each sum back to 32 bits for printing.
  std::int64_t liable = 0, owned = 0, cost = 0, loan = 0, balance = 0, value = 0;
  std::int64_t payment = 0, paymentMonthly = 0, income = 0, incomeMonthly = 0;
  std::int64_t secondLoan = 0, secondBalance = 0, secondPayment = 0, secondMonthly = 0;
  std::int64_t secondLiable = 0;
  for (const CREData& r : doc.m_arrRealEstate) {
    liable += SidewaysShare(r.m_nLiabilityPercent, r.m_nMortgageBalance);
    owned += SidewaysShare(r.m_nOwnershipPercent, r.m_nAppraisedValue);
    cost += r.m_nCost;
    loan += r.m_nOriginalLoan;
    balance += r.m_nMortgageBalance;
    value += r.m_nAppraisedValue;
    const std::int32_t p = SidewaysShare(r.m_nLiabilityPercent, r.m_nPayment);
    payment += p;
    // Months are truncated per record, so the total matches the cells beside it. Two shares of 18
    // add 1 + 1 = 2, while 36 / 12 would give 3.
    paymentMonthly += p / 12;
    const std::int32_t i = SidewaysShare(r.m_nOwnershipPercent, r.m_nIncome);
    income += i;
    incomeMonthly += i / 12;
    // Must stay below the first-mortgage sums, which take each record, and above the
    // second-mortgage ones.
    if (r.m_bSecondMortgage == 0) continue;
    secondLoan += r.m_nSecondOriginalLoan;
    secondBalance += r.m_nSecondBalance;
    secondPayment += r.m_nSecondPayment;
    secondMonthly += r.m_nSecondPayment / 12;
    secondLiable += SidewaysShare(r.m_nSecondLiabilityPercent, r.m_nSecondBalance);
  }
  // Drops the monthly part when its sum is zero: three yearly amounts of 5 total 15, but each adds
  // 0 a month, so only the yearly figure prints.
  auto pair = [](std::int64_t yearly, std::int64_t monthly) {
    const std::int32_t m = CapAmount(monthly);
    return YearlyMonthly(CapAmount(yearly), m, m != 0);
  };
  const std::int32_t second = CapAmount(secondLiable);
  // One cell per heading, indexed from 0. Rows that cannot be added up, such as names, dates and
  // yes/no answers, keep their empty string.
  std::vector<std::string> cells(23);
  cells[0] = "Real Estate Totals:";
  cells[2] = "(" + FD(CapAmount(liable)) + ")";
  cells[3] = "(" + FD(CapAmount(owned)) + ")";
  cells[5] = FD(CapAmount(cost));
  cells[6] = FD(CapAmount(loan));
  cells[7] = FD(CapAmount(balance));
  cells[8] = pair(payment, paymentMonthly);
  cells[9] = pair(income, incomeMonthly);
  cells[10] = FD(CapAmount(value));
  cells[17] = FD(CapAmount(secondLoan));
  cells[18] = FD(CapAmount(secondBalance));
  cells[19] = pair(secondPayment, secondMonthly);
  // A zero sum prints a plain "0%" without parentheses, unlike the first mortgage's liability in
  // cell 2.
  cells[21] = second != 0 ? "(" + FD(second) + ")" : "0%";
  // The flag is true whatever the records hold, so the totals column does not depend on any one
  // record's second mortgage.
  return SidewaysColumn{std::move(cells), true};
}

// A heading's position is the index of its cell in Column and in Totals. Adding, removing or
// moving one means changing both functions and the 23 in Totals.
const SidewaysLayout kRealEstateLayout{
    "Schedule 10: Real Estate",
    {
        {"Description / Address", true, false},
        {"Leinholder / Contact", true, false},
        {"Liability", false, false},
        {"Ownership", false, false},
        {"Year Purchased", true, false},
        {"Original Cost", false, false},
        {"Original Mortgage", false, false},
        {"Mortgage Balance", false, false},
        {"Payment (Yearly / Monthly)", false, false},
        {"Income (Yearly / Monthly)", false, false},
        {"Market Value", false, false},
        {"Appraisal", true, false},
        {"Maturity Date", true, false},
        {"HomeStead?", false, false},
        {"Taxes Current?", false, false},
        {"Second Mortgage?", false, false},
        {"Second Leinholder / Contact", true, true},
        {"Second Original Mortgage", false, true},
        {"Second Mortgage Balance", false, true},
        {"Second Payment (Yearly / Monthly)", false, true},
        {"Second Maturity Date", true, true},
        {"Second Liability", false, true},
        {"Data Current as of:", false, false},
    },
    Count,
    Column,
    Totals,
};

}  // namespace

// The table object lives for this one call, so each page is laid out afresh from the layout and
// the ordinal.
void PrintRealEstatePage(CDC* pDC, const PageContext& page, int pageNo, int ordinal) {
  CSidewaysTable(pDC, page, kRealEstateLayout).PrintPage(pageNo, ordinal);
}
