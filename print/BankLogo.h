#pragma once
// The bank's identity and legal wording on page 1 of both statements: its logo
// from "Banklogo.bmp" beside the program (or, when no logo can be drawn, its
// name from "BankName.txt"), and the legal text from "NuvLegal.txt" above the
// signature and date lines (SignatureBlock.h draws them).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

class CDC;
struct PageContext;

// Where a print run finds the bank's logo and name.
struct BankFiles {
  std::string logoPath;
  std::string namePath;
};
// The bank's files in folder (ending with '/'); the application takes the
// program folder once, at start-up.
BankFiles BankFilesIn(const std::string& folder);

// The largest logo file that is read. A logo fills a box under 3 x 1 inches,
// yet even a whole letter page at 600 dpi in 24-bit colour (5100 x 6600 x 3)
// is about 100 MB: 256 MiB is two and a half times that, room for any picture
// meant as a logo, while a huge or hostile file is refused before it is read.
constexpr std::uintmax_t kMaxLogoFileBytes = std::uintmax_t{256} << 20;

// The whole file, when it looks like a bitmap file: at most kMaxLogoFileBytes,
// at least the file header and the size of the bitmap header, "BM", and its
// size field matching. Nothing when there is not the memory to hold it.
std::optional<std::vector<std::uint8_t>> LoadBitmapFile(const std::string& path);

// A print run's bank files, with the logo file read at most once, at its
// first draw: a print job holds one and hands it to its pages in their
// PageContext, so that all its pages and every repaint of a preview draw from
// that one read.
class CBankLogoRead {
 public:
  explicit CBankLogoRead(BankFiles files) : m_files(std::move(files)) {}
  CBankLogoRead(const CBankLogoRead&) = delete;
  CBankLogoRead& operator=(const CBankLogoRead&) = delete;

  const BankFiles& Files() const { return m_files; }
  // The logo file as LoadBitmapFile gives it, read on the first call.
  const std::optional<std::vector<std::uint8_t>>& File();

 private:
  BankFiles m_files;
  bool m_bRead = false;
  std::optional<std::vector<std::uint8_t>> m_file;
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
std::string ReadBankName(const BankFiles& files);

// The logo of page.bank, fitted into the box keeping its proportions, or the
// bank's name centred in the box; a page without bank files shows
// "Wortholio". The filled page asks the DC to stretch bitmaps; the blank page
// also asks it to copy them.
void DrawLogo(CDC* pDC, const PageContext& page, RECT logoBox);
void DrawBlankLogo(CDC* pDC, const PageContext& page, RECT logoBox);

// The legal text from "NuvLegal.txt" as one paragraph (line breaks as
// blanks); false when the file cannot be read.
bool ReadLegalText(std::string& text);
