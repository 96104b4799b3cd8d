/*
 * Resets, copies, stores and loads one owned property. Unlike the contingent property record, it
 * has no derived member and its Serialize has no branch for the file version. The same members
 * appear in the reset, the copy, both halves of Serialize and the header's member list, so a new
 * one has to be added in each place.
 */
#include "document/REData.h"

#include "document/Formatting.h"

void CREData::ResetValues() {
  m_strDescription.clear();
  m_nCost = 0;
  m_strYearAcquired.clear();
  m_strAppraisalSource.clear();
  m_nAppraisedValue = 0;
  m_nMortgageBalance = 0;
  // A new property counts as fully owned with full liability; the second mortgage's liability
  // below starts at 100 as well. The member list in the header names the same defaults.
  m_nOwnershipPercent = 100;
  m_nLiabilityPercent = 100;
  m_strLienholder.clear();
  m_nOriginalLoan = 0;
  m_strMaturityDate.clear();
  m_nIncome = 0;
  m_nIncomeKind = PAYKIND_NONE;
  m_nPayment = 0;
  m_nPaymentKind = PAYKIND_NONE;
  m_bHomestead = 0;
  m_nTaxesCurrent = RETAXES_UNANSWERED;
  m_bSecondMortgage = 0;
  m_strSecondLienholder.clear();
  m_nSecondBalance = 0;
  m_nSecondOriginalLoan = 0;
  m_strSecondMaturityDate.clear();
  m_nSecondLiabilityPercent = 100;
  m_nSecondPaymentKind = PAYKIND_NONE;
  m_nSecondPayment = 0;
  // Stamps the record with the current day, so two records reset on different days differ even
  // when nothing has been entered.
  m_strCurrentAsOf = FormatToday();
}

void CREData::CopyFrom(const CREData& s) {
  // Every member is copied, the stamp too: no reset, which would ask the clock.
  if (&s == this) return;
  m_strDescription = s.m_strDescription;
  m_nCost = s.m_nCost;
  m_strYearAcquired = s.m_strYearAcquired;
  m_strAppraisalSource = s.m_strAppraisalSource;
  m_nAppraisedValue = s.m_nAppraisedValue;
  m_nMortgageBalance = s.m_nMortgageBalance;
  m_nOwnershipPercent = s.m_nOwnershipPercent;
  m_nLiabilityPercent = s.m_nLiabilityPercent;
  m_strLienholder = s.m_strLienholder;
  m_nOriginalLoan = s.m_nOriginalLoan;
  m_strMaturityDate = s.m_strMaturityDate;
  m_nIncome = s.m_nIncome;
  m_nIncomeKind = s.m_nIncomeKind;
  m_nPayment = s.m_nPayment;
  m_nPaymentKind = s.m_nPaymentKind;
  m_bHomestead = s.m_bHomestead;
  m_nTaxesCurrent = s.m_nTaxesCurrent;
  m_bSecondMortgage = s.m_bSecondMortgage;
  m_strSecondLienholder = s.m_strSecondLienholder;
  m_nSecondBalance = s.m_nSecondBalance;
  m_nSecondOriginalLoan = s.m_nSecondOriginalLoan;
  m_strSecondMaturityDate = s.m_strSecondMaturityDate;
  m_nSecondLiabilityPercent = s.m_nSecondLiabilityPercent;
  m_nSecondPaymentKind = s.m_nSecondPaymentKind;
  m_nSecondPayment = s.m_nSecondPayment;
  m_strCurrentAsOf = s.m_strCurrentAsOf;
}

// The order of the two chains is the format. Swapping two int32 members in just one of them would
// still compile and would silently exchange their values on loading.
void CREData::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // The second mortgage's fields are written even when m_bSecondMortgage is 0, so each record
    // has the same sequence of fields and the load needs no condition.
    ar << m_strDescription << m_nCost << m_strYearAcquired << m_strAppraisalSource
       << m_nAppraisedValue << m_nMortgageBalance << m_nOwnershipPercent << m_nLiabilityPercent
       << m_strLienholder << m_nOriginalLoan << m_strMaturityDate << m_nIncome << m_nIncomeKind
       << m_nPayment << m_nPaymentKind << m_bHomestead << m_nTaxesCurrent << m_bSecondMortgage
       << m_strSecondLienholder << m_nSecondBalance << m_nSecondOriginalLoan
       << m_strSecondMaturityDate << m_nSecondLiabilityPercent << m_nSecondPaymentKind
       << m_nSecondPayment << m_strCurrentAsOf;
  } else {
    ar >> m_strDescription >> m_nCost >> m_strYearAcquired >> m_strAppraisalSource >>
        m_nAppraisedValue >> m_nMortgageBalance >> m_nOwnershipPercent >> m_nLiabilityPercent >>
        m_strLienholder >> m_nOriginalLoan >> m_strMaturityDate >> m_nIncome >> m_nIncomeKind >>
        m_nPayment >> m_nPaymentKind >> m_bHomestead >> m_nTaxesCurrent >> m_bSecondMortgage >>
        m_strSecondLienholder >> m_nSecondBalance >> m_nSecondOriginalLoan >>
        m_strSecondMaturityDate >> m_nSecondLiabilityPercent >> m_nSecondPaymentKind >>
        m_nSecondPayment >> m_strCurrentAsOf;
  }
}
