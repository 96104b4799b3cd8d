/*
 * Works out a statement's totals, counts and print blockers from its stored rows on each call,
 * with nothing cached. The helpers add in 64 bits, and the whole-number totals go through
 * CapAmount when the sum is finished, while the investment totals stay in double. Net worth and
 * the cash surpluses are subtracted in 64 bits before that step. The getters accept a null
 * document and give zero or an empty column. StoreComputedCashUses is the one function that writes
 * to the document; GetCashUsesThisYear does the same computation on a copy.
 */
#include "document/SectionTotals.h"

#include <algorithm>

#include "document/Amounts.h"
#include "document/WortholioDoc.h"

namespace {
using int64 = std::int64_t;

// Sums and converted doubles stop here: far outside the 32-bit range, and far
// beyond what the fixed parts of a total could take back, so the saturated
// result is the same, and a damaged file's huge values cannot overflow 64 bits.
constexpr int64 kSumLimit = int64{1} << 40;

// A double truncated toward zero and held within the sum limit; NaN counts as 0.
int64 Truncate(double x) {
  // NaN is the only value that differs from itself. It has to be caught first, because it would
  // fail both limit tests and reach the cast.
  if (!(x == x)) return 0;
  // The limits are tested before the cast, since converting a double that does not fit the integer
  // type is undefined. 2^40 is exact in a double, so the comparison loses nothing.
  if (x >= static_cast<double>(kSumLimit)) return kSumLimit;
  if (x <= -static_cast<double>(kSumLimit)) return -kSumLimit;
  return static_cast<int64>(x);
}
// Relies on sum being within the limit already and on v being of similar size, so that the plain
// addition fits in 64 bits before it is clamped.
int64 Accumulate(int64 sum, int64 v) { return std::clamp(sum + v, -kSumLimit, kSumLimit); }

// A damaged count never reads past its array.
int InUse(std::int32_t count, int size) { return count < 0 ? 0 : count > size ? size : count; }

int64 Share(std::int32_t percent, std::int32_t amount) {
  return Truncate(percent * 0.01 * amount + 0.5);
}

// Each mortgage is weighted by its own liability percent and rounded by itself. The second one
// counts only while its flag is set, whatever balance the record still holds.
int64 Debt(const CREData& r) {
  int64 d = Share(r.m_nLiabilityPercent, r.m_nMortgageBalance);
  if (r.m_bSecondMortgage != 0) d += Share(r.m_nSecondLiabilityPercent, r.m_nSecondBalance);
  return d;
}

// With PartlyOwned and the homestead flag this puts each property in exactly one of three groups:
// a homestead is in neither test, and a whole percent is either above 99 or below 100.
bool FullyOwned(const CREData& r) { return r.m_bHomestead == 0 && r.m_nOwnershipPercent > 99; }
bool PartlyOwned(const CREData& r) { return r.m_bHomestead == 0 && r.m_nOwnershipPercent < 100; }

// Σ field over the first count slots, or over all of them when count is the array size.
template <typename Record, std::size_t N>
int64 Sum(const Record (&slots)[N], int count, std::int32_t Record::*field) {
  // Needs no clamping: the arrays are short, and a few 32-bit numbers cannot fill 64 bits. count
  // must not exceed N, which callers ensure with InUse or by passing N itself.
  int64 s = 0;
  for (int i = 0; i < count; ++i) s += slots[i].*field;
  return s;
}
// Takes every slot, also those past the stored row count, so a row that is no longer in use has to
// hold zero to stay out of the sum.
template <typename Record, std::size_t N>
int64 SumAll(const Record (&slots)[N], std::int32_t Record::*field) {
  return Sum(slots, static_cast<int>(N), field);
}

// Adds in double and applies no cap, so a NaN in a matching row reaches the caller; TotalAssets
// passes the sum through Truncate, which turns that into 0.
template <typename Keep>
double InvestmentSum(const CWortholioDoc* d, Keep keep) {
  if (d == nullptr) return 0.0;
  double s = 0.0;
  for (int i = 0; i < InUse(d->m_nInvestmentCount, kMaxInvestments); ++i)
    if (keep(d->m_aInvestments[i])) s += d->m_aInvestments[i].dMarketValue;
  return s;
}

template <typename Keep>
int InvestmentCount(const CWortholioDoc* d, Keep keep) {
  if (d == nullptr) return 0;
  int n = 0;
  for (int i = 0; i < InUse(d->m_nInvestmentCount, kMaxInvestments); ++i)
    if (keep(d->m_aInvestments[i])) ++n;
  return n;
}

// Compares against the ends of the code range 301 to 303, so it depends on the order of
// InvestmentType. A row with type 0 fails this test and Retirement alike.
bool NonRetirement(const Investment& v) {
  return v.nType >= INVTYPE_STOCKS && v.nType <= INVTYPE_MUTUAL_FUNDS;
}
bool Retirement(const Investment& v) {
  return v.nType >= INVTYPE_401K && v.nType <= INVTYPE_RETIREMENT_FUNDS;
}

template <typename Value>
int64 RealEstateSum(const CWortholioDoc* d, Value value) {
  if (d == nullptr) return 0;
  int64 s = 0;
  // The list has no fixed length, unlike the record arrays, so the sum is clamped at each step.
  // value is rounded per property before it is added, which keeps the group totals consistent with
  // the overall one.
  for (const CREData& r : d->m_arrRealEstate) s = Accumulate(s, value(r));
  return s;
}

// The 64-bit sums behind the public totals, so that composite totals saturate once.
int64 Cash(const CWortholioDoc& d) {
  return Sum(d.m_aCashAccounts, InUse(d.m_nCashAccountCount, kMaxRecords), &CashAccount::nBalance);
}
int64 Receivables(const CWortholioDoc& d) {
  return Sum(d.m_aReceivables, InUse(d.m_nReceivableCount, kMaxRecords), &Receivable::nAmountOwing);
}
int64 LifeInsurance(const CWortholioDoc& d) {
  return Sum(d.m_aLifePolicies, InUse(d.m_nLifePolicyCount, kMaxRecords),
             &LifePolicy::nNetCashValue);
}
int64 RealEstateValue(const CWortholioDoc& d) {
  return RealEstateSum(
      &d, [](const CREData& r) { return Share(r.m_nOwnershipPercent, r.m_nAppraisedValue); });
}
int64 RealEstateDebt(const CWortholioDoc& d) { return RealEstateSum(&d, Debt); }
int64 OtherLiabilityBalances(const CWortholioDoc& d) {
  return SumAll(d.m_aOtherLiabilities, &OtherLiability::nBalance);
}
int64 OtherLiabilityPayments(const CWortholioDoc& d) {
  return SumAll(d.m_aOtherLiabilities, &OtherLiability::nPayment);
}
int64 CreditCardPayments(const CWortholioDoc& d) {
  return Sum(d.m_aCreditCards, InUse(d.m_nCreditCardCount, kMaxRecords), &CreditCard::nPayment);
}
int64 OtherNotePayments(const CWortholioDoc& d) {
  return Sum(d.m_aOtherNotes, InUse(d.m_nOtherNoteCount, kMaxRecords), &OtherNote::nPayment);
}
int64 VehiclePayments(const CWortholioDoc& d) {
  return Sum(d.m_aVehicles, InUse(d.m_nVehicleCount, kMaxRecords), &Vehicle::nPayment);
}

// Works on any column with an anAmounts array, which covers both sources and uses; the year beside
// it is not added.
template <typename Column>
int64 Amounts(const Column& c) {
  int64 s = 0;
  for (std::int32_t a : c.anAmounts) s += a;
  return s;
}
// The next-year columns are read through Row and kRows instead of an array, so a row counts here
// only if it lies below kRows.
template <typename Column>
int64 Rows(const Column& c) {
  int64 s = 0;
  for (int i = 0; i < Column::kRows; ++i) s += c.Row(i);
  return s;
}

int64 TotalAssets(const CWortholioDoc& d) {
  // The investment sum is rounded to a whole number once, after the fractions have been added:
  // 1,234.56 enters as 1,235.
  return Truncate(GetInvestmentTotal(&d) + 0.5) + SumAll(d.m_aOtherAssets, &AssetLine::nValue) +
         SumAll(d.m_aPersonalProperty, &AssetLine::nValue) +
         SumAll(d.m_aBusinessAssets, &AssetLine::nValue) +
         SumAll(d.m_aVehicles, &Vehicle::nPresentValue) + LifeInsurance(d) + RealEstateValue(d) +
         Receivables(d) + Cash(d);
}
int64 TotalLiabilities(const CWortholioDoc& d) {
  // The braces widen the first term, so the additions after it run in 64 bits and two large tax
  // debts cannot overflow. Contingent liabilities are not part of this sum.
  return int64{d.m_nOtherTaxDebt} + d.m_nIncomeTaxDebt + OtherLiabilityBalances(d) +
         RealEstateDebt(d) + SumAll(d.m_aBankNotes, &BankNote::nBalance) +
         SumAll(d.m_aOtherNotes, &OtherNote::nBalance) +
         SumAll(d.m_aCreditCards, &CreditCard::nBalance) +
         SumAll(d.m_aVehicles, &Vehicle::nLoanBalance);
}

// Rents left at 0 follow the real estate's income.
std::int32_t Rents(const CWortholioDoc& d, std::int32_t stored) {
  // Zero serves as the mark for not entered. With 12,000 of income at 50 percent ownership a
  // stored 0 gives 6,000, while a stored 4,000 stays 4,000.
  return stored != 0 ? stored : GetRentIncomeShare(&d);
}

int64 SourcesLastYear(const CWortholioDoc& d) {
  // Last year's rents are taken as stored; the fallback to real estate income applies to this year
  // and next year only.
  return Amounts(d.m_SourcesPrior) + d.m_nBonusesPrior + d.m_nCommissionsPrior +
         d.m_nOtherEmploymentIncomePrior + d.m_nOtherSource2Prior + d.m_nOtherSource3Prior +
         d.m_nOtherSource4Prior + d.m_nOtherSource5Prior;
}
int64 SourcesThisYear(const CWortholioDoc& d) {
  const std::int32_t stored = d.m_SourcesCurrent.anAmounts[kSourceRents];
  // Takes the stored rents out of the column sum and puts the effective ones in, so they are never
  // counted twice: a stored 4,000 cancels out and returns, a stored 0 is replaced by the property
  // share.
  return Amounts(d.m_SourcesCurrent) - stored + Rents(d, stored) + d.m_nBonusesCurrent +
         d.m_nCommissionsCurrent + d.m_nOtherEmploymentIncomeCurrent + d.m_nOtherSource2Current +
         d.m_nOtherSource3Current + d.m_nOtherSource4Current + d.m_nOtherSource5Current;
}
int64 SourcesNextYear(const CWortholioDoc& d) {
  const std::int32_t stored = d.m_SourcesNext.m_nRents;
  // The same exchange as for this year. It holds only while m_nRents is among the rows that Rows
  // adds.
  return Rows(d.m_SourcesNext) - stored + Rents(d, stored);
}
int64 UsesLastYear(const CWortholioDoc& d) {
  return Amounts(d.m_UsesPrior) + SumAll(d.m_aOtherUses, &OtherCashUse::nPrior);
}
int64 UsesThisYear(const CWortholioDoc& d) {
  // Starts from the computed column, not from m_UsesCurrent, so the total follows the loan records
  // even if StoreComputedCashUses has not been called.
  return Amounts(GetCashUsesThisYear(&d)) + SumAll(d.m_aOtherUses, &OtherCashUse::nCurrent);
}
int64 UsesNextYear(const CWortholioDoc& d) { return Rows(d.m_UsesNext); }

// Applies f to the document, or gives 0 without one.
template <typename F>
std::int32_t Total(const CWortholioDoc* d, F f) {
  // The single place where a finished 64-bit sum is narrowed for these getters; f must return the
  // sum uncapped.
  return d == nullptr ? 0 : CapAmount(f(*d));
}
}  // namespace

// Gives callers outside this file the same rounding as the totals, so a share shown for one
// property agrees with what was added.
std::int32_t RealEstateShare(std::int32_t percent, std::int32_t amount) {
  return CapAmount(Share(percent, amount));
}

// Assets.

std::int32_t GetCashTotal(const CWortholioDoc* doc) { return Total(doc, Cash); }

// Includes rows of any type, so it can exceed the non-retirement and retirement totals together
// when a row has no type.
double GetInvestmentTotal(const CWortholioDoc* doc) {
  return InvestmentSum(doc, [](const Investment&) { return true; });
}

// Goes by the flag alone and so cuts across the retirement split; it cannot be added to either of
// those totals without counting rows twice.
double GetMarketableTotal(const CWortholioDoc* doc) {
  return InvestmentSum(doc, [](const Investment& v) { return v.bMarketable != 0; });
}

double GetNonRetirementTotal(const CWortholioDoc* doc) { return InvestmentSum(doc, NonRetirement); }

double GetRetirementTotal(const CWortholioDoc* doc) { return InvestmentSum(doc, Retirement); }

std::int32_t GetReceivablesTotal(const CWortholioDoc* doc) { return Total(doc, Receivables); }

std::int32_t GetLifeInsuranceTotal(const CWortholioDoc* doc) { return Total(doc, LifeInsurance); }

std::int32_t GetVehicleValueTotal(const CWortholioDoc* doc) {
  return Total(
      doc, [](const CWortholioDoc& d) { return SumAll(d.m_aVehicles, &Vehicle::nPresentValue); });
}

std::int32_t GetPersonalPropertyTotal(const CWortholioDoc* doc) {
  return Total(doc, [](const CWortholioDoc& d) {
    return SumAll(d.m_aPersonalProperty, &AssetLine::nValue);
  });
}

std::int32_t GetBusinessAssetsTotal(const CWortholioDoc* doc) {
  return Total(
      doc, [](const CWortholioDoc& d) { return SumAll(d.m_aBusinessAssets, &AssetLine::nValue); });
}

std::int32_t GetOtherAssetsTotal(const CWortholioDoc* doc) {
  return Total(doc,
               [](const CWortholioDoc& d) { return SumAll(d.m_aOtherAssets, &AssetLine::nValue); });
}

std::int32_t GetRealEstateValueTotal(const CWortholioDoc* doc) {
  return Total(doc, RealEstateValue);
}

std::int32_t GetHomesteadValueTotal(const CWortholioDoc* doc) {
  return CapAmount(RealEstateSum(doc, [](const CREData& r) {
    return r.m_bHomestead != 0 ? Share(r.m_nOwnershipPercent, r.m_nAppraisedValue) : 0;
  }));
}

// Takes the appraised value whole, without weighting. At exactly 100 percent that equals the share
// used in the overall value.
std::int32_t GetFullyOwnedRealEstateValue(const CWortholioDoc* doc) {
  return CapAmount(RealEstateSum(
      doc, [](const CREData& r) -> int64 { return FullyOwned(r) ? r.m_nAppraisedValue : 0; }));
}

// Weighted by ownership, so 25 percent of a property appraised at 1,250 adds 313.
std::int32_t GetPartlyOwnedRealEstateShare(const CWortholioDoc* doc) {
  return CapAmount(RealEstateSum(doc, [](const CREData& r) {
    return PartlyOwned(r) ? Share(r.m_nOwnershipPercent, r.m_nAppraisedValue) : 0;
  }));
}

std::int32_t GetTotalAssets(const CWortholioDoc* doc) { return Total(doc, TotalAssets); }

// Liabilities.

std::int32_t GetVehicleLoanTotal(const CWortholioDoc* doc) {
  return Total(
      doc, [](const CWortholioDoc& d) { return SumAll(d.m_aVehicles, &Vehicle::nLoanBalance); });
}

std::int32_t GetCreditCardBalanceTotal(const CWortholioDoc* doc) {
  return Total(
      doc, [](const CWortholioDoc& d) { return SumAll(d.m_aCreditCards, &CreditCard::nBalance); });
}

std::int32_t GetBankNoteBalanceTotal(const CWortholioDoc* doc) {
  return Total(doc,
               [](const CWortholioDoc& d) { return SumAll(d.m_aBankNotes, &BankNote::nBalance); });
}

namespace {
// The flags and the notes are matched by index over all ten slots. Each note falls on one side, so
// before capping the secured and unsecured sums add up to the bank note balance total.
int64 BankNotesWhere(const CWortholioDoc& d, bool secured) {
  int64 s = 0;
  for (int i = 0; i < kMaxRecords; ++i)
    if ((d.m_abBankNoteSecured[i] != 0) == secured) s += d.m_aBankNotes[i].nBalance;
  return s;
}
}  // namespace

std::int32_t GetSecuredBankNoteTotal(const CWortholioDoc* doc) {
  return Total(doc, [](const CWortholioDoc& d) { return BankNotesWhere(d, true); });
}

std::int32_t GetUnsecuredBankNoteTotal(const CWortholioDoc* doc) {
  return Total(doc, [](const CWortholioDoc& d) { return BankNotesWhere(d, false); });
}

std::int32_t GetOtherNoteBalanceTotal(const CWortholioDoc* doc) {
  return Total(
      doc, [](const CWortholioDoc& d) { return SumAll(d.m_aOtherNotes, &OtherNote::nBalance); });
}

std::int32_t GetTaxDebtTotal(const CWortholioDoc* doc) {
  return Total(
      doc, [](const CWortholioDoc& d) { return int64{d.m_nIncomeTaxDebt} + d.m_nOtherTaxDebt; });
}

std::int32_t GetOtherLiabilitiesTotal(const CWortholioDoc* doc) {
  return Total(doc, OtherLiabilityBalances);
}

std::int32_t GetContingentTotal(const CWortholioDoc* doc) {
  return Total(doc, [](const CWortholioDoc& d) {
    return SumAll(d.m_aContingentLiabilities, &ContingentLiability::nAmount);
  });
}

std::int32_t GetRealEstateDebtTotal(const CWortholioDoc* doc) { return Total(doc, RealEstateDebt); }

std::int32_t GetHomesteadDebtTotal(const CWortholioDoc* doc) {
  return CapAmount(
      RealEstateSum(doc, [](const CREData& r) { return r.m_bHomestead != 0 ? Debt(r) : 0; }));
}

// Ownership decides which properties are picked, but the debt is still weighted by the liability
// percent, which may be lower than 100 on a fully owned property.
std::int32_t GetFullyOwnedRealEstateDebt(const CWortholioDoc* doc) {
  return CapAmount(
      RealEstateSum(doc, [](const CREData& r) { return FullyOwned(r) ? Debt(r) : 0; }));
}

std::int32_t GetPartlyOwnedRealEstateDebt(const CWortholioDoc* doc) {
  return CapAmount(
      RealEstateSum(doc, [](const CREData& r) { return PartlyOwned(r) ? Debt(r) : 0; }));
}

void SumContingentMortgageBalances(const CWortholioDoc* doc, std::int32_t* raw,
                                   std::int32_t* weighted) {
  int64 r = 0, w = 0;
  if (doc != nullptr) {
    for (const CREContData& c : doc->m_arrContingentRealEstate) {
      r = Accumulate(r, c.m_nMortgageBalance);
      // Cut toward zero and not rounded as Share does: 25 percent of 1,250 gives 312 here.
      w = Accumulate(w, Truncate(c.m_nLiabilityPercent * 0.01 * c.m_nMortgageBalance));
    }
  }
  // Either result pointer may be null if the caller wants just one sum. Without a document both
  // sums are written as 0, so the targets are never left unset.
  if (raw != nullptr) *raw = CapAmount(r);
  if (weighted != nullptr) *weighted = CapAmount(w);
}

std::int32_t GetTotalLiabilities(const CWortholioDoc* doc) { return Total(doc, TotalLiabilities); }

// Payments and income.

std::int32_t GetCreditCardPaymentTotal(const CWortholioDoc* doc) {
  return Total(doc, CreditCardPayments);
}

std::int32_t GetBankNotePaymentTotal(const CWortholioDoc* doc) {
  return Total(doc,
               [](const CWortholioDoc& d) { return SumAll(d.m_aBankNotes, &BankNote::nPayment); });
}

// The three parts are added before the cap. Notes and vehicles stop at their row counts, while the
// other liabilities have no count and contribute all their lines.
std::int32_t GetOtherLoanPaymentTotal(const CWortholioDoc* doc) {
  return Total(doc, [](const CWortholioDoc& d) {
    return OtherNotePayments(d) + VehiclePayments(d) + OtherLiabilityPayments(d);
  });
}

std::int32_t GetRealEstatePaymentTotal(const CWortholioDoc* doc) {
  // A switched-off second mortgage keeps its payment in the record; it is not owed.
  return CapAmount(RealEstateSum(doc, [](const CREData& r) {
    int64 second =
        r.m_bSecondMortgage != 0 ? Share(r.m_nSecondLiabilityPercent, r.m_nSecondPayment) : 0;
    return second + Share(r.m_nLiabilityPercent, r.m_nPayment);
  }));
}

std::int32_t GetTotalYearlyPayments(const CWortholioDoc* doc) {
  return Total(doc, [](const CWortholioDoc& d) {
    return CreditCardPayments(d) + OtherNotePayments(d) +
           RealEstateSum(&d, [](const CREData& r) -> int64 { return r.m_nPayment; }) +
           VehiclePayments(d) + OtherLiabilityPayments(d);
  });
}

// Truncates each property's share, so 25 percent of an income of 1,250 counts as 312. Rents uses
// this as the fallback for a column's empty rents row.
std::int32_t GetRentIncomeShare(const CWortholioDoc* doc) {
  return CapAmount(RealEstateSum(
      doc, [](const CREData& r) { return Truncate(r.m_nOwnershipPercent * 0.01 * r.m_nIncome); }));
}

// Cash-flow columns.

std::int32_t GetCashSourcesTotalLastYear(const CWortholioDoc* doc) {
  return Total(doc, SourcesLastYear);
}

std::int32_t GetCashSourcesTotalThisYear(const CWortholioDoc* doc) {
  return Total(doc, SourcesThisYear);
}

std::int32_t GetCashSourcesTotalNextYear(const CWortholioDoc* doc) {
  return Total(doc, SourcesNextYear);
}

std::int32_t GetCashUsesTotalLastYear(const CWortholioDoc* doc) { return Total(doc, UsesLastYear); }

std::int32_t GetCashUsesTotalThisYear(const CWortholioDoc* doc) { return Total(doc, UsesThisYear); }

std::int32_t GetCashUsesTotalNextYear(const CWortholioDoc* doc) { return Total(doc, UsesNextYear); }

CashUseColumn GetCashUsesThisYear(const CWortholioDoc* doc) {
  if (doc == nullptr) return CashUseColumn{};
  // A copy, so the caller gets the computed rows while the document keeps what was typed.
  CashUseColumn uses = doc->m_UsesCurrent;
  std::int32_t* a = uses.anAmounts;
  // A floor, not a copy: a higher amount the borrower typed stays.
  a[kUseMortgageLease] = std::max(a[kUseMortgageLease], GetRealEstatePaymentTotal(doc));
  // This row and the two after it are replaced outright, so amounts stored there have no effect on
  // the result.
  a[kUseBankLoans] = GetBankNotePaymentTotal(doc);
  a[kUseOtherLoans] = GetOtherLoanPaymentTotal(doc);
  a[kUseCreditCards] = GetCreditCardPaymentTotal(doc);
  return uses;
}

void StoreComputedCashUses(CWortholioDoc* doc) {
  if (doc == nullptr) return;
  const CashUseColumn uses = GetCashUsesThisYear(doc);
  // The mortgage row is left out on purpose of the floor rule: once a computed 12,000 were stored
  // it would pass for a typed amount, and if the payments later fell to 9,000 the maximum would
  // still give 12,000.
  for (int row : {kUseBankLoans, kUseOtherLoans, kUseCreditCards})
    doc->m_UsesCurrent.anAmounts[row] = uses.anAmounts[row];
}

std::int32_t GetRentsThisYear(const CWortholioDoc* doc) {
  return doc == nullptr ? 0 : Rents(*doc, doc->m_SourcesCurrent.anAmounts[kSourceRents]);
}

std::int32_t GetRentsNextYear(const CWortholioDoc* doc) {
  return doc == nullptr ? 0 : Rents(*doc, doc->m_SourcesNext.m_nRents);
}

std::int32_t GetNetWorth(const CWortholioDoc* doc) {
  // Subtracts before narrowing. Assets of 3,000,000,000 and liabilities of 2,500,000,000 both
  // exceed 32 bits, yet their difference of 500,000,000 fits; two totals already capped would lose
  // it.
  return Total(doc, [](const CWortholioDoc& d) { return TotalAssets(d) - TotalLiabilities(d); });
}

std::int32_t GetCashSurplusLastYear(const CWortholioDoc* doc) {
  return Total(doc, [](const CWortholioDoc& d) { return SourcesLastYear(d) - UsesLastYear(d); });
}

std::int32_t GetCashSurplusThisYear(const CWortholioDoc* doc) {
  return Total(doc, [](const CWortholioDoc& d) { return SourcesThisYear(d) - UsesThisYear(d); });
}

std::int32_t GetCashSurplusNextYear(const CWortholioDoc* doc) {
  return Total(doc, [](const CWortholioDoc& d) { return SourcesNextYear(d) - UsesNextYear(d); });
}

// Counts.

int CountNonRetirementInvestments(const CWortholioDoc* doc) {
  return InvestmentCount(doc, NonRetirement);
}

int CountRetirementInvestments(const CWortholioDoc* doc) {
  return InvestmentCount(doc, Retirement);
}

// Goes by the names and ignores the stored row counts, so a named slot past the count is included.
// The result lies between 0 and 20.
int CountCardAndNoteNames(const CWortholioDoc* doc) {
  if (doc == nullptr) return 0;
  int n = 0;
  for (const CreditCard& c : doc->m_aCreditCards)
    if (!FieldEmpty(c.szCardName)) ++n;
  for (const OtherNote& o : doc->m_aOtherNotes)
    if (!FieldEmpty(o.szAccountName)) ++n;
  return n;
}

// Print blockers.

int GetPrintBlockers(const CWortholioDoc* doc) {
  if (doc == nullptr) return 0;
  int blockers = 0;

  // The number of questions comes from a separate list, so it is held to the ten answer slots
  // before it is used as an index.
  int questions = InUse(doc->m_Questions.GetCount(), kLegalSlots);
  for (int i = 0; i < questions; ++i)
    if (doc->m_aLegalAnswers[i].nAnswer == LEGAL_UNANSWERED) blockers |= PRINTBLOCK_LEGAL_QUESTIONS;

  if (doc->m_nTaxesCurrent == TAXES_UNANSWERED) blockers |= PRINTBLOCK_TAXES_CURRENT;

  // A single account that was never filled in is not asked about.
  int accounts = InUse(doc->m_nCashAccountCount, kMaxRecords);
  // With two or more accounts each one needs an answer, even a row with a blank institution; the
  // exception below applies to a lone row only.
  if (accounts > 1) {
    for (int i = 0; i < accounts; ++i)
      if (doc->m_anCashPledged[i] == PLEDGED_UNANSWERED) blockers |= PRINTBLOCK_CASH_PLEDGED;
  } else if (accounts == 1) {
    if (!FieldEmpty(doc->m_aCashAccounts[0].szInstitution) &&
        doc->m_anCashPledged[0] == PLEDGED_UNANSWERED)
      blockers |= PRINTBLOCK_CASH_PLEDGED;
  }

  // Likewise a single property without a description.
  const std::vector<CREData>& re = doc->m_arrRealEstate;
  // An empty list matches neither branch and blocks nothing. With one property the tax question is
  // raised only if it has a description; with two or more it is raised for any of them.
  if (re.size() > 1) {
    for (const CREData& r : re)
      if (r.m_nTaxesCurrent == RETAXES_UNANSWERED) blockers |= PRINTBLOCK_RE_TAXES_CURRENT;
  } else if (re.size() == 1) {
    if (!re[0].m_strDescription.empty() && re[0].m_nTaxesCurrent == RETAXES_UNANSWERED)
      blockers |= PRINTBLOCK_RE_TAXES_CURRENT;
  }
  return blockers;
}
