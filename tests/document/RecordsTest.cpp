// The layouts themselves are proven at compile time (document/RecordLayout.cpp);
// these are the rules of the fixed text fields and the records' member tables.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>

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

// A record's table lists every member once, gaps included, in declaration
// order with nothing between them and nothing left after the last; so do the
// tables of the records inside it. A member left out of a table would be
// missing from fisdump and from the fixtures' junk.
template <class R>
void ExpectTableCoversRecord(std::set<std::string>& checked);

template <class T>
void ExpectTablesInside(std::set<std::string>& checked) {
  using E = std::remove_all_extents_t<T>;
  if constexpr (std::is_class_v<E>) ExpectTableCoversRecord<E>(checked);
}

template <class R>
void ExpectTableCoversRecord(std::set<std::string>& checked) {
  if (!checked.insert(typeid(R).name()).second) return;
  static const R r{};
  const auto* base = reinterpret_cast<const char*>(&r);
  std::size_t next = 0;
  std::set<std::string> names;
  R::ForEachMember([&](const auto& m) {
    const auto& value = r.*m.member;
    const auto at = static_cast<std::size_t>(reinterpret_cast<const char*>(&value) - base);
    EXPECT_EQ(at, next) << typeid(R).name() << ": " << m.name << " is not the next member";
    EXPECT_TRUE(names.insert(m.name).second) << typeid(R).name() << ": " << m.name << " twice";
    next = at + sizeof value;
    ExpectTablesInside<std::remove_cvref_t<decltype(value)>>(checked);
  });
  EXPECT_EQ(next, sizeof(R)) << typeid(R).name() << ": members after the last one listed";
}

TEST(MemberTables, EveryFixedRecordListsEachOfItsMembersOnceInOrder) {
  std::set<std::string> checked;
  ExpectTableCoversRecord<StatementMainBlock>(checked);
  ExpectTableCoversRecord<PersonalExtensionBlock>(checked);
  ExpectTableCoversRecord<CashExtensionBlock>(checked);
  ExpectTableCoversRecord<SecuredNoteBlock>(checked);
  ExpectTableCoversRecord<CashFlowExtensionBlock>(checked);
  // The blocks and every record of Records.h inside them.
  EXPECT_EQ(checked.size(), 5u + 17u);
}
}  // namespace
