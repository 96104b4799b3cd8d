#pragma once
#include <string>

#include "document/RecordMembers.h"
#include "document/Records.h"
#include "platform/core/Object.h"

// One property on which the borrower is contingently liable; amounts are monthly.
class CREContData : public CObject {
 public:
  CREContData() { ResetValues(); }
  void ResetValues();
  // Copies every member and recomputes the cash flow from the source's amounts.
  void CopyFrom(const CREContData& source);
  // Reads the property type as a code from files below 2.5 (the archive's version).
  void Serialize(CArchive& ar) override;
  // Monthly income minus the monthly payment minus the second monthly payment
  // when the second mortgage is on, capped to the 32-bit range.
  int32 ComputeCashFlow() const;
  // Every member in declaration order; all but the cash flow are stored, in this order.
  template <class F>
  static void ForEachMember(F&& f);

  std::string m_strDescription;
  std::string m_strLienholder;
  int32 m_nLiabilityPercent;
  int32 m_nOwnershipPercent;
  int32 m_nOccupancyPercent;
  std::string m_strYearPurchased;
  int32 m_nOriginalCost;
  int32 m_nOriginalMortgage;
  int32 m_nMortgageBalance;
  int32 m_nMonthlyPayment;
  int32 m_nMonthlyIncome;
  int32 m_nCashFlow;  // not stored
  int32 m_nPaymentType;
  int32 m_nLoanType;
  std::string m_strResponsibleParty;
  int32 m_nMarketValue;
  std::string m_strAppraisalSource;
  std::string m_strPropertyType;
  std::string m_strProjectComments;
  int32 m_nTaxesCurrent;
  int32 m_bSecondMortgage;
  std::string m_strSecondLienholder;
  int32 m_nSecondBalance;
  int32 m_nSecondOriginalMortgage;
  int32 m_nSecondMonthlyPayment;
  int32 m_nSecondLiabilityPercent;
  std::string m_strCurrentAsOf;
};

template <class F>
void CREContData::ForEachMember(F&& f) {
  using R = CREContData;
  f(Text("m_strDescription", &R::m_strDescription));
  f(Text("m_strLienholder", &R::m_strLienholder));
  f(Number("m_nLiabilityPercent", &R::m_nLiabilityPercent, 100));
  f(Number("m_nOwnershipPercent", &R::m_nOwnershipPercent, 100));
  f(Number("m_nOccupancyPercent", &R::m_nOccupancyPercent));
  f(Text("m_strYearPurchased", &R::m_strYearPurchased));
  f(Number("m_nOriginalCost", &R::m_nOriginalCost));
  f(Number("m_nOriginalMortgage", &R::m_nOriginalMortgage));
  f(Number("m_nMortgageBalance", &R::m_nMortgageBalance));
  f(Number("m_nMonthlyPayment", &R::m_nMonthlyPayment));
  f(Number("m_nMonthlyIncome", &R::m_nMonthlyIncome));
  f(Derived("m_nCashFlow", &R::m_nCashFlow));
  f(Number("m_nPaymentType", &R::m_nPaymentType, RECONTPAY_PRINCIPAL_INTEREST));
  f(Number("m_nLoanType", &R::m_nLoanType, RECONTLOAN_FULLY_AMORTIZING));
  f(Text("m_strResponsibleParty", &R::m_strResponsibleParty));
  f(Number("m_nMarketValue", &R::m_nMarketValue));
  f(Text("m_strAppraisalSource", &R::m_strAppraisalSource));
  f(Text("m_strPropertyType", &R::m_strPropertyType));
  f(Text("m_strProjectComments", &R::m_strProjectComments));
  f(Number("m_nTaxesCurrent", &R::m_nTaxesCurrent, RECONTTAXES_UNANSWERED));
  f(Number("m_bSecondMortgage", &R::m_bSecondMortgage));
  f(Text("m_strSecondLienholder", &R::m_strSecondLienholder));
  f(Number("m_nSecondBalance", &R::m_nSecondBalance));
  f(Number("m_nSecondOriginalMortgage", &R::m_nSecondOriginalMortgage));
  f(Number("m_nSecondMonthlyPayment", &R::m_nSecondMonthlyPayment));
  f(Number("m_nSecondLiabilityPercent", &R::m_nSecondLiabilityPercent, 100));
  // Stamped by a reset (see ResetValues).
  f(Text("m_strCurrentAsOf", &R::m_strCurrentAsOf));
}
