#pragma once
#include <string>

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
