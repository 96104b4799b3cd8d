/*
 * Turns an uncompressed bitmap held in memory into opaque 32-bit pixels with the top row first.
 * The decoder reads the header, checks its values, loads a colour table for depths up to 8 bits,
 * and then converts the rows. Sizes are checked against the two buffers before the bytes they
 * cover are read, so the order of the checks matters. Each refusal goes through one helper, which
 * leaves an empty image and a reason.
 */
#include "platform/core/Dib.h"

namespace {

// Builds the value byte by byte, lowest first, so neither the alignment of p nor the byte order of
// the machine matters: 28 00 00 00 gives 40. At most 4 bytes fit the result.
std::uint32_t ReadLE(const std::uint8_t* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return v;
}

std::uint32_t Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return 0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

bool Fail(std::string& error, DibImage& image, const std::string& why) {
  error = why;
  image = DibImage();
  return false;
}

}  // namespace

bool DecodeDib(const void* info, std::size_t infoSize, const void* bits, std::size_t bitsSize,
               DibImage& image, std::string& error) {
  const auto* hdr = static_cast<const std::uint8_t*>(info);
  const auto* px = static_cast<const std::uint8_t*>(bits);
  if (hdr == nullptr || infoSize < 4) return Fail(error, image, "The bitmap has no header.");
  const std::uint32_t headerSize = ReadLE(hdr, 4);

  std::int64_t width = 0;
  std::int64_t height = 0;  // negative: rows stored top-down
  std::uint32_t planes = 0;
  std::uint32_t bitCount = 0;
  std::uint32_t colorsUsed = 0;
  std::size_t entrySize = 4;  // RGBQUAD; the core header's table holds RGBTRIPLEs
  if (headerSize == 12) {
    if (infoSize < 12) return Fail(error, image, "The bitmap header is cut short.");
    width = ReadLE(hdr + 4, 2);
    height = ReadLE(hdr + 6, 2);
    planes = ReadLE(hdr + 8, 2);
    bitCount = ReadLE(hdr + 10, 2);
    entrySize = 3;
  } else if (headerSize >= 40) {
    if (infoSize < headerSize) return Fail(error, image, "The bitmap header is cut short.");
    width = static_cast<std::int32_t>(ReadLE(hdr + 4, 4));
    height = static_cast<std::int32_t>(ReadLE(hdr + 8, 4));
    planes = ReadLE(hdr + 12, 2);
    bitCount = ReadLE(hdr + 14, 2);
    if (ReadLE(hdr + 16, 4) != 0)
      return Fail(error, image, "Compressed bitmaps are not supported.");
    colorsUsed = ReadLE(hdr + 32, 4);
  } else {
    return Fail(error, image,
                "The bitmap header of " + std::to_string(headerSize) + " bytes is not supported.");
  }

  const bool topDown = height < 0;
  // Held in 64 bits, so even the lowest 32-bit height, -2147483648, can be negated without
  // overflow.
  if (topDown) height = -height;
  if (width <= 0 || height <= 0) return Fail(error, image, "The bitmap has no pixels.");
  if (planes != 1) return Fail(error, image, "The bitmap must have one plane.");
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)
    return Fail(error, image,
                "Bitmaps of " + std::to_string(bitCount) + " bits per pixel are not supported.");
  if (width * height > kMaxDibPixels) return Fail(error, image, "The bitmap is too large.");

  std::vector<std::uint32_t> palette;
  if (bitCount <= 8) {
    const std::uint32_t maxColors = 1u << bitCount;
    // Zero means a full table, and a larger count is cut to what the depth can index. With 4 bits
    // and a count of 0, n is 16, so a 40-byte header needs 40 + 16 * 4 = 104 bytes of info.
    std::uint32_t n = (colorsUsed == 0 || colorsUsed > maxColors) ? maxColors : colorsUsed;
    if (static_cast<std::uint64_t>(headerSize) + std::uint64_t{n} * entrySize > infoSize)
      return Fail(error, image, "The colour table of the bitmap is cut short.");
    const std::uint8_t* table = hdr + headerSize;
    for (std::uint32_t i = 0; i < n; ++i) {
      const std::uint8_t* e = table + i * entrySize;
      palette.push_back(Rgb(e[2], e[1], e[0]));
    }
  }

  // Rows are padded to a multiple of 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 =
  // 8 words, so 32 bytes of which 30 hold pixels.
  const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bitCount + 31) / 32) * 4;
  if (px == nullptr || stride * static_cast<std::uint64_t>(height) > bitsSize)
    return Fail(error, image, "The pixels of the bitmap are cut short.");

  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.topDown = topDown;
  image.pixels.assign(static_cast<std::size_t>(width * height), 0xFF000000u);
  for (std::int64_t row = 0; row < height; ++row) {
    const std::uint8_t* src = px + stride * static_cast<std::uint64_t>(row);
    // A bottom-up bitmap stores its last row first: with height 3, stored row 0 goes to y = 2.
    const std::int64_t y = topDown ? row : height - 1 - row;
    std::uint32_t* dst = image.pixels.data() + y * width;
    for (std::int64_t x = 0; x < width; ++x) {
      switch (bitCount) {
        case 24:
          dst[x] = Rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
          break;
        case 32:
          // The fourth source byte is ignored; Rgb sets the alpha to 0xFF.
          dst[x] = Rgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
          break;
        default: {
          // Indexed: the leftmost pixel sits in the high bits of its byte.
          const std::uint64_t bit = static_cast<std::uint64_t>(x) * bitCount;
          // For 4 bits and x = 3, bit is 12: byte 1, shift 8 - 4 - 4 = 0, so the low half of that
          // byte is the index.
          const unsigned shift = 8 - bitCount - static_cast<unsigned>(bit % 8);
          const std::uint32_t index = (src[bit / 8] >> shift) & ((1u << bitCount) - 1);
          // An index beyond the table draws black.
          dst[x] = index < palette.size() ? palette[index] : Rgb(0, 0, 0);
        }
      }
    }
  }
  error.clear();
  return true;
}
