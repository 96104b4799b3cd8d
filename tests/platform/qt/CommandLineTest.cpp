#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/CommandLineInfo.h"

namespace {
TEST(CommandLineTest, ParsesFilesAndPrintCommands) {
  struct Case {
    std::vector<std::string> args;
    int command;
    std::string file;
    std::string printer;
  };
  const Case cases[] = {
      {{}, CCommandLineInfo::FileNew, "", ""},
      {{"Smith.fis"}, CCommandLineInfo::FileOpen, "Smith.fis", ""},
      // An absolute path is a file, not a flag.
      {{"/home/ann/Smith.fis"}, CCommandLineInfo::FileOpen, "/home/ann/Smith.fis", ""},
      {{"/p", "/home/ann/Smith.fis"}, CCommandLineInfo::FilePrint, "/home/ann/Smith.fis", ""},
      {{"-P", "a.fis"}, CCommandLineInfo::FilePrint, "a.fis", ""},
      {{"/pt", "a.fis", "Office Laser"}, CCommandLineInfo::FilePrintTo, "a.fis", "Office Laser"},
      {{"/PT", "a.fis"}, CCommandLineInfo::FilePrintTo, "a.fis", ""},
      // Only the first file counts; a second one is no printer for /p.
      {{"a.fis", "b.fis"}, CCommandLineInfo::FileOpen, "a.fis", ""},
      {{"/p", "a.fis", "b.fis"}, CCommandLineInfo::FilePrint, "a.fis", ""},
      // Flags this program does not know are file names like any other argument.
      {{"/dde"}, CCommandLineInfo::FileOpen, "/dde", ""},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    CCommandLineInfo info;
    ParseCommandLineArguments(c.args, info);
    EXPECT_EQ(info.m_nShellCommand, c.command);
    EXPECT_EQ(info.m_strFileName, c.file);
    EXPECT_EQ(info.m_strPrinterName, c.printer);
  }
}
}  // namespace
