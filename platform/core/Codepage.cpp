/*
 * Converts text between Windows-1252 and Unicode one character at a time, with a char32_t code
 * point in between. Bytes 0x80 to 0x9F go through a table, while elsewhere byte and code point are
 * equal. FromUnicode undoes ToUnicode for each byte value, so Windows-1252 text survives the trip
 * to UTF-8 and back. Towards Windows-1252, malformed input and characters without a byte become
 * '?' and the conversion goes on.
 */
#include "platform/core/Codepage.h"

#include <cstdint>

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes.
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t ToUnicode(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) {
    char32_t u = kHigh[c - 0x80];
    return u != 0 ? u : c;  // unassigned bytes map to their C1 control, as Windows does
  }
  return c;
}

char FromUnicode(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == u && u != 0) return static_cast<char>(0x80 + i);
  // Reached by the C1 controls that stand for unassigned bytes: U+0081 gives back byte 0x81.
  if (u >= 0x80 && u < 0xA0) return static_cast<char>(u);
  return '?';
}

// U+20AC takes the three-byte form: 0xE2 from the top 4 bits, then 0x82 and 0xAC from 6 bits each.
void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out.push_back(static_cast<char>(u));
  } else if (u < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (u >> 6)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  } else if (u < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (u >> 12)));
    out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (u >> 18)));
    out.push_back(static_cast<char>(0x80 | ((u >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  }
}
}  // namespace

// '?' is also FromUnicode's failure value, so a real question mark has to be tested separately.
bool IsCp1252Character(char32_t u) { return u == U'?' || FromUnicode(u) != '?'; }

std::string Cp1252ToUtf8(const std::string& cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  for (unsigned char c : cp1252) AppendUtf8(out, ToUnicode(c));
  return out;
}

std::string Utf8ToCp1252(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // Where char is signed, bytes from 0x80 up would be negative and pass the c < 0x80 test
    // without this cast.
    auto c = static_cast<unsigned char>(utf8[i]);
    char32_t u;
    int len;
    if (c < 0x80) {
      u = c;
      len = 1;
    } else if ((c & 0xE0) == 0xC0) {
      u = c & 0x1F;
      len = 2;
    } else if ((c & 0xF0) == 0xE0) {
      u = c & 0x0F;
      len = 3;
    } else if ((c & 0xF8) == 0xF0) {
      u = c & 0x07;
      len = 4;
    } else {
      out.push_back('?');
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text gives one '?' for the whole rest; the check also
    // keeps the loop below in bounds.
    if (i + len > utf8.size()) {
      out.push_back('?');
      break;
    }
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      auto cc = static_cast<unsigned char>(utf8[i + k]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      u = (u << 6) | (cc & 0x3F);
    }
    if (!ok) {
      // Only the lead byte is dropped, so the byte that broke the sequence is read again: C3 41
      // becomes "?A".
      out.push_back('?');
      ++i;
      continue;
    }
    out.push_back(FromUnicode(u));
    i += len;
  }
  return out;
}

std::string Utf16ToCp1252(const std::u16string& utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t u = utf16[i];
    // A surrogate pair is joined first so that it yields one '?' and not two: D83D DE00 becomes
    // U+1F600. An unpaired surrogate also ends as '?'.
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] < 0xE000) {
      u = 0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    }
    out.push_back(FromUnicode(u));
  }
  return out;
}
