// Placeholder until the file format lands: stores and reads only the version.
#include "document/WortholioDoc.h"
#include "platform/core/CArchive.h"

void CWortholioDoc::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_dFileVersion;
  } else {
    ar >> m_dLoadedVersion;
  }
}

void CWortholioDoc::ReadCurrentVersion(CArchive&) {}
void CWortholioDoc::RepairAfterLoad() {}
