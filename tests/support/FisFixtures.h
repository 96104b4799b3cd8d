#pragma once
// Statement files built byte by byte, independently of the document's own
// writer: as this program, an older version or a damaged disk leaves them.
// The record objects serve only as holders of values here; their members are
// written in file order by hand. Constructing them needs installed services.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/LegacyRecords.h"
#include "document/ProfsData.h"
#include "document/REContData.h"
#include "document/REData.h"
#include "document/Records.h"
#include "tests/support/TempFolder.h"

using Bytes = std::vector<std::uint8_t>;

class ByteWriter {
 public:
  Bytes bytes;
  ByteWriter& Double(double v);
  ByteWriter& Int(std::int32_t v);
  ByteWriter& Raw(const void* p, std::size_t n);
  template <typename T>
  ByteWriter& Block(const T& block) {
    return Raw(&block, sizeof block);
  }
  // The string length prefix as the format defines it.
  ByteWriter& Length(std::uint64_t n);
  ByteWriter& String(const std::string& s);
  // The 0xFFFE marker, the length and the 16-bit characters.
  ByteWriter& Utf16String(const std::u16string& s);
};

void PutREContData(ByteWriter& w, const CREContData& r, bool propertyTypeAsCode, std::int32_t code);
void PutREData(ByteWriter& w, const CREData& r);
void PutProfs(ByteWriter& w, const CProfsData& p);

// A file of 2.4 to 2.6 (and of any version the image is given).
struct CurrentImage {
  double version = 2.6;
  StatementMainBlock main{};
  PersonalExtensionBlock personal{};
  CashExtensionBlock cash{};
  SecuredNoteBlock secured{};
  CashFlowExtensionBlock cashFlow{};
  std::vector<CREContData> contingent;
  // Property-type codes, written instead of the texts when version < 2.5.
  std::vector<std::int32_t> contingentCodes;
  CProfsData profs;
  std::string email;
  std::vector<CREData> realEstate;
  std::int32_t sourcesNext[18]{};
  std::int32_t usesNext[15]{};

  Bytes Encode() const;
};

// A file of 1.7 to 2.3: the blocks of its version, in stream order.
struct LegacyImage {
  double version = 1.7;
  LegacyMainBlock main{};
  PersonalExtensionBlock personal{};
  LegacyRealEstateExtension realEstate{};
  SecuredNoteBlock secured{};
  CashFlowExtensionBlock cashFlow{};
  LegacySecondPaymentBlock secondPayment{};
  std::vector<CREContData> contingent;
  std::vector<std::int32_t> contingentCodes;
  CProfsData profs;
  std::string email;

  Bytes Encode() const;
};

// Fills a text field and, after its terminator, what an older longer text left.
void SetTextWithLeftover(char* field, std::size_t width, const std::string& text,
                         const std::string& leftover);
template <std::size_t N>
void SetTextWithLeftover(char (&field)[N], const std::string& text, const std::string& leftover) {
  SetTextWithLeftover(field, N, text, leftover);
}

// A statement as the program writes it: a few records in every section, a few
// properties; every count in range, every answer given, free slots zero.
// With garbage, the gap bytes and the bytes after the terminators hold junk
// (which the program keeps as it finds it).
std::unique_ptr<CurrentImage> TypicalImage(bool garbage = false);
// The same with the given numbers of real-estate and contingent records.
std::unique_ptr<CurrentImage> LargeImage(int realEstate, int contingent);
// A legacy file with a few records in every section and three properties.
std::unique_ptr<LegacyImage> TypicalLegacyImage(double version);

// Writes bytes to a file; throws nothing, aborts the test on failure.
void WriteBytes(const std::string& path, const Bytes& bytes);
Bytes ReadBytes(const std::string& path);
