/*
 * Reads and writes the little-endian byte stream of a statement. The constructor fixes the
 * direction: reading walks a borrowed buffer with m_pos, writing appends to the caller's vector,
 * and the operators of the other direction must not be used. Numbers are assembled byte by byte,
 * so the result does not depend on the machine's byte order. Reads of numbers, lengths and strings
 * check the bytes left first and throw CArchiveException, whereas Read returns a short count.
 */
#include "platform/core/Archive.h"

#include <cstring>

#include "platform/core/Codepage.h"

// The bytes are not copied, so they must outlive the archive.
CArchive::CArchive(const std::uint8_t* data, std::size_t size) : m_pData(data), m_size(size) {}

// Keeps the vector's address and appends after whatever it already holds; the vector must outlive
// the archive.
CArchive::CArchive(std::vector<std::uint8_t>& out) : m_pOut(&out) {}

namespace {
template <typename T>
void AppendLE(std::vector<std::uint8_t>& out, T v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
}
}  // namespace

// Called before m_pos moves, so a failed check leaves the position at the missing value and the
// message names that byte.
void CArchive::Need(std::size_t n, const char* what) {
  if (BytesLeft() < n)
    throw CArchiveException(CArchiveException::endOfFile,
                            "The file ends early: " + std::string(what) + " at byte " +
                                std::to_string(m_pos) + " is missing.");
}

CArchive& CArchive::operator<<(std::int32_t v) {
  // The unsigned cast keeps the bit pattern: -2 is written as FE FF FF FF.
  AppendLE(*m_pOut, static_cast<std::uint32_t>(v), 4);
  return *this;
}

CArchive& CArchive::operator<<(double v) {
  std::uint64_t bits;
  // Copies the bits of the double unchanged, so a value reads back exactly.
  std::memcpy(&bits, &v, sizeof bits);
  AppendLE(*m_pOut, bits, 8);
  return *this;
}

CArchive& CArchive::operator>>(std::int32_t& v) {
  v = ReadInt32("a number");
  return *this;
}

std::int32_t CArchive::ReadInt32(const char* what) {
  Need(4, what);
  std::uint32_t u = 0;
  // Collected unsigned, since the top byte may set the sign bit; only the finished value becomes
  // signed.
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(m_pData[m_pos + i]) << (8 * i);
  m_pos += 4;
  return static_cast<std::int32_t>(u);
}

CArchive& CArchive::operator>>(double& v) {
  Need(8, "a number");
  std::uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(m_pData[m_pos + i]) << (8 * i);
  m_pos += 8;
  std::memcpy(&v, &u, sizeof v);
  return *this;
}

UINT CArchive::Read(void* buffer, UINT count) {
  // Takes what is left when count is larger and leaves the rest of the buffer untouched, so the
  // caller must check the returned count.
  std::size_t n = count < BytesLeft() ? count : BytesLeft();
  if (n > 0) std::memcpy(buffer, m_pData + m_pos, n);
  m_pos += n;
  return static_cast<UINT>(n);
}

void CArchive::Write(const void* buffer, UINT count) {
  const auto* p = static_cast<const std::uint8_t*>(buffer);
  m_pOut->insert(m_pOut->end(), p, p + count);
}

// Uses the shortest form that fits, each longer one announced by the largest value of the one
// before. Length 254 is the byte FE, 255 is FF FF 00, and 65534 is FF FF FF FE FF 00 00. The
// two-byte form stops before 0xfffe because the reader takes that value as the UTF-16 mark.
void CArchive::WriteStringLength(std::uint64_t length) {
  if (length < 255) {
    AppendLE(*m_pOut, length, 1);
  } else if (length < 0xfffe) {
    m_pOut->push_back(0xff);
    AppendLE(*m_pOut, length, 2);
  } else if (length < 0xffffffffull) {
    m_pOut->push_back(0xff);
    AppendLE(*m_pOut, 0xffffu, 2);
    AppendLE(*m_pOut, length, 4);
  } else {
    m_pOut->push_back(0xff);
    AppendLE(*m_pOut, 0xffffu, 2);
    AppendLE(*m_pOut, 0xffffffffu, 4);
    AppendLE(*m_pOut, length, 8);
  }
}

// Undoes WriteStringLength and also accepts the UTF-16 mark: FF 2C 01 gives 300, while FF FE FF 05
// sets unicode and gives 5. The result counts characters, not bytes.
std::uint64_t CArchive::ReadStringLength(bool& unicode) {
  const std::size_t start = m_pos;
  unicode = false;
  for (;;) {
    Need(1, "a string length");
    std::uint8_t b = m_pData[m_pos++];
    if (b < 0xff) return b;
    Need(2, "a string length");
    std::uint16_t w = static_cast<std::uint16_t>(m_pData[m_pos] | (m_pData[m_pos + 1] << 8));
    m_pos += 2;
    if (w == 0xfffe) {
      // A UTF-16 string: its length follows, read again from the first byte.
      unicode = true;
      continue;
    }
    if (w < 0xffff) return w;
    std::uint32_t d = static_cast<std::uint32_t>(ReadInt32("a string length"));
    if (d < 0xffffffffu) return d;
    Need(8, "a string length");
    std::uint64_t q = 0;
    for (int i = 0; i < 8; ++i) q |= static_cast<std::uint64_t>(m_pData[m_pos + i]) << (8 * i);
    m_pos += 8;
    if (q > 0x7fffffffull)
      throw CArchiveException(
          CArchiveException::badStringLength,
          "The string at byte " + std::to_string(start) + " claims to be longer than 2 GB.");
    return q;
  }
}

CArchive& CArchive::operator<<(const std::string& s) {
  // Always the one-byte form, so a string loaded as UTF-16 is written back as Windows-1252 without
  // the mark.
  WriteStringLength(s.size());
  const auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
  m_pOut->insert(m_pOut->end(), p, p + s.size());
  return *this;
}

CArchive& CArchive::operator>>(std::string& s) {
  const std::size_t start = m_pos;
  bool unicode = false;
  std::uint64_t length = ReadStringLength(unicode);
  // UTF-16 takes two bytes a unit. ReadStringLength returns less than 2^32, so doubling cannot
  // overflow 64 bits.
  std::uint64_t bytes = unicode ? length * 2 : length;
  // Refuse before allocating: a damaged length must not make us reserve gigabytes.
  if (bytes > BytesLeft())
    throw CArchiveException(CArchiveException::badStringLength,
                            "The file ends early: the string at byte " + std::to_string(start) +
                                " claims " + std::to_string(length) + " characters, but only " +
                                std::to_string(BytesLeft()) + " bytes are left.");
  const std::uint8_t* p = m_pData + m_pos;
  m_pos += bytes;
  if (!unicode) {
    s.assign(reinterpret_cast<const char*>(p), length);
  } else {
    std::u16string w;
    w.reserve(length);
    for (std::uint64_t i = 0; i < length; ++i)
      w.push_back(static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8)));
    s = Utf16ToCp1252(w);
  }
  return *this;
}

// Checks the count against the smallest size a record can have: 3 records of at least 8 bytes need
// 24, so with 20 left it throws. Passing does not prove that longer records fit; their own reads
// still check. A minimum of 0 turns the test off.
std::int32_t CArchive::ReadCount(std::size_t minRecordBytes) {
  const std::size_t start = m_pos;
  std::int32_t n = ReadInt32("a record count");
  // A negative count reads no records, as the loops over it do.
  if (n > 0 && minRecordBytes > 0 && static_cast<std::uint64_t>(n) * minRecordBytes > BytesLeft())
    throw CArchiveException(CArchiveException::badCount,
                            "The file ends early: the record count at byte " +
                                std::to_string(start) + " says " + std::to_string(n) +
                                " records, more than the " + std::to_string(BytesLeft()) +
                                " bytes left can hold.");
  return n;
}
