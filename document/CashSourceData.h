#pragma once
#include "document/Records.h"
#include "platform/core/Object.h"

// The next-year column of the sources of cash.
class CCashSourceData : public CObject {
 public:
  CCashSourceData() { ResetValues(); }
  void ResetValues();
  void Serialize(CArchive& ar) override;
  // The 17 rows in form order; m_nReserved is not one of them.
  static constexpr int kRows = 17;
  int32& Row(int i) { return this->*kRowMembers[i]; }
  int32 Row(int i) const { return this->*kRowMembers[i]; }

  int32 m_nReserved;
  int32 m_nSalaries;
  int32 m_nCommissions;
  int32 m_nBonuses;
  int32 m_nOtherEmploymentIncome;
  int32 m_nRents;
  int32 m_nDividends;
  int32 m_nInterest;
  int32 m_nAssetSales;
  int32 m_nRoyalties;
  int32 m_nEstateTrustDistributions;
  int32 m_nBusinessDistributions;
  int32 m_nTaxRefund;
  int32 m_nOther1;
  int32 m_nOther2;
  int32 m_nOther3;
  int32 m_nOther4;
  int32 m_nOther5;

  static int32 CCashSourceData::*const kRowMembers[kRows];
};
