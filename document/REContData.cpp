#include "document/REContData.h"

#include "document/Formatting.h"

void CREContData::ResetValues() {
  ResetMembers(*this);
  m_strCurrentAsOf = FormatToday();
}

int32 CREContData::ComputeCashFlow() const {
  // Wraps like the 32-bit arithmetic of the stored amounts, without undefined overflow.
  return static_cast<int32>(static_cast<std::uint32_t>(m_nMonthlyIncome) -
                            static_cast<std::uint32_t>(m_nMonthlyPayment) -
                            static_cast<std::uint32_t>(m_nSecondMonthlyPayment));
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
