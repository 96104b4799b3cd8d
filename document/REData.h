#pragma once
#include <string>

#include "document/Records.h"
#include "platform/core/Object.h"

// One property of real estate owned.
class CREData : public CObject {
 public:
  CREData() { ResetValues(); }
  void ResetValues();
  void CopyFrom(const CREData& source);
  void Serialize(CArchive& ar) override;

  std::string m_strDescription;
  int32 m_nCost;
  std::string m_strYearAcquired;
  std::string m_strAppraisalSource;
  int32 m_nAppraisedValue;
  int32 m_nMortgageBalance;
  int32 m_nOwnershipPercent;
  int32 m_nLiabilityPercent;
  std::string m_strLienholder;
  int32 m_nOriginalLoan;
  std::string m_strMaturityDate;
  int32 m_nIncome;
  int32 m_nIncomeKind;
  int32 m_nPayment;
  int32 m_nPaymentKind;
  int32 m_bHomestead;
  int32 m_nTaxesCurrent;
  int32 m_bSecondMortgage;
  std::string m_strSecondLienholder;
  int32 m_nSecondBalance;
  int32 m_nSecondOriginalLoan;
  std::string m_strSecondMaturityDate;
  int32 m_nSecondLiabilityPercent;
  int32 m_nSecondPaymentKind;
  int32 m_nSecondPayment;
  std::string m_strCurrentAsOf;
};
