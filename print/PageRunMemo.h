#pragma once
// What a page printer works out once in a print run and reads again on its
// later pages: numbers kept under a key that names everything they were worked
// out from besides the statement, which does not change while a run lasts.
#include <map>
#include <string>
#include <utility>
#include <vector>

class CPageRunMemo {
 public:
  // The numbers kept under key, or null.
  const std::vector<int>* Find(const std::string& key) const {
    auto it = m_values.find(key);
    return it != m_values.end() ? &it->second : nullptr;
  }
  void Keep(const std::string& key, std::vector<int> values) { m_values[key] = std::move(values); }
  void Clear() { m_values.clear(); }

 private:
  std::map<std::string, std::vector<int>> m_values;
};
