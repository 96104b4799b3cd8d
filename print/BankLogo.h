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

// The whole file, when it looks like a bitmap file: at least the file header
// and the size of the bitmap header, "BM", and its size field matching.
std::optional<std::vector<std::uint8_t>> LoadBitmapFile(const std::string& path);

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
