/*
 * Turns amounts into display text and typed text back into amounts, and tidies phone and
 * social-security fields in place. Both amount formatters group digits and add parentheses through
 * the same helpers, and cents are rounded by one routine whether formatted or parsed. The parsers
 * drop signs and parentheses, so their results are never negative. Only today's date depends on
 * the program's services, which must be set before it is asked for.
 */
#include "document/Formatting.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/core/Services.h"

namespace {
// A non-negative whole number with a separator between every three digits.
std::string GroupThousands(std::int64_t a) {
  std::string digits = std::to_string(a);
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where a multiple of three digits remains: 1234567 gets one before the 2
    // (six left) and the 5 (three left).
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

std::string Parenthesize(bool negative, const std::string& text) {
  return negative ? "(" + text + ")" : text;
}

// x * 100 + 0.5 truncated, kept inside 64 bits (NaN counts as 0).
std::int64_t WholeCents(double magnitude) {
  double c = magnitude * 100.0 + 0.5;
  // Written as a negated test because every comparison with NaN is false.
  if (!(c >= 0.0)) return 0;
  // Capped before the cast, since converting a double beyond the 64-bit range is undefined.
  if (c >= 9.0e18) return 9000000000000000000LL;
  return static_cast<std::int64_t>(c);
}
}  // namespace

std::string FormatDollars(std::int32_t v) {
  if (v == 0) return std::string();
  // Widened before negating, as the lowest int32 has no positive counterpart in 32 bits.
  std::int64_t a = v < 0 ? -static_cast<std::int64_t>(v) : v;
  return Parenthesize(v < 0, GroupThousands(a));
}

std::string FormatCents(double x) {
  if (x == 0.0) return std::string();
  // -1234.5 gives 123450 cents and so "(1,234.50)"; -0.001 rounds to 0 cents but still shows
  // "(0.00)".
  std::int64_t n = WholeCents(std::fabs(x));
  char cents[8];
  std::snprintf(cents, sizeof cents, ".%02d", static_cast<int>(n % 100));
  return Parenthesize(x < 0, GroupThousands(n / 100) + cents);
}

std::int32_t ParseDollars(const std::string& text) {
  std::int64_t value = 0;
  for (char c : text) {
    if (c == '.') break;
    if (c < '0' || c > '9') continue;
    value = value * 10 + (c - '0');
    // Tested after each digit, so value cannot overflow 64 bits however long the text is.
    if (value > std::numeric_limits<std::int32_t>::max())
      return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(value);
}

double ParseCents(const std::string& text) {
  std::string digits;
  for (char c : text)
    if ((c >= '0' && c <= '9') || c == '.') digits.push_back(c);
  // The conversion stops at a second point, as the C library's does.
  std::size_t first = digits.find('.');
  if (first != std::string::npos) {
    std::size_t second = digits.find('.', first + 1);
    if (second != std::string::npos) digits.resize(second);
  }
  if (digits.empty() || digits == ".") return 0.0;
  if (digits.back() == '.') digits.pop_back();
  if (digits.front() == '.') digits.insert(digits.begin(), '0');
  double x = 0.0;
  // from_chars ignores the locale, and leaves x unchanged when the number is out of range.
  if (std::from_chars(digits.data(), digits.data() + digits.size(), x).ec ==
      std::errc::result_out_of_range) {
    // Beyond a double: too many whole digits saturate, a vanishing fraction is 0.
    std::size_t whole = digits.find('.');
    if (whole == std::string::npos) whole = digits.size();
    // A nonzero digit before the point means the number was too large, not too small.
    bool overflow = digits.find_first_not_of('0') < whole;
    x = overflow ? std::numeric_limits<double>::max() : 0.0;
  }
  return static_cast<double>(WholeCents(x)) * 0.01;
}

void FormatPhoneNumber(char (&phone)[13]) {
  std::string d;
  for (std::size_t i = 0; i < sizeof phone && phone[i] != '\0'; ++i)
    if (phone[i] >= '0' && phone[i] <= '9') d.push_back(phone[i]);
  // Drops a leading 1 from eleven digits, leaving the ten-digit form.
  if (d.size() == 11 && d[0] == '1') d.erase(0, 1);
  std::string out;
  if (d.size() == 10)
    out = d.substr(0, 3) + "/" + d.substr(3, 3) + "-" + d.substr(6, 4);
  else if (d.size() == 7)
    out = d.substr(0, 3) + "-" + d.substr(3, 4);
  else
    return;  // any other count: the number stays as typed
  std::memset(phone, 0, sizeof phone);
  // The longest result has 12 characters, so a zero byte from the clearing still ends it.
  std::memcpy(phone, out.data(), out.size());
}

void FormatSocialSecurity(char (&ssn)[12]) {
  std::string d;
  for (std::size_t i = 0; i < sizeof ssn && ssn[i] != '\0'; ++i)
    if (ssn[i] >= '0' && ssn[i] <= '9') d.push_back(ssn[i]);
  std::memset(ssn, 0, sizeof ssn);
  // ddd-dd-dddd from the first nine digits; a missing digit ends the text there.
  static constexpr int kSlots[11] = {0, 1, 2, -1, 3, 4, -1, 5, 6, 7, 8};
  // "12345" becomes "123-45-", ending at the missing sixth digit; a field without digits becomes
  // empty.
  for (int i = 0; i < 11; ++i) {
    int k = kSlots[i];
    if (k < 0) {
      ssn[i] = '-';
    } else if (static_cast<std::size_t>(k) < d.size()) {
      ssn[i] = d[static_cast<std::size_t>(k)];
    } else {
      ssn[i] = '\0';
      break;
    }
  }
}

std::string FormatToday() {
  LocalTime t = Services().Now();
  if (!t.valid) return std::string();
  char buf[16];
  // The remainders limit the width of each part, so the text fits buf.
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", t.month % 100, t.day % 100, t.year % 10000);
  return buf;
}
