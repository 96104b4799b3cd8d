/*
 * Runs amounts, phone numbers, social security numbers and today's date through the formatting
 * functions and compares the exact text or number that comes back. Dollar and cent amounts are
 * checked in both directions, with the int32 limits as edge cases. Phone and social security
 * numbers are rewritten in place in fixed-width char fields, so those tests also look at the bytes
 * behind the terminator and at a neighbouring field. The date test needs a FakeServices object
 * alive, since its clock supplies the day.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "document/Formatting.h"
#include "document/Records.h"
#include "tests/support/FakeServices.h"

namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Zero gives a blank field, and a negative amount is shown in parentheses instead of with a minus
// sign. kMin is the hard case: its magnitude 2,147,483,648 is one more than kMax, so it cannot be
// negated within 32 bits.
TEST(FormatDollars, Table) {
  struct Case {
    std::int32_t value;
    const char* text;
  } cases[] = {
      {0, ""},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {1001, "1,001"},
      {1000000, "1,000,000"},
      {1000001, "1,000,001"},
      {-5, "(5)"},
      {-1234, "(1,234)"},
      {-1000000, "(1,000,000)"},
      {999999999, "999,999,999"},
      {1000000000, "1,000,000,000"},
      {1234567890, "1,234,567,890"},
      {kMax, "2,147,483,647"},
      {-1234567890, "(1,234,567,890)"},
      {kMin, "(2,147,483,648)"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDollars(c.value), c.text) << c.value;
}

// What a form shows, it reads back as the same amount.
TEST(FormatDollars, ParseDollarsReadsItBack) {
  // ParseDollars drops the sign, so "(7)" comes back as 7 and the expected value is the magnitude.
  // The list stops at kMin + 1, because the magnitude of kMin itself would be read as kMax.
  for (std::int32_t v : {1, 999, 1000, 999999, 1000000, 12345678, 999999999, 1000000000, 1234567890,
                         kMax - 1, kMax, -7, -1234567890, kMin + 1})
    EXPECT_EQ(ParseDollars(FormatDollars(v)), v < 0 ? -static_cast<std::int64_t>(v) : v) << v;
}

// Only an exact zero is blank; 0.004 still shows "0.00". Halves round away from zero, as
// -1234567890.125 gives .13. In a double 0.29 * 100 is slightly below 29, so cutting instead of
// rounding would show 0.28. The case 21474836.48 is 2,147,483,648 cents, one past what an int32
// holds.
TEST(FormatCents, Table) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.0, ""},
      {-0.0, ""},
      {0.29, "0.29"},
      {1.15, "1.15"},
      {0.005, "0.01"},
      {0.004, "0.00"},
      {-0.004, "(0.00)"},
      {19.99, "19.99"},
      {1234.5, "1,234.50"},
      {1000000.0, "1,000,000.00"},
      {-1234.56, "(1,234.56)"},
      {21474836.48, "21,474,836.48"},
      {-21474836.48, "(21,474,836.48)"},
      {1000000000.0, "1,000,000,000.00"},
      {-1234567890.125, "(1,234,567,890.13)"},
      {10000000000.0, "10,000,000,000.00"},
      {123456789012345.5, "123,456,789,012,345.50"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatCents(c.value), c.text) << c.value;
}

// Cents are cut, not rounded, and reading ends at the first point. Larger amounts stop at kMax,
// and leading zeros do not count towards that limit.
TEST(ParseDollars, Table) {
  struct Case {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"", 0},
      {"1,234", 1234},
      {"(1,234)", 1234},
      {"-5", 5},
      {"1,234.99", 1234},
      {"12.99", 12},
      {".", 0},
      {".75", 0},
      {"abc", 0},
      {"$ 1 000", 1000},
      {"12.3.4", 12},
      {"1\xB2", 1},  // a superscript digit of the code page is no digit
      {"2147483647", kMax},
      {"2147483648", kMax},
      {"99999999999", kMax},
      {"12345678901234567890123", kMax},
      {"0000000000001234", 1234},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDollars(c.text), c.value) << '"' << c.text << '"';
}

// Unlike ParseDollars, this rounds, to the nearest cent: 1,234.567 becomes 1234.57. A second point
// ends the number, so "1.2.3" is 1.2.
TEST(ParseCents, Table) {
  struct Case {
    std::string text;
    double value;
  } cases[] = {
      {"", 0.0},       {"0.295", 0.3}, {"12", 12.0},    {"1,234.567", 1234.57},
      {"$12.5", 12.5}, {"1.2.3", 1.2}, {"(3.10)", 3.1}, {".", 0.0},
      {".5", 0.5},     {"5.", 5.0},    {"abc", 0.0},    {"0." + std::string(400, '0') + "1", 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(ParseCents(c.text), c.value, 1e-9) << c.text;
  // Digits beyond what a double holds saturate instead of turning into 0.
  EXPECT_GT(ParseCents(std::string(400, '9')), 1e15);
}

TEST(FormatPhoneNumber, Table) {
  struct Case {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"5551234567", "555/123-4567"},
      {"(555)1234567", "555/123-4567"},
      {"555 123-4567", "555/123-4567"},
      {"1234567", "123-4567"},
      {"555.1234", "555-1234"},
      {"", ""},
      {"1 5551234567", "555/123-4567"},  // a leading long-distance 1
      {"15551234567", "555/123-4567"},
      // Any other count of digits stays as typed.
      {"25551234567", "25551234567"},
      {"55", "55"},
      {"555-12", "555-12"},
      {"x 12345678", "x 12345678"},
      {"none", "none"},
  };
  for (const Case& c : cases) {
    // Twelve characters and the terminator, exactly the room that "555/123-4567" needs.
    char phone[13] = {};
    SetFieldText(phone, c.typed);
    FormatPhoneNumber(phone);
    EXPECT_EQ(FieldText(phone), c.stored) << c.typed;
  }
}

TEST(FormatPhoneNumber, ClearsOldTextAndStaysInsideTheField) {
  PersonInfo p{};
  // Old text after the terminator is no part of the number and is cleared.
  std::memcpy(p.szHomePhone,
              "5551234\0"
              "99999",
              13);
  FormatPhoneNumber(p.szHomePhone);
  // All 13 bytes are compared, since FieldText would stop at the terminator and not show leftover
  // digits.
  EXPECT_EQ(std::string(p.szHomePhone, 13), std::string("555-1234\0\0\0\0\0", 13));

  // A field without a terminator is read to its width, not into the next field.
  std::memcpy(p.szWorkPhone, "(555)123-4567", 13);
  // Reading on into these digits would make twelve instead of ten, and the number would then stay
  // as typed.
  std::strcpy(p.szPosition, "12");
  FormatPhoneNumber(p.szWorkPhone);
  EXPECT_EQ(FieldText(p.szWorkPhone), "555/123-4567");
  EXPECT_EQ(FieldText(p.szPosition), "12");
}

// Digits beyond the ninth are dropped, and a dash follows the third and the fifth digit as soon as
// they are there, so "123" becomes "123-". Text without digits is cleared, whereas a phone field
// keeps it.
TEST(FormatSocialSecurity, Table) {
  struct Case {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"123 45 6789", "123-45-6789"},
      {"123456789", "123-45-6789"},
      {"1234567890", "123-45-6789"},
      {"12345", "123-45-"},
      {"123", "123-"},
      {"12", "12"},
      {"", ""},
      {"n/a", ""},
  };
  for (const Case& c : cases) {
    char ssn[12] = {};
    SetFieldText(ssn, c.typed);
    FormatSocialSecurity(ssn);
    EXPECT_EQ(FieldText(ssn), c.stored) << c.typed;
  }
}

TEST(FormatSocialSecurity, ClearsOldTextAndStaysInsideTheField) {
  PersonInfo p{};
  std::memcpy(p.szSocialSecurity,
              "123\0"
              "45678901",
              12);
  FormatSocialSecurity(p.szSocialSecurity);
  EXPECT_EQ(std::string(p.szSocialSecurity, 12), std::string("123-\0\0\0\0\0\0\0\0", 12));

  // Six digits in an unterminated field; the next field's digits are not taken.
  std::memcpy(p.szSocialSecurity, "1 2 3 4 5 6 ", 12);
  // Taken together with the six digits before, these would complete the number as 123-45-6789.
  std::strcpy(p.szDriversLicense, "789");
  FormatSocialSecurity(p.szSocialSecurity);
  EXPECT_EQ(FieldText(p.szSocialSecurity), "123-45-6");
}

TEST(FormatToday, FromTheLocalClock) {
  FakeServices services;
  EXPECT_EQ(FormatToday(), "12/18/2026");
  // Month 1 and day 5 must come out padded to two digits.
  services.now = {2027, 1, 5, 0, 0, 0, true};
  EXPECT_EQ(FormatToday(), "01/05/2027");
  services.now.valid = false;
  EXPECT_EQ(FormatToday(), "");
}
}  // namespace
