/*
 * Loads the bank's logo and name, checks the bitmap's bytes, and draws one or the other into a box
 * on the page. LoadBitmapFile brings the logo into memory, CBankLogoRead keeps the result for
 * later draws, and DrawLogoInBox passes it through CheckBitmapFile, whose size and pixel offset
 * then feed StretchDIBits. When a step on that path yields no picture, control falls through to
 * the bank's name. The legal text takes a path of its own and is only read here, not drawn.
 */
#include "print/BankLogo.h"

#include <cstdio>
#include <filesystem>
#include <limits>
#include <new>
#include <system_error>

#include "document/Formatting.h"
#include "platform/core/Dib.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/TextFile.h"
#include "print/DrawingPrimitives.h"
#include "print/PageContext.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kBankNameChars = 127;
// What stands for the bank's name when there is none to read.
constexpr const char* kNoBankName = "Wortholio";
// Far more than the legal box can show at any size; a huge file is not read whole.
constexpr std::size_t kLegalTextChars = std::size_t{64} * 1024;

// Puts the value together byte by byte, lowest first, so alignment does not matter: the bytes 36
// 04 (hex) give 0x36 | 0x04 << 8 = 1078. Nothing here compares at + bytes with the size, so
// callers must have done that, and bytes may not exceed 4.
std::uint32_t ReadLE(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return v;
}

// The error_code overload does not throw for a path that cannot be queried; such a path simply
// counts as no regular file.
bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

void DrawLogoInBox(CDC* pDC, const PageContext& page, RECT box, int neededCaps) {
  const int U = page.U;
  // Fetched before the logo is tried, so that each way out of the branch below has its text ready.
  const std::string name = page.bank != nullptr ? ReadBankName(page.bank->Files()) : kNoBankName;
  // The masked value is compared with neededCaps itself, because a device with only one of two
  // required bits must not pass.
  if (page.bank != nullptr &&
      (pDC->GetAttribDC()->GetDeviceCaps(RASTERCAPS) & neededCaps) == neededCaps) {
    const std::optional<std::vector<std::uint8_t>>& file = page.bank->File();
    LogoBitmap bmp;
    if (file && CheckBitmapFile(*file, bmp)) {
      // Full height is tried first. In a box of 300 x 90, a 200 x 100 bitmap has a = 2 and w =
      // 180, so it fits at full height; a 400 x 100 one has a = 4 and w = 360, so it takes the
      // full width and a height of 75. Spare room is left at the right or the bottom.
      const double a = static_cast<double>(bmp.width) / bmp.height;
      const int bw = box.right - box.left;
      const int bh = box.bottom - box.top;
      const double w = bh * a;
      RECT image = w <= bw ? RECT{box.left, box.top, box.left + static_cast<int>(w), box.bottom}
                           : RECT{box.left, box.top, box.right, box.top + static_cast<int>(bw / a)};
      const std::vector<std::uint8_t>& f = *file;
      const int oldMode = pDC->SetStretchBltMode(COLORONCOLOR);
      const int drawn = pDC->StretchDIBits(
          image.left, image.top, image.right - image.left, image.bottom - image.top, 0, 0,
          bmp.width, bmp.height, f.data() + bmp.pixelOffset, f.size() - bmp.pixelOffset,
          f.data() + kFileHeaderSize, f.size() - kFileHeaderSize, DIB_RGB_COLORS, SRCCOPY);
      // The DC goes on to draw the rest of the page, so its earlier stretch mode is put back
      // before either way out.
      pDC->SetStretchBltMode(oldMode);
      // A logo squeezed to nothing by its proportions leaves the bank unnamed otherwise.
      if (drawn > 0) return;
    }
  }
  DrawCellText(pDC, 18, box.left, box.top, box.right, box.bottom, name, TRUE, U, FALSE, TRUE,
               CELLALIGN_CENTER);
}

}  // namespace

BankFiles BankFilesIn(const std::string& folder) {
  return BankFiles{folder + "Banklogo.bmp", folder + "BankName.txt"};
}

std::optional<std::vector<std::uint8_t>> LoadBitmapFile(const std::string& path) {
  if (!IsRegularFile(path)) return std::nullopt;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxLogoFileBytes) return std::nullopt;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  try {
    bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    std::fclose(f);
    return std::nullopt;
  }
  // An empty vector may have a null data pointer, so fread is skipped for it; the minimum size
  // test then turns the file away.
  const std::size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  // A file that shrank after its size was taken gives a short read and is refused. The minimum of
  // 18 bytes also keeps the signature and size field reads on the next line inside the vector.
  if (got != bytes.size() || bytes.size() < kFileHeaderSize + 4) return std::nullopt;
  if (bytes[0] != 'B' || bytes[1] != 'M' || ReadLE(bytes, 2, 4) != bytes.size())
    return std::nullopt;
  return bytes;
}

const std::optional<std::vector<std::uint8_t>>& CBankLogoRead::File() {
  // The flag is set after a failed load too, so a missing logo is remembered as nullopt and not
  // looked for again.
  if (!m_bRead) {
    m_file = LoadBitmapFile(m_files.logoPath);
    m_bRead = true;
  }
  return m_file;
}

// Offsets and sizes are added up in 64 bits, where the file's 32-bit fields cannot wrap them. The
// bitmap argument is written only on success.
bool CheckBitmapFile(const std::vector<std::uint8_t>& file, LogoBitmap& bitmap) {
  const std::uint64_t n = file.size();
  if (n < kFileHeaderSize + 4) return false;
  const std::uint64_t headerSize = ReadLE(file, kFileHeaderSize, 4);
  if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize) return false;
  // From here on the fixed offsets can be read unchecked: the furthest, h + 32 with 4 bytes, ends
  // at 50, within the 54 bytes a 40-byte header guarantees.
  if (kFileHeaderSize + headerSize > n) return false;

  const std::size_t h = kFileHeaderSize;
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t planes = 0;
  std::uint32_t bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  std::uint64_t entrySize = 4;
  // This short header has 16-bit sizes and 3-byte colour entries, and no compression or colour
  // count, so those two stay 0.
  if (headerSize == kCoreHeaderSize) {
    width = ReadLE(file, h + 4, 2);
    height = ReadLE(file, h + 6, 2);
    planes = ReadLE(file, h + 8, 2);
    bitCount = ReadLE(file, h + 10, 2);
    entrySize = 3;
  } else {
    width = static_cast<std::int32_t>(ReadLE(file, h + 4, 4));
    const auto rawHeight = static_cast<std::int32_t>(ReadLE(file, h + 8, 4));
    if (rawHeight == std::numeric_limits<std::int32_t>::min()) return false;
    height = rawHeight < 0 ? -std::int64_t{rawHeight} : rawHeight;
    planes = ReadLE(file, h + 12, 2);
    bitCount = ReadLE(file, h + 14, 2);
    compression = ReadLE(file, h + 16, 4);
    colorsUsed = ReadLE(file, h + 32, 4);
  }
  if (width <= 0 || height <= 0 || planes != 1 || compression != 0) return false;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)
    return false;
  if (width * height > kMaxDibPixels) return false;

  std::uint64_t tableEnd = kFileHeaderSize + headerSize;
  if (bitCount <= 8) {
    // A count of 0 means the full table. For 8 bits that is 256 entries of 4 bytes, so after a
    // 40-byte header the table ends at 14 + 40 + 1024 = 1078.
    const std::uint32_t maxColors = 1u << bitCount;
    const std::uint32_t colors =
        (colorsUsed == 0 || colorsUsed > maxColors) ? maxColors : colorsUsed;
    tableEnd += std::uint64_t{colors} * entrySize;
  }
  const std::uint64_t pixelOffset = ReadLE(file, 10, 4);
  // Rows are padded to whole 32-bit units: 10 pixels of 24 bits are 240 bits, and (240 + 31) / 32
  // * 4 gives 32 bytes.
  const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bitCount + 31) / 32) * 4;
  // The offset must be compared with n before n - pixelOffset is formed, since that unsigned
  // difference would wrap for an offset past the end.
  if (tableEnd > pixelOffset || pixelOffset > n ||
      stride * static_cast<std::uint64_t>(height) > n - pixelOffset)
    return false;

  bitmap.width = static_cast<int>(width);
  bitmap.height = static_cast<int>(height);
  bitmap.pixelOffset = static_cast<std::size_t>(pixelOffset);
  return true;
}

bool ReadLegalText(std::string& text) {
  const std::string path = GetProgramFolder() + "NuvLegal.txt";
  if (!ReadTextFileHead(path, text, kLegalTextChars)) return false;
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return true;
}

std::string ReadBankName(const BankFiles& files) {
  std::string name;
  if (!ReadTextFileHead(files.namePath, name, kBankNameChars)) return kNoBankName;
  return name;
}

void DrawLogo(CDC* pDC, const PageContext& page, RECT logoBox) {
  if (pDC != nullptr) DrawLogoInBox(pDC, page, logoBox, RC_STRETCHDIB);
}

void DrawBlankLogo(CDC* pDC, const PageContext& page, RECT logoBox) {
  if (pDC != nullptr) DrawLogoInBox(pDC, page, logoBox, RC_BITBLT | RC_STRETCHDIB);
}
