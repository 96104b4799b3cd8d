/*
 * Holds contact details as plain text and describes them once more as a list that generic code can
 * walk. ForEachMember passes a name and a member pointer for each field to the given callable, and
 * the constructor resets a new object.
 */
#pragma once
#include <string>

#include "document/RecordMembers.h"
#include "platform/core/Object.h"

// The borrower's accountant and attorney.
class CProfsData : public CObject {
 public:
  CProfsData() { ResetValues(); }
  void ResetValues();
  void Serialize(CArchive& ar) override;
  // Every member, in file order.
  template <class F>
  static void ForEachMember(F&& f);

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

// Static, because it hands out pointers to members and needs no object; the callable decides which
// object they are applied to.
template <class F>
void CProfsData::ForEachMember(F&& f) {
  using R = CProfsData;
  f(Text("m_strCPAName", &R::m_strCPAName));
  f(Text("m_strCPAPhone", &R::m_strCPAPhone));
  f(Text("m_strCPAFax", &R::m_strCPAFax));
  f(Text("m_strCPAAddress", &R::m_strCPAAddress));
  f(Text("m_strCPAEmail", &R::m_strCPAEmail));
  f(Text("m_strAttorneyName", &R::m_strAttorneyName));
  f(Text("m_strAttorneyPhone", &R::m_strAttorneyPhone));
  f(Text("m_strAttorneyFax", &R::m_strAttorneyFax));
  f(Text("m_strAttorneyAddress", &R::m_strAttorneyAddress));
  f(Text("m_strAttorneyEmail", &R::m_strAttorneyEmail));
}
