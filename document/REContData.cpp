/*
 * Resets, copies, stores and loads one property record. The cash flow is derived from three other
 * amounts and is not written to the archive, so both copying and loading compute it again as their
 * last step. Storing and loading must name the members in the same order. A new member therefore
 * needs a place in the reset, the copy and both halves of Serialize, besides the member list in
 * the header.
 */
#include "document/REContData.h"

#include "document/Formatting.h"

void CREContData::ResetValues() {
  m_strDescription.clear();
  m_strLienholder.clear();
  // The shares start at 100, full liability and full ownership, while occupancy starts at 0. The
  // member list in the header repeats these defaults, so change both together.
  m_nLiabilityPercent = 100;
  m_nOwnershipPercent = 100;
  m_nOccupancyPercent = 0;
  m_strYearPurchased.clear();
  m_nOriginalCost = 0;
  m_nOriginalMortgage = 0;
  m_nMortgageBalance = 0;
  m_nMonthlyPayment = 0;
  m_nMonthlyIncome = 0;
  m_nCashFlow = 0;
  m_nPaymentType = RECONTPAY_PRINCIPAL_INTEREST;
  m_nLoanType = RECONTLOAN_FULLY_AMORTIZING;
  m_strResponsibleParty.clear();
  m_nMarketValue = 0;
  m_strAppraisalSource.clear();
  m_strPropertyType.clear();
  m_strProjectComments.clear();
  m_nTaxesCurrent = RECONTTAXES_UNANSWERED;
  m_bSecondMortgage = 0;
  m_strSecondLienholder.clear();
  m_nSecondBalance = 0;
  m_nSecondOriginalMortgage = 0;
  m_nSecondMonthlyPayment = 0;
  m_nSecondLiabilityPercent = 100;
  m_strCurrentAsOf = FormatToday();
}

// Uses just these three amounts: an income of 3000 with payments of 1200 and 300 gives 1500. At
// the edge, -2147483648 minus 1 comes out as 2147483647.
int32 CREContData::ComputeCashFlow() const {
  // Wraps like the 32-bit arithmetic of the stored amounts, without undefined overflow.
  return static_cast<int32>(static_cast<std::uint32_t>(m_nMonthlyIncome) -
                            static_cast<std::uint32_t>(m_nMonthlyPayment) -
                            static_cast<std::uint32_t>(m_nSecondMonthlyPayment));
}

void CREContData::CopyFrom(const CREContData& s) {
  // Every member is copied, the stamp too: no reset, which would ask the clock.
  if (&s == this) return;
  m_strDescription = s.m_strDescription;
  m_strLienholder = s.m_strLienholder;
  m_nLiabilityPercent = s.m_nLiabilityPercent;
  m_nOwnershipPercent = s.m_nOwnershipPercent;
  m_nOccupancyPercent = s.m_nOccupancyPercent;
  m_strYearPurchased = s.m_strYearPurchased;
  m_nOriginalCost = s.m_nOriginalCost;
  m_nOriginalMortgage = s.m_nOriginalMortgage;
  m_nMortgageBalance = s.m_nMortgageBalance;
  m_nMonthlyPayment = s.m_nMonthlyPayment;
  m_nMonthlyIncome = s.m_nMonthlyIncome;
  m_nPaymentType = s.m_nPaymentType;
  m_nLoanType = s.m_nLoanType;
  m_strResponsibleParty = s.m_strResponsibleParty;
  m_nMarketValue = s.m_nMarketValue;
  m_strAppraisalSource = s.m_strAppraisalSource;
  m_strPropertyType = s.m_strPropertyType;
  m_strProjectComments = s.m_strProjectComments;
  m_nTaxesCurrent = s.m_nTaxesCurrent;
  m_bSecondMortgage = s.m_bSecondMortgage;
  m_strSecondLienholder = s.m_strSecondLienholder;
  m_nSecondBalance = s.m_nSecondBalance;
  m_nSecondOriginalMortgage = s.m_nSecondOriginalMortgage;
  m_nSecondMonthlyPayment = s.m_nSecondMonthlyPayment;
  m_nSecondLiabilityPercent = s.m_nSecondLiabilityPercent;
  m_strCurrentAsOf = s.m_strCurrentAsOf;
  // Computed from the source's amounts instead of copied, so an outdated cash flow in the source
  // is not carried over.
  m_nCashFlow = s.ComputeCashFlow();
}

void CREContData::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // The property type is written as text whatever the archive's version, so a code read from an
    // older file is text once the record is stored again.
    ar << m_strDescription << m_strLienholder << m_nLiabilityPercent << m_nOwnershipPercent
       << m_nOccupancyPercent << m_strYearPurchased << m_nOriginalCost << m_nOriginalMortgage
       << m_nMortgageBalance << m_nMonthlyPayment << m_nMonthlyIncome << m_nPaymentType
       << m_nLoanType << m_strResponsibleParty << m_nMarketValue << m_strAppraisalSource
       << m_strPropertyType << m_strProjectComments << m_nTaxesCurrent << m_bSecondMortgage
       << m_strSecondLienholder << m_nSecondBalance << m_nSecondOriginalMortgage
       << m_nSecondMonthlyPayment << m_nSecondLiabilityPercent << m_strCurrentAsOf;
    return;
  }
  ar >> m_strDescription >> m_strLienholder >> m_nLiabilityPercent >> m_nOwnershipPercent >>
      m_nOccupancyPercent >> m_strYearPurchased >> m_nOriginalCost >> m_nOriginalMortgage >>
      m_nMortgageBalance >> m_nMonthlyPayment >> m_nMonthlyIncome >> m_nPaymentType >>
      m_nLoanType >> m_strResponsibleParty >> m_nMarketValue >> m_strAppraisalSource;
  // Older files hold an int32 code in the place where the text now stands. It must be read as a
  // number, or the comments after it would start at the wrong byte. A code other than the two
  // tested becomes "Unknown".
  if (ar.m_dFileVersion < 2.5) {
    int32 code = 0;
    ar >> code;
    m_strPropertyType = code == LEGACYPROP_COMMERCIAL      ? "Commercial"
                        : code == LEGACYPROP_SINGLE_FAMILY ? "Single Family Residence"
                                                           : "Unknown";
  } else {
    ar >> m_strPropertyType;
  }
  ar >> m_strProjectComments >> m_nTaxesCurrent >> m_bSecondMortgage >> m_strSecondLienholder >>
      m_nSecondBalance >> m_nSecondOriginalMortgage >> m_nSecondMonthlyPayment >>
      m_nSecondLiabilityPercent >> m_strCurrentAsOf;
  // Has to wait for the last group of reads, because the second monthly payment arrives there.
  m_nCashFlow = ComputeCashFlow();
}
