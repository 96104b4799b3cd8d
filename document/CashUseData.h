#pragma once
#include "document/Records.h"
#include "platform/core/Object.h"

// The next-year column of the uses of cash.
class CCashUseData : public CObject {
 public:
  CCashUseData() { ResetValues(); }
  void ResetValues();
  void Serialize(CArchive& ar) override;
  // The 14 rows in form order; m_nReserved is not one of them.
  static constexpr int kRows = 14;
  int32& Row(int i) { return this->*kRowMembers[i]; }
  int32 Row(int i) const { return this->*kRowMembers[i]; }

  int32 m_nReserved;
  int32 m_nMortgageLease;
  int32 m_nUtilities;
  int32 m_nHousehold;
  int32 m_nMiscellaneous;
  int32 m_nBankLoans;
  int32 m_nOtherLoans;
  int32 m_nInsurance;
  int32 m_nTaxesWithheld;
  int32 m_nCreditCards;
  int32 m_nOther1;
  int32 m_nOther2;
  int32 m_nOther3;
  int32 m_nOther4;
  int32 m_nOther5;

  static int32 CCashUseData::*const kRowMembers[kRows];
};
