#pragma once
// The serialization archive of statement files: little-endian int32 and double,
// raw blocks, and the length-prefixed single-byte string format. Loading works on
// the whole file in memory; storing appends to a byte buffer that the caller
// writes out in one piece (so a failed store never touches the file).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// Raised by the archive when a file cannot be read as asked. Outside the archive
// only CDocument catches it.
class CArchiveException {
 public:
  enum Cause {
    none = 0,
    endOfFile,        // a count, number or string runs past the end of the file
    badStringLength,  // a string length that cannot be (too long for the file or > 2 GB)
    badCount,         // a record count larger than the file can hold
    badSchema,        // a format version that no reader handles (already reported to the user)
  };
  CArchiveException(Cause cause, std::string message)
      : m_cause(cause), m_strMessage(std::move(message)) {}
  Cause m_cause;
  std::string m_strMessage;
};

class CArchive {
 public:
  // A loading archive over bytes that outlive it.
  CArchive(const std::uint8_t* data, std::size_t size);
  // A storing archive that appends to out.
  explicit CArchive(std::vector<std::uint8_t>& out);

  BOOL IsLoading() const { return m_pOut == nullptr; }
  BOOL IsStoring() const { return m_pOut != nullptr; }

  CArchive& operator<<(std::int32_t v);
  CArchive& operator<<(double v);
  CArchive& operator<<(const std::string& s);
  CArchive& operator>>(std::int32_t& v);
  CArchive& operator>>(double& v);
  CArchive& operator>>(std::string& s);

  // Raw block read: takes what is there and returns the number of bytes read; at
  // the end of the file it returns fewer than asked and raises nothing.
  UINT Read(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);

  // Reads a record count: fails at once when the file
  // cannot hold count records of at least minRecordBytes each.
  std::int32_t ReadCount(std::size_t minRecordBytes);

  // The string length prefix as written and as read (exposed for tests).
  void WriteStringLength(std::uint64_t length);
  // Returns the length; unicode is set when the 0xFFFE marker of a UTF-16 string was met.
  std::uint64_t ReadStringLength(bool& unicode);

  std::size_t BytesLeft() const { return m_size - m_pos; }

  // The format version of the file being read, set by the document after it has
  // read the version, so that record objects can read older layouts.
  double m_dFileVersion = 2.6;

 private:
  void Need(std::size_t n, const char* what);
  std::int32_t ReadInt32(const char* what);

  const std::uint8_t* m_pData = nullptr;
  std::size_t m_size = 0;
  std::size_t m_pos = 0;
  std::vector<std::uint8_t>* m_pOut = nullptr;
};
