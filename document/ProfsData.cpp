/*
 * Hands both the reset and the storing to shared helpers.
 */
#include "document/ProfsData.h"

void CProfsData::ResetValues() { ResetMembers(*this); }

void CProfsData::Serialize(CArchive& ar) { SerializeMembers(ar, *this); }
