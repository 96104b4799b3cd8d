/*
 * Builds a complete bitmap file in memory from a BmpSpec. MakeBmp sizes the buffer for headers,
 * palette and pixels first, then PutLE overwrites header fields in place.
 */
#pragma once
// Bitmap files made to measure, for the logo tests and the logo fuzzer's seeds.
#include <cstddef>
#include <cstdint>
#include <vector>

// A well-formed bitmap file; the fields are public so that a test can spoil one.
struct BmpSpec {
  std::int32_t width = 4;
  std::int32_t height = 2;  // negative: top-down
  int bitCount = 24;
  bool coreHeader = false;
  std::uint32_t colorsUsed = 0;
};

// Writes the low bytes of v, lowest first. b must already reach at + bytes, and bytes may not
// exceed 4, the width of v.
inline void PutLE(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline std::vector<std::uint8_t> MakeBmp(const BmpSpec& s) {
  const std::size_t header = s.coreHeader ? 12 : 40;
  const std::size_t entry = s.coreHeader ? 3 : 4;
  std::size_t colors = 0;
  // Zero colorsUsed means a full palette: 8 bits give 256 entries, which with the 40-byte header
  // put the pixels at 14 + 40 + 1024 = 1078.
  if (s.bitCount <= 8) colors = s.colorsUsed != 0 ? s.colorsUsed : (1u << s.bitCount);
  const std::size_t rows = static_cast<std::size_t>(s.height < 0 ? -s.height : s.height);
  // Rows are padded to 4 bytes: 5 pixels of 24 bits need 15 bytes and take 16.
  const std::size_t stride = ((static_cast<std::size_t>(s.width) * s.bitCount + 31) / 32) * 4;
  const std::size_t offset = 14 + header + colors * entry;
  // Palette and pixels keep this fill; only the headers are written below.
  std::vector<std::uint8_t> b(offset + stride * rows, 0x80);
  b[0] = 'B';
  b[1] = 'M';
  PutLE(b, 2, static_cast<std::uint32_t>(b.size()), 4);
  PutLE(b, 6, 0, 4);
  PutLE(b, 10, static_cast<std::uint32_t>(offset), 4);
  PutLE(b, 14, static_cast<std::uint32_t>(header), 4);
  if (s.coreHeader) {
    PutLE(b, 18, static_cast<std::uint32_t>(s.width), 2);
    PutLE(b, 20, static_cast<std::uint32_t>(s.height), 2);
    PutLE(b, 22, 1, 2);
    PutLE(b, 24, static_cast<std::uint32_t>(s.bitCount), 2);
  } else {
    PutLE(b, 18, static_cast<std::uint32_t>(s.width), 4);
    PutLE(b, 22, static_cast<std::uint32_t>(s.height), 4);
    PutLE(b, 26, 1, 2);
    PutLE(b, 28, static_cast<std::uint32_t>(s.bitCount), 2);
    PutLE(b, 30, 0, 4);
    PutLE(b, 34, static_cast<std::uint32_t>(stride * rows), 4);
    PutLE(b, 38, 3937, 4);
    PutLE(b, 42, 3937, 4);
    PutLE(b, 46, s.colorsUsed, 4);
    PutLE(b, 50, 0, 4);
  }
  return b;
}
