#pragma once
// One function per total of the statement, so that a form and the printed page
// can never disagree. Each takes the document it sums; null gives 0. Sums are
// taken in 64 bits and capped to the 32-bit range (CapAmount); "first count" sums clamp a
// damaged count into its array.
#include <cstdint>

#include "document/Records.h"

class CWortholioDoc;

// Assets.
std::int32_t GetCashTotal(const CWortholioDoc* doc);
double GetInvestmentTotal(const CWortholioDoc* doc);
double GetMarketableTotal(const CWortholioDoc* doc);
double GetNonRetirementTotal(const CWortholioDoc* doc);
double GetRetirementTotal(const CWortholioDoc* doc);
std::int32_t GetReceivablesTotal(const CWortholioDoc* doc);
std::int32_t GetLifeInsuranceTotal(const CWortholioDoc* doc);
std::int32_t GetVehicleValueTotal(const CWortholioDoc* doc);
std::int32_t GetPersonalPropertyTotal(const CWortholioDoc* doc);
std::int32_t GetBusinessAssetsTotal(const CWortholioDoc* doc);
std::int32_t GetOtherAssetsTotal(const CWortholioDoc* doc);
std::int32_t GetRealEstateValueTotal(const CWortholioDoc* doc);
std::int32_t GetHomesteadValueTotal(const CWortholioDoc* doc);
std::int32_t GetFullyOwnedRealEstateValue(const CWortholioDoc* doc);
std::int32_t GetPartlyOwnedRealEstateShare(const CWortholioDoc* doc);
std::int32_t GetTotalAssets(const CWortholioDoc* doc);

// Liabilities.
std::int32_t GetVehicleLoanTotal(const CWortholioDoc* doc);
std::int32_t GetCreditCardBalanceTotal(const CWortholioDoc* doc);
std::int32_t GetBankNoteBalanceTotal(const CWortholioDoc* doc);
std::int32_t GetSecuredBankNoteTotal(const CWortholioDoc* doc);
std::int32_t GetUnsecuredBankNoteTotal(const CWortholioDoc* doc);
std::int32_t GetOtherNoteBalanceTotal(const CWortholioDoc* doc);
std::int32_t GetTaxDebtTotal(const CWortholioDoc* doc);
std::int32_t GetOtherLiabilitiesTotal(const CWortholioDoc* doc);
std::int32_t GetContingentTotal(const CWortholioDoc* doc);
std::int32_t GetRealEstateDebtTotal(const CWortholioDoc* doc);
std::int32_t GetHomesteadDebtTotal(const CWortholioDoc* doc);
std::int32_t GetFullyOwnedRealEstateDebt(const CWortholioDoc* doc);
std::int32_t GetPartlyOwnedRealEstateDebt(const CWortholioDoc* doc);
void SumContingentMortgageBalances(const CWortholioDoc* doc, std::int32_t* raw,
                                   std::int32_t* weighted);
std::int32_t GetTotalLiabilities(const CWortholioDoc* doc);

// Payments and income, yearly amounts.
std::int32_t GetCreditCardPaymentTotal(const CWortholioDoc* doc);
std::int32_t GetBankNotePaymentTotal(const CWortholioDoc* doc);
std::int32_t GetOtherLoanPaymentTotal(const CWortholioDoc* doc);
std::int32_t GetRealEstatePaymentTotal(const CWortholioDoc* doc);
std::int32_t GetTotalYearlyPayments(const CWortholioDoc* doc);
std::int32_t GetRentIncomeShare(const CWortholioDoc* doc);

// Cash-flow columns.
std::int32_t GetCashSourcesTotalLastYear(const CWortholioDoc* doc);
std::int32_t GetCashSourcesTotalThisYear(const CWortholioDoc* doc);
std::int32_t GetCashSourcesTotalNextYear(const CWortholioDoc* doc);
std::int32_t GetCashUsesTotalLastYear(const CWortholioDoc* doc);
std::int32_t GetCashUsesTotalThisYear(const CWortholioDoc* doc);
std::int32_t GetCashUsesTotalNextYear(const CWortholioDoc* doc);

// This year's uses of cash as the statement counts them wherever they are
// shown, totalled or printed: the stored column with the bank loans, other
// loans and credit cards taken from the payments, and the mortgage or lease
// raised to the real-estate payments when what was typed is below them.
enum CashUseRow : int {
  kUseMortgageLease = 0,
  kUseBankLoans = 4,
  kUseOtherLoans = 5,
  kUseCreditCards = 8,
};
CashUseColumn GetCashUsesThisYear(const CWortholioDoc* doc);
// Writes the computed loan and card cells into m_UsesCurrent (nothing is
// marked modified). The mortgage or lease keeps what was typed: its floor is
// worked out wherever it is shown.
void StoreComputedCashUses(CWortholioDoc* doc);

// The rents received of this year (element kSourceRents of m_SourcesCurrent)
// and of next year (m_SourcesNext.m_nRents) as the statement counts them
// wherever they are shown, totalled or printed: rents left at 0 are the share
// of the real estate's income (GetRentIncomeShare). The stored 0 stays.
constexpr int kSourceRents = 1;
std::int32_t GetRentsThisYear(const CWortholioDoc* doc);
std::int32_t GetRentsNextYear(const CWortholioDoc* doc);

// Differences of totals, worked out on the sums before they are capped, so
// that two capped sides do not cancel: total assets less total liabilities,
// and each year's sources of cash less its uses.
std::int32_t GetNetWorth(const CWortholioDoc* doc);
std::int32_t GetCashSurplusLastYear(const CWortholioDoc* doc);
std::int32_t GetCashSurplusThisYear(const CWortholioDoc* doc);
std::int32_t GetCashSurplusNextYear(const CWortholioDoc* doc);

// Counts.
int CountNonRetirementInvestments(const CWortholioDoc* doc);
int CountRetirementInvestments(const CWortholioDoc* doc);
int CountCardAndNoteNames(const CWortholioDoc* doc);

// The required answers still missing, which block printing.
enum PrintBlocker : int {
  PRINTBLOCK_LEGAL_QUESTIONS = 1,
  PRINTBLOCK_TAXES_CURRENT = 2,
  PRINTBLOCK_CASH_PLEDGED = 4,
  PRINTBLOCK_RE_TAXES_CURRENT = 8,
};
int GetPrintBlockers(const CWortholioDoc* doc);

// The share of a real-estate amount: p * 0.01 * a + 0.5, truncated.
std::int32_t RealEstateShare(std::int32_t percent, std::int32_t amount);
