// The next-year cash-flow columns: the reserved member, then the rows, all int32.
#include <array>

#include "document/CashSourceData.h"
#include "document/CashUseData.h"

namespace {
// The rows are the members after m_nReserved, in table order.
template <class Column>
std::array<int32 Column::*, Column::kRows> RowsOf() {
  std::array<int32 Column::*, Column::kRows> rows{};
  int i = -1;
  Column::ForEachMember([&](const auto& m) {
    if (i >= 0) rows[i] = m.member;
    ++i;
  });
  return rows;
}
}  // namespace

int32 CCashSourceData::*CCashSourceData::RowMember(int i) {
  static const auto rows = RowsOf<CCashSourceData>();
  return rows[i];
}
int32 CCashUseData::*CCashUseData::RowMember(int i) {
  static const auto rows = RowsOf<CCashUseData>();
  return rows[i];
}

void CCashSourceData::ResetValues() { ResetMembers(*this); }
void CCashSourceData::Serialize(CArchive& ar) { SerializeMembers(ar, *this); }
void CCashUseData::ResetValues() { ResetMembers(*this); }
void CCashUseData::Serialize(CArchive& ar) { SerializeMembers(ar, *this); }
