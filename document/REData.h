/*
 * Holds one owned property and ties each of its members to the place where the older files kept
 * it. ForEachMember passes the name, the member pointer, for numbers a default, and mostly a
 * pointer into one of three legacy structs. Generic code can thus fill a record from old blocks
 * without naming its fields. Serialize works apart from this list with its own chains, so the two
 * orders have to be kept equal by hand.
 */
#pragma once
#include <string>

#include "document/LegacyRecords.h"
#include "document/RecordMembers.h"
#include "document/Records.h"
#include "platform/core/Object.h"

// One property of real estate owned.
class CREData : public CObject {
 public:
  // The int32 members have no initialisers of their own; this reset gives them their first values.
  CREData() { ResetValues(); }
  void ResetValues();
  void Serialize(CArchive& ar) override;
  // Every member in file order; files before 2.4 kept the first sixteen in the
  // property's slot and the rest in arrays beside it, indexed by the slot.
  template <class F>
  static void ForEachMember(F&& f);

  std::string m_strDescription;
  int32 m_nCost;
  std::string m_strYearAcquired;
  std::string m_strAppraisalSource;
  int32 m_nAppraisedValue;
  int32 m_nMortgageBalance;
  int32 m_nOwnershipPercent;
  int32 m_nLiabilityPercent;
  std::string m_strLienholder;
  int32 m_nOriginalLoan;
  std::string m_strMaturityDate;
  int32 m_nIncome;
  int32 m_nIncomeKind;
  int32 m_nPayment;
  int32 m_nPaymentKind;
  // The yes or no answers are int32, the same type as in the legacy structs, which the member list
  // pairs them with.
  int32 m_bHomestead;
  int32 m_nTaxesCurrent;
  int32 m_bSecondMortgage;
  std::string m_strSecondLienholder;
  int32 m_nSecondBalance;
  int32 m_nSecondOriginalLoan;
  std::string m_strSecondMaturityDate;
  int32 m_nSecondLiabilityPercent;
  int32 m_nSecondPaymentKind;
  int32 m_nSecondPayment;
  // Set to the current day by a reset, but taken over from the source by a copy and from the
  // archive by a load.
  std::string m_strCurrentAsOf;
};

// The type of the third or fourth argument tells where the old value lies: a member of Slot, Ext
// or Second.
template <class F>
void CREData::ForEachMember(F&& f) {
  using R = CREData;
  using Slot = LegacyRealEstate;
  using Ext = LegacyRealEstateExtension;
  using Second = LegacySecondPaymentBlock;
  // The sixteen entries from here to the homestead point at single fields of a slot, so the slot
  // itself already selects the property.
  f(Text("m_strDescription", &R::m_strDescription, &Slot::szDescription));
  f(Number("m_nCost", &R::m_nCost, 0, &Slot::nCost));
  f(Text("m_strYearAcquired", &R::m_strYearAcquired, &Slot::szYearAcquired));
  f(Text("m_strAppraisalSource", &R::m_strAppraisalSource, &Slot::szAppraisalSource));
  f(Number("m_nAppraisedValue", &R::m_nAppraisedValue, 0, &Slot::nAppraisedValue));
  f(Number("m_nMortgageBalance", &R::m_nMortgageBalance, 0, &Slot::nMortgageBalance));
  f(Number("m_nOwnershipPercent", &R::m_nOwnershipPercent, 100, &Slot::nOwnershipPercent));
  f(Number("m_nLiabilityPercent", &R::m_nLiabilityPercent, 100, &Slot::nLiabilityPercent));
  f(Text("m_strLienholder", &R::m_strLienholder, &Slot::szLienholder));
  f(Number("m_nOriginalLoan", &R::m_nOriginalLoan, 0, &Slot::nOriginalLoan));
  f(Text("m_strMaturityDate", &R::m_strMaturityDate, &Slot::szMaturityDate));
  f(Number("m_nIncome", &R::m_nIncome, 0, &Slot::nIncome));
  f(Number("m_nIncomeKind", &R::m_nIncomeKind, PAYKIND_NONE, &Slot::nIncomeKind));
  f(Number("m_nPayment", &R::m_nPayment, 0, &Slot::nPayment));
  f(Number("m_nPaymentKind", &R::m_nPaymentKind, PAYKIND_NONE, &Slot::nPaymentKind));
  f(Number("m_bHomestead", &R::m_bHomestead, 0, &Slot::bHomestead));
  // From here on the legacy pointer names a whole array of twenty elements, and the property's
  // slot number selects the element. Slot 3, for example, has its answer in
  // m_anLegacyTaxesCurrent[3].
  f(Number("m_nTaxesCurrent", &R::m_nTaxesCurrent, RETAXES_UNANSWERED,
           &Ext::m_anLegacyTaxesCurrent));
  f(Number("m_bSecondMortgage", &R::m_bSecondMortgage, 0, &Ext::m_abLegacySecondMortgage));
  f(Text("m_strSecondLienholder", &R::m_strSecondLienholder, &Ext::m_aszLegacySecondLienholder));
  f(Number("m_nSecondBalance", &R::m_nSecondBalance, 0, &Ext::m_anLegacySecondBalance));
  f(Number("m_nSecondOriginalLoan", &R::m_nSecondOriginalLoan, 0,
           &Ext::m_anLegacySecondOriginalLoan));
  f(Text("m_strSecondMaturityDate", &R::m_strSecondMaturityDate,
         &Ext::m_aszLegacySecondMaturityDate));
  f(Number("m_nSecondLiabilityPercent", &R::m_nSecondLiabilityPercent, 100,
           &Ext::m_anLegacySecondLiabilityPercent));
  // For the second mortgage the kind comes before the amount, the reverse of m_nPayment and
  // m_nPaymentKind above. Serialize keeps this order too.
  f(Number("m_nSecondPaymentKind", &R::m_nSecondPaymentKind, PAYKIND_NONE,
           &Second::m_anLegacySecondPaymentKind));
  f(Number("m_nSecondPayment", &R::m_nSecondPayment, 0, &Second::m_anLegacySecondPayment));
  // Stamped by a reset (see ResetValues); older files have none.
  f(Text("m_strCurrentAsOf", &R::m_strCurrentAsOf));
}
