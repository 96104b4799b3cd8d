#include "document/ProfsData.h"

void CProfsData::ResetValues() {
  for (std::string* s : {&m_strCPAName, &m_strCPAPhone, &m_strCPAFax, &m_strCPAAddress,
                         &m_strCPAEmail, &m_strAttorneyName, &m_strAttorneyPhone,
                         &m_strAttorneyFax, &m_strAttorneyAddress, &m_strAttorneyEmail})
    s->clear();
}

void CProfsData::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_strCPAName << m_strCPAPhone << m_strCPAFax << m_strCPAAddress << m_strCPAEmail
       << m_strAttorneyName << m_strAttorneyPhone << m_strAttorneyFax << m_strAttorneyAddress
       << m_strAttorneyEmail;
  else
    ar >> m_strCPAName >> m_strCPAPhone >> m_strCPAFax >> m_strCPAAddress >> m_strCPAEmail >>
        m_strAttorneyName >> m_strAttorneyPhone >> m_strAttorneyFax >> m_strAttorneyAddress >>
        m_strAttorneyEmail;
}
