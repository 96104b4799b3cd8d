#pragma once
// The program's version information. It is compiled in (the project version),
// in the layout of the original version resource.
#include <cstdint>
#include <string>

#include "platform/core/WinTypes.h"

struct VS_FIXEDFILEINFO {
  std::uint32_t dwSignature;
  std::uint32_t dwStrucVersion;
  std::uint32_t dwFileVersionMS;
  std::uint32_t dwFileVersionLS;
  std::uint32_t dwProductVersionMS;
  std::uint32_t dwProductVersionLS;
  std::uint32_t dwFileFlagsMask;
  std::uint32_t dwFileFlags;
  std::uint32_t dwFileOS;
  std::uint32_t dwFileType;
  std::uint32_t dwFileSubtype;
  std::uint32_t dwFileDateMS;
  std::uint32_t dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

constexpr std::uint32_t VS_FFI_SIGNATURE = 0xFEEF04BD;

class CVersionInfo {
 public:
  // The version of the named module: an empty name or the program's own name
  // ("Wortholio.exe" or "wortholio", in any case). FALSE for any other module.
  BOOL Load(const std::string& moduleName);

  VS_FIXEDFILEINFO m_fixedInfo{};
  std::uint16_t m_wLanguage = 0;
  std::uint16_t m_wCodePage = 1252;
};

// "Version:  1.40 Release 14 Build 1", or "Error Retrieving Version Info.".
std::string VersionText(const std::string& moduleName);
