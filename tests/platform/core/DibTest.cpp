// Decoding device-independent bitmaps: every supported depth and header, and
// every malformed header or short buffer refused with a reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/Dib.h"

namespace {

// Bitmaps written as readable Spec values are turned into the bytes DecodeDib takes: MakeInfo
// writes the header and colour table, MakeBits the padded pixel rows. The decoding test compares
// each decoded pixel with Expected, which works from the same Spec and so never reads the encoded
// bytes. The refusal test encodes one valid bitmap, then patches its header or shortens a buffer
// and looks for a phrase in the error. Rows in a Spec must all be as long as the first, and there
// must be at least one, because both encoders take the width from rows[0].
struct Spec {
  const char* name;
  int headerSize;  // 12 (core) or 40
  int bitCount;
  bool topDown;
  std::vector<std::uint32_t> palette;            // 0xRRGGBB
  std::vector<std::vector<std::uint32_t>> rows;  // top row first: indexes, or 0xRRGGBB
  // Zero is the header's way of saying that the table has every colour the depth allows, 256 at 8
  // bits. Only the 40-byte header has this field, so a core Spec ignores it.
  std::uint32_t colorsUsed = 0;
};

// Writes the low byte first, over bytes that must already exist: the vector is not grown. At most
// 4 bytes may be asked for, as a larger shift would exceed the 32-bit value.
void PutLE(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) v[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::vector<std::uint8_t> MakeInfo(const Spec& s) {
  const int width = static_cast<int>(s.rows[0].size());
  const int height = static_cast<int>(s.rows.size());
  // Core colour tables have three bytes an entry, the others four; the fourth byte stays zero.
  const std::size_t entry = s.headerSize == 12 ? 3 : 4;
  std::vector<std::uint8_t> info(s.headerSize + entry * s.palette.size(), 0);
  PutLE(info, 0, static_cast<std::uint32_t>(s.headerSize), 4);
  if (s.headerSize == 12) {
    // The core header keeps its sizes in 16 bits and is always bottom-up here, so topDown is not
    // encoded.
    PutLE(info, 4, width, 2);
    PutLE(info, 6, height, 2);
    PutLE(info, 8, 1, 2);
    PutLE(info, 10, s.bitCount, 2);
  } else {
    PutLE(info, 4, width, 4);
    // A negative height marks rows stored from the top: two rows become -2, written as 0xFFFFFFFE.
    PutLE(info, 8, static_cast<std::uint32_t>(s.topDown ? -height : height), 4);
    PutLE(info, 12, 1, 2);
    PutLE(info, 14, s.bitCount, 2);
    PutLE(info, 32, s.colorsUsed, 4);
  }
  for (std::size_t i = 0; i < s.palette.size(); ++i) {
    std::uint8_t* e = info.data() + s.headerSize + i * entry;
    e[0] = static_cast<std::uint8_t>(s.palette[i]);  // blue, green, red
    e[1] = static_cast<std::uint8_t>(s.palette[i] >> 8);
    e[2] = static_cast<std::uint8_t>(s.palette[i] >> 16);
  }
  return info;
}

std::vector<std::uint8_t> MakeBits(const Spec& s) {
  const std::size_t width = s.rows[0].size();
  // Rows are padded to a multiple of 4 bytes. Five 8-bit pixels are 40 bits, (40 + 31) / 32 = 2
  // words, so 8 bytes with 3 of padding.
  const std::size_t stride = ((width * s.bitCount + 31) / 32) * 4;
  std::vector<std::uint8_t> bits(stride * s.rows.size(), 0);
  for (std::size_t r = 0; r < s.rows.size(); ++r) {
    // Without topDown the last row comes first in memory: of two rows, row 0 is stored at 1.
    const std::size_t stored = s.topDown ? r : s.rows.size() - 1 - r;
    std::uint8_t* row = bits.data() + stored * stride;
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint32_t v = s.rows[r][x];
      if (s.bitCount >= 24) {
        const std::size_t bytes = s.bitCount / 8;
        // Blue comes first. At 32 bits the fourth byte is left zero, though Expected still asks
        // for an opaque pixel.
        row[x * bytes] = static_cast<std::uint8_t>(v);
        row[x * bytes + 1] = static_cast<std::uint8_t>(v >> 8);
        row[x * bytes + 2] = static_cast<std::uint8_t>(v >> 16);
      } else {
        const std::size_t bit = x * s.bitCount;
        // The leftmost pixel takes the highest bits. At 4 bits, pixel 0 shifts by 4 and pixel 1 by
        // 0; at 1 bit, pixel 8 opens the second byte with a shift of 7. The OR relies on zeroed
        // bytes and on indexes that fit the depth.
        row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - s.bitCount - bit % 8));
      }
    }
  }
  return bits;
}

std::uint32_t Expected(const Spec& s, std::uint32_t v) {
  if (s.bitCount >= 24) return 0xFF000000u | v;
  // An index past the table is opaque black, as index 5 is in the case with two colours.
  return 0xFF000000u | (v < s.palette.size() ? s.palette[v] : 0);
}

// The step is odd, so up to 256 entries stay distinct even after the mask, and a wrong index shows
// as a wrong colour. Entry 1 is 0x112233.
std::vector<std::uint32_t> Palette(int n) {
  std::vector<std::uint32_t> p;
  p.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    p.push_back(static_cast<std::uint32_t>((i * 0x010203 + 0x102030) & 0xFFFFFF));
  return p;
}

TEST(Dib, DecodesEverySupportedDepthAndHeader) {
  const Spec specs[] = {
      {"1 bit", 40, 1, false, {0x000000, 0xFFFFFF}, {{1, 0, 1}, {0, 1, 1}}},
      {"1 bit, 9 wide",
       40,
       1,
       false,
       {0x000000, 0xFFFFFF},
       {{1, 0, 1, 1, 0, 0, 1, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 1, 0}}},
      {"4 bits", 40, 4, false, Palette(16), {{1, 15, 2}, {3, 0, 14}}},
      {"8 bits, padded rows", 40, 8, false, Palette(256), {{0, 255, 7, 128, 9}, {1, 2, 3, 4, 5}}},
      {"8 bits, short table", 40, 8, false, Palette(2), {{0, 1, 5}}, 2},
      {"24 bits", 40, 24, false, {}, {{0xFF0000, 0x00FF00, 0x0000FF}, {0x123456, 0, 0xFFFFFF}}},
      {"24 bits, top-down", 40, 24, true, {}, {{0xFF0000, 0x00FF00}, {0x0000FF, 0xABCDEF}}},
      {"32 bits", 40, 32, false, {}, {{0x010203, 0x040506}, {0x070809, 0x0A0B0C}}},
      {"core, 8 bits", 12, 8, false, Palette(256), {{3, 4, 5}, {250, 0, 1}}},
      {"core, 24 bits", 12, 24, false, {}, {{0x102030, 0x405060}}},
  };
  for (const Spec& s : specs) {
    SCOPED_TRACE(s.name);
    const std::vector<std::uint8_t> info = MakeInfo(s);
    const std::vector<std::uint8_t> bits = MakeBits(s);
    DibImage image;
    // A successful call must also clear an error left from before.
    std::string error = "stale";
    ASSERT_TRUE(DecodeDib(info.data(), info.size(), bits.data(), bits.size(), image, error))
        << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(image.topDown, s.topDown);
    // The sizes are asserted because the loops below index the Spec's rows by them.
    ASSERT_EQ(image.width, static_cast<int>(s.rows[0].size()));
    ASSERT_EQ(image.height, static_cast<int>(s.rows.size()));
    // Decoded rows run from the top without padding, whichever way they were stored.
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        EXPECT_EQ(image.pixels[y * image.width + x], Expected(s, s.rows[y][x]))
            << "at " << x << ", " << y;
  }
}

TEST(Dib, RefusesMalformedHeadersAndShortBuffers) {
  // Three 8-bit pixels fill a 4-byte row, so the good buffers are 40 + 4 * 256 = 1064 and 8 bytes
  // long.
  const Spec base{"8 bits", 40, 8, false, Palette(256), {{1, 2, 3}, {4, 5, 6}}};
  const std::vector<std::uint8_t> goodInfo = MakeInfo(base);
  const std::vector<std::uint8_t> goodBits = MakeBits(base);
  struct Case {
    const char* name;
    std::size_t at;  // where to write value into the header (or none)
    std::uint32_t value;
    int bytes;
    std::size_t infoSize;
    std::size_t bitsSize;
    const char* reason;
  };
  const std::size_t n = goodInfo.size();
  const std::size_t none = ~std::size_t{0};
  // With colorsUsed at zero all 256 colours are needed, so 255 entries are one too few. The height
  // 0x80000000 is the lowest int, whose negation does not fit an int.
  const Case cases[] = {
      {"no room for the header size", none, 0, 0, 3, goodBits.size(), "no header"},
      {"header cut short", none, 0, 0, 39, goodBits.size(), "header is cut short"},
      {"an OS/2 header of 16 bytes", 0, 16, 4, n, goodBits.size(), "16 bytes"},
      {"run-length encoded", 16, 1, 4, n, goodBits.size(), "Compressed"},
      {"16 bits per pixel", 14, 16, 2, n, goodBits.size(), "16 bits per pixel"},
      {"no width", 4, 0, 4, n, goodBits.size(), "no pixels"},
      {"negative width", 4, 0xFFFFFFFF, 4, n, goodBits.size(), "no pixels"},
      {"no height", 8, 0, 4, n, goodBits.size(), "no pixels"},
      {"two planes", 12, 2, 2, n, goodBits.size(), "one plane"},
      {"colour table cut short", none, 0, 0, 40 + 4 * 255, goodBits.size(), "colour table"},
      {"more colours used than the file holds", 32, 300, 4, 40 + 4 * 255, goodBits.size(),
       "colour table"},
      {"pixels cut short", none, 0, 0, n, goodBits.size() - 1, "pixels"},
      {"huge, with a small buffer", 4, 1u << 15, 4, n, goodBits.size(), "too large"},
      {"taller than an int", 8, 0x80000000u, 4, n, goodBits.size(), "too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> info = goodInfo;
    if (c.at != none) PutLE(info, c.at, c.value, c.bytes);
    // A case patches one field, but this one needs two: 32768 by 32768 makes 2^30 pixels.
    // Comparing with a std::string compares the characters, not the pointers.
    if (c.name == std::string("huge, with a small buffer")) PutLE(info, 8, 1u << 15, 4);
    // Copies of exactly the sizes given, so that a read beyond them is caught by
    // the sanitizers.
    std::vector<std::uint8_t> infoCopy(info.begin(),
                                       info.begin() + static_cast<std::ptrdiff_t>(c.infoSize));
    std::vector<std::uint8_t> bitsCopy(goodBits.begin(),
                                       goodBits.begin() + static_cast<std::ptrdiff_t>(c.bitsSize));
    DibImage image;
    // A refusal must reset the image, so it starts with a width that would show if it were left
    // alone.
    image.width = 99;
    std::string error;
    EXPECT_FALSE(DecodeDib(infoCopy.data(), infoCopy.size(), bitsCopy.data(), bitsCopy.size(),
                           image, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.pixels.empty());
  }
  DibImage image;
  std::string error;
  // Missing buffers are refused too, first both of them and then the pixels alone behind a valid
  // header.
  EXPECT_FALSE(DecodeDib(nullptr, 0, nullptr, 0, image, error));
  EXPECT_FALSE(DecodeDib(goodInfo.data(), goodInfo.size(), nullptr, 0, image, error));
}

}  // namespace
