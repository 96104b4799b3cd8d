/*
 * Holds one int32 for each use of cash, open to callers by name or by row index. The members are
 * listed once, in ForEachMember, and the table that Row looks up is filled from that list. Moving
 * an entry there therefore renumbers the rows.
 */
#pragma once
#include "document/RecordMembers.h"
#include "document/Records.h"
#include "platform/core/Object.h"

// The next-year column of the uses of cash.
class CCashUseData : public CObject {
 public:
  // The int32 members have no initializers, so the reset gives a new record its values.
  CCashUseData() { ResetValues(); }
  void ResetValues();
  void Serialize(CArchive& ar) override;
  // Every member in file order: m_nReserved, then the 14 rows in form order.
  template <class F>
  static void ForEachMember(F&& f);
  static constexpr int kRows = 14;
  // i must be 0 to 13, as nothing checks it: Row(0) is m_nMortgageLease, Row(9) is m_nOther1.
  int32& Row(int i) { return this->*RowMember(i); }
  int32 Row(int i) const { return this->*RowMember(i); }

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

 private:
  // The table is built on the first call and shared by all records.
  static int32 CCashUseData::*RowMember(int i);
};

template <class F>
void CCashUseData::ForEachMember(F&& f) {
  using R = CCashUseData;
  f(Number("m_nReserved", &R::m_nReserved));
  f(Number("m_nMortgageLease", &R::m_nMortgageLease));
  f(Number("m_nUtilities", &R::m_nUtilities));
  f(Number("m_nHousehold", &R::m_nHousehold));
  f(Number("m_nMiscellaneous", &R::m_nMiscellaneous));
  f(Number("m_nBankLoans", &R::m_nBankLoans));
  f(Number("m_nOtherLoans", &R::m_nOtherLoans));
  f(Number("m_nInsurance", &R::m_nInsurance));
  f(Number("m_nTaxesWithheld", &R::m_nTaxesWithheld));
  f(Number("m_nCreditCards", &R::m_nCreditCards));
  f(Number("m_nOther1", &R::m_nOther1));
  f(Number("m_nOther2", &R::m_nOther2));
  f(Number("m_nOther3", &R::m_nOther3));
  f(Number("m_nOther4", &R::m_nOther4));
  f(Number("m_nOther5", &R::m_nOther5));
}
