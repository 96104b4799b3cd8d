// The program's text files ("PerQuest.txt", "NuvLegal.txt", "BankName.txt")
// are read only from regular files and only up to a bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/TextFile.h"
#include "tests/support/TempFolder.h"

namespace {
// Things a text file's name can stand for besides a file: each is refused at
// once (a pipe without a writer or /dev/zero would block or never end).
class SpecialFiles : public ::testing::Test {
 protected:
  TempFolder folder;
  const std::vector<std::string> kinds = folder.MakeSpecialFiles();
};

TEST(ReadTextFile, Table) {
  TempFolder folder;
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t capacity;
    bool ok;
    std::string text;
  } cases[] = {
      {"crlf", "Bank\r\nof Tests\r\n", 100, true, "Bank\nof Tests\n"},
      {"lone-cr", "a\rb", 100, true, "a\rb"},
      {"exact", "12345", 5, true, "12345"},
      {"too-large", "123456", 5, false, ""},
      {"empty", "", 10, true, ""},
  };
  for (const Case& c : cases) {
    std::string text = "old";
    EXPECT_EQ(ReadTextFile(folder.Write(c.name, c.bytes), text, c.capacity), c.ok) << c.name;
    EXPECT_EQ(text, c.text) << c.name;
  }
  std::string text;
  EXPECT_FALSE(ReadTextFile(folder.File("missing.txt"), text, 100));
}

TEST(ReadTextFileHead, ReadsTheStartOfTheFileInTextMode) {
  TempFolder folder;
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t maxChars;
    std::string text;
  } cases[] = {
      {"shorter", "Bank\r\nof Tests", 100, "Bank\nof Tests"},
      // The bound counts characters as text mode delivers them.
      {"cut", "ab\r\ncd\r\nef", 5, "ab\ncd"},
      {"exact", "12345", 5, "12345"},
      {"empty", "", 5, ""},
  };
  for (const Case& c : cases) {
    std::string text = "old";
    EXPECT_TRUE(ReadTextFileHead(folder.Write(c.name, c.bytes), text, c.maxChars)) << c.name;
    EXPECT_EQ(text, c.text) << c.name;
  }
}

TEST(ReadTextFileHead, AHugeFileIsReadOnlyUpToTheBound) {
  TempFolder folder;
  const std::string path = folder.Write("huge.txt", "Start of the text");
  std::filesystem::resize_file(path, std::uintmax_t{1} << 40);  // sparse, a terabyte
  std::string text;
  ASSERT_TRUE(ReadTextFileHead(path, text, std::size_t{64} * 1024));
  EXPECT_EQ(text.size(), 64u * 1024);
  EXPECT_EQ(text.substr(0, 17), "Start of the text");
}

TEST_F(SpecialFiles, AreNotRead) {
  for (const std::string& kind : kinds) {
    SCOPED_TRACE(kind);
    std::string text = "old";
    EXPECT_FALSE(ReadTextFileHead(folder.File(kind), text, 100));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(ReadTextFile(folder.File(kind), text, 100));
  }
}
}  // namespace
