#include "document/REData.h"

#include "document/Formatting.h"

void CREData::ResetValues() {
  ResetMembers(*this);
  m_strCurrentAsOf = FormatToday();
}

void CREData::Serialize(CArchive& ar) { SerializeMembers(ar, *this); }
