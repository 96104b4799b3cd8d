// The next-year cash-flow columns: the reserved member, then the rows, all int32.
#include "document/CashSourceData.h"
#include "document/CashUseData.h"

// Resets and archives the two next-year columns through tables of member pointers, one per class.
// The templates below serve both classes: they handle m_nReserved on its own, then loop over kRows
// and reach each member through Row(i), which indexes kRowMembers without a range check. The order
// of a table is therefore also the order of the rows in the archive, so moving an entry changes
// how existing data is read. An entry left out would still compile and leave a null member pointer
// at the end.
int32 CCashSourceData::*const CCashSourceData::kRowMembers[kRows] = {
    &CCashSourceData::m_nSalaries,
    &CCashSourceData::m_nCommissions,
    &CCashSourceData::m_nBonuses,
    &CCashSourceData::m_nOtherEmploymentIncome,
    &CCashSourceData::m_nRents,
    &CCashSourceData::m_nDividends,
    &CCashSourceData::m_nInterest,
    &CCashSourceData::m_nAssetSales,
    &CCashSourceData::m_nRoyalties,
    &CCashSourceData::m_nEstateTrustDistributions,
    &CCashSourceData::m_nBusinessDistributions,
    &CCashSourceData::m_nTaxRefund,
    &CCashSourceData::m_nOther1,
    &CCashSourceData::m_nOther2,
    &CCashSourceData::m_nOther3,
    &CCashSourceData::m_nOther4,
    &CCashSourceData::m_nOther5};

int32 CCashUseData::*const CCashUseData::kRowMembers[kRows] = {
    &CCashUseData::m_nMortgageLease, &CCashUseData::m_nUtilities,     &CCashUseData::m_nHousehold,
    &CCashUseData::m_nMiscellaneous, &CCashUseData::m_nBankLoans,     &CCashUseData::m_nOtherLoans,
    &CCashUseData::m_nInsurance,     &CCashUseData::m_nTaxesWithheld, &CCashUseData::m_nCreditCards,
    &CCashUseData::m_nOther1,        &CCashUseData::m_nOther2,        &CCashUseData::m_nOther3,
    &CCashUseData::m_nOther4,        &CCashUseData::m_nOther5};

namespace {
template <typename Column>
void SerializeColumn(CArchive& ar, Column& c) {
  // Neither a count nor a tag is stored, so both branches must move the same values in the same
  // order: 1 + 17 for the sources, 1 + 14 for the uses.
  if (ar.IsStoring()) {
    ar << c.m_nReserved;
    for (int i = 0; i < Column::kRows; ++i) ar << c.Row(i);
  } else {
    ar >> c.m_nReserved;
    for (int i = 0; i < Column::kRows; ++i) ar >> c.Row(i);
  }
}
template <typename Column>
void ResetColumn(Column& c) {
  // The constructors rely on this for the first values, as the int32 members have no initializers.
  c.m_nReserved = 0;
  for (int i = 0; i < Column::kRows; ++i) c.Row(i) = 0;
}
}  // namespace

void CCashSourceData::ResetValues() { ResetColumn(*this); }
void CCashSourceData::Serialize(CArchive& ar) { SerializeColumn(ar, *this); }
void CCashUseData::ResetValues() { ResetColumn(*this); }
void CCashUseData::Serialize(CArchive& ar) { SerializeColumn(ar, *this); }
