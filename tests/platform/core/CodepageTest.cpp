// Windows-1252 and Unicode, every byte both ways.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Codepage.h"

namespace {
// The UTF-8 of 0x80..0x9F. The five unassigned bytes (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for their C1 control characters, so they too come back as they went.
const char* const kHighUtf8[32] = {
    "\u20AC",   "\xC2\x81", "\u201A", "\u0192", "\u201E", "\u2026",   "\u2020", "\u2021",
    "\u02C6",   "\u2030",   "\u0160", "\u2039", "\u0152", "\xC2\x8D", "\u017D", "\xC2\x8F",
    "\xC2\x90", "\u2018",   "\u2019", "\u201C", "\u201D", "\u2022",   "\u2013", "\u2014",
    "\u02DC",   "\u2122",   "\u0161", "\u203A", "\u0153", "\xC2\x9D", "\u017E", "\u0178"};

// The UTF-8 of one byte: ASCII as itself, 0xA0..0xFF as the Latin-1 character.
std::string Utf8Of(int byte) {
  if (byte < 0x80) return std::string(1, static_cast<char>(byte));
  if (byte < 0xA0) return kHighUtf8[byte - 0x80];
  return {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
}

std::u16string Utf16Of(int byte) {
  // Every character of the code page lies in the Basic Multilingual Plane.
  std::string u8 = Utf8Of(byte);
  char32_t u = static_cast<unsigned char>(u8[0]);
  if (u8.size() == 2) u = ((u & 0x1F) << 6) | (u8[1] & 0x3F);
  if (u8.size() == 3) u = ((u & 0x0F) << 12) | ((u8[1] & 0x3F) << 6) | (u8[2] & 0x3F);
  return std::u16string(1, static_cast<char16_t>(u));
}

TEST(CodepageTest, EveryByteBothWays) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::string cp1252(1, static_cast<char>(byte));
    EXPECT_EQ(Cp1252ToUtf8(cp1252), Utf8Of(byte));
    EXPECT_EQ(Utf8ToCp1252(Utf8Of(byte)), cp1252);
    EXPECT_EQ(Utf16ToCp1252(Utf16Of(byte)), cp1252);
  }
}

TEST(CodepageTest, AllBytesInOneTextRoundTrip) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(CodepageTest, CharactersWithoutAPlaceAndBrokenInputBecomeQuestionMarks) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string cp1252;
  };
  const Case cases[] = {
      {"Latin beyond 0xFF", "A\u0100B", "A?B"},
      {"CJK", "\u4E2D\u6587", "??"},
      {"outside the BMP", "x\U0001F600y", "x?y"},
      {"lone continuation byte", "a\x80z", "a?z"},
      {"lead byte without continuation", "a\xC3z", "a?z"},
      {"sequence cut at the end", "ab\xE2\x82", "ab?"},
      {"invalid lead byte", "\xFF\xFE", "??"},
      {"euro among ASCII", "5 \u20AC", "5 \x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

TEST(CodepageTest, Utf16PairsAndLoneSurrogates) {
  EXPECT_EQ(Utf16ToCp1252(u"a\U0001F600b"), "a?b");  // one pair, one mark
  EXPECT_EQ(Utf16ToCp1252(std::u16string{u'a', 0xD800, u'b'}), "a?b");
  EXPECT_EQ(Utf16ToCp1252(std::u16string{u'a', 0xDC00}), "a?");
  EXPECT_EQ(Utf16ToCp1252(u"\u00E9t\u00E9 \u2122"), "\xE9t\xE9 \x99");
}
}  // namespace
