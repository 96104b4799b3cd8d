/*
 * Holds one int32 for each source of cash and lets callers reach the rows by name or by index.
 * ForEachMember is the single list of members: the row table behind Row is built from it, so its
 * order sets the row numbers. A reset and Serialize each handle the whole record in one call.
 */
#pragma once
#include "document/RecordMembers.h"
#include "document/Records.h"
#include "platform/core/Object.h"

// The next-year column of the sources of cash.
class CCashSourceData : public CObject {
 public:
  CCashSourceData() { ResetValues(); }
  void ResetValues();
  void Serialize(CArchive& ar) override;
  // Every member in file order: m_nReserved, then the 17 rows in form order.
  template <class F>
  static void ForEachMember(F&& f);
  // Must equal the number of members that ForEachMember lists after m_nReserved, since it sizes
  // the row table.
  static constexpr int kRows = 17;
  // The index is not checked, so i must be 0 to 16: Row(0) is m_nSalaries and Row(16) is
  // m_nOther5.
  int32& Row(int i) { return this->*RowMember(i); }
  int32 Row(int i) const { return this->*RowMember(i); }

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

 private:
  static int32 CCashSourceData::*RowMember(int i);
};

template <class F>
void CCashSourceData::ForEachMember(F&& f) {
  using R = CCashSourceData;
  // Must stay first, because the row table skips the first member listed.
  f(Number("m_nReserved", &R::m_nReserved));
  f(Number("m_nSalaries", &R::m_nSalaries));
  f(Number("m_nCommissions", &R::m_nCommissions));
  f(Number("m_nBonuses", &R::m_nBonuses));
  f(Number("m_nOtherEmploymentIncome", &R::m_nOtherEmploymentIncome));
  f(Number("m_nRents", &R::m_nRents));
  f(Number("m_nDividends", &R::m_nDividends));
  f(Number("m_nInterest", &R::m_nInterest));
  f(Number("m_nAssetSales", &R::m_nAssetSales));
  f(Number("m_nRoyalties", &R::m_nRoyalties));
  f(Number("m_nEstateTrustDistributions", &R::m_nEstateTrustDistributions));
  f(Number("m_nBusinessDistributions", &R::m_nBusinessDistributions));
  f(Number("m_nTaxRefund", &R::m_nTaxRefund));
  f(Number("m_nOther1", &R::m_nOther1));
  f(Number("m_nOther2", &R::m_nOther2));
  f(Number("m_nOther3", &R::m_nOther3));
  f(Number("m_nOther4", &R::m_nOther4));
  f(Number("m_nOther5", &R::m_nOther5));
}
