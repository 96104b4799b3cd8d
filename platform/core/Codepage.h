#pragma once
// Texts inside the document and its files are Windows-1252; the desktop speaks UTF-8.
#include <string>

std::string Cp1252ToUtf8(const std::string& cp1252);
// Characters that Windows-1252 has no place for become '?'.
std::string Utf8ToCp1252(const std::string& utf8);
std::string Utf16ToCp1252(const std::u16string& utf16);
// Whether Windows-1252 holds the character (its five unassigned bytes count as
// their C1 controls, as Windows reads them).
bool IsCp1252Character(char32_t u);
