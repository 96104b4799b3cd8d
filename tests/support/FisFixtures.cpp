/*
 * Builds statement files in memory for tests, in the current layout and in the older one. The
 * Typical functions fill an image with sample data, Encode turns the image into bytes through a
 * ByteWriter, and WriteBytes and ReadBytes move bytes to and from disk. The large and the legacy
 * image both start from TypicalImage, so a changed sample value there shows up in them too. The
 * format has no field tags: the order of the writer calls is the layout.
 */
#include "tests/support/FisFixtures.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <type_traits>

// Copies the eight bytes as they lie in memory, so their order is the host's, unlike Int, which
// puts the low byte first on any machine.
ByteWriter& ByteWriter::Double(double v) { return Raw(&v, sizeof v); }

// Low byte first: 258 becomes 02 01 00 00. The cast to unsigned keeps the shift well defined for
// negative values, and -1 comes out as four ff bytes.
ByteWriter& ByteWriter::Int(std::int32_t v) {
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff));
  return *this;
}

// Appends without a length or padding; p must have n readable bytes behind it.
ByteWriter& ByteWriter::Raw(const void* p, std::size_t n) {
  const auto* b = static_cast<const std::uint8_t*>(p);
  bytes.insert(bytes.end(), b, b + n);
  return *this;
}

namespace {
// Writes the low n bytes of v, lowest first, and drops the rest: 0xfffe in two bytes is fe ff.
void PutLE(Bytes& out, std::uint64_t v, int n) {
  for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
}
}  // namespace

// Takes the shortest form that fits, with all-ones values announcing a wider one: 254 is fe, 300
// is ff 2c 01, and 65534 is ff ff ff fe ff 00 00. The limits are strict because ff and ffff are
// these escapes, and fffe after ff is the mark that Utf16String writes.
ByteWriter& ByteWriter::Length(std::uint64_t n) {
  if (n < 255) {
    PutLE(bytes, n, 1);
  } else if (n < 65534) {
    PutLE(bytes, 0xff, 1);
    PutLE(bytes, n, 2);
  } else if (n < 0xffffffffull) {
    PutLE(bytes, 0xff, 1);
    PutLE(bytes, 0xffff, 2);
    PutLE(bytes, n, 4);
  } else {
    PutLE(bytes, 0xff, 1);
    PutLE(bytes, 0xffff, 2);
    PutLE(bytes, 0xffffffffull, 4);
    PutLE(bytes, n, 8);
  }
  return *this;
}

// The length counts bytes and no closing zero is written, so an empty string is a single 00.
ByteWriter& ByteWriter::String(const std::string& s) {
  Length(s.size());
  return Raw(s.data(), s.size());
}

// The mark ff fe ff comes first, then a second length that counts 16-bit units and not characters:
// a surrogate pair counts as two.
ByteWriter& ByteWriter::Utf16String(const std::u16string& s) {
  PutLE(bytes, 0xff, 1);
  PutLE(bytes, 0xfffe, 2);
  Length(s.size());
  for (char16_t c : s) PutLE(bytes, c, 2);
  return *this;
}

// Writes one contingent property. The property type is the one field with two forms: a 32-bit code
// or a string, and in the first case the record's own text is not written at all.
void PutREContData(ByteWriter& w, const CREContData& r, bool propertyTypeAsCode,
                   std::int32_t code) {
  w.String(r.m_strDescription).String(r.m_strLienholder);
  w.Int(r.m_nLiabilityPercent).Int(r.m_nOwnershipPercent).Int(r.m_nOccupancyPercent);
  w.String(r.m_strYearPurchased);
  w.Int(r.m_nOriginalCost).Int(r.m_nOriginalMortgage).Int(r.m_nMortgageBalance);
  w.Int(r.m_nMonthlyPayment).Int(r.m_nMonthlyIncome).Int(r.m_nPaymentType).Int(r.m_nLoanType);
  w.String(r.m_strResponsibleParty).Int(r.m_nMarketValue).String(r.m_strAppraisalSource);
  if (propertyTypeAsCode)
    w.Int(code);
  else
    w.String(r.m_strPropertyType);
  w.String(r.m_strProjectComments).Int(r.m_nTaxesCurrent).Int(r.m_bSecondMortgage);
  w.String(r.m_strSecondLienholder).Int(r.m_nSecondBalance).Int(r.m_nSecondOriginalMortgage);
  w.Int(r.m_nSecondMonthlyPayment).Int(r.m_nSecondLiabilityPercent).String(r.m_strCurrentAsOf);
}

// Writes one real estate record. Text and numbers are interleaved and strings vary in length, so
// one field out of place shifts all that follow it.
void PutREData(ByteWriter& w, const CREData& r) {
  w.String(r.m_strDescription).Int(r.m_nCost).String(r.m_strYearAcquired);
  w.String(r.m_strAppraisalSource).Int(r.m_nAppraisedValue).Int(r.m_nMortgageBalance);
  w.Int(r.m_nOwnershipPercent).Int(r.m_nLiabilityPercent).String(r.m_strLienholder);
  w.Int(r.m_nOriginalLoan).String(r.m_strMaturityDate).Int(r.m_nIncome).Int(r.m_nIncomeKind);
  w.Int(r.m_nPayment).Int(r.m_nPaymentKind).Int(r.m_bHomestead).Int(r.m_nTaxesCurrent);
  w.Int(r.m_bSecondMortgage).String(r.m_strSecondLienholder).Int(r.m_nSecondBalance);
  w.Int(r.m_nSecondOriginalLoan).String(r.m_strSecondMaturityDate);
  w.Int(r.m_nSecondLiabilityPercent).Int(r.m_nSecondPaymentKind).Int(r.m_nSecondPayment);
  w.String(r.m_strCurrentAsOf);
}

// Ten strings, the accountant's five and then the attorney's five, each group ending with the
// e-mail address.
void PutProfs(ByteWriter& w, const CProfsData& p) {
  w.String(p.m_strCPAName).String(p.m_strCPAPhone).String(p.m_strCPAFax);
  w.String(p.m_strCPAAddress).String(p.m_strCPAEmail).String(p.m_strAttorneyName);
  w.String(p.m_strAttorneyPhone).String(p.m_strAttorneyFax).String(p.m_strAttorneyAddress);
  w.String(p.m_strAttorneyEmail);
}

namespace {
// The count goes first, then the records. Codes pair up with records by index; a record beyond the
// end of the list gets code 0.
void PutContingent(ByteWriter& w, const std::vector<CREContData>& records,
                   const std::vector<std::int32_t>& codes, bool asCode) {
  w.Int(static_cast<std::int32_t>(records.size()));
  for (std::size_t i = 0; i < records.size(); ++i)
    PutREContData(w, records[i], asCode, i < codes.size() ? codes[i] : 0);
}

// The small addition makes up for decimals that have no exact double: 2.3 * 100 comes out just
// below 230 and would be cut to 229, while 2.301 * 100 is cut to 230.
int VersionTimes100(double v) { return static_cast<int>((v + 0.001) * 100.0); }
}  // namespace

// Writes all sections whatever the version; the version changes just the form of the contingent
// property type.
Bytes CurrentImage::Encode() const {
  ByteWriter w;
  w.Double(version).Block(main).Block(personal).Block(cash).Block(secured).Block(cashFlow);
  // Below 2.5 the type is a code taken from contingentCodes; from 2.5 on it is the record's text.
  PutContingent(w, contingent, contingentCodes, version < 2.5);
  PutProfs(w, profs);
  w.String(email);
  // The real estate list carries its own count, while the two runs of numbers after it are written
  // without one.
  w.Int(static_cast<std::int32_t>(realEstate.size()));
  for (const CREData& r : realEstate) PutREData(w, r);
  for (std::int32_t v : sourcesNext) w.Int(v);
  for (std::int32_t v : usesNext) w.Int(v);
  return w.bytes;
}

// A section is present from a given version on, and the sections add up. Version 2.1 gives 210 and
// so writes the main block, personal, real estate, secured and cash flow, and stops before the
// second payments.
Bytes LegacyImage::Encode() const {
  const int k = VersionTimes100(version);
  ByteWriter w;
  w.Double(version).Block(main);
  if (k >= 180) w.Block(personal);
  if (k >= 190) w.Block(realEstate);
  if (k >= 200) w.Block(secured);
  if (k >= 210) w.Block(cashFlow);
  if (k >= 220) w.Block(secondPayment);
  if (k >= 230) {
    // This layout stores the property type as a code in all cases, so contingentCodes should have
    // an entry for each record that needs one other than 0.
    PutContingent(w, contingent, contingentCodes, true);
    PutProfs(w, profs);
    w.String(email);
  }
  return w.bytes;
}

// Leaves a field as it looks after a short text was written over a longer one: the text, its zero,
// then old characters. With width 10, "ab" and "wxyz" give ab, 0, wxyz and three zeros. What does
// not fit is cut, and width must be at least 1.
void SetTextWithLeftover(char* field, std::size_t width, const std::string& text,
                         const std::string& leftover) {
  std::memset(field, 0, width);
  std::string all = text + '\0' + leftover;
  std::copy_n(all.data(), std::min(all.size(), width - 1), field);  // the last byte stays 0
}

namespace {
// Deduces the width from the array, so a plain pointer, whose size would be lost, does not
// compile.
template <std::size_t N>
void Set(char (&field)[N], const std::string& text) {
  SetFieldText(field, text);
}

// Fills one person with fixed sample data. With garbage set the name also gets old characters
// behind its closing zero; the other fields are the same either way.
void FillPerson(PersonInfo& p, const std::string& name, bool garbage) {
  if (garbage)
    SetTextWithLeftover(p.szName, name, "an older, longer name");
  else
    Set(p.szName, name);
  Set(p.szAddress, "12 Elm Street");
  Set(p.szCity, "Dallas");
  Set(p.szState, "TX");
  Set(p.szZip, "75201");
  Set(p.szHomePhone, "214/555-0101");
  Set(p.szBirthDate, "04/01/1970");
  Set(p.szSocialSecurity, "123-45-6789");
  Set(p.szDriversLicense, "D1234567");
  Set(p.szEmployer, "Acme Tools\nDallas TX");
  Set(p.szWorkPhone, "214/555-0199");
  Set(p.szPosition, "Engineer");
  Set(p.szYearsEmployed, "12");
  p.bHasWill = 1;
  Set(p.szExecutor, "Carol Jones");
}

// Junk in every gap of a fixed record, of the records in it and of its
// arrays of records, found through the records' member tables; each gap gets
// the next junk byte.
template <class T>
void FillGaps(T& value, unsigned char& junk);

// Goes through the record's member table. Members marked as gaps are overwritten whole, the others
// are handed on to FillGaps, so nested records are reached at any depth. The counter is passed by
// reference and runs on across calls; after 255 it wraps to 0.
template <class R>
void FillRecordGaps(R& r, unsigned char& junk) {
  R::ForEachMember([&](const auto& m) {
    auto& value = r.*m.member;
    if (m.gap)
      std::memset(static_cast<void*>(&value), junk++, sizeof value);
    else
      FillGaps(value, junk);
  });
}

template <class T>
void FillGaps(T& value, unsigned char& junk) {
  // Arrays of records are walked element by element. Arrays of plain values, and plain values
  // themselves, hold data and are left untouched.
  if constexpr (std::is_array_v<T>) {
    if constexpr (std::is_class_v<std::remove_all_extents_t<T>>)
      for (auto& e : value) FillGaps(e, junk);
  } else if constexpr (std::is_class_v<T>) {
    FillRecordGaps(value, junk);
  }
}

// The index makes records distinguishable. Ownership cycles through 25 to 74 percent, so it stays
// a valid share in long lists. An even index gives an odd balance, and half of 201 is 100.5, which
// makes the handling of fractions visible.
CREContData MakeContingent(int i) {
  CREContData r;
  r.m_strDescription = "Warehouse " + std::to_string(i) + "\n12 Dock Road";
  r.m_strLienholder = "Second Bank";
  r.m_nLiabilityPercent = 50;
  r.m_nOwnershipPercent = 25 + i % 50;
  r.m_nOccupancyPercent = 90;
  r.m_strYearPurchased = "1999";
  r.m_nOriginalCost = 400000 + i;
  r.m_nOriginalMortgage = 300000;
  r.m_nMortgageBalance = 201 + i;
  r.m_nMonthlyPayment = 2500;
  r.m_nMonthlyIncome = 4000;
  r.m_nPaymentType = RECONTPAY_INTEREST_ONLY;
  r.m_nLoanType = RECONTLOAN_BALLOON;
  r.m_strResponsibleParty = "Dock LLC";
  r.m_nMarketValue = 450000;
  r.m_strAppraisalSource = "2024 county";
  r.m_strPropertyType = i % 2 ? "Commercial" : "Office";
  r.m_strProjectComments = "Fully leased\nuntil 2030";
  r.m_nTaxesCurrent = RECONTTAXES_CURRENT;
  r.m_bSecondMortgage = 1;
  r.m_strSecondLienholder = "Third Bank";
  r.m_nSecondBalance = 10000;
  r.m_nSecondOriginalMortgage = 20000;
  r.m_nSecondMonthlyPayment = 300;
  r.m_nSecondLiabilityPercent = 40;
  r.m_strCurrentAsOf = "03/04/2025";
  return r;
}

// Record 0 is the homestead, record 1 has the second mortgage, and odd records are owned by half.
// The payments of 9,600 and 1,200 go into the mortgage cell that TypicalImage types in by hand, so
// change them together.
CREData MakeRealEstate(int i) {
  CREData r;
  r.m_strDescription = "House " + std::to_string(i) + ", 3 bedrooms";
  r.m_nCost = 150000 + i;
  r.m_strYearAcquired = "2001";
  r.m_strAppraisalSource = "2023 appraiser";
  r.m_nAppraisedValue = 250000 + i;
  r.m_nMortgageBalance = 90000;
  r.m_nOwnershipPercent = i % 2 ? 50 : 100;
  r.m_nLiabilityPercent = 100;
  r.m_strLienholder = "Home Loans Inc";
  r.m_nOriginalLoan = 120000;
  r.m_strMaturityDate = "2031";
  r.m_nIncome = 12000;
  r.m_nIncomeKind = PAYKIND_MONTHLY;
  r.m_nPayment = 9600;
  r.m_nPaymentKind = PAYKIND_ANNUAL;
  r.m_bHomestead = i == 0;
  r.m_nTaxesCurrent = RETAXES_CURRENT;
  r.m_bSecondMortgage = i == 1;
  r.m_strSecondLienholder = i == 1 ? "Equity Bank" : "";
  r.m_nSecondBalance = i == 1 ? 5000 : 0;
  r.m_nSecondOriginalLoan = i == 1 ? 8000 : 0;
  r.m_strSecondMaturityDate = i == 1 ? "2027" : "";
  r.m_nSecondLiabilityPercent = 100;
  r.m_nSecondPaymentKind = PAYKIND_MONTHLY;
  r.m_nSecondPayment = i == 1 ? 1200 : 0;
  r.m_strCurrentAsOf = "01/02/2025";
  return r;
}

}  // namespace

// Builds one married couple's statement with every kind of record in it. The counts are set by
// hand next to the loops that fill the slots and must agree with them. The garbage flag adds junk
// that a reader has to ignore, without changing the data.
std::unique_ptr<CurrentImage> TypicalImage(bool garbage) {
  auto img = std::make_unique<CurrentImage>();
  StatementMainBlock& m = img->main;
  FillPerson(m.m_Borrower, "Ann Smith", garbage);
  // The accented letter is the single byte E9. The blank after it ends the hex escape, which would
  // otherwise take in further hex digits.
  FillPerson(m.m_Spouse, "Jos\xE9 Smith", garbage);

  m.m_nCashAccountCount = 2;
  for (int i = 0; i < 2; ++i) {
    CashAccount& a = m.m_aCashAccounts[i];
    Set(a.szInstitution, i ? "Savings & Loan" : "First Bank");
    Set(a.szAddress, "1 Main St\nDallas");
    Set(a.szAccountType, i ? "Saving" : "Checking");
    Set(a.szAccountNumber, "000123" + std::to_string(i));
    a.nBalance = 1200 + 1000 * i;
  }
  // Has to come after the loop, since it rewrites the whole field: the type still reads as
  // "Checking", with old characters after the zero.
  if (garbage) SetTextWithLeftover(m.m_aCashAccounts[0].szAccountType, "Checking", "Certificate");

  m.m_nInvestmentCount = 3;
  const int32 types[3] = {INVTYPE_STOCKS, INVTYPE_BONDS, INVTYPE_401K};
  for (int i = 0; i < 3; ++i) {
    Investment& v = m.m_aInvestments[i];
    v.nType = types[i];
    v.dQuantity = 100.5 + i;
    Set(v.szDescription, "Holding " + std::to_string(i));
    v.bMarketable = i != 2;
    Set(v.szExchange, i ? "NASDAQ" : "NYSE");
    Set(v.szSymbol, "SYM" + std::to_string(i));
    v.dSharePrice = 12.34;
    // For the first holding this equals quantity times price, 100.5 * 12.34. The second has 101.5
    // shares but 1,241.17, so the stored value cannot be mistaken for a computed one.
    v.dMarketValue = 1240.17 + i;
    v.nIncome = 55;
    Set(v.szRegisteredTo, "Ann Smith");
    Set(v.szPledgedTo, "");
  }

  m.m_nReceivableCount = 1;
  Set(m.m_aReceivables[0].szDebtorName, "Brother-in-law");
  Set(m.m_aReceivables[0].szCollateral, "Boat");
  m.m_aReceivables[0].bRelated = 1;
  m.m_aReceivables[0].nAmountOwing = 3000;

  m.m_nLifePolicyCount = 2;
  for (int i = 0; i < 2; ++i) {
    LifePolicy& p = m.m_aLifePolicies[i];
    Set(p.szCompany, "Life Co " + std::to_string(i));
    Set(p.szBeneficiary, "Children");
    Set(p.szInsured, "Ann Smith");
    p.nFaceAmount = 500000;
    p.nCashValue = 20000;
    p.nLoanAmount = 5000;
    // The cash value less the loan: 20,000 - 5,000.
    p.nNetCashValue = 15000;
  }

  m.m_nVehicleCount = 2;
  for (int i = 0; i < 2; ++i) {
    Vehicle& v = m.m_aVehicles[i];
    Set(v.szModelYear, "2019");
    Set(v.szMake, i ? "Pickup" : "Sedan");
    v.nPresentValue = 15000;
    Set(v.szLienHolder, "Auto Credit");
    v.nLoanBalance = 4000;
    // A yearly amount although the kind says monthly; the cash-flow cells further down add
    // payments without looking at the kind.
    v.nPayment = 3600;
    v.nPaymentKind = PAYKIND_MONTHLY;
  }

  for (int i = 0; i < 3; ++i) {
    Set(m.m_aPersonalProperty[i].szDescription, "Furniture " + std::to_string(i));
    m.m_aPersonalProperty[i].nValue = 1000 * (i + 1);
  }
  Set(m.m_aBusinessAssets[0].szDescription, "Smith LLC, 50%");
  m.m_aBusinessAssets[0].nValue = 80000;
  // Slot 5 is used while the slots before it are not filled here, so a reader that stops at the
  // first blank entry would miss it.
  Set(m.m_aOtherAssets[5].szDescription, "Art");
  m.m_aOtherAssets[5].nValue = 7000;

  m.m_nCreditCardCount = 2;
  for (int i = 0; i < 2; ++i) {
    CreditCard& c = m.m_aCreditCards[i];
    Set(c.szCardName, i ? "Store card" : "Visa");
    Set(c.szMemberSince, "2010");
    c.nCreditLimit = 10000;
    c.nBalance = 800 + i;
    c.nPayment = 1200;
    c.nPaymentKind = PAYKIND_MONTHLY;
  }

  m.m_nBankNoteCount = 2;
  for (int i = 0; i < 2; ++i) {
    BankNote& b = m.m_aBankNotes[i];
    Set(b.szBankName, "Note Bank " + std::to_string(i));
    Set(b.szBankAddress, "5 Bank Plaza");
    Set(b.szDateOpened, "2020");
    Set(b.szMaturityDate, "2030");
    b.nOriginalAmount = 50000;
    b.nBalance = 30000 + i;
    Set(b.szCollateral, i ? "" : "Equipment");
    b.nPayment = 6000;
    b.nPaymentKind = PAYKIND_ANNUAL;
  }
  // Belongs to the first bank note by index although it lives in another block; the second note's
  // flag is not set here.
  img->secured.m_abBankNoteSecured[0] = SECURED_YES;

  m.m_nOtherNoteCount = 1;
  Set(m.m_aOtherNotes[0].szAccountName, "Uncle Joe");
  m.m_aOtherNotes[0].nBalance = 2000;
  m.m_aOtherNotes[0].nPayment = 600;
  m.m_nIncomeTaxDebt = 1500;
  m.m_nOtherTaxDebt = 250;
  Set(m.m_aOtherLiabilities[0].szDescription, "Tuition");
  m.m_aOtherLiabilities[0].nBalance = 9000;
  m.m_aOtherLiabilities[0].nPayment = 3000;
  m.m_aOtherLiabilities[0].nPaymentKind = PAYKIND_ANNUAL;

  m.m_nContingentCount = 2;
  // Sets the type in all slots and not just in the two that are counted. The next line then
  // changes the second, so the order matters.
  for (int i = 0; i < kMaxRecords; ++i) m.m_aContingentLiabilities[i].nType = CONTINGENT_ENDORSER;
  m.m_aContingentLiabilities[1].nType = CONTINGENT_LEASE;
  Set(m.m_aContingentLiabilities[0].szPurpose, "Guaranty for Smith LLC");
  Set(m.m_aContingentLiabilities[0].szToWhom, "Second Bank");
  m.m_aContingentLiabilities[0].nAmount = 25000;
  m.m_aContingentLiabilities[1].nAmount = 1800;

  m.m_SourcesPrior.nYear = 2025;
  m.m_SourcesCurrent.nYear = 2026;
  m.m_UsesPrior.nYear = 2025;
  m.m_UsesCurrent.nYear = 2026;
  // The amounts grow with the index, so a value in the wrong row can be recognised. Some of this
  // year's uses are replaced below and must be set after these loops.
  for (int i = 0; i < 10; ++i) {
    m.m_SourcesPrior.anAmounts[i] = 100 * (i + 1);
    m.m_SourcesCurrent.anAmounts[i] = 110 * (i + 1);
  }
  for (int i = 0; i < 9; ++i) {
    m.m_UsesPrior.anAmounts[i] = 10 * (i + 1);
    m.m_UsesCurrent.anAmounts[i] = 11 * (i + 1);
  }
  // This year's computed cells as the program saves them: the two bank notes,
  // the other note, the two vehicles and the other liability, and the two
  // cards; the mortgage typed as the real estate's payments (3 x 9,600 and a
  // second payment of 1,200).
  m.m_UsesCurrent.anAmounts[0] = 30000;
  // Two bank notes at 6,000 each.
  m.m_UsesCurrent.anAmounts[4] = 12000;
  // 600 + 7,200 + 3,000 = 10,800.
  m.m_UsesCurrent.anAmounts[5] = 600 + 2 * 3600 + 3000;
  m.m_UsesCurrent.anAmounts[8] = 2 * 1200;
  for (int i = 0; i < kLegalSlots; ++i) {
    // Slots 0, 3, 6 and so on are answered yes and get an explanation; the others are answered no
    // and get none.
    m.m_aLegalAnswers[i].nAnswer = i % 3 ? LEGAL_NO : LEGAL_YES;
    if (i % 3 == 0) Set(m.m_aLegalAnswers[i].szExplanation, "Explained " + std::to_string(i));
  }

  PersonalExtensionBlock& p = img->personal;
  Set(p.m_szMaritalStatus, "Married");
  p.m_nDependents = 2;
  p.m_nTaxesCurrent = TAXES_CURRENT;
  p.m_nBonusesPrior = 1000;
  p.m_nBonusesCurrent = 1100;
  p.m_nCommissionsPrior = 200;
  p.m_nCommissionsCurrent = 220;
  p.m_nOtherEmploymentIncomePrior = 30;
  p.m_nOtherEmploymentIncomeCurrent = 33;

  // These flags and the names below go with the cash accounts of the main block by index.
  img->cash.m_anCashPledged[0] = PLEDGED_NO;
  img->cash.m_anCashPledged[1] = PLEDGED_YES;
  Set(img->cash.m_aszNamesOnAccount[0], "Ann Smith");
  Set(img->cash.m_aszNamesOnAccount[1], "Ann and Jos\xE9 Smith");

  CashFlowExtensionBlock& f = img->cashFlow;
  Set(f.m_szOtherSource1, "Alimony");
  Set(f.m_szOtherSource2, "Consulting");
  f.m_nOtherSource2Prior = 400;
  f.m_nOtherSource2Current = 500;
  Set(f.m_szOtherSource5, "Lottery");
  f.m_nOtherSource5Current = 1;
  Set(f.m_aOtherUses[0].szDescription, "Charity");
  f.m_aOtherUses[0].nPrior = 70;
  f.m_aOtherUses[0].nCurrent = 80;
  // Month, day, year.
  f.m_AsOfDate = {6, 30, 2026};

  for (int i = 0; i < 2; ++i) img->contingent.push_back(MakeContingent(i));
  img->profs.m_strCPAName = "Pat Numbers";
  img->profs.m_strCPAPhone = "214/555-0150";
  img->profs.m_strCPAAddress = "9 Ledger Lane\nDallas";
  img->profs.m_strAttorneyName = "Lee Law";
  img->profs.m_strAttorneyEmail = "lee@example.com";
  img->email = "ann@example.com";
  // Three records, so that both the homestead and the second mortgage occur and one plain record
  // is left.
  for (int i = 0; i < 3; ++i) img->realEstate.push_back(MakeRealEstate(i));
  for (int i = 0; i < 18; ++i) img->sourcesNext[i] = 1000 + i;
  for (int i = 0; i < 15; ++i) img->usesNext[i] = 2000 + i;
  if (garbage) {
    // One counter runs through the five blocks, so neighbouring gaps hold different bytes. The
    // step also fills gaps in unused investment slots, which is why those are reset after it.
    unsigned char junk = 0x11;
    FillGaps(img->main, junk);
    FillGaps(img->personal, junk);
    FillGaps(img->cash, junk);
    FillGaps(img->secured, junk);
    FillGaps(img->cashFlow, junk);
    // A load empties the investment slots past the count.
    for (int i = m.m_nInvestmentCount; i < kMaxInvestments; ++i) m.m_aInvestments[i] = Investment{};
  }
  return img;
}

// Keeps the typical statement but swaps in lists of the wanted lengths; zero gives an empty list.
// The mortgage cell keeps the 30,000 worked out for three records.
std::unique_ptr<CurrentImage> LargeImage(int realEstate, int contingent) {
  auto img = TypicalImage();
  img->realEstate.clear();
  img->contingent.clear();
  for (int i = 0; i < realEstate; ++i) img->realEstate.push_back(MakeRealEstate(i));
  for (int i = 0; i < contingent; ++i) img->contingent.push_back(MakeContingent(i));
  return img;
}

// Fills all sections for any version; which of them reach the file is decided by Encode.
std::unique_ptr<LegacyImage> TypicalLegacyImage(double version) {
  auto img = std::make_unique<LegacyImage>();
  img->version = version;
  // The sections shared with the current layout come from the typical statement.
  auto cur = TypicalImage();
  const StatementMainBlock& c = cur->main;
  LegacyMainBlock& L = img->main;
  L.Borrower = c.m_Borrower;
  L.Spouse = c.m_Spouse;
  // The size is the destination's, so the current array must be at least as large and its elements
  // laid out alike. The same goes for the two copies below.
  std::memcpy(L.aCashAccounts, c.m_aCashAccounts, sizeof L.aCashAccounts);
  L.nCashAccountCount = c.m_nCashAccountCount;
  L.nAlignmentPad = 0x12345678;  // not carried over
  std::memcpy(L.aInvestments, c.m_aInvestments, sizeof L.aInvestments);
  L.nInvestmentCount = c.m_nInvestmentCount;
  std::memcpy(L.aReceivables, c.m_aReceivables, sizeof L.aReceivables);
  L.nReceivableCount = c.m_nReceivableCount;
  // From the life policies to the cash-flow columns the bytes are the same.
  std::memcpy(L.aLifePolicies, c.m_aLifePolicies,
              offsetof(StatementMainBlock, m_aLegalAnswers) -
                  offsetof(StatementMainBlock, m_aLifePolicies));
  // The block copy above ends just before the legal answers, so this one is filled by hand.
  L.FirstLegalAnswer.nAnswer = LEGAL_YES;
  Set(L.FirstLegalAnswer.szExplanation, "A lawsuit in 1998");
  // Filler that is not zero stands out if a reader takes it for data.
  std::memset(L.aUnread, 0x3C, sizeof L.aUnread);

  L.nRealEstateCount = 3;
  for (int i = 0; i < 3; ++i) {
    // Each number field has its own range, such as 1000 for the cost and 2000 for the value, plus
    // the index. A value that lands in the wrong field or record gives itself away.
    LegacyRealEstate& e = L.aRealEstate[i];
    Set(e.szDescription, "Legacy house " + std::to_string(i));
    e.nCost = 1000 + i;
    Set(e.szYearAcquired, "198" + std::to_string(i));
    Set(e.szAppraisalSource, "Appraiser " + std::to_string(i));
    e.nAppraisedValue = 2000 + i;
    e.nMortgageBalance = 3000 + i;
    e.nOwnershipPercent = 60 + i;
    e.nLiabilityPercent = 70 + i;
    Set(e.szLienholder, "Lien " + std::to_string(i));
    e.nOriginalLoan = 4000 + i;
    Set(e.szMaturityDate, "20" + std::to_string(10 + i));
    e.nIncome = 5000 + i;
    e.nIncomeKind = PAYKIND_MONTHLY;
    e.nPayment = 6000 + i;
    e.nPaymentKind = PAYKIND_ANNUAL;
    e.bHomestead = i == 0;

    LegacyRealEstateExtension& x = img->realEstate;
    x.m_anLegacyTaxesCurrent[i] = i ? RETAXES_NOT_CURRENT : RETAXES_CURRENT;
    // Just the second record is switched on, yet all three get a lienholder and amounts, so a
    // reader is also tested on values behind a flag that is off.
    x.m_abLegacySecondMortgage[i] = i == 1;
    Set(x.m_aszLegacySecondLienholder[i], "Second lien " + std::to_string(i));
    x.m_anLegacySecondBalance[i] = 700 + i;
    x.m_anLegacySecondOriginalLoan[i] = 800 + i;
    Set(x.m_aszLegacySecondMaturityDate[i], "2040-" + std::to_string(i));
    x.m_anLegacySecondLiabilityPercent[i] = 90 + i;
    // The second payments are in a section of their own, written from version 2.2 on; an older
    // file has the second mortgage without them.
    img->secondPayment.m_anLegacySecondPaymentKind[i] = PAYKIND_MONTHLY;
    img->secondPayment.m_anLegacySecondPayment[i] = 1200 + i;
  }
  // In this layout the pledges and account names sit in the real estate extension. The answers are
  // the reverse of those in TypicalImage, so data from the wrong source would be noticed.
  img->realEstate.m_anLegacyCashPledged[0] = PLEDGED_YES;
  img->realEstate.m_anLegacyCashPledged[1] = PLEDGED_NO;
  Set(img->realEstate.m_aszLegacyNamesOnAccount[0], "Legacy owner");

  img->personal = cur->personal;
  img->secured.m_abBankNoteSecured[1] = SECURED_YES;
  img->cashFlow = cur->cashFlow;
  img->contingent.push_back(MakeContingent(0));
  // Pairs with the record pushed just above; this code is written in place of that record's
  // property type text.
  img->contingentCodes.push_back(LEGACYPROP_SINGLE_FAMILY);
  img->profs = cur->profs;
  img->email = "legacy@example.com";
  return img;
}

// Replaces a file that already exists and throws if it cannot be opened. An empty vector may have
// a null data pointer, so the write is skipped and the file is left with no bytes.
void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) throw std::runtime_error("cannot write " + path);
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A file that cannot be opened gives an empty result, the same as an empty file, so a test that
// must tell them apart has to check for the file itself.
Bytes ReadBytes(const std::string& path) {
  Bytes out;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return out;
  // Reading goes chunk by chunk until fread returns 0, so the size need not be known beforehand.
  std::uint8_t buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  std::fclose(f);
  return out;
}
