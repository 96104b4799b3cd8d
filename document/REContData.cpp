#include "document/REContData.h"

#include "document/Amounts.h"
#include "document/Formatting.h"

void CREContData::ResetValues() {
  ResetMembers(*this);
  m_strCurrentAsOf = FormatToday();
}

int32 CREContData::ComputeCashFlow() const {
  // A switched-off second mortgage keeps its payment in the record; it is not owed.
  const int32 second = m_bSecondMortgage != 0 ? m_nSecondMonthlyPayment : 0;
  return CappedSum(m_nMonthlyIncome, -std::int64_t{m_nMonthlyPayment}, -std::int64_t{second});
}

void CREContData::CopyFrom(const CREContData& s) {
  *this = s;
  m_nCashFlow = ComputeCashFlow();
}

void CREContData::Serialize(CArchive& ar) {
  ForEachMember([&](const auto& m) {
    // Files below 2.5 kept the property type as a code.
    const bool coded = !ar.IsStoring() && ar.m_dFileVersion < 2.5;
    if (coded && IsMember(m, &CREContData::m_strPropertyType)) {
      int32 code = 0;
      ar >> code;
      m_strPropertyType = code == LEGACYPROP_COMMERCIAL      ? "Commercial"
                          : code == LEGACYPROP_SINGLE_FAMILY ? "Single Family Residence"
                                                             : "Unknown";
    } else {
      SerializeMember(ar, *this, m);
    }
  });
  if (!ar.IsStoring()) m_nCashFlow = ComputeCashFlow();
}
