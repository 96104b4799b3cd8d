// Schedule 11: the real estate the borrower is contingently liable on, on the
// sideways table; amounts are monthly, shares in square brackets.
#include "document/Amounts.h"
#include "document/Formatting.h"
#include "document/SectionTotals.h"
#include "document/WortholioDoc.h"
#include "print/PagePrinters.h"
#include "print/SidewaysTable.h"

namespace {

std::string FD(std::int32_t v) { return FormatDollars(v); }

// "800   [400]": the amount and, when there is one, the share.
std::string WithShare(std::int32_t amount, std::int32_t share) {
  // The brackets depend on the formatted text, not on the number: they are left out whenever
  // FormatDollars returns an empty string for the share.
  const std::string s = FD(share);
  return s.empty() ? FD(amount) : FD(amount) + "   [" + s + "]";
}
std::string AmountAndShare(std::int32_t amount, std::int32_t percent) {
  // SidewaysShare takes the percentage first, the reverse of this function's own order. Both are
  // the same integer type, so swapping them would compile without complaint.
  return WithShare(amount, SidewaysShare(percent, amount));
}

std::string YesNo(std::int32_t flag) { return flag != 0 ? "Yes" : "No"; }

// A code outside the two known ones prints "Unknown" instead of an empty cell, and the loan type
// and tax answers below do the same.
std::string PaymentType(std::int32_t type) {
  if (type == RECONTPAY_PRINCIPAL_INTEREST) return "Principal & Interest";
  if (type == RECONTPAY_INTEREST_ONLY) return "Interest Only";
  return "Unknown";
}

std::string LoanType(std::int32_t type) {
  if (type == RECONTLOAN_BALLOON) return "Balloon Payment";
  if (type == RECONTLOAN_FULLY_AMORTIZING) return "Fully Amortizing";
  return "Unknown";
}

std::string TaxesCurrent(std::int32_t answer) {
  if (answer == RECONTTAXES_CURRENT) return "Yes";
  if (answer == RECONTTAXES_NOT_CURRENT) return "No";
  return "Unknown";
}

std::size_t Count(const CWortholioDoc& doc) { return doc.m_arrContingentRealEstate.size(); }

// Builds one property's 27 cells. Debts and payments are shared by the liability percentage and
// the market value by the ownership percentage, while second-mortgage amounts use a liability
// percentage of their own. The closing flag tells the table whether this record has a second
// mortgage.
SidewaysColumn Column(const CWortholioDoc& doc, std::size_t record) {
  const CREContData& r = doc.m_arrContingentRealEstate[record];
  // Cells match the rows of kContingentLayout by position alone. A cell added or moved here needs
  // the same change in that list and in the indexes used by Totals.
  return SidewaysColumn{{r.m_strDescription,
                         r.m_strLienholder,
                         PercentText(r.m_nLiabilityPercent),
                         PercentText(r.m_nOwnershipPercent),
                         PercentText(r.m_nOccupancyPercent),
                         r.m_strYearPurchased,
                         FD(r.m_nOriginalCost),
                         FD(r.m_nOriginalMortgage),
                         AmountAndShare(r.m_nMortgageBalance, r.m_nLiabilityPercent),
                         AmountAndShare(r.m_nMonthlyPayment, r.m_nLiabilityPercent),
                         FD(r.m_nMonthlyIncome),
                         PaymentType(r.m_nPaymentType),
                         LoanType(r.m_nLoanType),
                         r.m_strResponsibleParty,
                         AmountAndShare(r.m_nMarketValue, r.m_nOwnershipPercent),
                         r.m_strAppraisalSource,
                         r.m_strPropertyType,
                         r.m_strProjectComments,
                         TaxesCurrent(r.m_nTaxesCurrent),
                         YesNo(r.m_bSecondMortgage),
                         r.m_strSecondLienholder,
                         FD(r.m_nSecondOriginalMortgage),
                         AmountAndShare(r.m_nSecondBalance, r.m_nSecondLiabilityPercent),
                         AmountAndShare(r.m_nSecondMonthlyPayment, r.m_nSecondLiabilityPercent),
                         PercentText(r.m_nSecondLiabilityPercent),
                         FD(r.m_nCashFlow),
                         r.m_strCurrentAsOf},
                        r.m_bSecondMortgage != 0};
}

// An amount summed raw and as the shares of its records, each share truncated
// before it is added.
struct RawAndShare {
  // Sums are kept in 64 bits, so that adding many 32-bit amounts does not overflow. They are
  // capped to a printable amount only when turned into text.
  std::int64_t raw = 0;
  std::int64_t share = 0;
  // Truncating each record makes the total agree with the shares printed above it. Three amounts
  // of 101 at 50 percent add 50 each, giving 150, although half of 303 would truncate to 151.
  void Add(std::int32_t amount, std::int32_t percent) {
    raw += amount;
    share += SidewaysShare(percent, amount);
  }
  std::string Text() const { return WithShare(CapAmount(raw), CapAmount(share)); }
};

// The second-mortgage sums take only the records whose second mortgage is on,
// as their cells do: a switched-off one keeps its values unseen.
SidewaysColumn Totals(const CWortholioDoc& doc) {
  std::int64_t cost = 0, mortgage = 0, income = 0, cashFlow = 0, secondMortgage = 0;
  RawAndShare payments, values, secondBalances, secondPayments;
  for (const CREContData& r : doc.m_arrContingentRealEstate) {
    cost += r.m_nOriginalCost;
    mortgage += r.m_nOriginalMortgage;
    income += r.m_nMonthlyIncome;
    cashFlow += r.m_nCashFlow;
    payments.Add(r.m_nMonthlyPayment, r.m_nLiabilityPercent);
    values.Add(r.m_nMarketValue, r.m_nOwnershipPercent);
    // Everything above this line counts for every record, cash flow included. A sum placed after
    // it would miss the properties without a second mortgage.
    if (r.m_bSecondMortgage == 0) continue;
    secondMortgage += r.m_nSecondOriginalMortgage;
    secondBalances.Add(r.m_nSecondBalance, r.m_nSecondLiabilityPercent);
    secondPayments.Add(r.m_nSecondMonthlyPayment, r.m_nSecondLiabilityPercent);
  }
  std::int32_t balanceRaw = 0, balanceShare = 0;
  // The balance pair comes from the document's shared function rather than from this loop, and is
  // written into the two variables passed by address.
  SumContingentMortgageBalances(&doc, &balanceRaw, &balanceShare);
  // One cell for each layout row. Those not assigned below stay empty, because texts, percentages
  // and yes/no answers have no total.
  std::vector<std::string> cells(27);
  cells[0] = "Contingent Liability Totals:";
  cells[6] = FD(CapAmount(cost));
  cells[7] = FD(CapAmount(mortgage));
  cells[8] = WithShare(balanceRaw, balanceShare);
  cells[9] = payments.Text();
  cells[10] = FD(CapAmount(income));
  cells[14] = values.Text();
  cells[21] = FD(CapAmount(secondMortgage));
  cells[22] = secondBalances.Text();
  // Indexes 21 to 23 are the second-mortgage amounts. The lienholder at 20 and the percentage at
  // 24 stay blank in this column.
  cells[23] = secondPayments.Text();
  cells[25] = FD(CapAmount(cashFlow));
  // The flag is set whatever the records hold, so the totals column counts as having a second
  // mortgage even when no property does.
  return SidewaysColumn{std::move(cells), true};
}

// Every free-text row is measured, so that a long one makes its row wider
// instead of running into the next row.
const SidewaysLayout kContingentLayout{
    "Schedule 11: Real Estate Contingent Liabilities",
    {
        {"Description / Address", true, false},
        {"Leinholder / Contact", true, false},
        {"Liability", false, false},
        {"Ownership", false, false},
        {"Occupancy", false, false},
        {"Year Purchased", true, false},
        {"Original Cost", false, false},
        {"Original Mortgage", false, false},
        {"Mortgage Balance [Liability]", false, false},
        {"Monthly Payment [Liability]", false, false},
        {"Monthly Income", false, false},
        {"Payment Type", false, false},
        {"Loan Type", false, false},
        {"Responsible Party", true, false},
        {"Market Value [Ownership]", false, false},
        {"Appraisal", true, false},
        {"Property Type", true, false},
        {"Project Comments", true, false},
        {"Taxes Current?", false, false},
        {"Second Mortgage?", false, false},
        {"Second Leinholder / Contact", true, true},
        {"Second Original Mortgage", false, true},
        {"Second Mortgage Balance [Liability]", false, true},
        {"Second Monthly Payment [Liability]", false, true},
        {"Second Liability", false, true},
        {"Cash Flow", false, false},
        {"Data Current as of:", false, false},
    },
    Count,
    Column,
    Totals,
};

}  // namespace

void PrintContingentRealEstatePage(CDC* pDC, const PageContext& page, int pageNo, int ordinal) {
  // The table object is a temporary that lives for this one call, so nothing carries over from one
  // page to the next through it. What is particular to this schedule reaches it through the
  // layout: the row list and the three functions that count, fill and total the columns.
  CSidewaysTable(pDC, page, kContingentLayout).PrintPage(pageNo, ordinal);
}
