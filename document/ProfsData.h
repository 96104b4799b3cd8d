#pragma once
#include <string>

#include "platform/core/Object.h"

// The borrower's accountant and attorney.
class CProfsData : public CObject {
 public:
  CProfsData() { ResetValues(); }
  void ResetValues();
  void Serialize(CArchive& ar) override;

  std::string m_strCPAName;
  std::string m_strCPAPhone;
  std::string m_strCPAFax;
  std::string m_strCPAAddress;
  std::string m_strCPAEmail;
  std::string m_strAttorneyName;
  std::string m_strAttorneyPhone;
  std::string m_strAttorneyFax;
  std::string m_strAttorneyAddress;
  std::string m_strAttorneyEmail;
};
