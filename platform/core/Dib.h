#pragma once
// Decoding of device-independent bitmaps, the pixels a bitmap file holds after
// its 14-byte file header. A backend draws StretchDIBits from the result.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DibImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, top row first, width x height
  bool topDown = false;               // how the file stored its rows
};

// Larger bitmaps are refused rather than decoded (64 MB of pixels).
constexpr std::int64_t kMaxDibPixels = std::int64_t{1} << 24;

// Decodes the bitmap whose header (BITMAPCOREHEADER, or BITMAPINFOHEADER and
// its later extensions) and colour table start at info, with the pixel rows at
// bits. Supports 1, 4 and 8 bits per pixel with a colour table, and 24 and
// 32 bits, uncompressed, bottom-up or top-down. Nothing outside the two buffers
// is read. On failure returns false and says why in error; image is then empty.
bool DecodeDib(const void* info, std::size_t infoSize, const void* bits, std::size_t bitsSize,
               DibImage& image, std::string& error);
