// The archive's primitives: numbers, the string length prefix in both
// directions, UTF-16 strings, and the failures a damaged file brings.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "platform/core/Archive.h"
#include "tests/support/FisFixtures.h"

namespace {

// A CArchive built on a Bytes appends to it, while one built on a pointer and a size reads. Here
// only the length is written and no characters follow, so the result is the bare prefix.
Bytes Prefix(std::uint64_t length) {
  Bytes out;
  CArchive ar(out);
  ar.WriteStringLength(length);
  return out;
}

struct PrefixCase {
  std::uint64_t length;
  Bytes prefix;
};

// Lengths up to 254 take one byte. From 255 on, 0xFF announces a 16-bit length, and 0xFF 0xFFFF
// announces a 32-bit one. 65534 must skip the 16-bit form: as 0xFFFE it would give FF FE FF, which
// is the marker of a UTF-16 string. 4294967295 is likewise the escape to the 64-bit form, so it
// cannot be a 32-bit length.
TEST(ArchiveStringPrefix, WrittenFormAtEachBoundary) {
  const PrefixCase cases[] = {
      {0, {0x00}},
      {254, {0xFE}},
      {255, {0xFF, 0xFF, 0x00}},
      {65533, {0xFF, 0xFD, 0xFF}},
      {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {4294967294ull, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}},
      {4294967295ull,
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
  };
  for (const PrefixCase& c : cases) {
    EXPECT_EQ(Prefix(c.length), c.prefix) << c.length;
    // And it reads back as the same length; a 64-bit length above 2 GB fails.
    CArchive in(c.prefix.data(), c.prefix.size());
    // Starts out true so that the check below proves the reader clears it for a single-byte
    // string.
    bool unicode = true;
    // Only the 64-bit form has the 2 GB limit at this level. 4294967294, in the 32-bit form, still
    // reads back as a length, because ReadStringLength does not compare it with the bytes left.
    if (c.length >= 0xFFFFFFFFull) {
      EXPECT_THROW(in.ReadStringLength(unicode), CArchiveException) << c.length;
      continue;
    }
    EXPECT_EQ(in.ReadStringLength(unicode), c.length) << c.length;
    EXPECT_FALSE(unicode);
    EXPECT_EQ(in.BytesLeft(), 0u);
  }
}

TEST(ArchiveStringPrefix, StringsAtTheBoundariesRoundTrip) {
  for (std::size_t n : {0u, 1u, 254u, 255u, 256u, 65533u, 65534u, 70000u}) {
    std::string s(n, 'x');
    // A last character above 0x7F shows both that the string is complete to its end and that such
    // bytes pass unchanged.
    if (n > 0) s[n - 1] = '\xE9';
    Bytes out;
    CArchive ar(out);
    // The number after the string is the check on position: a prefix read one byte too short or
    // too long would shift it, and 7 would not come back.
    ar << s << std::int32_t{7};
    CArchive in(out.data(), out.size());
    std::string back;
    std::int32_t after = 0;
    in >> back >> after;
    EXPECT_EQ(back, s) << n;
    EXPECT_EQ(after, 7) << n;
    // The prefix is as written by hand by the fixtures.
    ByteWriter w;
    w.String(s).Int(7);
    EXPECT_EQ(out, w.bytes) << n;
  }
}

TEST(ArchiveStringPrefix, SixtyFourBitLengthsAboveTwoGigabytesFail) {
  // The last eight bytes are 0x80000000 in little-endian order, which is 2147483648, one more than
  // the largest length accepted.
  Bytes b = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 0, 0, 0, 0};
  CArchive in(b.data(), b.size());
  std::string s;
  try {
    in >> s;
    FAIL() << "read a string of 2 GB";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::badStringLength);
    EXPECT_NE(e.m_strMessage.find("2 GB"), std::string::npos) << e.m_strMessage;
  }
  // 0x7FFFFFFF itself is a length; it only fails because the file is shorter.
  Bytes ok = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0};
  CArchive in2(ok.data(), ok.size());
  bool unicode = false;
  EXPECT_EQ(in2.ReadStringLength(unicode), 0x7FFFFFFFu);
}

TEST(ArchiveStringPrefix, SmallSixtyFourBitLengthReads) {
  ByteWriter w;
  // The lengths are passed explicitly because the literals contain zero bytes. A length of 3 would
  // fit in one byte, but the reader must also take it in the widest form.
  w.Raw("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7).Raw("\x03\0\0\0\0\0\0\0", 8).Raw("abc", 3);
  CArchive in(w.bytes.data(), w.bytes.size());
  std::string s;
  in >> s;
  EXPECT_EQ(s, "abc");
}

TEST(ArchiveUtf16, ConvertedToTheSingleByteCodePage) {
  ByteWriter w;
  w.Utf16String(u"Caf\u00E9 \u20AC5 \u4E2D").Int(-1);
  CArchive in(w.bytes.data(), w.bytes.size());
  std::string s;
  std::int32_t after = 0;
  in >> s >> after;
  // U+00E9 becomes E9 and U+20AC becomes 80, while U+4E2D has no place in the code page and turns
  // into a question mark. The literal is split because the 5 would otherwise be taken as a further
  // digit of the hex escape.
  EXPECT_EQ(s,
            "Caf\xE9 \x80"
            "5 ?");
  EXPECT_EQ(after, -1);
}

TEST(ArchiveUtf16, LongStringUsesTheSixteenBitLengthAfterTheMarker) {
  std::u16string text(300, u'a');
  ByteWriter w;
  w.Utf16String(text);
  ASSERT_EQ(w.bytes[3], 0xFF);  // marker, then 0xFF and a 16-bit length
  CArchive in(w.bytes.data(), w.bytes.size());
  std::string s;
  in >> s;
  EXPECT_EQ(s, std::string(300, 'a'));
}

// If the length were taken as bytes, three of the five present would be enough and the read would
// wrongly succeed. Counted as characters it needs six.
TEST(ArchiveUtf16, LengthCountsCharactersNotBytes) {
  // Three characters announced, five bytes present: the file is too short.
  Bytes b = {0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 'b', 0, 'c'};
  CArchive in(b.data(), b.size());
  std::string s;
  EXPECT_THROW(in >> s, CArchiveException);
}

TEST(ArchiveNumbers, LittleEndianIntAndDouble) {
  Bytes out;
  CArchive ar(out);
  ar << std::int32_t{-2} << 2.6;
  // Four bytes for the int and eight for the double, with no padding between them. -2 is stored as
  // FE FF FF FF.
  ASSERT_EQ(out.size(), 12u);
  EXPECT_EQ(out[0], 0xFE);
  EXPECT_EQ(out[3], 0xFF);
  double d = 2.6;
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the double as its file bytes
  EXPECT_EQ(0, std::memcmp(out.data() + 4, &d, 8));
  CArchive in(out.data(), out.size());
  std::int32_t i = 0;
  double back = 0;
  in >> i >> back;
  EXPECT_EQ(i, -2);
  EXPECT_EQ(back, 2.6);
}

// Besides the cause, each case looks for words of the message, since the message is what tells a
// user which item was cut or too large. The lambdas capture nothing, so they convert to the plain
// function pointer in Case.
TEST(ArchiveFailures, EachReadThatCannotCompleteSaysWhat) {
  auto readInt = [](CArchive& a) {
    std::int32_t v;
    a >> v;
  };
  auto readDouble = [](CArchive& a) {
    double v;
    a >> v;
  };
  auto readString = [](CArchive& a) {
    std::string s;
    a >> s;
  };
  // The argument is the least number of bytes a record can take. A count of 3 therefore needs 30
  // bytes, and with 15 left it is refused before any record is read.
  auto readCount = [](CArchive& a) { a.ReadCount(10); };
  struct Case {
    const char* name;
    Bytes bytes;
    void (*read)(CArchive&);
    CArchiveException::Cause cause;
    const char* words;
  };
  const Case cases[] = {
      {"int of 3 bytes", {1, 2, 3}, readInt, CArchiveException::endOfFile, "a number"},
      {"double of 7 bytes",
       {1, 2, 3, 4, 5, 6, 7},
       readDouble,
       CArchiveException::endOfFile,
       "a number"},
      {"no string length", {}, readString, CArchiveException::endOfFile, "a string length"},
      {"cut 16-bit length",
       {0xFF, 0x01},
       readString,
       CArchiveException::endOfFile,
       "a string length"},
      {"cut 32-bit length",
       {0xFF, 0xFF, 0xFF, 1, 0},
       readString,
       CArchiveException::endOfFile,
       "a string length"},
      {"string past the end",
       {5, 'a', 'b'},
       readString,
       CArchiveException::badStringLength,
       "5 characters"},
      {"huge 32-bit length",
       {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 'a'},
       readString,
       CArchiveException::badStringLength,
       "bytes are left"},
      {"cut count", {1, 0}, readCount, CArchiveException::endOfFile, "a record count"},
      {"count beyond the file",
       {3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
       readCount,
       CArchiveException::badCount,
       "3 records"},
      {"largest count",
       {0xFF, 0xFF, 0xFF, 0x7F, 0},
       readCount,
       CArchiveException::badCount,
       "2147483647 records"},
  };
  for (const Case& c : cases) {
    CArchive in(c.bytes.data(), c.bytes.size());
    try {
      c.read(in);
      // Reached only when the read did not throw. It records the failure without ending the test,
      // so the remaining cases still run.
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, c.cause) << c.name;
      EXPECT_NE(e.m_strMessage.find(c.words), std::string::npos)
          << c.name << ": " << e.m_strMessage;
    }
  }
}

// A negative count is handed back as it is, not treated as damage, so callers must cope with it
// themselves.
TEST(ArchiveCounts, FittingAndNegativeCountsAreReturned) {
  ByteWriter w;
  w.Int(2).Raw("0123456789", 10).Int(-4);
  CArchive in(w.bytes.data(), w.bytes.size());
  EXPECT_EQ(in.ReadCount(5), 2);  // exactly fits
  Bytes rest(10);
  // Steps over the ten bytes so that the next count is read from the -4.
  in.Read(rest.data(), 10);
  EXPECT_EQ(in.ReadCount(100), -4);
}

TEST(ArchiveRawRead, TakesWhatIsThere) {
  Bytes b = {1, 2, 3};
  CArchive in(b.data(), b.size());
  // Filled with 9 so that a byte written beyond the three available would show.
  std::uint8_t buf[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(in.Read(buf, 8), 3u);
  EXPECT_EQ(buf[2], 3);
  EXPECT_EQ(buf[3], 9);  // the rest is untouched
  // At the end a raw read returns 0 and does not throw, unlike the typed reads, so its callers
  // must check the result.
  EXPECT_EQ(in.Read(buf, 8), 0u);
}

}  // namespace
