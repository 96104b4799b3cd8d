/*
 * Reduces the arguments to one command, a file name and a printer name, gathered in a
 * CCommandLineInfo. Arguments pass through ParseParam in order, and the fields already set decide
 * what a name means. The last argument settles whether a bare file name means open.
 */
#include "platform/qt/CommandLineInfo.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Lower(std::string s) {
  // std::tolower is undefined for negative values other than EOF, hence the unsigned char
  // parameter.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool IsPrintFlag(const std::string& arg) {
  if (arg.size() < 2 || (arg[0] != '/' && arg[0] != '-')) return false;
  std::string flag = Lower(arg.substr(1));
  return flag == "p" || flag == "pt";
}
}  // namespace

void CCommandLineInfo::ParseParam(const std::string& param, BOOL bFlag, BOOL bLast) {
  if (bFlag)
    ParseParamFlag(param);
  else
    ParseParamNotFlag(param);
  ParseLast(bLast);
}

void CCommandLineInfo::ParseParamFlag(const std::string& flag) {
  std::string f = Lower(flag);
  if (f == "pt") {
    m_nShellCommand = FilePrintTo;
  } else if (f == "p") {
    m_nShellCommand = FilePrint;
  }
}

void CCommandLineInfo::ParseParamNotFlag(const std::string& param) {
  if (m_strFileName.empty()) {
    m_strFileName = param;
  } else if (m_nShellCommand == FilePrintTo && m_strPrinterName.empty()) {
    // Reached only when pt came earlier and the file is known; other extra names are dropped.
    m_strPrinterName = param;
  }
}

void CCommandLineInfo::ParseLast(BOOL bLast) {
  // With a.fis alone the command becomes FileOpen; with /p a.fis it stays FilePrint.
  if (bLast && m_nShellCommand == FileNew && !m_strFileName.empty()) m_nShellCommand = FileOpen;
}

void ParseCommandLineArguments(const std::vector<std::string>& args, CCommandLineInfo& info) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    BOOL bLast = i + 1 == args.size();
    if (IsPrintFlag(arg))
      info.ParseParam(arg.substr(1), TRUE, bLast);
    else
      info.ParseParam(arg, FALSE, bLast);
  }
}
