// The layouts themselves are proven at compile time (document/RecordLayout.cpp);
// these are the rules of the fixed text fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "document/Records.h"

namespace {
TEST(TextField, Table) {
  struct Case {
    const char* name;
    std::string before;  // the field's ten bytes before the copy
    std::string text;    // copied in with SetFieldText
    std::string after;   // the ten bytes after it
    std::string read;    // FieldText of the field
  } cases[] = {
      {"width-1 characters", std::string(10, '\0'), "123456789", std::string("123456789\0", 10),
       "123456789"},
      {"cut to width-1", std::string(10, '\0'), "ABCDEFGHIJKLMN", std::string("ABCDEFGHI\0", 10),
       "ABCDEFGHI"},
      {"old text stays behind", std::string("NASDAQ\0\0\0\0", 10), "OTC",
       std::string("OTC\0AQ\0\0\0\0", 10), "OTC"},
      {"empty", std::string("NYSE\0\0\0\0\0\0", 10), "", std::string("\0YSE\0\0\0\0\0\0", 10), ""},
  };
  for (const Case& c : cases) {
    char field[10];
    std::memcpy(field, c.before.data(), 10);
    SetFieldText(field, c.text);
    EXPECT_EQ(std::string(field, 10), c.after) << c.name;
    EXPECT_EQ(FieldText(field), c.read) << c.name;
    EXPECT_EQ(FieldLength(field), c.read.size()) << c.name;
    EXPECT_EQ(FieldEmpty(field), c.read.empty()) << c.name;
  }
}

TEST(TextField, UnterminatedFieldIsReadToItsWidth) {
  Investment inv{};
  std::memcpy(inv.szExchange, "ABCDEFGHIJ", 10);
  std::strcpy(inv.szSymbol, "XYZ");
  EXPECT_EQ(FieldText(inv.szExchange), "ABCDEFGHIJ");
  EXPECT_EQ(FieldLength(inv.szExchange), 10u);
  EXPECT_FALSE(FieldEmpty(inv.szExchange));
}
}  // namespace
