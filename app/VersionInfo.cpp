/*
 * Fills a version record from the version numbers compiled into the program and formats it as the
 * text to show.
 */
#include "app/VersionInfo.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {
// Packs two 16-bit numbers into one value: 1 and 40 become 0x00010028.
constexpr std::uint32_t MakeLong(unsigned high, unsigned low) {
  return (static_cast<std::uint32_t>(high & 0xffff) << 16) | (low & 0xffff);
}

bool IsProgramModule(const std::string& name) {
  std::string lower = name;
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.empty() || lower == "wortholio" || lower == "wortholio.exe";
}
}  // namespace

BOOL CVersionInfo::Load(const std::string& moduleName) {
  m_wCodePage = 1252;
  // Cleared before the name check, so that a failed load leaves no version numbers from an earlier
  // one.
  m_fixedInfo = VS_FIXEDFILEINFO{};
  if (!IsProgramModule(moduleName)) return FALSE;

  m_fixedInfo.dwSignature = VS_FFI_SIGNATURE;
  m_fixedInfo.dwStrucVersion = 0x00010000;
  m_fixedInfo.dwFileVersionMS = MakeLong(WORTHO_VERSION_MAJOR, WORTHO_VERSION_MINOR);
  m_fixedInfo.dwFileVersionLS = MakeLong(WORTHO_VERSION_PATCH, WORTHO_VERSION_TWEAK);
  m_fixedInfo.dwProductVersionMS = m_fixedInfo.dwFileVersionMS;
  m_fixedInfo.dwProductVersionLS = m_fixedInfo.dwFileVersionLS;
  // English (United States), Unicode.
  m_wLanguage = 0x0409;
  m_wCodePage = 1200;
  return m_fixedInfo.dwSignature == VS_FFI_SIGNATURE;
}

std::string VersionText(const std::string& moduleName) {
  CVersionInfo info;
  if (!info.Load(moduleName)) return "Error Retrieving Version Info.";
  // Each number is at most 65535, so the longest text has 47 characters and fits. The shifts and
  // masks undo MakeLong: 0x00010028 prints as 1.40.
  char text[64];
  std::snprintf(text, sizeof text, "Version:  %u.%u Release %u Build %u",
                info.m_fixedInfo.dwFileVersionMS >> 16, info.m_fixedInfo.dwFileVersionMS & 0xffff,
                info.m_fixedInfo.dwFileVersionLS >> 16, info.m_fixedInfo.dwFileVersionLS & 0xffff);
  return text;
}
