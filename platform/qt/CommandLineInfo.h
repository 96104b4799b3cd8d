#pragma once
// The command line as the class library reads it: a file to open, or a print
// command with its file (and printer).
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CCommandLineInfo {
 public:
  enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileNothing };

  // One parameter; bFlag when it was given as /x or -x (without that prefix).
  virtual void ParseParam(const std::string& param, BOOL bFlag, BOOL bLast);
  virtual ~CCommandLineInfo() = default;

  int m_nShellCommand = FileNew;
  std::string m_strFileName;
  std::string m_strPrinterName;

 private:
  void ParseParamFlag(const std::string& flag);
  void ParseParamNotFlag(const std::string& param);
  void ParseLast(BOOL bLast);
};

// Feeds every argument after the program name to ParseParam. Only the print
// flags count as flags: an absolute path such as /home/a.fis is a file name.
void ParseCommandLineArguments(const std::vector<std::string>& args, CCommandLineInfo& info);
