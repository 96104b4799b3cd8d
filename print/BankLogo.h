#pragma once
// The bank's identity and legal wording on page 1 of both statements: its logo
// from "Banklogo.bmp" beside the program (or, when no logo can be drawn, its
// name from "BankName.txt"), and the legal text from "NuvLegal.txt" above the
// signature and date lines (SignatureBlock.h draws them).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CDC;

// The logo and bank-name files; empty until InitBankFilePaths, and then read
// from the program folder as it is at that moment.
extern std::string g_szBankLogoPath;
extern std::string g_szBankNamePath;
// Builds both paths from the program folder; the application calls it at start-up.
void InitBankFilePaths();
// The set path, or the file in the program folder when none is set.
std::string BankLogoPath();
std::string BankNamePath();

// The largest logo file that is read. A logo fills a box under 3 x 1 inches,
// yet even a whole letter page at 600 dpi in 24-bit colour (5100 x 6600 x 3)
// is about 100 MB: 256 MiB is two and a half times that, room for any picture
// meant as a logo, while a huge or hostile file is refused before it is read.
constexpr std::uintmax_t kMaxLogoFileBytes = std::uintmax_t{256} << 20;

// The whole file, when it looks like a bitmap file: at most kMaxLogoFileBytes,
// at least the file header and the size of the bitmap header, "BM", and its
// size field matching. Nothing when there is not the memory to hold it.
std::optional<std::vector<std::uint8_t>> LoadBitmapFile(const std::string& path);

// While one lives, the logo file is read at most once, at its first draw: a
// print job holds one, so that all its pages and every repaint of a preview
// draw from that one read.
class CBankLogoRead {
 public:
  CBankLogoRead();
  ~CBankLogoRead();
  CBankLogoRead(const CBankLogoRead&) = delete;
  CBankLogoRead& operator=(const CBankLogoRead&) = delete;

  // The logo file as LoadBitmapFile gives it, read on the first call.
  const std::optional<std::vector<std::uint8_t>>& File();
  // The one of the print in progress, or null.
  static CBankLogoRead* Current();

 private:
  bool m_bRead = false;
  std::optional<std::vector<std::uint8_t>> m_file;
  CBankLogoRead* m_pPrevious;
};

// What a checked bitmap file holds, as offsets into it.
struct LogoBitmap {
  int width = 0;
  int height = 0;  // the magnitude; a top-down bitmap counts the same
  std::size_t pixelOffset = 0;
};
// Checks every part of a loaded file that drawing it would read: the headers,
// a positive width, a height other than 0 and the most negative value, a bit
// count that can be drawn, the colour table and the pixels inside the file.
bool CheckBitmapFile(const std::vector<std::uint8_t>& file, LogoBitmap& bitmap);

// The first 127 characters of the bank-name file (line breaks as line feeds),
// or "Wortholio" when the file cannot be opened.
std::string ReadBankName();

// The logo, fitted into the box keeping its proportions, or the bank's name
// centred in the box. The filled page asks the DC to stretch bitmaps; the
// blank page also asks it to copy them.
void DrawLogo(CDC* pDC, RECT logoBox, int U);
void DrawBlankLogo(CDC* pDC, RECT logoBox, int U);

// The legal text from "NuvLegal.txt" as one paragraph (line breaks as
// blanks); false when the file cannot be read.
bool ReadLegalText(std::string& text);
